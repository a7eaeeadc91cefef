/*
 * Prices a rental line from the tariff table: ligneTarif opens the category's row with only the
 * day columns it needs, valeurJours reads one column as a whole number, and PrixTarif subtracts
 * the price of the days already charged from that of all the days. colonneJours names the columns
 * for both the query and the read, so they match.
 */
#include "common/tariff.h"

#include "common/helpers.h"
#include "common/settings.h"
#include "platform/basic/error.h"
#include "platform/basic/strings.h"
#include "platform/db/errors.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"

#include <algorithm>

namespace common {

db::Recordset ligneTarif(const QString& categorie, int tout, int avant, const QString& suite) {
    QString colonnes = QStringLiteral("CategoriePrix");
    // Example: 3 days after 2 already charged selects [5jours] and [2jours]; a negative count adds
    // no column.
    for (const int jours : {tout, avant})
        if (const QString colonne = colonneJours(jours); !colonne.isEmpty())
            colonnes += QStringLiteral(", [") + colonne + u']';
    return common::mainDatabase()->openRecordset(
        QStringLiteral("Select ") + colonnes +
        QStringLiteral(" from tarif where CategoriePrix = ") +
        db::quoteText(basic::Trim(categorie)) + suite);
}

QString colonneJours(int jours) {
    if (jours < 0) return {};
    if (jours <= 1) return QString::number(jours) + QStringLiteral("jour");
    return QString::number(std::min(jours, 31)) + QStringLiteral("jours");
}

int valeurJours(db::Recordset& tarif, int jours) {
    const QString colonne = colonneJours(jours);
    if (colonne.isEmpty()) return 0;
    try {
        return tarif.value(colonne).toInt();
    } catch (const basic::Error& e) {
        // Only a missing column counts 0; any other database error goes on to the caller.
        if (e.number() != db::err::ItemNotFound) throw;
        return 0;
    }
}

PrixLigne PrixTarif(const QString& categorie, qint16 jours, qint16 joursAvant, bool gratuit) {
    int tout = 0;
    int avant = 0;
    bool sansTarif = false;
    // A price is always given back: a tariff that cannot be read prices the line from zeros,
    // and the clerk sees the amount on the line.
    try {
        db::Recordset tarif = ligneTarif(categorie, jours + joursAvant, joursAvant);
        if (tarif.eof()) {
            sansTarif = true;
        } else {
            tout = valeurJours(tarif, jours + joursAvant);
            // With nothing charged before, avant stays 0 and the price is the whole column; 3 days
            // after 2 gives the 5-day price less the 2-day price.
            if (joursAvant != 0) avant = valeurJours(tarif, joursAvant);
        }
    } catch (const basic::Error&) {
    }
    if (gratuit) return {QStringLiteral("0.00"), sansTarif};
    return {FormatMontant(static_cast<double>(tout - avant)), sansTarif};
}

} // namespace common
