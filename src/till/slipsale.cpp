// The till's goods put on a credit slip (the credit button and Ctrl+E with a deposit), and the
// loaded slip settled by the record button.
#include "common/editor.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/printing.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/print/printers.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "till/caisse.h"
#include "till/creditsale.h"

#include <QCoreApplication>

// Credit button: resource text 539 asks Yes/No first. On Yes the typed deposit must be above 0,
// else text 540 ends it. A deposit equal to the amount to collect becomes a sale of kind 1. That
// sale is recorded alone when no name is typed; otherwise it is carried to the slip in mode 1. A
// No, or a deposit that differs from the total, goes on to mode 0, where fichePret turns the
// deposit into its own sale.
void Caisse::Command4_Click() {
    const QDateTime moment = basic::Now();
    AvantPret avant;
    if (ui::MsgBox(common::resourceText(539), ui::vbYesNo | ui::vbQuestion,
                   QStringLiteral("ATTENTION")) == ui::vbYes) {
        const double acompte = basic::Val(TextAcompte->Text());
        if (acompte <= 0) {
            ui::MsgBox(common::resourceText(540), ui::vbCritical);
            return;
        }
        if (basic::Val(TotalAEncaisser->text()) == acompte) {
            // Paid whole: the sale is recorded, and the slip only notes it.
            const till::Vente vente = venteSaisie(moment, 1, QStringLiteral("0"), 1);
            // Without a name fichePret would refuse, so the paid sale is recorded on its own with
            // no slip.
            if (Text1->Text().isEmpty()) {
                enregistreVente(vente, {}, 1);
                return;
            }
            avant.vente = vente;
            fichePret(1, moment, avant);
            return;
        }
    }
    // Either name field typed makes the customer part of the slip, but only once ControleClient
    // accepts it; with both empty, fichePret stops at its own name check.
    if (!Text1->Text().isEmpty() || !Text2->Text().isEmpty()) {
        if (!ControleClient()) return;
        avant.client = true;
    }
    fichePret(0, moment, avant);
}

// The Ctrl+E path: the current time, no sale and no customer handed in, the mode passed through,
// so with mode 0 a typed deposit becomes the only sale.
void Caisse::FichedeCredit(qint16 mode) {
    fichePret(mode, basic::Now(), {});
}

// Builds one EcriturePret and stores it with a single stockePret call. Mode 0 turns a non-zero
// deposit into a sale of kind 2; mode 1 adds only the deposit line, the sale coming from avant. A
// slip found open for the same name and first name is extended; otherwise a new slip is written. A
// refused sale or a failed store puts the entry back as etatSaisie saw it.
void Caisse::fichePret(qint16 mode, const QDateTime& moment, const AvantPret& avant) {
    const QString nom = Text1->Text();
    const QString prenom = Text2->Text();
    if (nom.isEmpty() || prenom.isEmpty()) {
        ui::MsgBox(common::resourceText(533), ui::vbCritical, QStringLiteral("Info"));
        return;
    }
    till::EcriturePret e;
    e.moment = moment;
    if (avant.vente) {
        if (!venteAcceptee(*avant.vente)) return;
        e.choixVente.recu = recuDemande(*avant.vente);
        e.vente = avant.vente;
    }
    if (avant.client) e.client = clientSaisi();
    // A slip already loaded (ClePret not 0) is not searched for: trouvee stays 0, so the new-slip
    // branch runs with the loaded key in e.cle.
    const bool chargee = basic::Val(ClePret->Text()) != 0;
    const qint32 trouvee = chargee ? 0 : ChercheFicheOuverte(nom, prenom);

    // Taken before the deposit line is added, so remetSaisie can remove that line and put the
    // totals back when the sale or the store is refused.
    const EtatSaisie etat = etatSaisie();
    const double acompte = basic::Val(TextAcompte->Text());
    if (acompte != 0) {
        ajouteTextes(till::ligneAcompte(acompte, ComboDateAcompte->Text(),
                                        QString::number(GlobalTypeRayonGroupe)));
        Description->setText({});
        // Mode 1 already carries the paid sale, so only mode 0 makes the deposit its own sale; a
        // deposit of 12.5 is passed as "12.50".
        if (mode == 0) {
            const till::Vente depot =
                venteSaisie(moment, 2, basic::Format(acompte, QStringLiteral("#0.00")), 1);
            if (!venteAcceptee(depot)) {
                remetSaisie(etat);
                return;
            }
            e.choixVente.recu = recuDemande(depot);
            e.vente = depot;
            CalculeTotauxCaisse();
            TextAcheteur->setText({});
        }
    }

    std::optional<till::TicketPret> ticket;
    // 0 covers no open slip, a loaded slip and a declined choice; all of them are written as a new
    // slip.
    if (trouvee <= 0) {
        if (ui::MsgBox(common::resourceText(534), ui::vbYesNo | ui::vbQuestion) == ui::vbYes) {
            // The ticket is captured now, from the lines as entered, and printed only after the
            // store succeeds; the answer to text 535 sets duJour.
            if (DetailArticle->ListCount() > 0) {
                ticket = ticketSaisi();
                ticket->duJour = ui::MsgBox(common::resourceText(535), ui::vbYesNo | ui::vbQuestion,
                                            QStringLiteral("Print / Impression")) == ui::vbYes;
            } else {
                // An empty ticket still makes the till printer the default one.
                BasculeImprimante(GlbImprimanteCaisse);
            }
        }
        // A new slip without any line is refused here, before anything is stored.
        if (DetailArticle->ListCount() == 0) {
            ui::MsgBox(common::resourceText(536), ui::vbCritical);
            return;
        }
        e.genre = till::EcriturePret::Nouveau;
        e.cle = qint32(basic::Val(ClePret->Text()));
        e.pret.client = clientSaisi().bloc;
        e.pret.fiche = common::saisieLiaisons(*this, till::liaisonsPret());
        e.pret.lignes = lignesSaisies();
    } else {
        e.genre = till::EcriturePret::Extension;
        e.cle = trouvee;
        e.pret.lignes = lignesSaisies();
        e.totalFrs = basic::Val(TotalAEncaisser->text());
        e.acompte = acompte;
    }

    std::optional<ImprimanteCaisse> imprimante;
    // Only a slip that carries a sale creates the till printer object. Its flag is true when
    // GlbOuvertureCaisse is 1 or a receipt was asked for, and it stays alive through apresVente.
    if (e.vente) imprimante.emplace(GlbOuvertureCaisse == 1 || e.choixVente.recu);
    till::PretStocke stocke;
    if (!stockePret(e, stocke)) {
        remetSaisie(etat);
        return;
    }
    // The customer number returned by the store is shown only when it is positive.
    if (e.client && stocke.client > 0) TextNumClient->setText(QString::number(stocke.client));
    if (e.vente) apresVente(*e.vente, e.choixVente, stocke.vente);
    imprimante.reset();
    if (ticket) imprimeTicket(*ticket);

    // An extension reloads the open slip into the form instead of closing it.
    if (e.genre == till::EcriturePret::Extension) {
        GlbClePret = trouvee;
        RempliCaisseFiche();
        return;
    }
    // controleLocation runs only for a sale whose Portee is 1, before the form closes.
    if (e.vente && e.vente->Portee == 1) controleLocation();
    Unload();
}

// Returns the key of the open slip to extend, or 0 for a new one. A single slip that was never
// printed is taken at once; a printed one is taken only if text 538 is answered Yes. Several slips
// are chosen by their number.
qint32 Caisse::ChercheFicheOuverte(const QString& nom, const QString& prenom) {
    const auto credit = db::Database::open(sys::toLinuxPath(GlbBasePret));
    const QList<till::FicheOuverte> fiches = till::fichesOuvertes(*credit, nom, prenom);
    if (fiches.isEmpty()) return 0;
    if (fiches.size() == 1) {
        const till::FicheOuverte& fiche = fiches.first();
        if (fiche.impressions == 0) return fiche.cle;
        return ui::MsgBox(common::resourceText(538), ui::vbYesNo | ui::vbQuestion,
                          QStringLiteral("Credit")) == ui::vbYes
                   ? fiche.cle
                   : 0;
    }
    // Only a listed slip or 0 (an empty answer too) is taken; anything else asks again.
    const QString invite = till::inviteFichesOuvertes(fiches);
    // Example: slips 12 and 15 listed, the box prefilled with 12; typing 13 asks again, 15 returns
    // 15, and 0 returns 0.
    for (;;) {
        const double choix = basic::Val(ui::InputBox(invite, QStringLiteral("Quel client ?"),
                                                     QString::number(fiches.first().cle)));
        if (choix == 0) return 0;
        for (const till::FicheOuverte& f : fiches)
            if (f.cle == choix) return f.cle;
    }
}

// Settles the loaded slip ClePret with one sale of kind 2 for what remains due. The slip receives
// only the sale's last line and the sum of earlier deposits. e.stock gets one entry per sale line
// that ligneStock accepts. Returns true only when the record is stored, after which the form
// closes.
bool Caisse::SoldeFichedeCredit(bool client) {
    const QDateTime moment = basic::Now();
    // Taken before TextAcompte is overwritten and the deposit line added, so a refusal restores
    // both.
    const EtatSaisie etat = etatSaisie();
    // The whole rest: a deposit typed before is replaced, not subtracted.
    const double reste = basic::Val(TotalAEncaisser->text()) - basic::Val(MontantAcompte->text());
    // Example: 300.00 to collect and 100.00 in MontantAcompte put 200 in TextAcompte, whatever was
    // typed there.
    TextAcompte->setText(basic::Str(reste));
    // The deposits already counted, sent as the slip's deposit amount.
    const double acomptes =
        basic::Val(AcompteResteDu->text()) + basic::Val(MontantAcompteDirect->text());
    ajouteTextes(till::ligneAcompte(reste, ComboDateAcompte->Text(),
                                    basic::CStr(basic::Val(TypeRayon->Text()))));
    Description->setText({});

    till::EcriturePret e;
    e.genre = till::EcriturePret::Solde;
    e.moment = moment;
    e.cle = qint32(basic::Val(ClePret->Text()));
    const till::Vente depot = venteSaisie(
        moment, 2, basic::Format(basic::Val(TextAcompte->Text()), QStringLiteral("#0.00")), 1);
    if (!venteAcceptee(depot)) {
        remetSaisie(etat);
        return false;
    }
    e.choixVente.client = client;
    e.choixVente.recu = recuDemande(depot);
    e.vente = depot;
    CalculeTotauxCaisse();
    TextAcheteur->setText({});
    // Only the sale's last line goes onto the slip.
    e.pret.lignes = {depot.lignes.last()};
    e.acompte = acomptes;
    // Lines whose stock code is 5 characters or fewer after trimming add no stock entry.
    for (const till::TextesLigne& t : depot.lignes)
        if (const auto s = till::ligneStock(t.CodeStock, t.PrixTotalPce, t.Ligne)) e.stock << *s;

    // Always created here, because a settlement always carries a sale.
    std::optional<ImprimanteCaisse> imprimante(std::in_place,
                                               GlbOuvertureCaisse == 1 || e.choixVente.recu);
    till::PretStocke stocke;
    if (!stockePret(e, stocke)) {
        remetSaisie(etat);
        return false;
    }
    apresVente(depot, e.choixVente, stocke.vente);
    imprimante.reset();
    controleLocation();
    Unload();
    return true;
}

// An empty refusal text means the sale is accepted; any other text is shown as a critical error
// and the sale is refused.
bool Caisse::venteAcceptee(const till::Vente& vente) {
    const QString refus = till::refusVente(vente);
    if (refus.isEmpty()) return true;
    ui::MsgBox(refus, ui::vbCritical, QStringLiteral("Error"));
    return false;
}

// Stores the whole record in one call; a basic::Error means nothing was recorded. Only Fait
// returns true; each other state names the slip in a warning.
bool Caisse::stockePret(const till::EcriturePret& e, till::PretStocke& stocke) {
    const auto base = common::mainDatabase();
    try {
        stocke = till::stockePret(*base, e);
    } catch (const basic::Error& erreur) {
        ui::MsgBox(QCoreApplication::translate("till", "Nothing was recorded: %1")
                       .arg(erreur.description()),
                   ui::vbCritical, QStringLiteral("Error"));
        return false;
    }
    QString message;
    switch (stocke.etat) {
    case till::PretStocke::Fait:
        return true;
    case till::PretStocke::VenteRefusee:
        message = QCoreApplication::translate("till", "The credit slip %1 was settled at another "
                                                      "till meanwhile: nothing was recorded.");
        break;
    case till::PretStocke::PretAbsent:
        message = QCoreApplication::translate("till", "The credit slip %1 no longer exists: "
                                                      "nothing was recorded.");
        break;
    case till::PretStocke::PretFerme:
        message = QCoreApplication::translate("till", "The credit slip %1 was closed at another "
                                                      "till meanwhile: nothing was recorded.");
        break;
    }
    // A new slip is named by the key in ClePret, others by e.cle.
    const qint32 cle =
        e.genre == till::EcriturePret::Nouveau ? qint32(basic::Val(ClePret->Text())) : e.cle;
    ui::MsgBox(message.arg(cle), ui::vbExclamation, QStringLiteral("Error"));
    return false;
}

// One TextesLigne per row, taking entry i of each of the ten parallel lists. The row count comes
// from DetailArticle, so every list must hold at least that many rows.
QList<till::TextesLigne> Caisse::lignesSaisies() const {
    QList<till::TextesLigne> lignes;
    for (int i = 0; i < DetailArticle->ListCount(); ++i)
        lignes << till::TextesLigne{DetailArticle->List(i), DetailTypeRayon->List(i),
                                    ListAcheteur->List(i),  DetailArticle2->List(i),
                                    LstDate->List(i),       Listrabais->List(i),
                                    Totaux->List(i),        ListNet->List(i),
                                    StockList->List(i),     ListDesc->List(i)};
    return lignes;
}

// A snapshot of the form for printing after the store; jour is today's date at midnight, formatted
// "dd.mm.yyyy".
till::TicketPret Caisse::ticketSaisi() const {
    till::TicketPret t;
    t.nom = Text1->Text();
    t.prenom = Text2->Text();
    t.carte = NumCarteCredit->Text();
    t.echeance = TxtDateEcheance->Text();
    t.lignes = lignesSaisies();
    t.jour = basic::Format(QDateTime(basic::Date(), QTime()), QStringLiteral("dd.mm.yyyy"));
    t.totalNet = TotalNet->text();
    t.totalRabais = TotalRabais->text();
    t.total = TotalAEncaisser->text();
    t.resteDu = AcompteResteDu->text();
    return t;
}

// A print failure only warns: the slip is already stored and nothing is undone.
void Caisse::imprimeTicket(const till::TicketPret& ticket) {
    // The ticket leaves the till printer the default one.
    try {
        BasculeImprimante(GlbImprimanteCaisse);
        print::Printer& printer = print::printer();
        if (!GlbPoliceTicket.isEmpty()) printer.setFontName(GlbPoliceTicket);
        printer.setOrientation(1);
        till::imprimeTicketPret(printer, ticket);
    } catch (const basic::Error& e) {
        ui::MsgBox(QCoreApplication::translate("till", "The credit slip is recorded, but its "
                                                       "ticket could not be printed: %1")
                       .arg(e.description()),
                   ui::vbExclamation, QStringLiteral("Error"));
    }
}

// Saves how many rows the lists hold and the texts of eleven controls, for remetSaisie.
Caisse::EtatSaisie Caisse::etatSaisie() const {
    EtatSaisie etat;
    etat.lignes = DetailArticle->ListCount();
    // The deposit field first: its change rewrites the deposit labels restored after it.
    for (QWidget* controle : std::initializer_list<QWidget*>{
             TextAcompte, Description, TextAcheteur, TotalNet, TotalRabais, TotalAEncaisser,
             ValeurEncaisse, LabelFraisCaisse, TotalEuro, MontantAcompteDirect, AcompteResteDu})
        etat.textes.emplace_back(controle, common::texteControle(controle));
    return etat;
}

// Drops the rows added after the snapshot from the end of all ten lists together, so they stay
// aligned. For example, 3 saved and 5 now removes index 4, then index 3. The texts are then
// written back in their saved order.
void Caisse::remetSaisie(const EtatSaisie& etat) {
    while (DetailArticle->ListCount() > etat.lignes) {
        const int derniere = DetailArticle->ListCount() - 1;
        for (ui::ListBox* liste : {DetailArticle, DetailTypeRayon, DetailArticle2, ListAcheteur,
                                   LstDate, Listrabais, ListNet, Totaux, StockList, ListDesc})
            liste->RemoveItem(derniere);
    }
    for (const auto& [controle, texte] : etat.textes)
        common::montreTexte(controle, texte);
}
