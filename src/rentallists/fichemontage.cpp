/*
 * Edits the mounting sheet of one rental line, keyed by the serial date-time in
 * GlbDateFicheMontage, and shows its Z value and skier code as the measures are typed. When
 * GlbValeurZ is 1, Form_Load hides the storing controls. Otherwise it proposes a collection date
 * and loads an existing sheet into the bound controls, unless GlbNouvelleFicheMontage says the key
 * was just made. Command1 checks the fields and stores the sheet through rentallists::sauveFiche
 * in add or modify mode, and Command3 deletes it; both set ecrite_ and adjust the key before
 * unloading. Form_Unload clears the key of a new sheet that was never stored.
 */
#include "rentallists/fichemontage.h"

#include "common/binding.h"
#include "common/dialogstyle.h"
#include "common/editor.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/releasevalue.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/serialdate.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "rentallists/mountsheet.h"

#include <QCoreApplication>

#include <initializer_list>
#include <optional>

namespace {

// The design, in twips: the boxes on the left, the level and the results on the right, the
// collection date and the buttons below.
constexpr int RowHeight = 285;
// In twips: DateTop is 2850, CheckTop 3240 and ButtonsTop 3750, so the form is 6660 wide and 4245
// high.
constexpr int RowStep = 390;
constexpr int LabelLeft = 120, LabelWidth = 1320, BoxLeft = 1500, BoxWidth = 2040;
constexpr int RightLeft = 3780, RightWidth = 2760;
constexpr int DesignWidth = RightLeft + RightWidth + 120;
constexpr int DateTop = 120 + 7 * RowStep;
constexpr int CheckTop = DateTop + RowStep;
constexpr int ButtonsTop = CheckTop + RowStep + 120;
constexpr int ButtonWidth = 1500, ButtonHeight = 375;
constexpr int DesignHeight = ButtonsTop + ButtonHeight + 120;

// Row 0 holds the type and timestamp labels; rows 1 to 5 hold the five label and box pairs.
int rowTop(int row) {
    return 120 + row * RowStep;
}

using common::langue;

} // namespace

FicheMontage::FicheMontage() : Form(QStringLiteral("FicheMontage")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Fiche de montage"));
    setFocusColours(false);
    MaskedEditDateD->setMask(QStringLiteral("##.##.####"));
    MaskedEditDateD->setToolTip(
        QStringLiteral("Appuyez sur les touches + et - pour modifier la date"));
    for (ui::Label* resultat : {LabelZ, LabelCodeSkieur}) {
        resultat->setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 18, true));
        resultat->setAlignment(Qt::AlignCenter);
    }
    // Level 0 is the default until a loaded sheet chooses another.
    Option1->setValue(true);
    CheckImpression->setValue(ui::vbChecked);

    // Every measure edit and level choice recomputes the results at once.
    for (ui::TextBox* mesure : {TextPoids, TextChaussures, TextTaille, TextAge})
        mesure->onChange = [this] { CalculZ(); };
    for (ui::OptionButton* option : {Option1, Option2, Option3})
        option->onClick = [this] { CalculZ(); };
    MaskedEditDateD->onKeyPress = [this](int& KeyAscii) { MaskedEditDateD_KeyPress(KeyAscii); };
    Command1->onClick = [this] { unePression.run([this] { Command1_Click(); }); };
    Command3->onClick = [this] { unePression.run([this] { Command3_Click(); }); };
    // Cancel closes without storing; Form_Unload then clears the key of a new sheet.
    Command2->onClick = [this] { Unload(); };

    placeControls();
    setFocusOrder({TextPrenom, TextPoids, TextChaussures, TextTaille, TextAge, Option1, Option2,
                   Option3, MaskedEditDateD, CheckImpression, Command1, Command3, Command2});
}

void FicheMontage::placeControls() {
    // rowTop(4) is 1680, so the result labels start at 1980, just below the level frame, which
    // ends at 1920.
    const int resultTop = rowTop(4) + 300;
    ui::placeTwips({
        {this, 0, 0, DesignWidth, DesignHeight},
        {LabelTypeTrait, LabelLeft, rowTop(0), 360, RowHeight},
        {Label5, BoxLeft, rowTop(0), BoxWidth + 600, RowHeight},
        {Frame1, RightLeft, rowTop(1) - 60, RightWidth, 3 * RowStep + 300},
        {LabelZ, RightLeft, resultTop, RightWidth / 2 - 60, 2 * RowStep - 60},
        {LabelCodeSkieur, RightLeft + RightWidth / 2 + 60, resultTop, RightWidth / 2 - 60,
         2 * RowStep - 60},
        {Label4, LabelLeft, DateTop, LabelWidth, RowHeight},
        {MaskedEditDateD, BoxLeft, DateTop, 1320, RowHeight},
        {Label10, BoxLeft + 1440, DateTop, 1800, RowHeight},
        {CheckImpression, LabelLeft, CheckTop, DesignWidth - 240, RowHeight},
    });

    const std::pair<QWidget*, QWidget*> lignes[] = {{Label1, TextPrenom},
                                                    {Label2, TextPoids},
                                                    {Label3, TextChaussures},
                                                    {Label6, TextTaille},
                                                    {Label7, TextAge}};
    for (int row = 0; row < int(std::size(lignes)); ++row) {
        ui::placeTwips(lignes[row].first, LabelLeft, rowTop(row + 1), LabelWidth, RowHeight);
        ui::placeTwips(lignes[row].second, BoxLeft, rowTop(row + 1), BoxWidth, RowHeight);
    }
    int option = 0;
    for (QWidget* o : {Option1, Option2, Option3})
        ui::placeTwips(o, 180, 240 + RowStep * option++, RightWidth - 360, RowHeight);
    int left = LabelLeft;
    for (QWidget* bouton : {Command1, Command3, Command2}) {
        ui::placeTwips(bouton, left, ButtonsTop, ButtonWidth, ButtonHeight);
        left += ButtonWidth + 240;
    }
}

void FicheMontage::Form_Load() {
    LabelTypeTrait->setText(QStringLiteral("1"));
    // With GlbValeurZ at 1, the save and delete buttons, the date and the timestamp are hidden and
    // no sheet is looked up, so only the computation and Command2 remain.
    if (GlbValeurZ == 1) {
        for (QWidget* cache :
             std::initializer_list<QWidget*>{Command1, Command3, MaskedEditDateD, Label4, Label10,
                                             CheckImpression, LabelTypeTrait, Label5})
            cache->setVisible(false);
        return;
    }
    // The sheet's key GlbDateFicheMontage is a serial date-time, shown here to the second.
    Label5->setText(basic::Format(basic::fromSerial(GlbDateFicheMontage),
                                  QStringLiteral("dd.MM.yyyy  hh:mm:ss")));
    // The first sheet of the run proposes the nearest day; every later one the same.
    if (GlbDateLivraisonDefaut == 0)
        GlbDateLivraisonDefaut = basic::CLng(basic::toSerial(basic::Now()));
    montreLivraison(basic::fromSerial(GlbDateLivraisonDefaut).date());

    const auto base = common::mainDatabase();
    common::largeursLiaisons(*this, rentallists::liaisonsFiche(),
                             base->tableDef(QStringLiteral("FicheMontage")));
    // A key made just now for a line without a sheet is not looked up: a sheet that another
    // workstation stored in the same second is not this one.
    const bool cleFaite = GlbNouvelleFicheMontage;
    // Cleared once read, so the next load of the form looks the sheet up.
    GlbNouvelleFicheMontage = false;
    if (cleFaite) return;
    const db::Recordset fiche = base->openRecordset(rentallists::requeteFiche(GlbDateFicheMontage));
    if (fiche.eof()) return;
    // From here on, the form edits a stored sheet: saving modifies it instead of adding one, and
    // Command3 can delete it.
    nouvelle_ = false;
    // The row as loaded, handed to sauveFiche with every save or delete.
    commeChargee_ = common::valeursLigne(fiche);
    LabelTypeTrait->setText(QStringLiteral("0"));
    common::chargeLiaisons(*this, rentallists::liaisonsFiche(), fiche, true);
    const QVariant niveau = fiche.value("Niveau");
    const std::pair<int, ui::OptionButton*> niveaux[] = {{0, Option1}, {1, Option2}, {2, Option3}};
    for (const auto& [valeur, option] : niveaux)
        if ((niveau.isNull() ? 0 : niveau.toInt()) == valeur) option->setValue(true);
    // Taken from the box after loading, so the day name follows whatever date the box now holds.
    Label10->setText(NomJourSemaine(basic::DateValue(MaskedEditDateD->Text()).date()));
}

void FicheMontage::Form_Unload(int& Cancel) {
    Q_UNUSED(Cancel)
    // Left without a save, a new sheet leaves the line without one.
    if (nouvelle_ && !ecrite_) GlbDateFicheMontage = 0;
}

qint16 FicheMontage::niveau() const {
    return Option1->Value() ? 0 : Option2->Value() ? 1 : 2;
}

void FicheMontage::CalculZ() {
    const std::optional<qint16> poids = rentallists::entierFiche(TextPoids->Text());
    const std::optional<qint16> taille = rentallists::entierFiche(TextTaille->Text());
    const std::optional<qint16> semelle = rentallists::entierFiche(TextChaussures->Text());
    const std::optional<qint16> age = rentallists::entierFiche(TextAge->Text());
    // A measure that entierFiche cannot read clears both results.
    if (!poids || !taille || !semelle || !age) {
        LabelCodeSkieur->clear();
        LabelZ->clear();
        return;
    }
    // The code is a letter counted from A: 0 shows A and 2 shows C.
    LabelCodeSkieur->setText(QChar(u'A' + common::CodeSkieur(*poids, *taille, *age)));
    LabelZ->setText(basic::Format(common::CalculValeurZ(*poids, *taille, *semelle, niveau(), *age),
                                  QStringLiteral("#0.0")));
}

void FicheMontage::montreLivraison(const QDate& jour) {
    MaskedEditDateD->setText(common::texteDate(jour));
    Label10->setText(NomJourSemaine(jour));
}

void FicheMontage::MaskedEditDateD_KeyPress(int& KeyAscii) {
    if (KeyAscii != '+' && KeyAscii != '-') return;
    const QString texte = MaskedEditDateD->Text();
    if (!basic::IsDate(texte)) return;
    // A valid date steps one day per key, and the key is swallowed so that the mask never receives
    // it; with an invalid date the key goes through unchanged.
    montreLivraison(basic::DateValue(texte).date().addDays(KeyAscii == '+' ? 1 : -1));
    KeyAscii = 0;
}

void FicheMontage::Command1_Click() {
    // The checks run in order and stop at the first failure, each with its message; for measures
    // and the date the focus goes to the box at fault, and nothing is saved until all pass.
    if (TextPrenom->Text().isEmpty()) {
        ui::MsgBox(common::resourceText(584), ui::vbCritical);
        return;
    }
    for (const auto& [legende, boite] :
         {std::pair{Label2, TextPoids}, std::pair{Label3, TextChaussures},
          std::pair{Label6, TextTaille}, std::pair{Label7, TextAge}}) {
        if (rentallists::entierFiche(boite->Text())) continue;
        ui::MsgBox(QCoreApplication::translate("rentallists",
                                               "%1 \"%2\" is beyond what the sheet can hold "
                                               "(-32768 to 32767): nothing was saved.")
                       .arg(legende->text(), boite->Text()),
                   ui::vbExclamation);
        boite->setFocus();
        return;
    }
    if (!basic::IsDate(MaskedEditDateD->Text())) {
        ui::MsgBox(langue("MsgFmtDatInc"), ui::vbExclamation);
        MaskedEditDateD->setFocus();
        return;
    }
    const common::Saisie saisie = common::saisieLiaisons(*this, rentallists::liaisonsFiche());
    const common::IssueMode issue = rentallists::sauveFiche(
        *common::mainDatabase(), nouvelle_ ? common::ModeAjout : common::ModeModification,
        GlbDateFicheMontage, commeChargee_, saisie, niveau());
    // Set whatever the outcome, so that Form_Unload does not clear the key of a new sheet once a
    // save was tried.
    ecrite_ = true;
    // Deleted meanwhile, nothing is left for the line: it shows no sheet.
    if (issue == common::IssueMode::Disparue) GlbDateFicheMontage = 0;
    signaleIssue(issue);
    Unload();
}

void FicheMontage::signaleIssue(common::IssueMode issue) {
    // An empty text from common::texteIssue shows no box.
    if (const QString message = common::texteIssue(
            issue, QCoreApplication::translate("rentallists", "this mounting sheet"));
        !message.isEmpty())
        ui::MsgBox(message, ui::vbExclamation);
}

void FicheMontage::Command3_Click() {
    // A sheet not loaded from the database has nothing to delete, so the button does nothing.
    if (nouvelle_) return;
    const common::IssueMode issue =
        rentallists::sauveFiche(*common::mainDatabase(), common::ModeSuppression,
                                GlbDateFicheMontage, commeChargee_, {}, niveau());
    ecrite_ = true;
    // A sheet changed meanwhile stays with its line.
    if (issue != common::IssueMode::Changee) GlbDateFicheMontage = 0;
    signaleIssue(issue);
    Unload();
}
