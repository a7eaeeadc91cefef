#pragma once

#include "rental/recordinput.h"

#include <QString>

#include <memory>

namespace db {
class Database;
} // namespace db

// What loading a stored rental record into the rental window (Location::ChargeFiche) reads.
namespace rental {

// The database of the window's record: the season archive in the archive consultation
// (GlbModeAppel 50), the main database otherwise.
std::shared_ptr<db::Database> baseFiche();

// The record `cle` as it stands in `base`.
EtatFiche etatFiche(db::Database& base, qint32 cle);

// The query of the lines of GlbCleLocation, in the order GlbListeDetailLoc chooses.
QString requeteLignes();

// The query of the open credit slips of a client by the names the header shows; empty for an
// empty surname, which names no client. Both names match as typed, as a prefix.
QString requeteCredit(const QString& nom, const QString& prenom);

} // namespace rental
