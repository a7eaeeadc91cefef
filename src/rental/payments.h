#pragma once

#include "platform/db/database.h"

#include <QString>
#include <QtGlobal>

namespace rental {

// Appends a payment history row (HistoEnc) of the record `cle`, dated now. The seller and the
// payment type are cut to the 50 characters of their fields.
void EncaisseHistorique(db::Database& base, double montant, const QString& qui,
                        const QString& typePaiement, qint32 cle);

// Adds the amount to the record's day cash row (EncaissementLocation) of today, or starts that
// row.
void CumulEncaissementJour(db::Database& base, double montant, qint32 cle);

} // namespace rental
