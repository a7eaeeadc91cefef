/*
 * Helpers shared by the database tests: field fills in a FieldDef, clientTable describes the
 * Client table most tests create, and addClient stores one row through addNew and update on an
 * open record set.
 */
#pragma once

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "support/tempdir.h"

#include <QDateTime>

namespace dbtest {

inline db::FieldDef field(const QString& name, int type, int size = 0, int attributes = 0) {
    db::FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    f.allowZeroLength = type == db::dbText;
    // An attributes of 0 picks the default, variable length for texts and fixed for every other
    // type; a non-zero value, such as 17 for Cle, replaces it.
    f.attributes =
        attributes ? attributes : (type == db::dbText ? db::dbVariableField : db::dbFixedField);
    return f;
}

// A client table with a counter key and one of each field type.
inline db::TableDef clientTable() {
    return {"Client",
            {field("Cle", db::dbLong, 4, 17), field("Nom", db::dbText, 20),
             field("Prenom", db::dbText, 20), field("NPA", db::dbInteger, 2),
             field("Solde", db::dbDouble, 8), field("DateNaissance", db::dbDate, 8),
             field("VIP", db::dbBoolean, 1), field("Remarque", db::dbMemo, 10)}};
}

inline void addClient(db::Recordset& rs, const QString& nom, const QString& prenom, int npa,
                      double solde) {
    rs.addNew();
    rs["Nom"] = nom;
    rs["Prenom"] = prenom;
    rs["NPA"] = npa;
    rs["Solde"] = solde;
    rs.update();
}

} // namespace dbtest
