#include "till/checkout.h"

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
#include "till/services.h"
#include "till/stock.h"

#include <optional>

namespace till {

namespace {

// The name under which the credit database joins the checkout's transaction.
const QString AliasPret = QStringLiteral("BasePret");

// The row of a checkout for a named client.
void ecritCaisseClient(db::Database& base, Caisse& c) {
    db::Recordset client = base.openRecordset(QStringLiteral("CaisseClient"));
    client.addNew();
    const std::pair<const char*, QString> champs[] = {
        {"Titre", c.ComboTitre->Text().left(25)},
        {"Nom", c.Text1->Text()},
        {"Prenom", c.Text2->Text()},
        {"Adresse", c.Text3->Text()},
        {"Adresse2", c.TxtAdresse2->Text().left(25)},
        {"Adresse3", c.TxtAdresse3->Text().left(25)},
        {"Npa", c.Text4->Text()},
        {"Localite", c.Text5->Text()},
        {"Telephone", c.Text6->Text()},
        {"Identite", c.Text7->Text()},
        {"Pays", c.Combo1->Text()},
        {"NumCarteCredit", c.NumCarteCredit->Text()},
        {"DateEcheance", c.TxtDateEcheance->Text()},
        {"TypePaiement", c.TypePaiement->Text()},
    };
    for (const auto& [champ, valeur] : champs)
        common::texteCoupe(client[champ], valeur);
    client["Date"] = basic::Date();
    client["Heure"] = basic::Now();
    client["EncaissementTotal"] = basic::Val(c.ValeurEncaisse->text());
    client.update();
}

// The slip loaded in the till is settled by this sale.
void fermePret(db::Database& base, qint32 cle) {
    db::Recordset pret = base.openRecordset(
        QStringLiteral("Select actif from %1.PretClient where cle = %2").arg(AliasPret).arg(cle));
    if (pret.eof()) return;
    pret.edit();
    pret["Actif"] = false;
    pret.update();
}

// What the receipt shows of the sale, the amount received rewritten in the window first.
Quittance quittance(Caisse& c, const QList<int>& lignes, qint16 Portee,
                    const QString& MontantTexte) {
    Quittance q;
    q.acompte = Portee == 2;
    for (int i : lignes)
        q.lignes << Quittance::Ligne{
            c.DetailArticle->List(i), c.ListDesc->List(i), c.ListNet->List(i),
            basic::Format(common::lireLigne(c.DetailArticle->List(i)).total,
                          QStringLiteral("#0.00"))};
    q.nom = c.Text1->Text();
    q.prenom = c.Text2->Text();
    q.facture = c.NumFacture->text();
    q.totalNet = c.TotalNet->text();
    q.totalRabais = c.TotalRabais->text();
    q.total = q.acompte ? basic::Trim(MontantTexte) : basic::Trim(c.TotalAEncaisser->text());
    if (!q.acompte && basic::Val(c.MontantRecu->Text()) > 0) {
        c.MontantRecu->setText(
            basic::Format(basic::Val(c.MontantRecu->Text()), QStringLiteral("#0.00")));
        q.recu = basic::Trim(c.MontantRecu->Text());
        q.rendu = basic::Trim(c.ARendre->text());
    }
    q.typePaiement = c.TypePaiement->Text();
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
    l.rabaisFr = basic::Int(ligne.prix * ligne.quantite * ligne.rabais / 100 * 20 + 0.5) / 20;
    l.prixTotalPce = ligne.total;
    l.typeRayon = basic::Val(typeRayon);
    l.numArtStock = basic::Val(acompte ? stockList : basic::Right(stockList, 10));
    return l;
}

void EncaisseVente(Caisse& caisse, qint16 Portee, const QString& MontantTexte, qint16 Drapeau,
                   qint16 FermeCaisse) {
    EncaisseVente(caisse, Portee, MontantTexte, Drapeau, FermeCaisse, {});
}

bool EncaisseVente(Caisse& c, qint16 Portee, const QString& MontantTexte, qint16 Drapeau,
                   qint16 FermeCaisse, const std::function<void()>& client) {
    const bool recu =
        Drapeau == 1 &&
        (GlbTicketAuto != 0 || ui::MsgBox(common::resourceText(114), ui::vbYesNo | ui::vbQuestion,
                                          QStringLiteral("Print")) == ui::vbYes);
    // The till printer is current until the checkout ends, however it ends; without the drawer
    // nor a receipt nothing reaches it.
    std::optional<ImprimanteCaisse> imprimante(std::in_place, GlbOuvertureCaisse == 1 || recu);
    const int nombre = c.DetailArticle->ListCount();
    if (nombre == 0) {
        ui::MsgBox(common::resourceText(58), ui::vbCritical, QStringLiteral("Error"));
        return false;
    }

    QList<int> lignes;
    for (int i = Portee == 2 ? nombre - 1 : 0; i < nombre; ++i)
        lignes << i;
    const double total = basic::Val(c.TotalAEncaisser->text());
    const double pourcent = basic::Val(c.LabelPourcent->text());
    QList<common::LigneCaisse> journal;
    QList<LigneStock> stock;
    for (int i : lignes) {
        common::LigneCaisse l =
            ligneJournal(c.DetailArticle->List(i), c.DetailArticle2->List(i),
                         c.DetailTypeRayon->List(i), c.StockList->List(i), Portee == 2);
        l.typePaiement = c.TypePaiement->Text();
        l.encaissementTotal = total;
        l.fraisCaisse = l.prixTotalPce * pourcent / 100;
        l.drapeau = Drapeau;
        journal << l;
        if (Portee != 1) continue;
        if (const auto s =
                ligneStock(c.StockList->List(i), c.Totaux->List(i), c.DetailArticle->List(i)))
            stock << *s;
    }
    if (const QString refus = common::refusJournal(journal); !refus.isEmpty()) {
        ui::MsgBox(refus, ui::vbCritical, QStringLiteral("Error"));
        return false;
    }

    const qint32 pret = Portee == 1 ? qint32(basic::Val(c.ClePret->Text())) : 0;
    const bool nomme = Portee == 1 && !c.Text1->Text().isEmpty() && !c.Text2->Text().isEmpty();
    const auto base = common::mainDatabase();
    std::optional<MouvementStock> mouvement;
    try {
        // The other files join the transaction only when attached before it begins.
        std::optional<db::Attachment> credit;
        if (pret > 0) credit.emplace(*base, sys::toLinuxPath(GlbBasePret), AliasPret);
        if (!stock.isEmpty()) mouvement.emplace(*base);
        db::Transaction transaction(*base);
        if (client) client();
        db::Recordset rows = base->openRecordset(QStringLiteral("Caisse"));
        for (const common::LigneCaisse& l : std::as_const(journal))
            common::EcritLigneCaisse(rows, l);
        if (pret > 0) fermePret(*base, pret);
        for (const LigneStock& s : std::as_const(stock))
            mouvement->MajStockVente(s);
        if (nomme) ecritCaisseClient(*base, c);
        transaction.commit();
    } catch (const basic::Error& e) {
        ui::MsgBox(QStringLiteral("La vente n'a pas été enregistrée : ") + e.description(),
                   ui::vbCritical, QStringLiteral("Error"));
        return false;
    }

    if (mouvement) {
        try {
            mouvement->ecritVentes();
        } catch (const basic::Error& e) {
            signale(QStringLiteral("le fichier des ventes du stock n'a pas pu être écrit"), e);
        }
        if (!mouvement->absents().isEmpty())
            ui::MsgBox(mouvement->messageAbsents(), ui::vbExclamation);
        mouvement.reset();
    }
    try {
        print::Printer& printer = print::printer();
        if (GlbOuvertureCaisse == 1) OuvreTiroirCaisse();
        if (recu)
            imprimeQuittance(printer, quittance(c, lignes, Portee, MontantTexte));
        else
            printer.EndDoc(); // sends the drawer's pulse
    } catch (const basic::Error& e) {
        signale(QStringLiteral("l'impression a échoué"), e);
    }
    imprimante.reset();

    if (Portee == 1) {
        c.controleLocation();
        if (FermeCaisse == 1) c.Unload();
    }
    return true;
}

} // namespace till

void Caisse::Command2_Click() {
    const bool client = !Text1->Text().isEmpty() || !Text2->Text().isEmpty();
    if (client && !ControleClient()) return;
    // The sale's total joins the client's turnover only together with the sale or settlement
    // it belongs to.
    const QString chiffre = TextCAClient->Text();
    const QString numero = TextNumClient->Text();
    const auto enregistreClient = [this, chiffre] {
        TextCAClient->setText(
            basic::CStr(basic::Val(chiffre) + basic::Val(TotalAEncaisser->text())));
        EnregistreModifieClient();
    };
    if (basic::Val(ClePret->Text()) != 0) {
        if (ui::MsgBox(common::resourceText(532), ui::vbYesNo | ui::vbQuestion,
                       QStringLiteral("Solde")) != ui::vbYes)
            return;
        if (const auto& solde = caisseServices().SoldeFichedeCredit) {
            if (client) enregistreClient();
            solde(*this);
        }
        return;
    }
    if (!till::EncaisseVente(*this, 1, QStringLiteral("0"), 1, 1,
                             client ? std::function<void()>(enregistreClient) : nullptr)) {
        // Nothing was recorded: the client's row is as it was, and so is the block.
        TextCAClient->setText(chiffre);
        TextNumClient->setText(numero);
    }
}

void Caisse::controleLocation() {
    if (GlbParametreAppel == 1) return;
    const QString nom = Text1->Text();
    const QString prenom = Text2->Text();
    if (nom.isEmpty() || prenom.isEmpty()) return;
    Data1.databaseName = sys::toLinuxPath(GlbBase);
    Data1.recordSource =
        QStringLiteral("Select Nom, prenom, aencaisse from location where nom = ") +
        db::quoteText(nom) + QStringLiteral(" and Prenom = ") + db::quoteText(prenom) +
        QStringLiteral(" and (AEncaisse > 0 or NbreArtL<>NbreArtR)");
    Data1.refresh();
    db::Recordset& location = Data1.recordset();
    if (location.eof()) return;
    ui::MsgBox(QStringLiteral("Attention, une location a ce nom avec un montant a payer, un des "
                              "marchandises non rendues a été trouvée\r\r") +
                   location["Nom"].text() + u' ' + location["Prenom"].text() + u'\r',
               ui::vbInformation, QStringLiteral("Quenalto 2000"));
}
