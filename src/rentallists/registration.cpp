/*
 * Wires the rental-list windows into the shared openers table, so other parts open them by calling
 * an entry rather than naming the form. Most entries show their form modally, while Zapping and
 * Confirmation take functions of their own.
 */
#include "rentallists/registration.h"

#include "common/openers.h"
#include "rentallists/articledisponible.h"
#include "rentallists/confirmation.h"
#include "rentallists/fichemontage.h"
#include "rentallists/listeprereservation.h"
#include "rentallists/locationss.h"
#include "rentallists/locclient.h"
#include "rentallists/lochotel.h"
#include "rentallists/rechloc.h"
#include "rentallists/zapping.h"

void registerRentalListsOpeners() {
    openers().locationSS = [] { ui::form<locationSS>().Show(ui::vbModal); };
    openers().RECHLOC = [] { ui::form<RECHLOC>().Show(ui::vbModal); };
    openers().LocHotel = [] { ui::form<LocHotel>().Show(ui::vbModal); };
    openers().LocClient = [] { ui::form<LocClient>().Show(ui::vbModal); };
    // locationSS and LocClient are also passed to ui::keepReady, unlike the other forms registered
    // here.
    ui::keepReady<locationSS>();
    ui::keepReady<LocClient>();
    openers().FicheMontage = [] { ui::form<FicheMontage>().Show(ui::vbModal); };
    openers().Zapping = Zapping::ouvre;
    openers().Confirmation = rentallists::ouvreSurLignes<Confirmation>;
    openers().ListePrereservation = [] { ui::form<ListePrereservation>().Show(ui::vbModal); };
    openers().ArticleDisponible = [] { ui::form<ArticleDisponible>().Show(ui::vbModal); };
}
