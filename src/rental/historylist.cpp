/*
 * Builds and shows a record's payment history. texteHistorique reads the HistoEnc rows of one
 * record key and joins each row into a tab-separated line ending in CR. HistoriqueEncaissements
 * passes it GlbCleLocation and shows the text in a box titled by resource text 550.
 */
#include "rental/historylist.h"

#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "rental/location.h"
#include "rental/recordrow.h"

namespace rental {

QString texteHistorique(qint32 cle) {
    db::Recordset historique = common::mainDatabase()->openRecordset(
        QStringLiteral("Select * from HistoEnc where NumFiche = ") + common::texteSigne(cle));
    QString texte;
    const QChar tab = u'\t';
    for (; !historique.eof(); historique.moveNext()) {
        const QVariant date = historique.value("Date");
        // A row whose Date is null shows the current time in its place.
        texte += basic::CStr(date.isNull() ? basic::Now() : date.toDateTime()) + tab +
                 historique["Qui"].text() + tab + historique["TypePaiement"].text() + tab +
                 common::texteMontant(historique.value("Montant")) + QLatin1Char('\r');
    }
    return texte;
}

} // namespace rental

void Location::HistoriqueEncaissements() {
    // In GlbModeLocation 1, a record number of 0 or less means the history is not queried, and the
    // box opens empty.
    const bool enregistree = GlbModeLocation != 1 || common::valeurTexte(LabelNumFiche->text()) > 0;
    ui::MsgBox(enregistree ? rental::texteHistorique(GlbCleLocation) : QString(), ui::vbOKOnly,
               common::resourceText(550));
}
