// The header of the rental window: the key dispatcher that most controls end in, the client
// category, the info panel, the date captions and the side buttons.
#include "common/binding.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/openers.h"
#include "platform/basic/conversion.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "rental/headerentry.h"
#include "rental/lines.h"
#include "rental/location.h"

namespace {

// Label24's text that prints a new record's contract without asking.
const QString ImpressionAutomatique = QStringLiteral("Impression automatique activée");

bool oui(const QString& question) {
    return ui::MsgBox(question, ui::vbYesNo + ui::vbQuestion) == ui::vbYes;
}

} // namespace

void Location::wireEvents() {
    const auto forward = [this](int& KeyCode, int Shift) { ToucheFiche(KeyCode, Shift); };
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             Barman,       CheckTypeLoc,    CheckZapping, Combo1,     Combo2,   Combo5,
             ComboEmploye, ComboTitre,      Command3,     Command3d1, Command4, Command5,
             Label9,       Text1,           text2,        Text3,      Text4,    Text5,
             Text6,        Text7,           Text9,        Text11,     Text12,   Text13,
             Text14,       Text15,          Text17,       Text18,     Text19,   Text22,
             Text23,       TextCarteCredit, TextEcheance, TextEmail})
        control->onKeyDown = forward;
    Command1->onKeyDown = [this](int& KeyCode, int Shift) { Command1_KeyDown(KeyCode, Shift); };

    Grid1->onKeyDown = [this](int& KeyCode, int Shift) { Grid1_KeyDown(KeyCode, Shift); };
    Grid1->onKeyPress = [this](int& KeyAscii) { Grid1_KeyPress(KeyAscii); };
    Grid1->onGotFocus = [this] { Grid1_GotFocus(); };
    Grid1->onLostFocus = [this] { Grid1_LostFocus(); };
    Grid1->onClick = [this] { Grid1_Click(); };

    Combo2->onClick = [this] { Combo2_Click(); };
    DateD->onClick = [this] { pasLegende(common::BoutPeriode::Debut); };
    DateF->onClick = [this] { pasLegende(common::BoutPeriode::Fin); };
    Command3->onClick = [this] { InfoCLient->setVisible(true); };
    Command2->onClick = [this] {
        InfoCLient->setVisible(false);
        if (!archive()) Text1->setFocus();
    };
    Command3d1->onClick = [this] { AcquitteFiche(); };
    Command4->onClick = [] {
        if (openers().Occasion) openers().Occasion();
    };
    Command7->onClick = [this] { ImprimeFiche(); };
    Command5->onClick = [this] { ImprimeFicheMontage(); };
    Command6->onClick = [this] { ImprimeFicheCours(); };
    Barman->onClick = [this] { ImportBarMan(); };
    Command8->onClick = [this] { HistoriqueEncaissements(); };
    wireHeaderEntry();
}

void Location::enregistre(qint16 fermeture) {
    if (GlbModeLocation == 1)
        EnregistreFiche(fermeture);
    else
        MetAJourFiche(fermeture);
}

// F9 saves, after the questions, and Shift+F9 prints and saves; the grid and the other controls
// ask in their own words. The contract is printed before the save: a print never waits inside
// its transaction.
void Location::enregistrement(int Shift, const QString& rienEncaisse, const QString& imprimer) {
    if (basic::Val(Text14->Text()) == 0 && !oui(rienEncaisse)) return;
    if (Shift == ui::vbShiftMask) {
        ImprimeFiche();
        enregistre(10);
        Unload();
        return;
    }
    if (GlbModeLocation == 1) {
        if (Label24->Caption() == ImpressionAutomatique || oui(imprimer)) ImprimeFiche();
    } else if (GlbModeLocation == 0) {
        if (oui(imprimer)) ImprimeFiche();
    } else if (GlbModeLocation != 3) {
        return;
    }
    enregistre(0);
}

void Location::ToucheFiche(int KeyCode, int Shift) {
    if (archive()) {
        if (KeyCode == ui::vbKeyEscape)
            Unload();
        else if (KeyCode == ui::vbKeyF9)
            ImprimeFiche();
        return;
    }
    switch (KeyCode) {
    case ui::vbKeyEscape:
        Unload();
        break;
    case ui::vbKeyF5:
        MaskedEditDateF->setFocus();
        break;
    case ui::vbKeyF8:
        if (GlbOptionCaisse == 1 && openers().Caisse) {
            GlbParametreAppel = 1;
            openers().Caisse();
        }
        break;
    case ui::vbKeyF9:
        uneSauvegarde.run([&] {
            enregistrement(Shift, common::langue("MsgQuesCont"),
                           QStringLiteral("Voulez-vous imprimer la fiche"));
        });
        break;
    case ui::vbKeyF11: {
        const qint32 centimes = basic::CLng(basic::Val(Text17->Text()) * 100) % 100;
        Text12->setText(basic::Format(centimes / 100.0, QStringLiteral("#0.00")));
        break;
    }
    default:
        break;
    }
}

void Location::Command1_KeyDown(int& KeyCode, int Shift) {
    Q_UNUSED(Shift)
    if (KeyCode == ui::vbKeyEscape)
        Unload();
    else if (KeyCode == ui::vbKeyF9)
        ImprimeFiche();
}

void Location::Combo2_Click() {
    const int index = Combo2->ListIndex();
    Combo3->setListIndex(index);
    Combo4->setListIndex(index);
    Text13->setText(basic::Trim(Combo3->Text()));
    Text12->setText(basic::Trim(Combo4->Text()));
}

// Shows the period; the days field's change then puts the end date where it already is.
void Location::montrePeriode(const common::Periode& p) {
    MaskedEditDateD->setText(common::texteDate(p.debut));
    Label10->setText(NomJourSemaine(p.debut));
    MaskedEditDateF->setText(common::texteDate(p.fin));
    Label11->setText(NomJourSemaine(p.fin));
    Label9->setText(QString::number(p.jours()));
}

// The captions move their date one day back; the end stops at one day, the start following.
void Location::pasLegende(common::BoutPeriode bout) {
    const std::optional<common::Periode> p =
        common::pasPeriode(rental::dateCellule(MaskedEditDateD->Text()),
                           rental::dateCellule(MaskedEditDateF->Text()), bout, -1, 1);
    if (p) montrePeriode(*p);
}

QString Location::ArticleReserve(const QString& article, const QString& debut, const QString& fin) {
    // Without the dates of the line there is no period to check.
    if (!rental::dateCellule(debut).isValid() || !rental::dateCellule(fin).isValid()) return {};
    return rental::ArticleReserve(article, debut, fin);
}
