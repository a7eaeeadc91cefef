/*
 * Builds the FondCaisse queries, turns the till prompt's answer into a till, and loads or saves
 * one float; the save goes through common::sauveParMode with a callback that fills the row.
 */
#include "settings/fondcaissestore.h"

#include "common/binding.h"
#include "platform/basic/conversion.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <cmath>
#include <limits>

namespace settings {

namespace {

// Selects the one row of a day and till; litFond and sauveFond share it, so the load, the add
// check and the edit all look at the same row.
QString requeteFond(double jour, qint16 caisse) {
    return QStringLiteral("Select * from FondCaisse where DateFond = ") + basic::Str(jour) +
           QStringLiteral(" and Numcaisse = ") + basic::Str(caisse);
}

void ecritMontants(db::Recordset& rs, const Fond& fond) {
    rs["Retire"] = fond.retire;
    rs["Restant"] = fond.restant;
}

} // namespace

ChoixCaisse choixCaisse(const QString& reponse) {
    // nearbyint rounds to the nearest whole number: a value of 2.6 gives till 3, 0.4 gives 0 and
    // so no till, and 40000 gives {0, true}.
    const double nombre = std::nearbyint(common::valeurTexte(reponse));
    if (nombre < 1) return {};
    if (nombre > std::numeric_limits<qint16>::max()) return {0, true};
    return {qint16(nombre), false};
}

QString requeteFondCaisse(double d1, double d2, qint16 caisse) {
    return QStringLiteral("Select * from FondCaisse where dateFond between ") + basic::Str(d1) +
           QStringLiteral(" and ") + basic::Str(d2) + QStringLiteral(" and NumCaisse = ") +
           basic::Str(caisse);
}

std::optional<FondLu> litFond(db::Database& base, double jour, qint16 caisse) {
    const db::Recordset rs = base.openRecordset(requeteFond(jour, caisse));
    if (rs.eof()) return std::nullopt;
    return FondLu{{rs.value("Retire").toDouble(), rs.value("Restant").toDouble()},
                  common::valeursLigne(rs)};
}

common::IssueMode sauveFond(db::Database& base, qint16 mode, double jour, qint16 caisse,
                            const Fond& fond, const std::optional<QVariantList>& commeChargee) {
    const QString requete = requeteFond(jour, caisse);
    return common::sauveParMode(base, mode, QStringLiteral("FondCaisse"), requete, commeChargee,
                                [&](db::Recordset& rs) {
                                    if (mode == common::ModeAjout) {
                                        if (!base.openRecordset(requete).eof()) return false;
                                        rs["DateFond"] = basic::fromSerial(jour);
                                        rs["NumCaisse"] = caisse;
                                    }
                                    ecritMontants(rs, fond);
                                    return true;
                                });
}

} // namespace settings
