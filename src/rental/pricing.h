#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The insurance price of a rental line from the tariff table (the price itself: common/tariff.h)
// and the season price of an article, shared by
// the rental window, the exchange of an article and the tariff editor. Every call reads the
// main database GlbBase afresh, so that a tariff changed elsewhere counts at the next price.
namespace rental {

// The insurance category of a daily line and its amount for the same days.
struct AssuranceCategorie {
    QString categorie;
    QString montant;        // "#0.00"
    bool sansTarif = false; // the insurance row named is missing: the caller shows text 575
};
// From the category's TextCatAssurance and the insurance row (CatAssurance = 1) it names: empty
// texts when the category names none or has no row. Nothing, and the line keeps what it shows,
// for an empty category and a season rental (GlbTypeLoc not 0); `sansTarif`, and the line keeps
// what it shows, for an insurance row that is missing. Shows nothing itself.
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
