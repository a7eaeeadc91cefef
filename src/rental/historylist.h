#pragma once

#include <QString>

namespace rental {

// The lines of the payment history of record `cle` (HistoEnc): date, seller, payment type and
// amount, a tab between them and a CR after each, in the table's order; the window's "Hist. Enc."
// shows them.
QString texteHistorique(qint32 cle);

} // namespace rental
