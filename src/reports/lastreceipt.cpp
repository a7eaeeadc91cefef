#include "reports/lastreceipt.h"

#include "common/globals.h"
#include "common/printing.h"
#include "platform/print/printers.h"

void MnuDernierTicket_Click() {
    if (GlbDernierTicket.isEmpty()) return;
    // The rental printer is current again afterwards, also when the print fails.
    const ImprimanteCaisse caisse;
    print::Printer& imprimante = print::printer();
    if (!GlbPoliceTicket.isEmpty()) imprimante.setFontName(GlbPoliceTicket);
    imprimante.setOrientation(1);
    imprimante.Print(QStringLiteral("Copie\r"));
    imprimante.Print(GlbDernierTicket);
    imprimante.EndDoc();
}
