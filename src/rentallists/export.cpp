/*
 * Writes a semicolon-separated file of rental records whose columns come from the database's own
 * table definitions. columnsOf picks the usable fields of Location and DetaiLoc once, and
 * exportRecords writes a header from them. For each key it writes the record's values and then
 * each of its lines' values through appendRow and valueText, padding missing line groups with bare
 * separators. It also sums two amount columns for exportMessage.
 */
#include "rentallists/export.h"

#include "common/language.h"
#include "platform/basic/conversion.h"
#include "platform/basic/format.h"
#include "platform/basic/seqfile.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"

namespace rentallists {

namespace {

// Every record line holds at least this many groups of article fields.
constexpr int Groups = 30;

enum class Table { Location, DetaiLoc };

struct Column {
    QString name;
    int type;
};

// The fields of the table whose types the file takes, in their order; none when the database
// lacks the table.
QList<Column> columnsOf(const QList<db::TableDef>& tables, const QString& table) {
    QList<Column> columns;
    for (const db::TableDef& def : tables) {
        // Table names match whatever their case; only the first matching definition is used,
        // through the break below.
        if (def.name.compare(table, Qt::CaseInsensitive) != 0) continue;
        for (const db::FieldDef& field : def.fields) {
            switch (field.type) {
            case db::dbInteger:
            case db::dbLong:
            case db::dbDouble:
            case db::dbDate:
            case db::dbText:
                columns.append({field.name, field.type});
                break;
            default:
                break;
            }
        }
        break;
    }
    return columns;
}

// A value as the file writes it: the record's amounts "#0.00", those of its lines as plain
// numbers rounded to the cent, whole numbers with the plain number's blank.
QString valueText(const QVariant& value, int type, Table table) {
    switch (type) {
    case db::dbInteger:
    case db::dbLong:
        // Whole numbers go through a double so that they get basic::Str's formatting; null counts
        // 0.
        return basic::Str(value.isNull() ? 0.0 : value.toDouble());
    case db::dbDouble:
        if (table == Table::Location)
            return value.isNull() ? QStringLiteral("0")
                                  : basic::Format(value.toDouble(), QStringLiteral("#0.00"));
        // Line amounts are formatted to two places and read back: 12.3456 gives "12.35" and then
        // 12.35, and 12.5 is written without a trailing zero; a null record amount gives "0", not
        // "0.00".
        return basic::Str(
            value.isNull() ? 0.0
                           : basic::Val(basic::Format(value.toDouble(), QStringLiteral("#0.00"))));
    case db::dbDate:
        return value.isNull() ? QString()
                              : basic::Format(value.toDateTime(), QStringLiteral("dd.MM.yyyy"));
    default:
        if (value.isNull()) return QString();
        // Only the record's texts lose carriage returns; line texts are written as stored.
        return table == Table::Location ? SupprimeRetourChariot(value.toString())
                                        : value.toString();
    }
}

// The values of the current row, each followed by ";".
void appendRow(QString& line, db::Recordset& row, const QList<Column>& columns, Table table) {
    for (const Column& column : columns) {
        line += valueText(row.value(column.name), column.type, table);
        line += u';';
    }
}

} // namespace

ExportTotals exportRecords(db::Database& base, const QList<qint32>& keys, const QString& path) {
    basic::SeqWriter file(sys::toLinuxPath(path));
    const QList<db::TableDef> tables = base.tableDefs();
    const QList<Column> location = columnsOf(tables, QStringLiteral("Location"));
    const QList<Column> lines = columnsOf(tables, QStringLiteral("DetaiLoc"));

    QString header;
    for (const Column& column : location)
        header += column.name + u';';
    // Each line column repeats once per group with the group number appended, from 1 to 30.
    for (int group = 1; group <= Groups; ++group) {
        for (const Column& column : lines)
            header += column.name + QString::number(group) + u';';
    }
    file.print(header);

    ExportTotals totals;
    for (const qint32 key : keys) {
        db::Recordset record = base.openRecordset(
            QStringLiteral("select * from location where cle = ") + basic::Str(key));
        // A key with no record writes no line and adds nothing to the totals.
        if (record.eof()) continue;
        QString line;
        appendRow(line, record, location, Table::Location);
        for (const Column& column : location) {
            if (column.type != db::dbDouble) continue;
            const double amount = record.value(column.name).toDouble(); // Null counts 0
            // Only Double columns with exactly these names count; unlike the table lookup, the
            // comparison is case-sensitive.
            if (column.name == QLatin1String("Encaissement"))
                totals.encaisse += amount;
            else if (column.name == QLatin1String("AEncaisse"))
                totals.aEncaisser += amount;
        }
        db::Recordset detail = base.openRecordset(
            QStringLiteral("Select * from detailoc where cleloc = ") + basic::Str(key));
        int groups = 0;
        for (; !detail.eof(); detail.moveNext(), ++groups)
            appendRow(line, detail, lines, Table::DetaiLoc);
        // Each missing group adds one ";" per line column, the count appendRow writes for a line,
        // so later columns stay aligned; a record with three lines gets 27 empty groups.
        for (; groups < Groups; ++groups)
            line += QString(lines.size(), u';');
        file.print(line);
    }
    file.close();
    return totals;
}

QString SupprimeRetourChariot(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r') {
            kept += text[i];
            continue;
        }
        // A return at the very end leaves i at the size, and the outer ++i simply ends the loop.
        while (i < text.size() && text[i] == u'\r')
            ++i;
        // i stands on the character after the last carriage return, which goes with them.
    }
    return kept;
}

QString exportMessage(const ExportTotals& totals) {
    const auto amount = [](double value) { return basic::Format(value, QStringLiteral("#0.00")); };
    // Example: encaisse 100 and aEncaisser 40 show 100.00, 140.00 and 40.00, one per CR-separated
    // line, with resource texts 525 to 528 as labels.
    return common::resourceText(525) + QStringLiteral("    \t") + amount(totals.encaisse) + u'\r' +
           common::resourceText(526) + QStringLiteral("  \t") +
           amount(totals.encaisse + totals.aEncaisser) + u'\r' + common::resourceText(527) +
           QStringLiteral("         \t") + amount(totals.aEncaisser) + u'\r' + u'\r' +
           common::resourceText(528) + QStringLiteral(" : ") + FichierExport;
}

} // namespace rentallists
