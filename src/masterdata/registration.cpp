/*
 * Registers one opener per master-data window in the shared openers table. Each opener is a lambda
 * without captures that shows its form modal when another part calls it. Nothing is opened here;
 * each window appears only when its opener runs.
 */
#include "masterdata/registration.h"

#include "common/openers.h"
#include "masterdata/articleed.h"
#include "masterdata/articlere.h"
#include "masterdata/articless.h"
#include "masterdata/categoriess.h"
#include "masterdata/clientss.h"
#include "masterdata/employess.h"
#include "masterdata/forminvartloc.h"
#include "masterdata/hotelss.h"
#include "masterdata/miseenlocation.h"
#include "masterdata/modelechange.h"
#include "masterdata/selectarchive.h"
#include "masterdata/tarifss.h"
#include "masterdata/ventematos.h"

void registerMasterDataOpeners() {
    openers().ArticleED = [] { ui::form<ArticleED>().Show(ui::vbModal); };
    openers().ArticleSS = [] { ui::form<ArticleSS>().Show(ui::vbModal); };
    openers().ArticleRE = [] { ui::form<ArticleRE>().Show(ui::vbModal); };
    openers().CategorieSS = [] { ui::form<CategorieSS>().Show(ui::vbModal); };
    openers().EmployeSS = [] { ui::form<EmployeSS>().Show(ui::vbModal); };
    openers().TarifSS = [] { ui::form<TarifSS>().Show(ui::vbModal); };
    openers().HotelSS = [] { ui::form<HotelSS>().Show(ui::vbModal); };
    openers().ClientSS = [] { ui::form<ClientSS>().Show(ui::vbModal); };
    openers().SelectArchive = [] { ui::form<SelectArchive>().Show(ui::vbModal); };
    openers().VenteMatos = [] { ui::form<VenteMatos>().Show(ui::vbModal); };
    // This entry opens the brand and model clean-up window, which renames the spellings the user
    // ticks.
    openers().ModeleChange = [] { ui::form<ModeleChange>().Show(ui::vbModal); };
    openers().MiseEnlocation = [] { ui::form<MiseEnlocation>().Show(ui::vbModal); };
    openers().FormInvArtLoc = [] { ui::form<FormInvArtLoc>().Show(ui::vbModal); };
}
