#pragma once

#include "rental/recordinput.h"

#include <QString>

#include <memory>

class Location;

namespace db {
class Database;
} // namespace db

// Loading a stored rental record into the rental window: its header row, the client's current
// address, the open-record flag, the open-credit mark, its lines and its totals.
namespace rental {

// The database of the window's record: the season archive in the archive consultation
// (GlbModeAppel 50), the main database otherwise.
std::shared_ptr<db::Database> baseFiche();

// The record GlbCleLocation into the window's header, by the header's binding, the client row's
// name and address over the record's, then its lines and totals; the record as loaded kept for
// the save. No row: the window keeps its defaults.
void ChargeFiche(Location& fenetre);

// The record `cle` as it stands in `base`.
EtatFiche etatFiche(db::Database& base, qint32 cle);

// The lines of GlbCleLocation into the grid, in the order GlbListeDetailLoc chooses, each
// article cell coloured by its sheets, then one prepared empty line, which ends current at
// its Jours cell.
void ChargeLignes(Location& fenetre);
// The query of those lines.
QString requeteLignes();

// The query of the open credit slips of a client by the names the header shows; empty for an
// empty surname, which names no client. Both names match as typed, as a prefix.
QString requeteCredit(const QString& nom, const QString& prenom);

} // namespace rental
