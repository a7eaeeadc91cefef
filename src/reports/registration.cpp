/*
 * Fills the main window's report openers with this part's functions. Some menus pass a mode to a
 * shared function, such as the till result with 1 or 2, and the mailing, statistics and
 * second-hand windows each open modally.
 */
#include "reports/registration.h"

#include "common/openers.h"
#include "reports/archivage.h"
#include "reports/clientimport.h"
#include "reports/exports.h"
#include "reports/lastreceipt.h"
#include "reports/mailingca.h"
#include "reports/occasion.h"
#include "reports/rentedbytype.h"
#include "reports/statisticswindow.h"
#include "reports/tillfigures.h"
#include "reports/tillresult.h"
#include "reports/tosell.h"

void registerReportsOpeners() {
    Openers& o = openers();
    o.MNUARCHIVAGE = ArchivageSaison;
    // The two till result menus share ResultatCaisse and differ only by the number passed.
    o.MnuResultat = [] { ResultatCaisse(1); };
    o.MnuResultarperiode = [] { ResultatCaisse(2); };
    o.MnuTotalCaisse = MnuTotalCaisse_Click;
    o.MnuRecord = MnuRecord_Click;
    o.MnuResPerProg = MnuResPerProg_Click;
    o.MnuDernierTicket = MnuDernierTicket_Click;
    o.ExportCredit = ExportCredit_Click;
    o.MnListCartLoc = MnListCartLoc_Click;
    o.ListeAdLocVente = ListeAdLocVente_Click;
    o.MNUARTICLENONRENDU = MNUARTICLENONRENDU_Click;
    o.MailingCA = [] { ui::form<MailingCA>().Show(ui::vbModal); };
    o.ImportClient = ImportClient_Click;
    o.statistiques = [] { ui::form<statistiques>().Show(ui::vbModal); };
    o.Occasion = [] { ui::form<Occasion>().Show(ui::vbModal); };
    o.MenuEssai = MenuEssai_Click;
    o.MnuArtJourEnloc = MnuArtJourEnloc_Click;
}
