/*
 * Saves a new rental record. EnregistreFiche refuses what the rows cannot hold and settles every
 * question with the clerk into a ChoixNouvelle. stockeNouvelleFiche then writes the client,
 * header, history, line, cash-in and day's cash rows as one transaction under an hourglass. Only
 * after the commit does the window take the record's number and the client key, open the till or
 * the cash-in drawer, and close or stay as fermeture asks.
 */
#include "rental/save.h"

#include "common/clientcopy.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/openers.h"
#include "common/printing.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "rental/cashin.h"
#include "rental/credit.h"
#include "rental/lines.h"
#include "rental/location.h"
#include "rental/payments.h"
#include "rental/recordnumber.h"
#include "rental/rowvalues.h"
#include "rental/tracefile.h"

namespace rental {

namespace {

// Whether the identity is one of the shop's codes that record a client without asking.
bool codeEnregistrement(const QString& identite) {
    // Codes start at index 1. The loop stops at GlbNbreCodeEnreg or at the list's end, whichever
    // comes first, so a count larger than the list reads nothing past it.
    for (int i = 1; i <= GlbNbreCodeEnreg && i < GlbCodeEnreg.size(); ++i)
        if (GlbCodeEnreg[i] == identite) return true;
    return false;
}

} // namespace

void ouvreCaisse() {
    // Set before the opener runs; with no till opener registered, nothing opens.
    GlbParametreAppel = 1;
    if (openers().Caisse) openers().Caisse();
}

bool vendeurHistorique(const FicheSaisie& fiche, QString& vendeur) {
    vendeur = GlbHistoriqueTotal == 1 ? GlbVendeurFiche : fiche.Vendeur;
    // A name of 3 characters or more is used as it stands, GlbVendeurFiche included; a shorter
    // one, such as "ab" or an empty one, is replaced by the answer to the numbered question.
    return vendeur.size() >= 3 || demandeVendeur(fiche.vendeurs, vendeur);
}

FicheStockee stockeNouvelleFiche(db::Database& base, const FicheSaisie& fiche,
                                 const ChoixNouvelle& choix) {
    // Checked again here so that a direct caller is refused before any file is attached or any row
    // is written.
    verifieSaisie(base, fiche);
    const double montant = encaisseMaintenant(fiche);
    FicheStockee stockee;
    // A file joins the transaction only when attached before it begins.
    std::optional<common::CopieClients> copie;
    if (choix.client != ClientNouvelle::Rien) copie.emplace(base);
    db::Transaction transaction(base);
    stockee.nouveauClient = enregistreClientNouvelle(base, fiche, choix.client);

    db::Recordset location = base.openRecordset(QStringLiteral("Location"));
    location.addNew();
    ecritEnteteNouvelle(location, fiche);
    if (stockee.nouveauClient > 0) location["NumClient"] = stockee.nouveauClient;
    qint32 cle = location["Cle"].value().toInt();
    // The row's number is replaced only when ControleCle reports a clash, by the value it left in
    // cle.
    if (GlbControleCle == 1 && ControleCle(base, cle) > 0) location["Cle"] = cle;
    // The history row goes in before the header row is stored, and carries the same number.
    if (choix.historique)
        EncaisseHistorique(base, montant, choix.vendeur, fiche.TypePaiement, cle, fiche.moment);
    location.update();

    EnregistreLignes(base, fiche.lignes, cle);
    // The fee is a percentage of the amount: 200 at 2.5 percent gives 5.
    if (choix.quittance)
        EncaisseQuittance(base, GlbLocationJournaliere, 0, 0, montant, montant,
                          montant * fiche.fraisCaissePourcent / 100, fiche.TypePaiement,
                          fiche.moment);
    if (choix.cumul) CumulEncaissementJour(base, montant, cle, fiche.moment);
    transaction.commit();
    // The number is returned only after the commit; a throw on the way leaves nothing stored.
    stockee.cle = cle;
    return stockee;
}

void EnregistreLignes(db::Database& base, const QList<QStringList>& lignes, qint32 cle) {
    db::Recordset detailoc = base.openRecordset(QStringLiteral("Detailoc"));
    for (const QStringList& cellules : lignes) {
        // Grid rows without an article, such as blank ones at the end of the grid, write no line.
        if (cellules[ColArticle].isEmpty()) continue;
        detailoc.addNew();
        ecritLigne(detailoc, cellules, cle);
        detailoc.update();
    }
}

bool demandeVendeur(const QStringList& vendeurs, QString& vendeur) {
    QString invite = QStringLiteral("Attention, N'oubliez pas d'indiquer votre num d'identité\r\r");
    for (int i = 0; i < vendeurs.size(); ++i)
        invite += QString::number(i) + u' ' + vendeurs[i] + u'\r';
    const double choix = basic::Round(
        basic::Val(ui::InputBox(invite, QStringLiteral("Vendeur"), QStringLiteral("0"))));
    // Accepted answers run from 0 to the last index, and a fractional answer is rounded first, so
    // 1.6 picks entry 2. With an empty list the upper bound is -1, so every answer is refused.
    if (choix < 0 || choix > vendeurs.size() - 1) return false;
    vendeur = vendeurs[static_cast<int>(choix)];
    return true;
}

void verifieSaisie(db::Database& base, const FicheSaisie& fiche) {
    if (const QString refus = refusSaisie(base, fiche); !refus.isEmpty()) throw Refus(refus);
}

} // namespace rental

using namespace rental;

void Location::finSauvegarde(qint16 fermeture) {
    // A non-zero fermeture keeps the window open with a message; 0 unloads it.
    if (fermeture != 0)
        ui::MsgBox(common::langue("MsgFicheCrsImp"), ui::vbInformation, QStringLiteral("Info"));
    else
        Unload();
}

void Location::EnregistreFiche(qint16 fermeture) {
    const FicheSaisie fiche = saisieFenetre();
    const auto base = common::mainDatabase();
    // Checked before the log, the questions and the till, so a refused record leaves no trace.
    verifieSaisie(*base, fiche);
    if (GlbSuiviLog == 1) EcritSuiviFiche(fiche, 1);
    {
        const double montant = encaisseMaintenant(fiche);
        const bool paiement = montant != 0;

        // Every question comes before the transaction, which holds every workstation's writes.
        ChoixNouvelle choix;
        if (GlbClientRec == 1)
            choix.client =
                choixClientNouvelle(*base, fiche, codeEnregistrement(fiche.client.Identite));
        // A linked client's row the save would leave as it is is not written, nor its copy
        // joined.
        if (choix.client == ClientNouvelle::MiseAJour && !clientAChanger(*base, fiche))
            choix.client = ClientNouvelle::Rien;
        if (GlbHistoriqueEnc == 1 && (paiement || GlbHistoriqueTotal == 1)) {
            // With every save recorded, the seller shown becomes GlbVendeurFiche, the same seller
            // the history row will carry.
            if (GlbHistoriqueTotal == 1) ComboVendeur->setText(GlbVendeurFiche);
            choix.historique = vendeurHistorique(fiche, choix.vendeur);
        }
        const bool nomComplet = !fiche.client.Nom.isEmpty() && !fiche.client.Prenom.isEmpty();
        const bool caisse = GlbOptionCaisse == 1 && GlbEncaisLocAuto == 1;
        // Credit is asked only for the automatic till with both names filled; otherwise it is 0.
        const qint32 credit =
            caisse && nomComplet ? ChoixCredit(fiche.client.Nom, fiche.client.Prenom) : 0;
        choix.quittance = GlbOptionCaisse == 1 && GlbEncaisLocAuto == 2 && paiement;
        choix.cumul = GlbEncUnivers == 1 && paiement;

        // The hourglass over the writing alone: the questions, messages and the till wait on
        // the clerk.
        const FicheStockee stockee = [&] {
            const ui::Hourglass sablier(*this);
            return stockeNouvelleFiche(*base, fiche, choix);
        }();
        GlbCleEmploye = NumeroApresBarre(fiche.Employe);
        // Reached only after a successful save; a refused or failed save throws past here and
        // skips the till and finSauvegarde.
        GlbCleLocation = stockee.cle;
        if (stockee.nouveauClient > 0) {
            ui::MsgBox(common::langue("MsgClientEnr"), ui::vbInformation, QStringLiteral("Info"));
            TextNumClient->setText(QString::number(stockee.nouveauClient));
        }

        // The till reads this window while it opens: it opens once at most, the window loaded.
        if (caisse) {
            if (nomComplet) GlbClePret = credit;
            // Without a full name GlbClePret keeps its previous value; the till still opens when
            // there is a payment.
            if ((nomComplet && credit > 0) || paiement) ouvreCaisse();
        } else if (choix.quittance) {
            ui::MsgBox(common::resourceText(551), ui::vbOKOnly);
            TiroirQuittance();
        }
    }
    finSauvegarde(fermeture);
}
