#include "till/registration.h"

#include "common/openers.h"
#include "common/pickedchoice.h"
#include "till/caisse.h"
#include "till/checkout.h"
#include "till/services.h"

void registerTillOpeners() {
    openers().Caisse = [] { ui::form<Caisse>().Show(ui::vbModal); };
    caisseServices().EncaisseVente = [](Caisse& caisse, qint16 Portee, const QString& MontantTexte,
                                        qint16 Drapeau, qint16 FermeCaisse) {
        till::EncaisseVente(caisse, Portee, MontantTexte, Drapeau, FermeCaisse);
    };
    // The client list opened by the till writes into the till that is open.
    pickTargets().CaisseClient = [](const PickedClient& client) {
        if (auto* caisse = dynamic_cast<Caisse*>(ui::loadedForm(QStringLiteral("Caisse"))))
            caisse->CopieClient(client);
    };
}
