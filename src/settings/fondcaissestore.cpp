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

db::Recordset fondDuJour(db::Database& base, double jour, qint16 caisse) {
    return base.openRecordset(QStringLiteral("Select * from FondCaisse where DateFond = ") +
                              basic::Str(jour) + QStringLiteral(" and Numcaisse = ") +
                              basic::Str(caisse));
}

void ecritMontants(db::Recordset& rs, const Fond& fond) {
    rs["Retire"] = fond.retire;
    rs["Restant"] = fond.restant;
}

} // namespace

ChoixCaisse choixCaisse(const QString& reponse) {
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

std::optional<Fond> litFond(db::Database& base, double jour, qint16 caisse) {
    const db::Recordset rs = fondDuJour(base, jour, caisse);
    if (rs.eof()) return std::nullopt;
    return Fond{rs.value("Retire").toDouble(), rs.value("Restant").toDouble()};
}

IssueFond ajouteFond(db::Database& base, double jour, qint16 caisse, const Fond& fond) {
    db::Transaction transaction(base);
    if (!fondDuJour(base, jour, caisse).eof()) return IssueFond::DejaRempli;
    db::Recordset rs = base.openRecordset(QStringLiteral("FondCaisse"));
    rs.addNew();
    rs["DateFond"] = basic::fromSerial(jour);
    ecritMontants(rs, fond);
    rs["NumCaisse"] = caisse;
    rs.update();
    transaction.commit();
    return IssueFond::Ecrit;
}

IssueFond modifieFond(db::Database& base, double jour, qint16 caisse, const Fond& fond) {
    db::Transaction transaction(base);
    db::Recordset rs = fondDuJour(base, jour, caisse);
    if (rs.eof()) return IssueFond::Absent;
    rs.edit();
    ecritMontants(rs, fond);
    rs.update();
    transaction.commit();
    return IssueFond::Ecrit;
}

} // namespace settings
