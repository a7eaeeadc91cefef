#pragma once

#include <QString>
#include <QtGlobal>

namespace db {
class Recordset;
} // namespace db

// The price of a rental line from the tariff table, shared by the rental window, the exchange of
// an article and the tariff editor. Every call reads the main database GlbBase afresh, so that a
// tariff changed elsewhere counts at the next price.
namespace common {

// The tariff column of a day count: "0jour" (half day), "1jour", "2jours" ... "31jours"; a count
// above 31 takes "31jours", a negative one names no column ("").
QString colonneJours(int jours);

// The value of that column in the current Tarif row: the cumulative price of that many days.
// An empty value, a negative count and a column the row lacks count 0.
int valeurJours(db::Recordset& tarif, int jours);

// The price of `jours` days after `joursAvant` days already charged, as "#0.00": the Tarif row
// of the category (blanks stripped) gives the price of all the days less that of the days
// already charged. A category without a row is priced from zeros and says so, for the caller
// to show the language text ErreurCat; a free record (`gratuit`) is "0.00" all the same.
struct PrixLigne {
    QString montant;
    bool sansTarif = false;
};
PrixLigne PrixTarif(const QString& categorie, qint16 jours, qint16 joursAvant, bool gratuit);

// The row of a tariff category (blanks stripped) with the day columns of the total and of the
// days already charged; `suite` adds to the condition.
db::Recordset ligneTarif(const QString& categorie, int tout, int avant, const QString& suite = {});

} // namespace common
