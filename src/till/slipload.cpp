// The credit slip in the till: loading it, its invoice texts, the open-rental warning and the
// two panes of the comment and the invoice texts.
#include "common/editor.h"
#include "common/globals.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "till/caisse.h"

#include <QCoreApplication>

namespace {

const QString CommentaireFerme = QStringLiteral("Commentaire <<");
const QString CommentaireOuvert = QStringLiteral("Commentaire >>");
const QString TexteFerme = QStringLiteral("Texte Impression <<");
const QString TexteOuvert = QStringLiteral("Texte Impression >>");

} // namespace

void Caisse::RempliCaisseFiche() {
    // With no slip key, the till keeps what it shows and Command2 is made visible.
    if (GlbClePret <= 0) {
        Command2->setVisible(true);
        return;
    }
    // lisPret gives no value when the slip was deleted meanwhile; sansPret then reports it and
    // empties the key.
    const std::optional<till::Pret> pret =
        till::lisPret(*db::Database::open(sys::toLinuxPath(GlbBasePret)), GlbClePret);
    if (pret)
        montrePret(*pret);
    else
        sansPret();
}

void Caisse::montrePret(const till::Pret& pret) {
    const auto controles = controlesClient();
    // The slip's copy of the client, its totals and counters, and its billing address and card.
    // The client's turnover is the till's own.
    common::montreClient(controles, pret.client,
                         common::Coordonnees | common::PaysCarte | common::Facturation);
    TextRabais->setText(pret.client.Rabais);
    // Each link copies one field of the slip's row into its control, looked up by the field name
    // l.champ.
    for (const common::Liaison<Caisse>& l : till::liaisonsPret())
        common::montreTexte(l.controle(*this), pret.fiche.value(QLatin1String(l.champ)));
    MontantAcompte->setText(MontantAcompteDirect->text());

    // The client's own row, where it still exists, shows the client as now.
    if (const double numero = basic::Val(TextNumClient->Text()); numero > 0) {
        // When the client's row is gone, the number is set to 0 and the slip's copy of the client
        // stays shown.
        if (const auto client = till::clientDuPret(*common::mainDatabase(), numero)) {
            common::montreClient(controles, *client, common::Coordonnees);
            Combo1->setText(client->Pays);
        } else {
            TextNumClient->setText(QStringLiteral("0"));
        }
    }

    // The comment button turns italic when the slip holds a comment, so the comment is signalled
    // even with its pane closed.
    QFont police = Command10->font();
    police.setItalic(!Commentaire->Text().isEmpty());
    Command10->setFont(police);
    AcompteResteDu->setText(pret.resteDu);
    ClePret->setText(QString::number(GlbClePret));

    // All ten lists are cleared before the slip's lines are added, so nothing of an earlier sale
    // stays.
    for (ui::ListBox* liste : {DetailArticle, ListDesc, Totaux, Listrabais, StockList, ListNet,
                               LstDate, DetailTypeRayon, ListAcheteur, DetailArticle2})
        liste->Clear();
    for (const till::TextesLigne& ligne : pret.lignes)
        ajouteTextes(ligne);

    // The invoice texts follow the slip's reminder count, read from NbreImpression as a number.
    ChargeTexteImpression(basic::Val(NbreImpression->Text()));
    ControleClientLoc(Text1->Text(), Text2->Text());
}

void Caisse::sansPret() {
    ui::MsgBox(QCoreApplication::translate(
                   "till", "The credit slip %1 no longer exists: the till shows no slip.")
                   .arg(GlbClePret),
               ui::vbExclamation);
    ClePret->setText(QStringLiteral("0"));
    Command2->setVisible(true);
}

void Caisse::ControleClientLoc(const QString& nom, const QString& prenom) {
    // The label is emptied when no open rental matches, so a warning about an earlier client does
    // not stay.
    const bool ouverte =
        !common::mainDatabase()->openRecordset(till::requeteClientLoc(nom, prenom)).eof();
    Label32->setText(ouverte ? QStringLiteral("Attention : le client a une fiche de loc ouverte")
                             : QString());
    Label32->repaint();
}

void Caisse::ChargeTexteImpression(double niveau) {
    const till::TextesFacture textes = till::textesFacture(niveau);
    // The title is followed by today's date as dd.MM.yyyy, and the paragraphs replace whatever the
    // panes held.
    TextTitre->setText(
        textes.titre + u' ' +
        basic::Format(QDateTime(basic::Date(), QTime()), QStringLiteral("dd.MM.yyyy")));
    TextPar1->setText(textes.paragraphe1);
    TextPar2->setText(textes.paragraphe2);
}

void Caisse::Command10_Click() {
    // The button's text holds the pane's state. When it reads open, the click closes the comment.
    // Otherwise the comment opens, the print-text pane closes and its button reads closed, so only
    // one pane shows at a time.
    if (Command10->text() == CommentaireOuvert) {
        Commentaire->setVisible(false);
        Command10->setText(CommentaireFerme);
        return;
    }
    TextImpression->setVisible(false);
    Commentaire->setVisible(true);
    Commentaire->setFocus();
    Command10->setText(CommentaireOuvert);
    Command11->setText(TexteFerme);
}

void Caisse::Command11_Click() {
    // The same toggle as the comment button, for the print-text pane.
    if (Command11->text() == TexteOuvert) {
        TextImpression->setVisible(false);
        Command11->setText(TexteFerme);
        return;
    }
    TextImpression->setVisible(true);
    Commentaire->setVisible(false);
    Command11->setText(TexteOuvert);
    Command10->setText(CommentaireFerme);
}
