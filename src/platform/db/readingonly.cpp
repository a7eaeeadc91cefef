/*
 * Rewrites a query that selects every field of one table so that it reads only the given fields,
 * and returns any other query unchanged.
 */
#include "platform/db/readingonly.h"

#include <QRegularExpression>

namespace db {

QString readingOnly(const QString& query, const QString& table, const QStringList& fields) {
    // Group 1 is the lone "*" and group 2 the table name, with or without brackets; only a where
    // or order tail may follow.
    static const QRegularExpression everyField(
        QStringLiteral(R"(^\s*select\s+(\*)\s+from\s+\[?(\w+)\]?(\s+(where|order)\s.*)?$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = everyField.match(query);
    if (!match.hasMatch() || fields.isEmpty() ||
        (!table.isEmpty() && match.captured(2).compare(table, Qt::CaseInsensitive) != 0))
        return query;
    QStringList named;
    for (const QString& field : fields)
        named << u'[' + field + u']';
    // Only the one "*" is replaced, so "Select * from Location where X" with fields A and B
    // becomes "Select [A], [B] from Location where X".
    return QString(query).replace(match.capturedStart(1), 1, named.join(QStringLiteral(", ")));
}

} // namespace db
