#pragma once

#include <QString>

namespace db {
class Database;
class Recordset;
} // namespace db

// The course list written to a file for other programs: the sheets the list selects, one a line
// of sixteen fields each followed by ";", under a line of the field names.
namespace courses {

inline const QString FichierListCours =
    QStringLiteral("c:\\userdat\\magasin\\location\\ListCours.txt");

// The export's query: every field of the sheets that the list query selects, in its order
// ("Select * " and the list query from its first "from").
QString requeteListCours(const QString& requeteListe);

// The line of the sheet at the set's current row. A ";" or line break inside a text is a blank,
// as the file has no quoting; a Null number or date is written as 0 or day 0 would be, a Null
// text empty.
QString ligneListCours(const db::Recordset& fiche);

// Writes the file at `fichier` (a Linux path) in place of the old one, in one replacement: the
// header line, then a line per sheet of `requeteListe`. basic::Error when the query or the
// file fails; the old file then stays.
void ecritListCours(db::Database& base, const QString& requeteListe, const QString& fichier);

} // namespace courses
