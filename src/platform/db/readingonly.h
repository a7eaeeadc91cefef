#pragma once

#include <QString>
#include <QStringList>

namespace db {

// The query as run where a window uses only some fields of `table` (empty: of whatever table
// the query reads): a query reading every field of that table alone ("Select * from Location
// where … order by …") reads `fields` alone, in that order; any other query stays as it is.
QString readingOnly(const QString& query, const QString& table, const QStringList& fields);

} // namespace db
