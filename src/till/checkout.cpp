/*
 * The checkout of a till sale. Caisse::venteSaisie reads the screen once into a till::Vente, and
 * enregistreVente checks it with refusVente and stores it with stockeVente; apresVente then shows
 * the client's turnover, writes the stock program's file, opens the drawer and prints the receipt.
 * stockeVente attaches the credit-slip file, the stock movement and the client copy before its
 * transaction begins. ecritVente then writes in this order: the loaded slip closed, the client
 * saved, the journal rows, the stock moves, the named-client row. A slip already closed at another
 * till makes ecritVente return before anything else is written, and stockeVente returns before the
 * commit. Failures after the commit are only reported, and the sale stays recorded.
 */
#include "till/checkout.h"

#include "common/clientcopy.h"
#include "common/fieldtext.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/printing.h"
#include "common/saleline.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/db/query/translator.h"
#include "platform/print/printers.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "till/caisse.h"
#include "till/receipt.h"
#include "till/stock.h"
#include "till/stockunits.h"

#include <QCoreApplication>

#include <optional>

namespace till {

namespace {

// The row of a checkout for a named client.
void ecritCaisseClient(db::Database& base, const Vente& v) {
    // Written only by ecritVente for a whole sale (Portee 1) with both name and first name; the
    // date and the time both come from v.moment, and the total stored is the rounded one.
    db::Recordset client = base.openRecordset(QStringLiteral("CaisseClient"));
    client.addNew();
    common::ecritCaisseClient(client, v.client.bloc);
    common::texteCoupe(client["TypePaiement"], v.TypePaiement);
    client["Date"] = v.moment.date();
    client["Heure"] = v.moment;
    client["EncaissementTotal"] = basic::Val(v.EncaissementArrondi);
    client.update();
}

// The slip loaded in the till is settled by this sale; false when another till closed it
// meanwhile. Read inside the sale's transaction, which holds every other till's writes.
bool fermePret(db::Database& base, qint32 cle) {
    db::Recordset pret = base.openRecordset(
        QStringLiteral("Select actif from %1.PretClient where cle = %2").arg(AliasPret).arg(cle));
    // A key that is no longer in the file counts as settled by this sale, so the sale goes on.
    if (pret.eof()) return true;
    // Already inactive means another till settled it; the caller then records nothing.
    if (!pret.value("Actif").toBool()) return false;
    pret.edit();
    pret["Actif"] = false;
    pret.update();
    return true;
}

// What the receipt shows of the sale.
Quittance quittance(const Vente& v) {
    Quittance q;
    // A deposit receipt (Portee 2) lists only the last line and shows the deposit's amount as its
    // total instead of the sale's total.
    q.acompte = v.Portee == 2;
    for (int i : lignesEnregistrees(v)) {
        const TextesLigne& t = v.lignes[i];
        q.lignes << Quittance::Ligne{
            t.Ligne, t.Description, t.Prixpce,
            basic::Format(common::lireLigne(t.Ligne).total, QStringLiteral("#0.00"))};
    }
    q.nom = v.client.bloc.Nom;
    q.prenom = v.client.bloc.Prenom;
    q.facture = v.NumeroFacture;
    q.totalNet = v.Net;
    q.totalRabais = v.RabaisFr;
    q.total = q.acompte ? basic::Trim(v.MontantTexte) : basic::Trim(v.EncaissementTotal);
    // The amount received and the change appear only on a full sale where more than 0 was
    // received.
    if (!q.acompte && basic::Val(v.Recu) > 0) {
        q.recu = basic::Format(basic::Val(v.Recu), QStringLiteral("#0.00"));
        q.rendu = basic::Trim(v.Rendu);
    }
    q.typePaiement = v.TypePaiement;
    return q;
}

// A failure after the sale is in: said, and the checkout goes on.
void signale(const QString& quoi, const basic::Error& e) {
    ui::MsgBox(QStringLiteral("La vente est enregistrée, mais ") + quoi + QStringLiteral(" : ") +
                   e.description(),
               ui::vbExclamation, QStringLiteral("Error"));
}

} // namespace

common::LigneCaisse ligneJournal(const QString& detailArticle, const QString& detailArticle2,
                                 const QString& typeRayon, const QString& stockList, bool acompte) {
    const common::LigneLue ligne = common::lireLigne(detailArticle);
    common::LigneCaisse l;
    l.nbrepce = ligne.quantite;
    l.rayon = common::lireLigne(detailArticle2, common::RubriqueComplete).rubrique;
    l.prixpce = ligne.prix;
    l.rabaisPourcent = ligne.rabais;
    // The discount in francs is rounded to the nearest 0.05. For example, 12.30 × 3 at 10 % gives
    // 3.69; ×20 gives 73.8, +0.5 gives 74.3, Int gives 74, and ÷20 gives 3.70.
    l.rabaisFr = basic::Int(ligne.prix * ligne.quantite * ligne.rabais / 100 * 20 + 0.5) / 20;
    l.prixTotalPce = ligne.total;
    l.typeRayon = basic::Val(typeRayon);
    // A deposit line keeps its whole stock text; any other line uses only the last ten characters
    // as its stock article number.
    l.numArtStock = basic::Val(acompte ? stockList : basic::Right(stockList, 10));
    return l;
}

QList<int> lignesEnregistrees(const Vente& vente) {
    QList<int> lignes;
    const int nombre = int(vente.lignes.size());
    // Portee 2 keeps just the last index (the deposit line just appended), and any other value
    // keeps every index. With no lines the start is -1 or 0 and the loop yields nothing.
    for (int i = vente.Portee == 2 ? nombre - 1 : 0; i < nombre; ++i)
        lignes << i;
    return lignes;
}

QList<common::LigneCaisse> journalVente(const Vente& v) {
    const double total = basic::Val(v.EncaissementTotal);
    const double pourcent = basic::Val(v.FraisPourcent);
    QList<common::LigneCaisse> journal;
    for (int i : lignesEnregistrees(v)) {
        const TextesLigne& t = v.lignes[i];
        common::LigneCaisse l =
            ligneJournal(t.Ligne, t.LigneComplete, t.TypeRayon, t.CodeStock, v.Portee == 2);
        l.typePaiement = v.TypePaiement;
        l.encaissementTotal = total;
        // The surcharge is spread line by line: a line of 40.00 at 2 % carries 0.80, while every
        // line carries the sale's whole total.
        l.fraisCaisse = l.prixTotalPce * pourcent / 100;
        l.drapeau = v.Drapeau;
        journal << l;
    }
    return journal;
}

QList<LigneStock> lignesStock(const Vente& v) {
    QList<LigneStock> stock;
    // Only a whole sale moves stock, so a deposit never does; lines for which ligneStock returns
    // nothing are skipped.
    if (v.Portee != 1) return stock;
    for (const TextesLigne& t : v.lignes)
        if (const auto s = ligneStock(t.CodeStock, t.PrixTotalPce, t.Ligne)) stock << *s;
    return stock;
}

QString refusVente(const Vente& vente) {
    // An empty sale is refused with its own message before the journal check runs.
    if (vente.lignes.isEmpty()) return common::resourceText(58);
    return common::refusJournal(journalVente(vente));
}

VenteStockee ecritVente(db::Database& base, const Vente& v, const ChoixVente& choix,
                        MouvementStock* mouvement) {
    // Only a whole sale settles the loaded slip; a key below 1 means there is none.
    const qint32 pret = v.Portee == 1 ? qint32(basic::Val(v.CleFiche)) : 0;
    const bool nomme =
        v.Portee == 1 && !v.client.bloc.Nom.isEmpty() && !v.client.bloc.Prenom.isEmpty();
    VenteStockee stockee;
    // Checked before any write, so a slip closed elsewhere leaves nothing written by this sale.
    if (pret > 0 && !fermePret(base, pret)) {
        stockee.pretDejaSolde = true;
        return stockee;
    }
    if (choix.client) {
        // Added to what the file holds, not to the till's box: another till may have sold to
        // the client since the box was filled, and a loaded slip leaves it empty.
        const double vente = basic::Val(v.EncaissementTotal);
        const ClientEcrit ecrit = enregistreClientVente(base, v.client, vente);
        stockee.client = ecrit.cle;
        // Without a key back, the turnover shown is the box's value plus this sale, e.g. 150.00 +
        // 40.00 = 190.00.
        stockee.chiffreAffaires =
            ecrit.cle > 0 ? ecrit.chiffreAffaires : basic::Val(v.client.bloc.CAClient) + vente;
    }
    db::Recordset rows = base.openRecordset(QStringLiteral("Caisse"));
    for (const common::LigneCaisse& l : journalVente(v))
        common::EcritLigneCaisse(rows, l, v.moment);
    for (const LigneStock& s : lignesStock(v))
        mouvement->MajStockVente(s);
    if (nomme) ecritCaisseClient(base, v);
    return stockee;
}

VenteStockee stockeVente(db::Database& base, const Vente& v, const ChoixVente& choix) {
    // The other files join the transaction only when attached before it begins.
    std::optional<db::Attachment> credit;
    // Same condition as the slip check in ecritVente, so the slip file is attached exactly when
    // fermePret will read it.
    if (v.Portee == 1 && qint32(basic::Val(v.CleFiche)) > 0)
        credit.emplace(base, sys::toLinuxPath(GlbBasePret), AliasPret);
    std::optional<MouvementStock> mouvement;
    if (!lignesStock(v).isEmpty()) mouvement.emplace(base, v.moment);
    std::optional<common::CopieClients> copie;
    if (choix.client) copie.emplace(base);
    // From here until commit() every write belongs to one transaction; the early return below
    // skips the commit.
    db::Transaction transaction(base);
    VenteStockee stockee = ecritVente(base, v, choix, mouvement ? &*mouvement : nullptr);
    if (stockee.pretDejaSolde) return stockee;
    transaction.commit();
    // The articles missing from stock are read only after the commit, for apresVente's warning.
    if (mouvement) stockee.absents = mouvement->absents();
    return stockee;
}

} // namespace till

// Every total is copied as the text shown on screen and converted later where it is needed, so
// dialogs shown during the checkout cannot change the sale being recorded.
till::Vente Caisse::venteSaisie(const QDateTime& moment, qint16 Portee, const QString& MontantTexte,
                                qint16 Drapeau) const {
    till::Vente v;
    v.moment = moment;
    v.Portee = Portee;
    v.MontantTexte = MontantTexte;
    v.Drapeau = Drapeau;
    v.lignes = lignesSaisies();
    v.Net = TotalNet->text();
    v.RabaisFr = TotalRabais->text();
    v.EncaissementTotal = TotalAEncaisser->text();
    v.EncaissementArrondi = ValeurEncaisse->text();
    v.FraisPourcent = LabelPourcent->text();
    v.TypePaiement = TypePaiement->Text();
    v.Recu = MontantRecu->Text();
    v.Rendu = ARendre->text();
    v.NumeroFacture = NumFacture->text();
    v.CleFiche = ClePret->Text();
    v.client = clientSaisi();
    return v;
}

void Caisse::EncaisseVente(qint16 Portee, const QString& MontantTexte, qint16 Drapeau,
                           qint16 FermeCaisse) {
    // The quick path: no client save, and the time is taken now.
    enregistreVente(venteSaisie(basic::Now(), Portee, MontantTexte, Drapeau), {}, FermeCaisse);
}

bool Caisse::recuDemande(const till::Vente& vente) const {
    // Drapeau 0 never prints a receipt; with GlbTicketAuto set, a receipt prints without asking.
    return vente.Drapeau == 1 &&
           (GlbTicketAuto != 0 ||
            ui::MsgBox(common::resourceText(114), ui::vbYesNo | ui::vbQuestion,
                       QStringLiteral("Print")) == ui::vbYes);
}

void Caisse::enregistreVente(const till::Vente& vente, till::ChoixVente choix, qint16 FermeCaisse) {
    choix.recu = recuDemande(vente);
    // The till printer is current until the checkout ends, however it ends; without the drawer
    // nor a receipt nothing reaches it.
    std::optional<ImprimanteCaisse> imprimante(std::in_place,
                                               GlbOuvertureCaisse == 1 || choix.recu);
    // The receipt question is asked before this check. A refused sale returns with nothing
    // written, and the window stays open with its lines.
    if (const QString refus = till::refusVente(vente); !refus.isEmpty()) {
        ui::MsgBox(refus, ui::vbCritical, QStringLiteral("Error"));
        return;
    }

    const auto base = common::mainDatabase();
    till::VenteStockee stockee;
    try {
        // Any error from the store ends the checkout here, with the screen left as it was.
        stockee = till::stockeVente(*base, vente, choix);
    } catch (const basic::Error& e) {
        ui::MsgBox(QStringLiteral("La vente n'a pas été enregistrée : ") + e.description(),
                   ui::vbCritical, QStringLiteral("Error"));
        return;
    }
    if (stockee.pretDejaSolde) {
        ui::MsgBox(QCoreApplication::translate("till", "The credit slip %1 was settled at another "
                                                       "till meanwhile: the sale is not recorded.")
                       .arg(basic::Trim(vente.CleFiche)),
                   ui::vbExclamation, QStringLiteral("Error"));
        return;
    }
    apresVente(vente, choix, stockee);
    // The till printer is released before the rental warning and the unload.
    imprimante.reset();

    // Only a whole sale runs the rental warning and may close the window; a deposit sale leaves it
    // open.
    if (vente.Portee == 1) {
        controleLocation();
        if (FermeCaisse == 1) Unload();
    }
}

void Caisse::apresVente(const till::Vente& vente, const till::ChoixVente& choix,
                        const till::VenteStockee& stockee) {
    if (choix.client) {
        TextCAClient->setText(basic::CStr(stockee.chiffreAffaires));
        // The next save from this window rewrites this row instead of adding another.
        if (stockee.client > 0) TextNumClient->setText(QString::number(stockee.client));
    }

    // Each step after the commit has its own try, so a failed stock file still lets the drawer and
    // the receipt go ahead.
    try {
        const auto base = common::mainDatabase();
        till::ecritVentesEnAttente(*base);
    } catch (const basic::Error& e) {
        till::signale(QStringLiteral("le fichier des ventes du stock n'a pas pu être écrit"), e);
    }
    if (!stockee.absents.isEmpty())
        ui::MsgBox(till::messageAbsents(stockee.absents), ui::vbExclamation);
    try {
        print::Printer& printer = print::printer();
        if (GlbOuvertureCaisse == 1) OuvreTiroirCaisse();
        if (choix.recu) {
            // The amount received as the receipt shows it.
            if (vente.Portee == 1 && basic::Val(vente.Recu) > 0)
                MontantRecu->setText(
                    basic::Format(basic::Val(vente.Recu), QStringLiteral("#0.00")));
            // With a receipt, printing it takes the place of the bare EndDoc that otherwise sends
            // the drawer's pulse.
            imprimeQuittance(printer, till::quittance(vente));
        } else {
            printer.EndDoc(); // sends the drawer's pulse
        }
    } catch (const basic::Error& e) {
        till::signale(QStringLiteral("l'impression a échoué"), e);
    }
}

void Caisse::Command2_Click() {
    const QDateTime moment = basic::Now();
    // A client counts as typed when either the name or the first name is filled in; the block is
    // then checked before anything is written.
    const bool client = !Text1->Text().isEmpty() || !Text2->Text().isEmpty();
    if (client && !ControleClient()) return;
    // Any non-zero slip key settles the loaded slip instead of recording a new sale.
    if (basic::Val(ClePret->Text()) != 0) {
        // The slip is settled with the client block saved, its turnover raised; No does
        // nothing.
        if (ui::MsgBox(common::resourceText(532), ui::vbYesNo | ui::vbQuestion,
                       QStringLiteral("Solde")) == ui::vbYes)
            SoldeFichedeCredit(client);
        return;
    }
    // The sale's total joins the client's turnover only together with the sale it belongs to.
    till::ChoixVente choix;
    choix.client = client;
    // Portee 1 covers every line, deposit text "0", Drapeau 1 offers the receipt, and FermeCaisse
    // 1 closes the window afterwards.
    enregistreVente(venteSaisie(moment, 1, QStringLiteral("0"), 1), choix, 1);
}

void Caisse::controleLocation() {
    if (GlbParametreAppel == 1) return;
    const QString nom = Text1->Text();
    const QString prenom = Text2->Text();
    if (nom.isEmpty() || prenom.isEmpty()) return;
    // The query is rebuilt on each call with both names quoted; only records still owing or with
    // articles not returned match.
    Data1.databaseName = sys::toLinuxPath(GlbBase);
    Data1.recordSource =
        QStringLiteral("Select Nom, prenom, aencaisse from location where nom = ") +
        db::quoteText(nom) + QStringLiteral(" and Prenom = ") + db::quoteText(prenom) +
        QStringLiteral(" and (AEncaisse > 0 or NbreArtL<>NbreArtR)");
    Data1.refresh();
    db::Recordset& location = Data1.recordset();
    // Only the first matching record is named in the warning.
    if (location.eof()) return;
    ui::MsgBox(QStringLiteral("Attention, une location a ce nom avec un montant a payer, un des "
                              "marchandises non rendues a été trouvée\r\r") +
                   location["Nom"].text() + u' ' + location["Prenom"].text() + u'\r',
               ui::vbInformation, QStringLiteral("Quenalto 2000"));
}
