#pragma once

#include <QString>

class Location;

namespace rental {

// The lines of the payment history of record `cle` (HistoEnc): date, seller, payment type and
// amount, a tab between them and a CR after each, in the table's order.
QString texteHistorique(qint32 cle);

// "Hist. Enc.": the payment history of the window's record in a message box. A new record
// before its first save has none: GlbCleLocation still names the record opened before, whose
// rows are not this one's.
void HistoriqueEncaissements(Location& fenetre);

} // namespace rental
