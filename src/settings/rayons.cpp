/*
 * Builds the two windows over the Rayon or TypePaiement table: Rayons lists the rows in a grid and
 * RayonEd edits one of them. Both choose their table from GlbParametreAppel through
 * settings::tableAppel. Rayons hands the mode and the chosen key to the modal RayonEd through
 * GlbModeRayon and GlbCleRayon, which RayonEd::Form_Load copies at once. The grid is filled again
 * after the editor closes, whatever the editor did. The editor keeps the row as it was loaded in
 * chargee_, and settings::sauveRayon uses it to write nothing when the row has changed or is gone.
 */
#include "settings/rayons.h"

#include "common/binding.h"
#include "common/dialogstyle.h"
#include "common/editor.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/settings.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <QCoreApplication>

using settings::TableRayon;

namespace {

// The designs, in twips.
constexpr int RowHeight = 300;
constexpr int ButtonWidth = 1320, ButtonHeight = 375;
constexpr int GridWidth = 4200, GridHeight = 3900;
// The buttons stand 120 twips to the right of the grid, which itself starts 120 from the left
// edge: 120 + 4200 + 120 = 4440.
constexpr int ButtonLeft = 120 + GridWidth + 120;
// The editor's boxes start at 120 + 2400 + 120 = 2640 and end at 5040.
constexpr int LabelWidth = 2400, BoxLeft = 120 + LabelWidth + 120, BoxWidth = 2400;
// Each row is 300 high with a gap of 90 before the next one.
constexpr int EditorRowStep = 390;

QString message(const char* texte) {
    return QCoreApplication::translate("settings", texte);
}

void rowGone() {
    ui::MsgBox(message("Another workstation has deleted this row since the list was shown: "
                       "nothing was saved."),
               ui::vbExclamation);
}

// The key column comes first, 1 wide where the other columns are 2500 and 1100, and has no header;
// cleCourante reads the key from column 0.
const common::Colonne ColonnesRayon[] = {
    {QStringLiteral("Cle"), 1, common::fixe({}), &common::Nombre},
    {QStringLiteral("Rayons"), 2500, common::fixe(QStringLiteral("Rayons")), &common::Texte},
    {QStringLiteral("MontantDefaut"), 1100, common::fixe(QStringLiteral("Montant")),
     &settings::MontantGroupe}};
// The same layout as for departments, except that the percentage column goes through
// MontantOuVide.
const common::Colonne ColonnesTypePaiement[] = {
    {QStringLiteral("Cle"), 1, common::fixe({}), &common::Nombre},
    {QStringLiteral("TypePaiement"), 2500, common::fixe(QStringLiteral("Type de paiement")),
     &common::Texte},
    {QStringLiteral("Pourcent"), 1100, common::fixe(QStringLiteral("Pourcent")),
     &common::MontantOuVide}};

} // namespace

Rayons::Rayons() : Form(QStringLiteral("Rayons")) {
    setWindowTitle(QStringLiteral("Rayons"));
    setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 8));
    common::fixedDialog(*this);
    Grid1->setSelectionMode(ui::flexSelectionByRow);

    // 4440 + 1320 + 120 = 5880 wide and 3900 + 240 = 4140 high.
    ui::placeTwips(this, 0, 0, ButtonLeft + ButtonWidth + 120, GridHeight + 240);
    setFixedSize(size());
    ui::placeTwips({
        {Grid1, 120, 120, GridWidth, GridHeight},
        {Command1, ButtonLeft, 120, ButtonWidth, ButtonHeight},
        {Command2, ButtonLeft, 615, ButtonWidth, ButtonHeight},
        {Command3, ButtonLeft, 1110, ButtonWidth, ButtonHeight},
        {Command4, ButtonLeft, 120 + GridHeight - ButtonHeight, ButtonWidth, ButtonHeight},
    });
    setFocusOrder({Grid1, Command1, Command2, Command3, Command4});

    // Each control passes its keys to ToucheGrille, so F2 to F4 and Esc work wherever the focus
    // is.
    for (ui::Control* touches :
         std::initializer_list<ui::Control*>{Grid1, Command1, Command2, Command3, Command4})
        touches->onKeyDown = [this](int& KeyCode, int) { ToucheGrille(KeyCode); };
    Command1->onClick = [this] { action(common::ModeAjout, false); };
    Command2->onClick = [this] { action(common::ModeModification, true); };
    Grid1->onDblClick = [this] { action(common::ModeModification, true); };
    Command3->onClick = [this] { action(common::ModeSuppression, true); };
    Command4->onClick = [this] { Unload(); };
    // F3 passes true where Command1 passes false, so F3 needs a current row and sets GlbCleRayon
    // from it.
    touches_ = {
        {ui::vbKeyF2, nullptr, false, [this] { action(common::ModeModification, true); }},
        {ui::vbKeyF3, nullptr, false, [this] { action(common::ModeAjout, true); }},
        {ui::vbKeyF4, nullptr, false, [this] { action(common::ModeSuppression, true); }},
        {ui::vbKeyEscape, nullptr, false, [this] { Unload(); }},
    };
}

void Rayons::Form_Load() {
    // This must come before InitGrille, because colonnes() depends on table_.
    table_ = settings::tableAppel(GlbParametreAppel);
    InitGrille();
    RempliGrille();
    const std::pair<ui::CommandButton*, int> captions[] = {
        {Command1, 323}, {Command2, 325}, {Command3, 324}, {Command4, 322}};
    for (const auto& [bouton, texte] : captions)
        bouton->setText(common::resourceText(texte));
}

std::span<const common::Colonne> Rayons::colonnes() const {
    // Any table other than Rayon gets the payment-type columns.
    if (table_ == TableRayon::Rayon) return ColonnesRayon;
    return ColonnesTypePaiement;
}

void Rayons::InitGrille() {
    Grid1->setFixedRows(1);
    Grid1->setFixedCols(0);
    common::disposeListe(*Grid1, colonnes());
}

void Rayons::RempliGrille() {
    // Returns the number of rows read; row 1 is selected only when there is at least one.
    const int lignes = common::remplitListe(
        *Grid1, sys::toLinuxPath(GlbBase),
        QStringLiteral("Select * from ") + settings::nomTable(table_), colonnes());
    Grid1->setCol(0);
    if (lignes > 0) Grid1->setRow(1);
}

qint32 Rayons::cleCourante() const {
    const int row = Grid1->Row();
    // Row 0 is the header, and a row past the end also gives 0. Example: "12" in column 0 gives
    // 12.
    if (row < 1 || row >= Grid1->Rows()) return 0;
    return qint32(common::valeurTexte(Grid1->TextMatrix(row, 0)));
}

void Rayons::action(qint16 mode, bool surLigne) {
    const qint32 cle = cleCourante();
    if (surLigne) {
        // A key of 0 or less means there is no row, so an action on a row stops here. An add from
        // Command1 leaves GlbCleRayon as it was.
        if (cle <= 0) return;
        GlbCleRayon = cle;
    }
    GlbModeRayon = mode;
    ui::form<RayonEd>().Show(ui::vbModal);
    // The grid is read again from the base after the modal editor closes, so it shows every write,
    // including those of other workstations.
    RempliGrille();
}

void Rayons::ToucheGrille(int KeyCode) {
    touches_.agit(KeyCode, Grid1->Rows() > 1);
}

RayonEd::RayonEd() : Form(QStringLiteral("RayonEd")) {
    setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 8));
    common::fixedDialog(*this);
    TextCompte->setMaxLength(20);

    // Four rows 390 apart, starting at 120: their tops are 120, 510, 900 and 1290. Each label sits
    // 30 lower and is 30 shorter than its box.
    const std::pair<QLabel*, QWidget*> rangs[] = {
        {Label1, Nom}, {Label2, Montant}, {Label3, ListeTypeRay}, {Label4, TextCompte}};
    int top = 120;
    for (const auto& [label, boite] : rangs) {
        ui::placeTwips(label, 120, top + 30, LabelWidth, RowHeight - 30);
        ui::placeTwips(boite, BoxLeft, top, BoxWidth, RowHeight);
        label->setBuddy(boite);
        top += EditorRowStep;
    }
    ui::placeTwips(XCompta, BoxLeft, top, BoxWidth, RowHeight);
    // XCompta sits at 1680, and the buttons at 1680 + 390 + 120 = 2190. The window is 5160 wide
    // and 2685 high, and the buttons end at the right edge of the boxes.
    top += EditorRowStep + 120;
    ui::placeTwips({
        {Command1, BoxLeft + BoxWidth - 2 * ButtonWidth - 120, top, ButtonWidth, ButtonHeight},
        {Command2, BoxLeft + BoxWidth - ButtonWidth, top, ButtonWidth, ButtonHeight},
        {this, 0, 0, BoxLeft + BoxWidth + 120, top + ButtonHeight + 120},
    });
    setFixedSize(size());
    setFocusOrder({Nom, Montant, ListeTypeRay, TextCompte, XCompta, Command1, Command2});

    Command1->onClick = [this] { unOK_.run([this] { Command1_Click(); }); };
    Command2->onClick = [this] { Unload(); };
}

void RayonEd::Form_Load() {
    table_ = settings::tableAppel(GlbParametreAppel);
    // The globals are copied at once, so the editor keeps its own mode and key.
    mode_ = GlbModeRayon;
    cle_ = GlbCleRayon;

    const QStringList types = settings::entreesTypesRayon();
    for (const QString& entree : types)
        ListeTypeRay->AddItem(entree);
    // The combo starts on the first type, or empty text when there are no types; loading a row
    // replaces it.
    ListeTypeRay->setText(types.value(0));

    if (table_ == TableRayon::Rayon) {
        setWindowTitle(QString());
        Label1->setText(common::resourceText(231));
        Label2->setText(common::resourceText(232));
        Command1->setText(common::resourceText(328));
        Command2->setText(common::resourceText(329));
        // The hidden controls are those that the department fields do not bind; the payment-type
        // fields bind XCompta and TextCompte but not the type combo.
        for (QWidget* cache : std::initializer_list<QWidget*>{Label4, TextCompte, XCompta})
            cache->setVisible(false);
    } else {
        setWindowTitle(QStringLiteral("Type de paiement"));
        Label1->setText(QStringLiteral("Type de paiement"));
        Label2->setText(QStringLiteral("Frais caisse (ex : 3.75)"));
        for (QWidget* cache : std::initializer_list<QWidget*>{Label3, ListeTypeRay})
            cache->setVisible(false);
    }
    // The name box takes what its field holds.
    common::largeursLiaisons(*this, settings::liaisonsRayon(table_),
                             common::mainDatabase()->tableDef(settings::nomTable(table_)));

    // An add shows empty boxes. Otherwise a row that is gone is reported and the window closes
    // before it is shown.
    if (mode_ != common::ModeAjout && !ChargeEnregistrement()) {
        rowGone();
        Unload();
    }
}

bool RayonEd::ChargeEnregistrement() {
    const std::shared_ptr<db::Database> base = common::mainDatabase();
    const db::Recordset rs = base->openRecordset(settings::requeteRayon(table_, cle_));
    if (rs.eof()) return false;
    common::chargeLiaisons(*this, settings::liaisonsRayon(table_), rs, false);
    chargee_ = common::valeursLigne(rs);
    // nom_ is taken after loading; a delete names the row by it as well.
    nom_ = Nom->Text();
    return true;
}

void RayonEd::Command1_Click() {
    common::Saisie saisie;
    const std::shared_ptr<db::Database> base = common::mainDatabase();
    // A delete skips the checks and saves with an empty saisie.
    if (mode_ != common::ModeSuppression) {
        // An add with no name does nothing and leaves the window open; a change with no name goes
        // on to the checks.
        if (mode_ == common::ModeAjout && Nom->Text().isEmpty()) return;
        saisie = common::saisieLiaisons(*this, settings::liaisonsRayon(table_));
        const QString refus =
            settings::refusRayon(base->tableDef(settings::nomTable(table_)), table_, saisie,
                                 common::libellesLiaisons(*this, settings::liaisonsRayon(table_)));
        if (!refus.isEmpty()) {
            ui::MsgBox(refus, ui::vbExclamation);
            return;
        }
    }
    const common::IssueMode issue =
        settings::sauveRayon(*base, table_, mode_, cle_, chargee_, saisie);
    if (issue != common::IssueMode::Ecrite)
        ui::MsgBox(common::texteIssue(issue, settings::quelRayon(table_, nom_)), ui::vbExclamation);
    // Every path that reaches the save closes the window, with a message when the result is not
    // Ecrite.
    Unload();
}
