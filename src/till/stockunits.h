#pragma once

#include "platform/db/database.h"

#include <QString>
#include <QtGlobal>

// The day's sold-units file of the stock program, "VtStockFN<dd.mm.yyyy>.lst" in the program
// folder's Importe folder: records of 12 bytes, little-endian (int16, int32, int32, int16).
// Record 1 is the header, whose second field holds the number of the last record written; each
// later record is one sold unit: shop, article, size, 0.
namespace till {

// The file of a date text "dd.mm.yyyy", as a Windows path.
QString fichierVentesStock(const QString& date);

// Appends one unit to the file of that date, creating it. The file is locked from the reading
// of its header to the writing of the header, so that two workstations appending at once never
// take the same record number. A header number of 0 counts as 1, so the first unit is record 2;
// the header's last field is kept as it was read. The record is on the disk before the header
// names it: a stop between the two leaves the old header, and the next unit takes its place.
void EcritVenteStock(const QString& date, qint16 magasin, qint32 article, qint32 taille);

// The units a sale committed into the table VenteStockAttente of the main database (its
// movement, MouvementStock), appended to the file of their day, each day's units at once under
// one header, and taken off the table. Runs after each sale's commit and when the program starts,
// so that units a stop kept from their file reach it then. A unit whose writing was cut short is
// looked for in the file at the place it was given, so that none is written twice. A file that
// cannot be written is basic::Error, the units still waiting.
void ecritVentesEnAttente(db::Database& base);

} // namespace till
