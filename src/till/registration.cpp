/*
 * Connects the till to the rest of the program. registerTillOpeners fills the shared opener,
 * pick-target and invoice slots with lambdas that look up the loaded till or credit search form
 * each time they are called. Each lambda that writes into the till does nothing when no till is
 * loaded. reprendVentesStock writes the pending sold units into the main database.
 */
#include "till/registration.h"

#include "common/invoicing.h"
#include "common/openers.h"
#include "common/pickedchoice.h"
#include "common/settings.h"
#include "platform/basic/error.h"
#include "platform/ui/dialogs.h"
#include "till/caisse.h"
#include "till/lstcredit.h"
#include "till/recherchepret.h"
#include "till/stockunits.h"

#include <QCoreApplication>

namespace {

Caisse* caisseOuverte() {
    return dynamic_cast<Caisse*>(ui::loadedForm(QStringLiteral("Caisse")));
}

// Copies a list box's entries in their order.
QStringList entrees(const ui::ListBox* liste) {
    QStringList textes;
    for (int i = 0; i < liste->ListCount(); ++i)
        textes << liste->List(i);
    return textes;
}

// The sale of the open till as an invoice takes it; with the till closed, the paragraphs a till
// opens with.
VenteFacture venteFacture() {
    // Without an open till, only the two paragraphs of reminder level 0 are filled; the client,
    // lines and totals stay empty.
    VenteFacture v;
    const Caisse* c = caisseOuverte();
    if (!c) {
        const till::TextesFacture textes = till::textesFacture(0);
        v.paragraphe1 = textes.paragraphe1;
        v.paragraphe2 = textes.paragraphe2;
        return v;
    }
    v.client = common::saisieClient(c->controlesClient());
    v.titre = c->TextTitre->Text();
    v.paragraphe1 = c->TextPar1->Text();
    v.paragraphe2 = c->TextPar2->Text();
    v.lignes = entrees(c->DetailArticle);
    v.lignesCompletes = entrees(c->DetailArticle2);
    v.descriptions = entrees(c->ListDesc);
    v.dates = entrees(c->LstDate);
    v.acheteurs = entrees(c->ListAcheteur);
    // The totals are taken as the captions' text, not as numbers.
    v.encaissementTotal = c->TotalAEncaisser->Caption();
    v.acompte = c->MontantAcompteDirect->Caption();
    v.resteDu = c->AcompteResteDu->Caption();
    v.cleFiche = c->ClePret->Text();
    return v;
}

} // namespace

void registerTillOpeners() {
    openers().Caisse = [] { ui::form<Caisse>().Show(ui::vbModal); };
    ui::keepReady<Caisse>();
    openers().LstCredit = [] { ui::form<LstCredit>().Show(ui::vbModal); };
    // The client list opened by the till writes into the till that is open.
    pickTargets().CaisseClient = [](const PickedClient& client) {
        if (auto* caisse = dynamic_cast<Caisse*>(ui::loadedForm(QStringLiteral("Caisse"))))
            caisse->CopieClient(client);
    };
    tillInvoice() = {
        .vente = venteFacture,
        .setNumFacture =
            [](const QString& numero) {
                if (Caisse* caisse = caisseOuverte()) caisse->NumFacture->setText(numero);
            },
        .setDateDerniereImpression =
            [](const QString& date) {
                if (Caisse* caisse = caisseOuverte()) caisse->DateDerniereImpression->setText(date);
            },
    };
    // The credit search's print run prints with the search's options.
    impressionReleve() = []() -> std::optional<ImpressionReleve> {
        // The search's options are given only while the search form is loaded; otherwise there are
        // none.
        if (const auto* recherche =
                dynamic_cast<const RecherchePret*>(ui::loadedForm(QStringLiteral("RecherchePret"))))
            return recherche->optionsImpression();
        return std::nullopt;
    };
}

void reprendVentesStock() {
    try {
        // A failure is only reported; nothing is retried here.
        till::ecritVentesEnAttente(*common::mainDatabase());
    } catch (const basic::Error& e) {
        ui::MsgBox(QCoreApplication::translate("till", "The units sold are not all in the stock "
                                                       "program's file yet: %1")
                       .arg(e.description()),
                   ui::vbExclamation, QStringLiteral("Error"));
    }
}
