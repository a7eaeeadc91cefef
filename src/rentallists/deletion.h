#pragma once

#include <QtGlobal>

namespace db {
class Database;
}

namespace rentallists {

// Deletes the rental record `cle` and then its article lines from the database, all or nothing.
// A record another workstation deleted meanwhile is passed over: its lines still go.
void effaceLocation(db::Database& base, qint32 cle);

} // namespace rentallists
