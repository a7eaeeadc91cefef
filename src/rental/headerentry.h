#pragma once

#include "common/pickedchoice.h"

#include <QString>

class Location;

// The typing fields of the rental window's header: the client block with its searches, swipe
// and locality look-up, the hotel field, the country field's client keys and the period.
namespace rental {

// Connects the handlers of those fields; the window's constructor calls it once.
void wireHeaderEntry(Location& fenetre);

// The query of the client list for F6 in the other fields of the client block: a range on the
// surname, in no order, or every client when it is empty.
QString requeteClientNom(const QString& nom);
// The query of the hotel list: a range on the name, or every hotel when it is empty.
QString requeteHotel(const QString& residence);

// Fills the window with a client or a hotel picked in a list.
void CopieClient(Location& fenetre, const PickedClient& client);
void CopieHotel(Location& fenetre, const PickedHotel& hotel);

} // namespace rental
