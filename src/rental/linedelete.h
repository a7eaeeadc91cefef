#pragma once

#include "platform/db/database.h"

#include <QtGlobal>

namespace rental {

// Ctrl+D on a line of a stored record: the line row `cleDetail` goes from the file and the record
// `cleLocation` counts `restants` lines, both in one transaction. Whether the line's row was
// there to delete.
bool SupprimeLigneStockee(db::Database& base, qint32 cleDetail, qint32 cleLocation, int restants);

} // namespace rental
