#pragma once

#include <QString>
#include <QtGlobal>

namespace common {

// The smallest key from 1 that no row of table Hotel of the main database holds, handed over
// in GlbCleHotel too. Rows may lack a key and a deleted hotel's key comes free among larger
// ones, so every key is looked at, whatever order the rows come in.
// Error 6 when every key up to 32767 is taken. Called inside the transaction that adds the row,
// so that no other workstation takes the key in between.
qint16 CleLibreHotel();

// Adds a hotel of that name with the first free key and "-" in its other texts, as the hotel
// field's quick add does; its key.
qint16 AjouteHotel(const QString& residence);

} // namespace common
