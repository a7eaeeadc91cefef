/*
 * The editor of one rental tariff. It has a price box for the half day (index 0) and one for each
 * day count from 1 to 31, laid out in three columns by placePrix. Form_Load takes the mode and the
 * key from GlbModeTarif and GlbCleTarif, and loads the row unless adding. Ok_Click checks the
 * names and the bound fields, then passes the entry, the mode and the row as first loaded to
 * stockeTarif. CatAssurance decides whether the insurance category box is shown.
 */
#include "masterdata/tarifed.h"

#include "common/editor.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/settings.h"
#include "common/tariff.h"
#include "masterdata/tarifstore.h"
#include "platform/basic/error.h"
#include "platform/basic/strings.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>

#include <initializer_list>

namespace {

// The design, in twips.
constexpr int DesignWidth = 6405;
// The same 405 twips are taken from the button tops in placeControls, so the buttons keep their
// place within the shorter client area.
constexpr int DesignHeight = 7170 - 405; // without the caption bar
constexpr int RowHeight = 285;
constexpr int PriceStep = 300, PricesTop = 1560, HalfDayTop = 1260;
constexpr int PriceWidth = 735;
constexpr int ButtonWidth = 1215, ButtonHeight = 495;

// Where the caption and the box of a day count stand: 1 to 14 days in the first column, 15 to
// 28 in the second, 29 to 31 in the third, the half day above the first day.
struct Place {
    int libelle, boite, haut;
};
// For example, day 14 stands in column 0 at 1560 + 13*300 = 5460. Day 15 starts column 1 at 1560,
// with its label at 1920 and its box at 2820. Day 31 is in column 2 at 1560 + 2*300 = 2160. The
// half day stands 300 twips above day 1.
Place placePrix(int jours) {
    if (jours == 0) return {120, 1140, HalfDayTop};
    const int colonne = (jours - 1) / 14;
    const int haut = PricesTop + ((jours - 1) % 14) * PriceStep;
    constexpr int Libelles[] = {120, 1920, 3600}, Boites[] = {1140, 2820, 4500};
    // The labels of days 10 to 14 start at 60, so their width in placeControls is 1140 - 60 - 60 =
    // 1020 twips instead of 960.
    const int libelle = colonne == 0 && jours >= 10 ? 60 : Libelles[colonne];
    return {libelle, Boites[colonne], haut};
}

} // namespace

TarifED::TarifED() : Form(QStringLiteral("TarifED")) {
    setWindowTitle(QStringLiteral("Tarif"));
    setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 8, true));
    for (int jours = 0; jours <= 31; ++jours) {
        const QString nom = jours == 0 ? QStringLiteral("32jours") : common::colonneJours(jours);
        prix_[jours] = new ui::MaskEdit(this, QStringLiteral("Masked") + nom);
        prix_[jours]->setMask(QStringLiteral("#####"));
        prix_[jours]->setPromptChar(u'_');
        // Label34 is the half day's, Label3 to Label33 the days'.
        libelles_[jours] =
            new ui::Label(this, QStringLiteral("Label%1").arg(jours == 0 ? 34 : jours + 2));
    }
    // The form font is bold. These controls and all day labels are set back to the regular weight.
    for (QWidget* regulier : std::initializer_list<QWidget*>{CatAssurance, CaptionCatAssurance,
                                                             Label1, Label2, Label35})
        regulier->setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 8));
    for (ui::Label* libelle : libelles_)
        libelle->setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 8));
    Text1->setMaxLength(20);
    Text2->setMaxLength(1);
    TextCatAssurance->setMaxLength(20);
    TxtCatMultiple->setMaxLength(150);

    // A typed price replaces the one shown.
    const auto selectionne = [](ui::MaskEdit* boite) {
        boite->setSelStart(0);
        boite->setSelLength(5);
    };
    // The day boxes select their whole five-digit mask on focus. The half-day box does the same on
    // each change instead.
    for (int jours = 1; jours <= 31; ++jours)
        prix_[jours]->onGotFocus = [selectionne, boite = prix_[jours]] { selectionne(boite); };
    prix_[0]->onChange = [selectionne, boite = prix_[0]] { selectionne(boite); };
    CatAssurance->onClick = [this] { CatAssurance_Click(); };
    Ok->onClick = [this] { unOk.run([this] { Ok_Click(); }); };
    Cancel->onClick = [this] { Unload(); };

    placeControls();
    // The price boxes follow in number order, so the tab key runs down the first column, then the
    // second and the third, before reaching the multiple categories.
    setFocusOrder({CatAssurance,   Text1,     Text2,     TextCatAssurance, prix_[0],  prix_[1],
                   prix_[2],       prix_[3],  prix_[4],  prix_[5],         prix_[6],  prix_[7],
                   prix_[8],       prix_[9],  prix_[10], prix_[11],        prix_[12], prix_[13],
                   prix_[14],      prix_[15], prix_[16], prix_[17],        prix_[18], prix_[19],
                   prix_[20],      prix_[21], prix_[22], prix_[23],        prix_[24], prix_[25],
                   prix_[26],      prix_[27], prix_[28], prix_[29],        prix_[30], prix_[31],
                   TxtCatMultiple, Ok,        Cancel});
}

void TarifED::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    ui::placeTwips({
        {CatAssurance, 120, 120, 2400, RowHeight},
        {Label1, 120, 480, 2400, RowHeight},
        {Text1, 2640, 480, 3555, RowHeight},
        {Label2, 120, 840, 2400, RowHeight},
        {Text2, 2640, 780, 375, RowHeight},
        {CaptionCatAssurance, 3060, 840, 2700, RowHeight},
        {TextCatAssurance, 5820, 780, 375, RowHeight},
        {Label35, 60, 5880, 2760, RowHeight},
        {TxtCatMultiple, 2880, 5880, 3255, RowHeight},
        {Ok, 3840, 6600 - 405, ButtonWidth, ButtonHeight},
        {Cancel, 5100, 6600 - 405, ButtonWidth, ButtonHeight},
    });
    for (int jours = 0; jours <= 31; ++jours) {
        const Place place = placePrix(jours);
        ui::placeTwips(libelles_[jours], place.libelle, place.haut,
                       place.boite - place.libelle - 60, RowHeight);
        ui::placeTwips(prix_[jours], place.boite, place.haut, PriceWidth, RowHeight);
        libelles_[jours]->setBuddy(prix_[jours]);
    }
    ui::setBuddies({{Label1, Text1},
                    {Label2, Text2},
                    {CaptionCatAssurance, TextCatAssurance},
                    {Label35, TxtCatMultiple}});
}

void TarifED::Form_Load() {
    CatAssurance->setValue(GlbTarifAssurance);
    // Called after setting the default so that the insurance category box matches it even when no
    // tariff is loaded.
    CatAssurance_Click();
    Ok->setText(common::resourceText(328));
    Cancel->setText(common::resourceText(329));
    Label1->setText(common::resourceText(395));
    Label2->setText(common::resourceText(396));
    for (int jours = 0; jours <= 31; ++jours)
        libelles_[jours]->setText(common::resourceText(397 + jours));
    // The mode is copied at load, so a later change of GlbModeTarif does not change what this
    // form's Ok does.
    mode_ = GlbModeTarif;
    if (mode_ != common::ModeAjout && !ChargeTarif())
        throw basic::Error(0, QCoreApplication::translate(
                                  "masterdata", "No tariff has the key %1: another workstation "
                                                "may have deleted it.")
                                  .arg(GlbCleTarif));
}

bool TarifED::ChargeTarif() {
    const db::Recordset tarif = common::mainDatabase()->openRecordset(
        QStringLiteral("Select * from Tarif where Cle = ") + QString::number(GlbCleTarif));
    if (tarif.eof()) return false;
    // The row's values as read are kept and later passed to stockeTarif along with the new entry.
    commeCharge_ = common::valeursLigne(tarif);
    common::chargeLiaisons(*this, masterdata::liaisonsTarif(), tarif, true);
    // Runs again so that the box's visibility follows the values the bindings just loaded.
    CatAssurance_Click();
    return true;
}

void TarifED::CatAssurance_Click() {
    // Only value 0 shows the insurance category box and its caption; any other value hides both.
    const bool location = CatAssurance->Value() == 0;
    TextCatAssurance->setVisible(location);
    CaptionCatAssurance->setVisible(location);
}

void TarifED::Ok_Click() {
    // The tariff is refused only when both names are blank after trimming; one filled name is
    // enough.
    if (basic::Trim(Text1->Text()).isEmpty() && basic::Trim(Text2->Text()).isEmpty()) {
        ui::MsgBox(common::resourceText(573), ui::vbCritical);
        return;
    }
    auto base = common::mainDatabase();
    const common::Saisie saisie = common::saisieLiaisons(*this, masterdata::liaisonsTarif());
    if (mode_ == common::ModeModification || mode_ == common::ModeAjout) {
        const QString refus = common::refusLiaisons(
            base->tableDef(QStringLiteral("Tarif")), masterdata::liaisonsTarif(), saisie,
            common::libellesLiaisons(*this, masterdata::liaisonsTarif()), true);
        if (!refus.isEmpty()) {
            ui::MsgBox(refus, ui::vbExclamation);
            return;
        }
    } else if (mode_ != common::ModeSuppression || ControleLiensTarif() == 0) {
        Unload();
        return;
    }
    const common::IssueMode issue =
        masterdata::stockeTarif(*base, mode_, GlbCleTarif, commeCharge_, saisie);
    // The form stays open so the entry is not lost.
    if (issue == common::IssueMode::Refusee) {
        ui::MsgBox(QCoreApplication::translate("masterdata",
                                               "The tariff table is full: no key is left for a "
                                               "new tariff. Nothing was saved."),
                   ui::vbExclamation);
        return;
    }
    // Any outcome other than a written tariff is explained through texteIssue, naming the tariff
    // by NomCat, and the form still closes.
    if (issue != common::IssueMode::Ecrite)
        ui::MsgBox(
            common::texteIssue(issue, QCoreApplication::translate("masterdata", "the tariff %1")
                                          .arg(saisie.value(QStringLiteral("NomCat")))),
            ui::vbExclamation);
    Unload();
}
