#pragma once

#include <QString>

// The queries of the rental window's header fields (their handlers are the window's members).
namespace rental {

// The query of the client list for F6 in the other fields of the client block: a range on the
// surname, in no order, or every client when it is empty.
QString requeteClientNom(const QString& nom);
// The query of the hotel list: a range on the name, or every hotel when it is empty.
QString requeteHotel(const QString& residence);

} // namespace rental
