#include "invoicing/registration.h"

#include "common/invoicing.h"
#include "invoicing/mergefile.h"
#include "invoicing/printengine.h"

void registerInvoicingOpeners() {
    Invoicing& commandes = invoicing();
    commandes.EcritFichierFacture = invoice::EcritFichierFacture;
    commandes.ImprimeFacture = [](qint16 Origine, qint16 Releve) {
        invoice::ImprimeFacture(Origine, Releve, std::nullopt);
    };
}
