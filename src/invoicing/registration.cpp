/*
 * Wires the invoicing commands and the invoice and billing window openers into the program's
 * shared tables; each entry points to a function in this part of the program.
 */
#include "invoicing/registration.h"

#include "common/invoicing.h"
#include "common/openers.h"
#include "invoicing/facturation.h"
#include "invoicing/impressionfacture.h"
#include "invoicing/mergefile.h"
#include "invoicing/printengine.h"
#include "invoicing/rentalcommands.h"

void registerInvoicingOpeners() {
    Invoicing& commandes = invoicing();
    commandes.EcritFichierFacture = invoice::EcritFichierFacture;
    // The print window's printer, logo and page breaks while it is open.
    commandes.ImprimeFacture = [](qint16 Origine, qint16 Releve) {
        // Null when the print window is not loaded, which makes the engine use the current printer
        // and no logo.
        const auto* fenetre = dynamic_cast<const ImpressionFacture*>(
            ui::loadedForm(QStringLiteral("ImpressionFacture")));
        invoice::ImprimeFacture(Origine, Releve,
                                fenetre ? std::optional(fenetre->valeurs()) : std::nullopt);
    };
    openers().ImpressionFacture = [] { ui::form<ImpressionFacture>().Show(ui::vbModal); };
    // A window whose load failed has said why and is gone.
    openers().Facturation = [] {
        Facturation& fenetre = ui::form<Facturation>();
        if (fenetre.isLoaded()) fenetre.Show(ui::vbModal);
    };
    openers().MNULOCNONPAYE = invoice::MNULOCNONPAYE_Click;
    openers().MnuListeFacLoc = invoice::MnuListeFacLoc_Click;
    openers().MnuFactuFicheCredit = invoice::MnuFactuFicheCredit_Click;
}
