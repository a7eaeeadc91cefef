/*
 * Records a payment in two tables. HistoEnc gets one new row per payment, holding its moment,
 * seller, payment type, amount and record key. EncaissementLocation holds one running total per
 * record and calendar day. Both functions take the same record key and moment, and neither checks
 * the amount, so a negative amount is written as given and lowers that day's total.
 */
#include "rental/payments.h"

#include "common/fieldtext.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/basic/serialdate.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "rental/rowvalues.h"

namespace rental {

void EncaisseHistorique(db::Database& base, double montant, const QString& qui,
                        const QString& typePaiement, qint32 cle, const QDateTime& moment) {
    db::Recordset histo = base.openRecordset(QStringLiteral("HistoEnc"));
    histo.addNew();
    histo["Date"] = moment;
    common::texteCoupe(histo["TypePaiement"], typePaiement);
    common::texteCoupe(histo["Qui"], qui);
    histo["Montant"] = montant;
    histo["NumFiche"] = cle;
    histo.update();
}

void CumulEncaissementJour(db::Database& base, double montant, qint32 cle,
                           const QDateTime& moment) {
    // Drops the time so that every payment of one date finds the same row: payments at 09:10 and
    // at 14:35 on the same day both look up midnight of that date.
    const QDateTime jour(moment.date(), QTime());
    db::Recordset cumul =
        base.openRecordset(QStringLiteral("Select * from EncaissementLocation where Ulocation = ") +
                           basic::Str(cle) + QStringLiteral(" and UDateEncaissement = ") +
                           basic::Str(basic::toSerial(jour)) + QStringLiteral(" "));
    // With no row yet for this record and day, the row starts at this amount. Otherwise the amount
    // is added to the stored total.
    if (cumul.eof()) {
        cumul.addNew();
        cumul["UDateEncaissement"] = jour;
        cumul["ULocation"] = cle;
        cumul["UEncaissement"] = montant;
    } else {
        cumul.edit();
        cumul["UEncaissement"] = cumul["UEncaissement"].value().toDouble() + montant;
    }
    cumul.update();
}

} // namespace rental
