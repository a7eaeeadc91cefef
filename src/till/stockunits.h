#pragma once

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
// of its header to the writing of the record, so that two workstations appending at once never
// take the same record number. A header number of 0 counts as 1, so the first unit is record 2;
// the header's last field is kept as it was read.
void EcritVenteStock(const QString& date, qint16 magasin, qint32 article, qint32 taille);

} // namespace till
