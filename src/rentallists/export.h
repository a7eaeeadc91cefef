#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace db {
class Database;
}

// The text file of rental records for the shop's other programs: a header line, then one line
// per record with its fields followed by its article lines, one group of fields a line, padded
// to 30 groups. The columns are the fields of Location and DetaiLoc of the kinds a spreadsheet
// reads (whole numbers, doubles, dates, texts), in the order of the tables' definitions.
namespace rentallists {

inline const QString FichierExport = QStringLiteral("c:\\userdat\\magasin\\location\\Location.txt");

// The amounts of the records exported: cashed (Encaissement) and still to cash (AEncaisse).
struct ExportTotals {
    double encaisse = 0;
    double aEncaisser = 0;
};

// Writes the records `keys` of the database, in that order, into the file (a Windows path),
// which is replaced; a key that names no record is passed over. Windows-1252 with CR LF.
ExportTotals exportRecords(db::Database& base, const QList<qint32>& keys, const QString& path);

// The text without its carriage returns, each taken away with the one character after it,
// whatever that is: "ab", CR, LF, "cd" gives "abcd".
QString SupprimeRetourChariot(const QString& text);

// The message of a finished export: the amounts cashed, the total and what is still due, and
// the file written.
QString exportMessage(const ExportTotals& totals);

} // namespace rentallists
