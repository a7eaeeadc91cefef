#include "till/registration.h"

#include "common/openers.h"
#include "common/pickedchoice.h"
#include "common/settings.h"
#include "platform/basic/error.h"
#include "platform/ui/dialogs.h"
#include "till/caisse.h"
#include "till/stockunits.h"

#include <QCoreApplication>

void registerTillOpeners() {
    openers().Caisse = [] { ui::form<Caisse>().Show(ui::vbModal); };
    // The client list opened by the till writes into the till that is open.
    pickTargets().CaisseClient = [](const PickedClient& client) {
        if (auto* caisse = dynamic_cast<Caisse*>(ui::loadedForm(QStringLiteral("Caisse"))))
            caisse->CopieClient(client);
    };
}

void reprendVentesStock() {
    try {
        till::ecritVentesEnAttente(*common::mainDatabase());
    } catch (const basic::Error& e) {
        ui::MsgBox(QCoreApplication::translate("till", "The units sold are not all in the stock "
                                                       "program's file yet: %1")
                       .arg(e.description()),
                   ui::vbExclamation, QStringLiteral("Error"));
    }
}
