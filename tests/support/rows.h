#pragma once

#include "common/settings.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace testsupport {

using Champs = std::vector<std::pair<const char*, QVariant>>;

// A row of `base`'s table with those fields, and its key.
inline qint32 rangee(const QString& table, const Champs& champs,
                     db::Database& base = *common::mainDatabase()) {
    db::Recordset row = base.openRecordset(table);
    row.addNew();
    for (const auto& [champ, valeur] : champs)
        row[QLatin1String(champ)] = valeur;
    const qint32 cle = row["Cle"].value().toInt();
    row.update();
    return cle;
}

} // namespace testsupport
