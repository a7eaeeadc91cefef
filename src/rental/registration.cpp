#include "rental/registration.h"

#include "common/openers.h"
#include "common/pickedchoice.h"
#include "platform/ui/form.h"
#include "rental/articleentry.h"
#include "rental/barcodeimport.h"
#include "rental/cards.h"
#include "rental/headerentry.h"
#include "rental/headerlists.h"
#include "rental/historylist.h"
#include "rental/location.h"
#include "rental/payments.h"
#include "rental/pricing.h"
#include "rental/recordload.h"
#include "rental/save.h"
#include "rental/saveexisting.h"
#include "rental/services.h"
#include "rental/tillhandover.h"
#include "rental/totals.h"

void registerRentalOpeners() {
    openers().Location = [] { ui::form<Location>().Show(ui::vbModal); };
    // The pick lists write into the rental window that opened them, while it is loaded.
    const auto loaded = [] { return dynamic_cast<Location*>(ui::loadedForm("Location")); };
    pickTargets().LocationHotel = [loaded](const PickedHotel& hotel) {
        if (Location* fenetre = loaded()) rental::CopieHotel(*fenetre, hotel);
    };
    pickTargets().LocationClient = [loaded](const PickedClient& client) {
        if (Location* fenetre = loaded()) rental::CopieClient(*fenetre, client);
    };
    registerTillHandOver();
}

void registerRentalServices() {
    LocationServices& services = locationServices();
    services.ChargeListes = rental::ChargeListes;
    services.ChargeFiche = rental::ChargeFiche;
    services.ChargePrenoms = rental::ChargePrenoms;
    services.CalculeTotauxFiche = rental::CalculeTotauxFiche;
    services.HistoriqueEncaissements = rental::HistoriqueEncaissements;
    services.PrixTarif = [](Location& fenetre, QString& categorie, qint16& jours,
                            qint16& joursAvant) {
        return rental::PrixTarif(fenetre, categorie, jours, joursAvant);
    };
    services.PrixAssuranceCategorie = [](Location& fenetre, QString& categorie, qint16& jours,
                                         qint16& joursAvant) {
        rental::PrixAssuranceCategorie(fenetre, categorie, jours, joursAvant);
    };
    services.PrixSaison = [](Location&, QString& article) { return rental::PrixSaison(article); };
    services.SaisieArticle = [](Location& fenetre, QString& article, qint16& multi) {
        rental::SaisieArticle(fenetre, article, multi);
    };
    services.EnregistreFiche = [](Location& fenetre, qint16 fermeture) {
        rental::EnregistreFiche(fenetre, fermeture);
    };
    services.ListeCartes = rental::ListeCartes;
    services.ImportBarMan = rental::ImportBarMan;
    services.MetAJourFiche = [](Location& fenetre, qint16 fermeture) {
        rental::MetAJourFiche(fenetre, fermeture);
    };
}
