#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace db {
class Recordset;
} // namespace db

// The prices of a rental line from the tariff table and from the season price list, shared by
// the rental window, the exchange of an article and the tariff editor. Every call reads the
// main database GlbBase afresh, so that a tariff changed elsewhere counts at the next price.
namespace rental {

// The tariff column of a day count: "0jour" (half day), "1jour", "2jours" ... "31jours"; a count
// above 31 takes "31jours", a negative one names no column ("").
QString colonneJours(int jours);

// The value of that column in the current Tarif row: the cumulative price of that many days.
// An empty value, a negative count and a column the row lacks count 0.
int valeurJours(db::Recordset& tarif, int jours);

// The price of `jours` days after `joursAvant` days already charged, as "#0.00": the Tarif row
// of the category (blanks stripped) gives the price of all the days less that of the days
// already charged. A category without a row shows the language text ErreurCat and is priced
// from zeros; a free record (`gratuit`) is "0.00", after that message.
QString PrixTarif(const QString& categorie, qint16 jours, qint16 joursAvant, bool gratuit);

// The insurance category of a daily line and its amount for the same days.
struct AssuranceCategorie {
    QString categorie;
    QString montant; // "#0.00"
};
// From the category's TextCatAssurance and the insurance row (CatAssurance = 1) it names: empty
// texts when the category names none or has no row. Nothing, and the line keeps what it shows,
// for an empty category, a season rental (GlbTypeLoc not 0), and an insurance row that is
// missing, which shows resource text 575.
std::optional<AssuranceCategorie> PrixAssuranceCategorie(const QString& categorie, qint16 jours,
                                                         qint16 joursAvant);

// The season price list, tarsais.txt in the program folder.
QString fichierTarifSaison();

// The proposed season price of an article, as Str writes it (" 60", " 57.5", " .05"): its fixed
// season price, else the percentage of its sale prices rounded to 0.05; below 0.1 the price of
// the nearest size in the season price list (GlbGrandeurArticle, the size the article entry
// left), the first of equally near sizes.
QString PrixSaison(const QString& article);

} // namespace rental
