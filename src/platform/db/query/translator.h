#pragma once

#include <QString>
#include <QVariantList>

namespace db {

// The engine's numbers for a query text that cannot be read.
namespace err {
constexpr int QueryExpressionSyntax = 3075; // also a bad date or string literal, wrong arguments
constexpr int CriteriaSyntax = 3077;        // a FindFirst criteria text
constexpr int UndefinedFunction = 3085;
constexpr int InvalidStatement = 3129; // not a SELECT
constexpr int FromClauseSyntax = 3131;
constexpr int OrderByClauseSyntax = 3138;
constexpr int SelectStatementSyntax = 3141;
constexpr int CharactersAfterStatement = 3142;
} // namespace err

// A query text of the dialect, turned into SQLite SQL. Number, text and date literals become
// "?" parameters (whole numbers as qlonglong, other numbers and dates as double, texts as
// QString), so that the same SQL serves every value.
struct Translation {
    QString sql;
    QVariantList params;
    // Set when the result reads exactly one table without join, grouping, DISTINCT, aggregate
    // or UNION: the rows can then be updated. The table's name is as the query writes it
    // ("a.Table" for a table of an attached database), and the SQL selects the row's rowid as
    // its first column, named "_rowid_".
    QString baseTable;
    // Where baseTable is set: how the SQL names that table, and the offset in the SQL where the
    // result's columns end, for a caller that needs one more column of the row.
    QString baseRef;
    qsizetype columnsEnd = -1;
};

// A SELECT of the dialect. Throws basic::Error with the engine's number when the text cannot
// be read; a missing table is left for SQLite to report.
Translation translateQuery(const QString& text);
// A condition alone, as FindFirst takes it; the SQL is an expression for a WHERE clause.
Translation translateCriteria(const QString& criteria);

// The one way to put a user's text into query text: "..." with every " doubled.
QString quoteText(const QString& value);
// A user's text that a Like pattern matches as it stands: "*", "?", "#" and "[" each put in
// brackets. The pattern, with its own wildcards added, is then quoted with quoteText.
QString likeLiteral(const QString& value);
// The condition that the field named `field` begins with the user's `text` (Like the text and
// "*"), with the range of texts that hold such a beginning, so that the field's index serves
// it; in parentheses.
QString beginsWith(const QString& field, const QString& text);
// An identifier for SQLite SQL: "..." with every " doubled.
QString quoteIdentifier(const QString& name);

} // namespace db
