#pragma once

#include "common/settings.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QDateTime>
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

// A row of `base`'s table whose fields hold distinct values, and those values by field name:
// each field its own number from 10 on (a text field its digits, a date field as many days
// after 1 January 2020, a Boolean field true), the counter as the table gives it. `champs` are
// written in place of the distinct values.
inline QVariantMap rangeeDistincte(const QString& table, const Champs& champs = {},
                                   db::Database& base = *common::mainDatabase()) {
    QVariantMap valeurs;
    db::Recordset row = base.openRecordset(table);
    row.addNew();
    int numero = 10;
    for (const db::FieldDef& champ : base.tableDef(table).fields) {
        if (champ.isCounter()) continue;
        QVariant valeur = numero;
        if (champ.type == db::dbText || champ.type == db::dbMemo)
            valeur = champ.size > 0 ? QString::number(numero).right(champ.size)
                                    : QString::number(numero);
        else if (champ.type == db::dbDate)
            valeur = QDateTime(QDate(2020, 1, 1).addDays(numero), QTime());
        else if (champ.type == db::dbBoolean)
            valeur = true;
        ++numero;
        row[champ.name] = valeur;
    }
    for (const auto& [champ, valeur] : champs)
        row[QLatin1String(champ)] = valeur;
    for (const db::FieldDef& champ : base.tableDef(table).fields)
        valeurs[champ.name] = row[champ.name].value();
    row.update();
    return valeurs;
}

} // namespace testsupport
