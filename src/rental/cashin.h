#pragma once

#include "platform/db/database.h"

#include <QDateTime>
#include <QString>

namespace rental {

// The automatic cash-in of a rental: the amount cashed goes into the till journal (Caisse) as
// one sale line of the department `rayon`, without a receipt. Department type 6 for a season
// rental (GlbTypeLoc 1), else 5; the payment type is cut to the field's 50 characters, and so
// is a department name beyond them. `moment`: when the save began, the row's date and time.
void EncaisseQuittance(db::Database& base, const QString& rayon, double rabaisPourcent,
                       double rabaisFr, double total, double totalLigne, double fraisCaisse,
                       const QString& typePaiement, const QDateTime& moment);

} // namespace rental
