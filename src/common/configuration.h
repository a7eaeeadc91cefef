#pragma once

#include "common/editor.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <span>

namespace db {
class Database;
}

namespace common {

// The settings record (table Configuration of the article-archive database) as its program-wide
// copies hold it: currency rates and names 0 to 6, the three course remark captions, the nine
// course remarks (remark l in language k at 3k + l - 1), the twelve course time slots (start and
// end of each preset, quarter-hour positions, -1 none).
struct Configuration {
    std::array<double, 7> cours{};
    std::array<QString, 7> noms;
    std::array<QString, 3> titres;
    std::array<QString, 9> remarques;
    std::array<qint16, 12> creneaux{};

    friend bool operator==(const Configuration&, const Configuration&) = default;
};

// Which copy a field of the row feeds.
enum class CopieConfiguration { Cours, Nom, Titre, Remarque, Creneau, Aucune };

// One field of the row: its name, the copy and element it feeds, the value a Null loads as, and
// whether the settings dialog's save writes it.
struct ChampConfiguration {
    const char* champ;
    CopieConfiguration copie;
    int element;
    QVariant siNul;
    bool ecrit;
};

// The row's fields in the table's order: the one list that the start-up's load and the save
// walk, so that the two never disagree.
std::span<const ChampConfiguration> champsConfiguration();

// The program's copies as they stand, and the copies set from a value.
Configuration copiesConfiguration();
void poseCopiesConfiguration(const Configuration& valeurs);

// The widths of the row's text fields as the database declares them, by field name.
QHash<QString, int> largeursConfiguration(db::Database& archive);
// The first field the save writes whose text is longer than its width, or null.
const ChampConfiguration* champTropLong(const Configuration& valeurs,
                                        const QHash<QString, int>& largeurs);

} // namespace common

// Loads the Configuration record (currency rates and names, course remarks, course time slots)
// and the department types of TypeArticle from the article-archive database
// GlbBaseDonneearticle into their globals, once at start-up. An empty table is reported through
// `message` (resource texts 599 and 600, OK only) and the load goes on; Null fields give 0, "-"
// or the empty text. A department-type table longer than the usual 30 rows is loaded whole.
// A database that cannot be opened, or a missing field, is basic::Error naming the database as
// the settings give it.
void ChargeConfiguration(const std::function<void(const QString&)>& message);

// Writes the fields the settings dialog edits from `valeurs` into the first row of Configuration,
// through the one save: the row must be as the copies were last loaded from it or written to it
// (IssueMode::Changee or Disparue otherwise, nothing written, and the copies are loaded again from
// the row, so that the dialog shows it when it opens again); the row is added when the table has
// none. Crs6, Devise6 and Heure keep what they hold. `avant` runs inside the save's transaction
// just before the row is written; false writes nothing (IssueMode::Refusee). Once the row is
// written, sets the copies it feeds. A failure of the database is basic::Error and changes no
// copy.
common::IssueMode EnregistreConfiguration(db::Database& archive,
                                          const common::Configuration& valeurs,
                                          const std::function<bool()>& avant = {});
