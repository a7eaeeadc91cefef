#pragma once

#include "platform/db/database.h"
#include "platform/db/query/translator.h"

#include <QStringList>

#include <sqlite3.h>

namespace testsupport {

// The steps of SQLite's plan for a query of the dialect ("SEARCH t USING INDEX …", "SCAN t"), or
// the error in one step when it cannot be prepared.
inline QStringList queryPlan(db::Database& database, const QString& query) {
    const QByteArray sql = "EXPLAIN QUERY PLAN " + db::translateQuery(query).sql.toUtf8();
    sqlite3_stmt* plan = nullptr;
    if (sqlite3_prepare_v2(database.handle(), sql.constData(), -1, &plan, nullptr) != SQLITE_OK)
        return {QString::fromUtf8(sqlite3_errmsg(database.handle()))};
    QStringList steps;
    while (sqlite3_step(plan) == SQLITE_ROW)
        steps << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
    sqlite3_finalize(plan);
    return steps;
}

} // namespace testsupport
