#pragma once

#include "platform/db/database.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// The till's side of the stock program's database (GlbBaseDonneeStock): looking a scanned
// article up, and lowering its counts once it is sold.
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
    QString Prixpce;
    QString RabaisPourcent;
    QString PrixTotalPce; // "#,###,###.00"
    QString rubrique;     // `Cat3`, or "Accessoires"
};

// The article of that number and shop in the stock database, priced for the quantity on
// `today` (the sale-period discount or the fixed one; the discounted unit price is rounded to
// 0.05 before it is multiplied by the quantity). Nothing is written to the database. When the
// article is not there, resource text 59 is shown ("Error", critical icon); when the database
// cannot be read, a message naming it; both give no article.
std::optional<ArticleStock> ChercheArticleStock(qint32 article, qint16 magasin, qint16 quantite,
                                                const QDate& today);

// One till line that carries a stock article, as the checkout and the credit-slip settlement
// hand it to the stock movement.
struct LigneStock {
    QString code; // the 12-character stock code as the line holds it
    StockCode article;
    double total = 0; // the line's amount after discount, all its units
    qint16 quantite = 0;
};
// The line made from its entries of `StockList`, `Totaux` and `DetailArticle` (the quantity as
// common::lireLigne reads it); none when the stock code, trimmed, has 5
// characters or fewer (department and deposit lines).
std::optional<LigneStock> ligneStock(const QString& stockList, const QString& totaux,
                                     const QString& detailArticle);

// The stock movement of one sale or credit-slip settlement, inside its caller's transaction:
//
//     till::MouvementStock stock(*base, moment);  // before the transaction: attaches the file
//     db::Transaction transaction(*base);
//     ... the sale's rows ...
//     for (each line) if (auto l = till::ligneStock(...)) stock.MajStockVente(*l);
//     transaction.commit();
//     till::ecritVentesEnAttente(*base);          // after the commit: the sold-units file
//     if (!stock.absents().isEmpty()) ui::MsgBox(messageAbsents(stock.absents()), ...);
//
// The counts and the units for the stock program's file land with the sale or not at all; the
// units reach the file once the sale is in, or at the next start when a stop came between.
class MouvementStock {
public:
    // Attaches the stock database GlbBaseDonneeStock to the caller's connection; a database
    // that cannot be found is basic::Error naming it. No transaction may be open on `base`.
    // The units go to the file of the day of `moment`, the moment of the sale.
    MouvementStock(db::Database& base, const QDateTime& moment);

    // The counts of one line: the article's `Stock` row (found by its number alone: units
    // sold, average selling price, stock count) and the count of its size in its shop in
    // `DetailStock` that is the first positive one of `Stock`, `mag1`, `mag2`, `mag3`, with the
    // size's units sold; and one waiting unit (table VenteStockAttente) per unit sold. An
    // article without a `Stock` row moves nothing and is kept for absents().
    void MajStockVente(const LigneStock& ligne);

    // The stock codes whose article has no `Stock` row, in the order of the lines.
    const QStringList& absents() const { return absents_; }

private:
    db::Database& base_;
    db::Attachment stock_;
    QString jour_; // "dd.mm.yyyy"
    QStringList absents_;
};

// The message that names the stock codes whose article the stock database lacks.
QString messageAbsents(const QStringList& absents);

} // namespace till
