#pragma once

#include <QDate>
#include <QString>

namespace db {
class Database;
} // namespace db
namespace print {
class Printer;
} // namespace print

// The day's group lessons for the instructors: one list of the mornings and one of the
// afternoons, by course type and level.
namespace courses {

// The list's query for day number `jour`: the group sheets running that day, starting before noon
// (a time typed in place of a slot counts as morning) or from noon on.
QString requeteCoursJour(double jour, bool apresMidi);

// Prints one list of day `jour` as a document of its own: the title on every page, a heading for
// each course type and each level, two lines a pupil.
void imprimeListeCoursJour(print::Printer& p, db::Database& base, const QDate& jour,
                           bool apresMidi);

// Prints the morning's then the afternoon's list of `jour` on the rental printer, which stays
// current; a printer that fails or is not installed is told to the clerk.
void ImprimeCoursJour(db::Database& base, const QDate& jour);

} // namespace courses
