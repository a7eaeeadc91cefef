/*
 * Reads the till's department and payment type tables whole into vectors, one entry per row in the
 * order the recordset returns them, with Cle as an integer and every other field kept as read.
 */
#include "common/tilllists.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace common {

std::vector<RayonLu> litRayons(db::Database& base) {
    std::vector<RayonLu> rayons;
    for (db::Recordset rs = base.openRecordset(QStringLiteral("Rayon")); !rs.eof(); rs.moveNext())
        rayons.push_back({rs.value("Cle").toInt(), rs.value("Rayons"), rs.value("MontantDefaut"),
                          rs.value("TypeRayon")});
    return rayons;
}

std::vector<TypePaiementLu> litTypesPaiement(db::Database& base) {
    std::vector<TypePaiementLu> types;
    for (db::Recordset rs = base.openRecordset(QStringLiteral("TypePaiement")); !rs.eof();
         rs.moveNext())
        types.push_back({rs.value("Cle").toInt(), rs.value("TypePaiement"), rs.value("Pourcent")});
    return types;
}

} // namespace common
