#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Database;
} // namespace db

// The turnover of the course sheets entered in a period, written for the school's accounts.
namespace courses {

extern const QString FichierStatCours;

// The statistics' lines for the sheets entered from the first instant of day `debut` to the last
// of day `fin` (texts that name dates, shown as typed): all courses, the private lessons and the
// group courses, each by type, type and level, level, meeting point and instructor, a line per
// group with its label and the sums cashed and priced.
QStringList lignesStatCours(db::Database& base, const QString& debut, const QString& fin);

// Asks the period and writes FichierStatCours anew once both dates are valid; a date that is
// none, or a file that cannot be written, is told and leaves the earlier file as it was.
void StatistiquesCours(db::Database& base);

} // namespace courses
