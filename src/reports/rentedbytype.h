#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace db {
class Database;
} // namespace db

// The lines of the rental records still in the main database, counted by article type.
namespace reports {

// A run of types equal without regard to letter case, named by its first spelling.
struct CompteType {
    QString type;
    qint64 lignes = 0;
};

// The lines of the season (or daily) records whose article is in `Article`, by type in the
// type's order, an empty type first; with a day, only the lines due back that day.
QList<CompteType> lignesParType(db::Database& base, bool saison, std::optional<qint32> jour);

// The message: the season section, then the daily one under `titreJournalier`, each type on its
// line with its count, and the totals; CR between lines, none after the last.
QString texteParType(const QList<CompteType>& saison, const QList<CompteType>& journalier,
                     const QString& titreJournalier);

} // namespace reports

// The tools menu's count of rented articles by type: all the lines, or those due back on a day
// that it asks.
void MnuArtJourEnloc_Click();
