#pragma once

#include "platform/db/database.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace rental {

// Appends a payment history row (HistoEnc) of the record `cle`, dated by the save's moment. The
// seller and the payment type are cut to their fields.
void EncaisseHistorique(db::Database& base, double montant, const QString& qui,
                        const QString& typePaiement, qint32 cle, const QDateTime& moment);

// Adds the amount to the record's day cash row (EncaissementLocation) of the save's day, or
// starts that row.
void CumulEncaissementJour(db::Database& base, double montant, qint32 cle, const QDateTime& moment);

} // namespace rental
