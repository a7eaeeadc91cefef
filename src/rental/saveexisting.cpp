#include "rental/saveexisting.h"

#include "common/clientcopy.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/printing.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "rental/cashin.h"
#include "rental/clientrow.h"
#include "rental/credit.h"
#include "rental/lines.h"
#include "rental/linesrewrite.h"
#include "rental/location.h"
#include "rental/payments.h"
#include "rental/recordload.h"
#include "rental/rowvalues.h"
#include "rental/save.h"
#include "rental/tracefile.h"

#include <QCoreApplication>

#include <optional>

namespace rental {

namespace {

// Refuses (Refus) a record that another workstation changed since this one loaded it: its header
// row (or the row gone), a line added, changed or deleted, a stored line of the grid gone. The
// lines this window deleted are gone from the grid and from the file alike.
void verifieInchangee(db::Database& base, const FicheSaisie& fiche, qint32 cle) {
    const EtatFiche maintenant = etatFiche(base, cle);
    bool inchangee = maintenant.entete == fiche.chargee.entete;
    for (auto ligne = maintenant.lignes.cbegin(); ligne != maintenant.lignes.cend(); ++ligne) {
        const auto avant = fiche.chargee.lignes.constFind(ligne.key());
        inchangee &= avant != fiche.chargee.lignes.cend() && *avant == ligne.value();
    }
    for (const QStringList& cellules : fiche.lignes) {
        const qint32 cleLigne = basic::CLng(common::valeurTexte(cellules[ColCleDetail]));
        if (!cellules[ColArticle].isEmpty() && cleLigne > 0)
            inchangee &= maintenant.lignes.contains(cleLigne);
    }
    if (!inchangee)
        throw Refus(QCoreApplication::translate(
            "rental", "Another workstation has changed this rental record since it was opened: "
                      "nothing was saved. Close the record and open it again to see its changes."));
}

qint32 stocke(db::Database& base, const FicheSaisie& fiche, qint32 cle,
              const ChoixExistante& choix) {
    const double montant = encaisseMaintenant(fiche);
    db::Transaction transaction(base);
    verifieInchangee(base, fiche, cle);
    if (choix.cumul) CumulEncaissementJour(base, montant, cle, fiche.moment);
    if (choix.historique)
        EncaisseHistorique(base, montant, choix.vendeur, fiche.TypePaiement, cle, fiche.moment);
    // The client before the header row, so that the row can name a client added now.
    qint32 nouveauClient = 0;
    if (choix.client) {
        const qint32 ecrit = ModifieInfoClient(base, fiche);
        if (common::valeurTexte(fiche.NumClient) < 1) nouveauClient = ecrit;
    }
    db::Recordset location = base.openRecordset(
        QStringLiteral("Select * from Location where cle = ") + QString::number(cle));
    location.edit();
    ecritEnteteExistante(location, fiche);
    if (choix.libere) location["FicheOuverte"] = false;
    if (nouveauClient > 0) location["NumClient"] = nouveauClient;
    location.update();
    if (choix.quittance)
        EncaisseQuittance(base, GlbLocationJournaliere, 0, 0, montant, montant,
                          montant * fiche.fraisCaissePourcent / 100, fiche.TypePaiement,
                          fiche.moment);
    MetAJourLignes(base, fiche, cle, choix.ventes);
    transaction.commit();
    return nouveauClient;
}

} // namespace

qint32 stockeFicheExistante(db::Database& base, const FicheSaisie& fiche, qint32 cle,
                            const ChoixExistante& choix) {
    verifieSaisie(base, fiche);
    // A file joins the transaction only when attached before it begins.
    std::optional<db::Attachment> archive;
    if (!choix.ventes.isEmpty())
        archive.emplace(base, sys::toLinuxPath(GlbBaseDonneearticle), AliasArchiveArticles);
    std::optional<common::CopieClients> copie;
    if (choix.client) copie.emplace(base);
    return stocke(base, fiche, cle, choix);
}

} // namespace rental

using namespace rental;

void Location::MetAJourFiche(qint16 fermeture) {
    const FicheSaisie fiche = saisieFenetre();
    const auto base = common::mainDatabase();
    // Refused before any question or the till, and again inside the save's transaction.
    verifieSaisie(*base, fiche);
    verifieInchangee(*base, fiche, GlbCleLocation);
    if (GlbSuiviLog == 1) EcritSuiviFiche(fiche, 0);
    {
        const bool paiement = encaisseMaintenant(fiche) != 0;

        ChoixExistante choix;
        choix.cumul = GlbEncUnivers == 1 && paiement;
        if (GlbHistoriqueEnc == 1 && (paiement || GlbHistoriqueTotal == 1))
            choix.historique = vendeurHistorique(fiche, choix.vendeur);
        bool caisseOuverte = false;
        if (GlbOptionCaisse == 1 && GlbEncaisLocAuto == 1) {
            qint32 credit = 0;
            if (!fiche.client.Nom.isEmpty() && !fiche.client.Prenom.isEmpty())
                credit = GlbClePret = ChoixCredit(fiche.client.Nom, fiche.client.Prenom);
            caisseOuverte = credit > 0 || paiement;
            if (caisseOuverte) ouvreCaisse();
        }
        choix.quittance = GlbOptionCaisse == 1 && GlbEncaisLocAuto == 2 && paiement;
        if (choix.quittance) ui::MsgBox(common::resourceText(551), ui::vbOKOnly);
        choix.ventes = ventesAArchiver(*base, fiche);
        // A client row the save would leave as it is is not written, nor its copy joined.
        choix.client = !caisseOuverte &&
                       (GlbEnrClientIdentite == 1 ? !fiche.client.Identite.isEmpty()
                                                  : common::valeurTexte(fiche.NumClient) > 0) &&
                       clientAChanger(*base, fiche);
        // The window closes with the save: the record is released by the same write.
        choix.libere = fermeture == 0 && GlbModeAppel == 40;

        // The hourglass over the writing alone: the questions, messages and the till wait on
        // the clerk.
        const qint32 nouveauClient = [&] {
            const ui::Hourglass sablier(*this);
            return stockeFicheExistante(*base, fiche, GlbCleLocation, choix);
        }();
        GlbCleEmploye = NumeroApresBarre(fiche.Employe);
        if (nouveauClient > 0) TextNumClient->setText(QString::number(nouveauClient));
        if (choix.quittance) TiroirQuittance();
    }
    finSauvegarde(fermeture);
}
