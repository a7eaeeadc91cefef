// The till's commands on a credit slip: the credit search that loads one, the cancel, and the
// counted print-out of the loaded slip.
#include "common/globals.h"
#include "common/invoicing.h"
#include "common/language.h"
#include "common/openers.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "till/caisse.h"
#include "till/recherchepret.h"

#include <QCoreApplication>

// The search is modal, so it has closed by the next line. A positive GlbClePret is the entry taken
// there, which is loaded and totalled. GlbClePret is reset to 0 afterwards, so no later load picks
// up the same key.
void Caisse::Command5_Click() {
    ui::form<RecherchePret>().Show(ui::vbModal);
    if (GlbClePret > 0) {
        RempliCaisseFiche();
        CalculeTotauxCaisse();
    }
    if (basic::Val(ClePret->Text()) > 0) FrameAcompte->setVisible(true);
    GlbClePret = 0;
}

void Caisse::Command6_Click() {
    // The slip is cancelled only after a yes; with no slip loaded (key 0), the till just closes.
    if (ui::MsgBox(common::resourceText(541), ui::vbYesNo | ui::vbQuestion) != ui::vbYes) return;
    if (const qint32 cle = qint32(basic::Val(ClePret->Text())); cle > 0) {
        const auto credit = db::Database::open(sys::toLinuxPath(GlbBasePret));
        // Deleted at another workstation meanwhile: said, and the till closes all the same.
        if (!till::annulePret(*credit, cle))
            ui::MsgBox(QCoreApplication::translate("till", "The credit slip %1 no longer exists.")
                           .arg(cle),
                       ui::vbInformation);
    }
    Unload();
}

void Caisse::Command7_Click() {
    // A name or first name is needed before anything is written.
    if (Text1->Text().isEmpty() && Text2->Text().isEmpty()) {
        ui::MsgBox(common::resourceText(543), ui::vbCritical);
        return;
    }
    const qint32 cle = qint32(basic::Val(ClePret->Text()));
    invoicing().EcritFichierFacture(cle, 0);
    if (ui::MsgBox(common::resourceText(542), ui::vbYesNo | ui::vbQuestion, QStringLiteral("??")) ==
        ui::vbYes) {
        // A count of 2 becomes 3, shown in the till and, when a slip is loaded, stored with today
        // as the last print date.
        const double nombre = basic::Val(NbreImpression->Text()) + 1;
        NbreImpression->setText(basic::Format(nombre, QStringLiteral("#0")));
        if (cle > 0) {
            const auto credit = db::Database::open(sys::toLinuxPath(GlbBasePret));
            till::compteImpression(*credit, cle, qint16(basic::CInt(nombre)));
        }
    }
    openers().ImpressionFacture();
}
