#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>

// The till's side of the stock program's database (GlbBaseDonneeStock): looking a scanned
// article up.
namespace till {

// Whether a text typed into the department field is a code rather than a department name:
// longer than 11 characters, not ending with ")" and beginning with a number above 0.
bool AllNumerique(const QString& text);

// A stock code of 12 characters: position 1 the shop, 2 to 10 the article, 11 and 12 the size.
struct StockCode {
    qint16 magasin = 0;
    qint32 article = 0;
    qint32 taille = 0;
};
StockCode decoupeCodeStock(const QString& code);

// What a found stock article puts into the till's entry row, field by field, and the
// department name that goes into the department field.
struct ArticleStock {
    QString Description; // brand, ", ", model
    QString TypeRayon;
    QString Montant;  // unit price
    QString Rabais;   // discount percentage
    QString Encaisse; // line total, "#,###,###.00"
    QString rubrique; // `Cat3`, or "Accessoires"
};

// The article of that number and shop in the stock database, priced for the quantity on
// `today` (the sale-period discount or the fixed one; the discounted unit price is rounded to
// 0.05 before it is multiplied by the quantity). Nothing is written to the database. When the
// article is not there, resource text 59 is shown ("Error", critical icon); when the database
// cannot be read, a message naming it; both give no article.
std::optional<ArticleStock> ChercheArticleStock(qint32 article, qint16 magasin, qint16 quantite,
                                                const QDate& today);

} // namespace till
