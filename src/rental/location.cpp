/*
 * Builds and opens the rental record window. The constructor makes the indexed family boxes, sets
 * input limits and default amounts, hides helper controls, lays every control out in design twips,
 * stretches the grid to the main window's height and wires the handlers and the focus order.
 * Form_Load then fills the pick lists and captions, chooses the default period and the grid's
 * first line, and loads the stored record in edit or return mode. Form_Activate picks the seller
 * and the focus; Form_Unload releases the record's open flag; baseOuverte keeps one database
 * handle while the name GlbBase stays the same.
 */
#include "rental/location.h"

#include "common/binding.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "common/openers.h"
#include "common/settings.h"
#include "common/tilllists.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/db/recordset.h"
#include "platform/profile/profile.h"
#include "platform/sys/files.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "rental/lines.h"
#include "rental/recordload.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QHeaderView>

#include <algorithm>
#include <cmath>

namespace {

// Positions of the design, in twips.
struct Rect {
    // Origin and size in twips, in the coordinates of the control's parent.
    int left, top, width, height;
};
// The design size of the window itself, at origin 0, 0.
constexpr Rect DesignSize{0, 0, 14565, 8985};
constexpr int RowHeight = 300;
// Rows are 360 apart but 300 high, which leaves 60 twips between two rows.
constexpr int RowStep = 360;
constexpr int GridPanelTop = 2760;
constexpr int GridPanelHeight = 3960;
// The amounts frame sits 60 twips under the grid panel: 2760 + 3960 + 60 = 6780.
constexpr int FrameTop = GridPanelTop + GridPanelHeight + 60;
constexpr int FrameHeight = 1800;
constexpr int ButtonWidth = 1260;
// The side buttons take a 1260-wide column, 120 from the right edge: 14565 - 120 - 1260 = 13185.
constexpr int ButtonsLeft = DesignSize.width - 120 - ButtonWidth;
constexpr int ButtonHeight = 375;
// Above this height (95 % of the main window, twips) the window grows and gives the rest to
// the grid.
constexpr int GrowFrom = 8985;

// Example: row 0 starts at 120, row 3 at 120 + 3 * 360 = 1200.
int rowTop(int row) {
    return 120 + row * RowStep;
}

// A Windows path; it is converted with toLinuxPath only when the picture is loaded.
const QString CoursBmp = QStringLiteral("c:\\userdat\\magasin\\location\\Cours.bmp");
const QString KeyHelp =
    QStringLiteral("[F4] RESTITUER  [SHIFT+F9] IMPRIME [F9] RENREGISTRE  [F6] LISTE  [F7] "
                   "SAUVER CLIENT");

// A key of the [CONFIGURATION] section of the GLBLOCCONF file, with an empty default.
QString configuration(const char* key) {
    return profile::GetPrivateProfileString(QStringLiteral("CONFIGURATION"), QLatin1String(key), {},
                                            GLBLOCCONF);
}

} // namespace

Location::Location() : Form(QStringLiteral("Location")) {
    setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 8));
    // The family boxes get indexed names such as "PrenomInfo(2)". They must exist before
    // placeControls and setFocusOrder below, which use them.
    for (int i = 0; i < 4; ++i) {
        PrenomInfo[i] = new ui::TextBox(InfoCLient, QStringLiteral("PrenomInfo(%1)").arg(i));
        Poids[i] = new ui::TextBox(InfoCLient, QStringLiteral("Poids(%1)").arg(i));
        Semelle[i] = new ui::TextBox(InfoCLient, QStringLiteral("Semelle(%1)").arg(i));
    }
    ComboTitre->setSorted(true);
    Text5->setSorted(true);
    Combo1->setSorted(true);
    Combo5->setSorted(true);
    MaskedEditDateD->setMask(QStringLiteral("##.##.####"));
    MaskedEditDateF->setMask(QStringLiteral("##.##.####"));
    Text11->setMaxLength(2);
    Text12->setMaxLength(5);
    Text13->setMaxLength(2);
    Text1->setMaxLength(250);
    Text3->setMaxLength(25);
    Text22->setMaxLength(50);
    Text23->setMaxLength(50);
    Text4->setMaxLength(10);
    Text6->setMaxLength(15);
    Text7->setMaxLength(25);
    Text9->setMaxLength(25);
    TextCarteCredit->setMaxLength(20);
    TextEcheance->setMaxLength(10);
    TextEmail->setMaxLength(50);
    Text15->setMaxLength(255);
    for (ui::TextBox* prenom : PrenomInfo)
        prenom->setMaxLength(100);
    // The client's turnover is filled by the program and cannot be typed.
    TextCAClient->setEnabled(false);
    // The amounts of a new record, before any handler listens.
    for (ui::TextBox* taux : {Text11, Text12, Text13})
        taux->setText(QStringLiteral("0"));
    for (ui::TextBox* montant : {Text18, Text17, Text19, Text14, Text20})
        montant->setText(QStringLiteral("0.00"));
    // The computed totals are figures to read, not to type into.
    for (ui::Label* total :
         {TotalBrut, TotalAssurance, TotalRabais, MontantNonEncaisse, TotalTest}) {
        total->setText(QStringLiteral("0.00"));
        total->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    Label18->setStyleSheet(QStringLiteral("color: red"));
    LabelCredit->setStyleSheet(QStringLiteral("color: red"));
    // Helper controls that hold state (the category discounts, sellers, the grid cursor, the
    // loaded line count) or are shown only on demand.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             Combo3, Combo4, ComboVendeur, Text16, Active, GrilleRow, Picture2, InfoCLient,
             TextNumClient, LabelCredit, LabelNumFiche})
        hidden->setVisible(false);
    InfoCLient->setAutoFillBackground(true);
    InfoCLient->setFrameStyle(QFrame::Panel | QFrame::Raised);

    // The grid has no fixed rows and no headers of its own; Label12 above it shows the column
    // titles instead.
    Grid1->setCols(rental::NombreColonnes);
    Grid1->setFixedRows(0);
    Grid1->setFixedCols(0);
    Grid1->setRows(1);
    Grid1->setToolTip(QStringLiteral(
        "F6 Fiches de montage,F4 Rendre un article, F7 Multicategorie, F12 Zapping"));
    Label12->setText(rental::EnteteGrille);
    Grid1->horizontalHeader()->setVisible(false);
    Grid1->verticalHeader()->setVisible(false);

    // Layout first: growWithMainWindow adds its extra height to the positions and sizes placed
    // here.
    placeControls();
    // The instance made ready is drawn unseen at the size it opens with: its opening then draws
    // into memory already in use, which a new size would have to take anew.
    growWithMainWindow();
    // The handlers are wired only after the default texts above are set, so setting those texts
    // triggers none of them.
    wireEvents();
    wireAmounts();
    // As the window reads: the header's three blocks from left to right, each from top to
    // bottom (the family box stands over the middle one when shown), then the lines, the
    // amounts, the side buttons.
    setFocusOrder({ComboTitre,      Text1,
                   text2,           Text3,
                   Text22,          Text23,
                   Text4,           Text5,
                   Text6,           Text7,
                   Combo1,          TextEmail,
                   Text9,           Combo2,
                   ComboEmploye,    TextCarteCredit,
                   TextEcheance,    Combo5,
                   CheckLocMN,      CheckTypeLoc,
                   CheckZapping,    CheckPasArchiver,
                   TextRabais,      TextCAClient,
                   PrenomInfo[0],   Poids[0],
                   Semelle[0],      PrenomInfo[1],
                   Poids[1],        Semelle[1],
                   PrenomInfo[2],   Poids[2],
                   Semelle[2],      PrenomInfo[3],
                   Poids[3],        Semelle[3],
                   Command2,        MaskedEditDateD,
                   MaskedEditDateF, Label9,
                   Text15,          TextNumClient,
                   Grid1,           Text11,
                   Text12,          Text13,
                   Text18,          Text19,
                   Text17,          Text14,
                   Text20,          Command3,
                   Command3d1,      Command4,
                   Command7,        Barman,
                   Command5,        Command6,
                   Command8,        Command1});
}

// Example: a main window 10000 twips high gives 9500, which is 515 above GrowFrom, so 515 / 15 =
// 34 pixels of growth. A second call adds only the difference from grownBy_. A main window not
// above the threshold returns early and leaves any earlier growth in place.
void Location::growWithMainWindow() {
    const ui::Form* main = ui::mainForm();
    if (!main) return;
    const int mainHeight = ui::toTwips(main->height());
    if (mainHeight * 0.95 <= GrowFrom) return;
    const int extra = static_cast<int>((mainHeight * 0.95 - GrowFrom) / 15);
    const int more = extra - grownBy_;
    grownBy_ = extra;
    // The window's height becomes 98 % of the main window's, in pixels; its width is kept.
    resize(width(), static_cast<int>(main->height() * 0.98));
    // The frame under the grid moves down by the same amount that the panel and the grid grow, so
    // the three stay stacked.
    Frame1->move(Frame1->x(), Frame1->y() + more);
    Panel3D4->resize(Panel3D4->width(), Panel3D4->height() + more);
    Grid1->resize(Grid1->width(), Grid1->height() + more);
}

void Location::placeControls() {
    ui::placeTwips(this, DesignSize.left, DesignSize.top, DesignSize.width, DesignSize.height);

    // Client block, left.
    constexpr int L = 120, F = 1140, W = 3560;
    // L is the caption column, F the field column and W the width of the fields. Title and name
    // share row 0: the name starts 1200 after the title, 2360 wide. Text22 and Text23 split W into
    // two halves of 1750 with a 60-twip gap.
    ui::placeTwips({
        {Label1, L, rowTop(0), 1000, RowHeight},
        {ComboTitre, F, rowTop(0), 1140, RowHeight},
        {Text1, F + 1200, rowTop(0), W - 1200, RowHeight},
        {Label2, L, rowTop(1), 1000, RowHeight},
        {text2, F, rowTop(1), W, RowHeight},
        {Label3, L, rowTop(2), 1000, RowHeight},
        {Text3, F, rowTop(2), W, RowHeight},
        {Text22, F, rowTop(3), W / 2 - 30, RowHeight},
        {Text23, F + W / 2 + 30, rowTop(3), W / 2 - 30, RowHeight},
        {Label4, L, rowTop(4), 1000, RowHeight},
        {Text4, F, rowTop(4), 900, RowHeight},
        {Label5, F + 960, rowTop(4), 820, RowHeight},
        {Text5, F + 1800, rowTop(4), W - 1800, RowHeight},
        {Label6, L, rowTop(5), 1000, RowHeight},
        {Text6, F, rowTop(5), 1500, RowHeight},
        {Label7, F + 1560, rowTop(5), 820, RowHeight},
        {Text7, F + 2400, rowTop(5), W - 2400, RowHeight},
        {Label8, L, rowTop(6), 1000, RowHeight},
        {Combo1, F, rowTop(6), 1500, RowHeight},
        {TextEmail, F + 1560, rowTop(6), W - 1560, RowHeight},
    });

    // Hotel, category, staff, card and payment, middle.
    constexpr int M = 4860, MF = 5940, MW = 2700;
    // InfoCLient, placed last, covers the whole middle block from row 0 to row 6: rowTop(7) -
    // rowTop(0) - 60 = 2460 high. It stands over those controls whenever it is shown.
    ui::placeTwips({
        {Hotel, M, rowTop(0), 1020, RowHeight},
        {Text9, MF, rowTop(0), MW, RowHeight},
        {Categorie, M, rowTop(1), 1020, RowHeight},
        {Combo2, MF, rowTop(1), MW, RowHeight},
        {Label19, M, rowTop(2), 1020, RowHeight},
        {ComboEmploye, MF, rowTop(2), MW, RowHeight},
        {TextCarteCredit, M, rowTop(3), 2400, RowHeight},
        {TextEcheance, M + 2460, rowTop(3), MF + MW - M - 2460, RowHeight},
        {Label17, M, rowTop(4), 1020, RowHeight},
        {Combo5, MF, rowTop(4), MW, RowHeight},
        {CheckLocMN, M, rowTop(5), 900, RowHeight},
        {CheckTypeLoc, M + 960, rowTop(5), 1500, RowHeight},
        {CheckZapping, M + 2520, rowTop(5), MF + MW - M - 2520, RowHeight},
        {CheckPasArchiver, M, rowTop(6), 1500, RowHeight},
        {TextRabais, M + 1560, rowTop(6), 900, RowHeight},
        {TextCAClient, M + 2520, rowTop(6), MF + MW - M - 2520, RowHeight},
        {InfoCLient, M, rowTop(0), MF + MW - M, rowTop(7) - rowTop(0) - 60},
    });

    // Period, right.
    constexpr int R = 8820, RF = 10200, RD = 11460;
    // The note field fills the right block up to 120 short of the buttons: 13185 - 8820 - 120 =
    // 4245 wide, two rows high.
    ui::placeTwips({
        {DateD, R, rowTop(0), 1320, RowHeight},
        {MaskedEditDateD, RF, rowTop(0), 1200, RowHeight},
        {Label10, RD, rowTop(0), 1500, RowHeight},
        {DateF, R, rowTop(1), 1320, RowHeight},
        {MaskedEditDateF, RF, rowTop(1), 1200, RowHeight},
        {Label11, RD, rowTop(1), 1500, RowHeight},
        {Jours, R, rowTop(2), 1320, RowHeight},
        {Label9, RF, rowTop(2), 600, RowHeight},
        {Text15, R, rowTop(3), ButtonsLeft - R - 120, 2 * RowStep - 60},
        {Label24, R, rowTop(5), ButtonsLeft - R - 120, RowHeight},
        {LabelCredit, R, rowTop(6), 900, RowHeight},
        {TextNumClient, R + 960, rowTop(6), 900, RowHeight},
        {LabelNumFiche, R + 1920, rowTop(6), 900, RowHeight},
    });

    // Side buttons.
    int button = 0;
    // Each button is 420 lower than the one before; the ninth starts at 120 + 8 * 420 = 3480.
    for (ui::CommandButton* b :
         {Command3, Command3d1, Command4, Command7, Barman, Command5, Command6, Command8, Command1})
        ui::placeTwips(b, ButtonsLeft, 120 + 420 * button++, ButtonWidth, ButtonHeight);

    // The lines.
    ui::placeTwips({
        {Panel3D4, 120, GridPanelTop, ButtonsLeft - 240, GridPanelHeight},
        {Label12, 60, 60, ButtonsLeft - 360, 240},
        {Grid1, 60, 330, ButtonsLeft - 360, GridPanelHeight - 390},
    });

    // Amounts in two rows, each caption over its field.
    ui::placeTwips(Frame1, 120, FrameTop, ButtonsLeft - 240, FrameHeight);
    // Each slot is 1380 wide and each row 780 high; the caption is 240 high and its field starts
    // 260 under it. Example: slot 3, row 1 gives left 4260, caption top 1020, field top 1280. A
    // null caption places the field alone.
    const auto pair = [](QWidget* caption, QWidget* field, int slot, int row) {
        const int left = 120 + slot * 1380;
        const int top = 240 + row * 780;
        if (caption) ui::placeTwips(caption, left, top, 1320, 240);
        ui::placeTwips(field, left, top + 260, 1200, RowHeight);
    };
    pair(Label20, Text11, 0, 0);
    pair(Label22, Text12, 1, 0);
    pair(Label21, Text13, 2, 0);
    pair(Label16, Text18, 3, 0);
    pair(Label34, Text19, 4, 0);
    pair(Label13, Text17, 5, 0);
    pair(Label14, Text14, 6, 0);
    pair(nullptr, Text20, 7, 0);
    // Label18 takes a field's place in slot 8, under its caption Label15.
    pair(Label15, Label18, 8, 0);
    pair(Label30, TotalBrut, 0, 1);
    pair(Label29, TotalAssurance, 1, 1);
    pair(Label28, TotalRabais, 2, 1);
    pair(Label33, MontantNonEncaisse, 3, 1);
    pair(Label38, TotalTest, 4, 1);

    // Family members.
    ui::placeTwips({
        {Label31, 1020, 60, 1500, 240},
        {Label35, 2580, 60, 600, 240},
        {Label32, 3240, 60, 600, 240},
        {Command2, 120, 330 + 4 * 330 + 60, 900, ButtonHeight},
    });
    // One row per family member at 330 twips steps: first name, weight, sole.
    for (int i = 0; i < 4; ++i) {
        ui::placeTwips(PrenomInfo[i], 120, 330 + i * 330, 2400, RowHeight);
        ui::placeTwips(Poids[i], 2580, 330 + i * 330, 600, RowHeight);
        ui::placeTwips(Semelle[i], 3240, 330 + i * 330, 600, RowHeight);
    }
}

// The header words were spaced with blanks for the design's font; stretched so that the last
// one starts over its column, they stand over their columns in the program's font too.
void Location::alignerEntete() {
    // The header text up to and including its last blank, that is everything before the last word.
    const QString avantDernier =
        rental::EnteteGrille.left(rental::EnteteGrille.lastIndexOf(' ') + 1);
    QFont font = Label12->font();
    font.setStretch(QFont::Unstretched);
    // Measured unstretched, so that the ratio below is taken from the font's natural width.
    const double largeur = QFontMetricsF(font).horizontalAdvance(avantDernier);
    // The x position of the ColPVL column inside the grid's visible area, where the last word must
    // start.
    const int colonne = Grid1->columnViewportPosition(rental::ColPVL);
    // The stretch factor in per cent that makes the measured text as wide as that position.
    // Example: column at 600 pixels and text 500 wide gives 120. Qt accepts stretch only from 1 to
    // 4000, hence the clamp.
    font.setStretch(std::clamp(int(std::lround(100 * colonne / largeur)), 1, 4000));
    Label12->setFont(font);
}

// True when listing the path yields at least one entry.
bool Location::ExisteFichier(const QString& path) {
    return !sys::listDirectory(path).isEmpty();
}

// Call mode 50 is the season archive, where the record is read-only.
bool Location::archive() const {
    return GlbModeAppel == 50;
}

void Location::setCaptions() {
    // Each label gets the resource text of its number.
    const std::pair<QLabel*, int> labels[] = {
        {Label1, 388},  {Label2, 380},  {Label3, 373},  {Label4, 381},  {Label5, 375},
        {Label6, 382},  {Label7, 383},  {Label8, 384},  {Hotel, 368},   {Categorie, 386},
        {DateD, 432},   {DateF, 433},   {Jours, 430},   {Label19, 257}, {Label31, 380},
        {Label32, 253}, {Label35, 252}, {Label20, 251}, {Label22, 250}, {Label21, 249},
        {Label16, 248}, {Label13, 247}, {Label14, 246}, {Label15, 245}, {Label30, 244},
        {Label29, 243}, {Label28, 249}, {Label33, 242}};
    for (const auto& [label, number] : labels)
        label->setText(common::resourceText(number));
    const std::pair<QAbstractButton*, int> buttons[] = {
        {CheckZapping, 256}, {CheckTypeLoc, 255}, {Command3, 241}, {Command3d1, 240}};
    for (const auto& [button, number] : buttons)
        button->setText(common::resourceText(number));
}

void Location::Form_Load() {
    Barman->setVisible(GlbBarMan == 1);
    // In the archive, with card printing on, the card number and its expiry are drawn in white.
    if (archive() && GlbImpCarteCredit == 1) {
        TextCarteCredit->setForeColor(Qt::white);
        TextEcheance->setForeColor(Qt::white);
    }
    // Run again here: it adds only what the main window's height changed since the constructor.
    growWithMainWindow();
    for (const char* titre : {"Monsieur", "Madame", "Mademoiselle", "Famille", " "})
        ComboTitre->AddItem(QString::fromUtf8(titre));
    // The blank entry is the default title.
    ComboTitre->setText(QStringLiteral(" "));
    if (ExisteFichier(CoursBmp)) Picture2->setPicture(ui::LoadPicture(sys::toLinuxPath(CoursBmp)));
    // The archive disables every input, and only there does Command1 take the keys.
    if (archive()) archiveSeule();
    Command1->setEnabled(archive());

    // With the till option, the payment types come from the till's database with their surcharges;
    // otherwise from a fixed list that defaults to cash payment.
    if (GlbOptionCaisse == 1) {
        ChargeTypesPaiement();
    } else {
        for (const char* type : {"Paiement comptant", "Facturation", "Sans paiement",
                                 "Carte de crédit", "Chèques", "Bon Voucher", "Autres", "Encaissé"})
            Combo5->AddItem(QString::fromUtf8(type));
        Combo5->setText(QStringLiteral("Paiement comptant"));
    }
    setCaptions();

    GlbHeureChgS = rental::heureHhmm(configuration("HeureChgS"));
    Label24->setText(basic::Trim(configuration("ImpressionAuto")));
    const QDate today = basic::Date();
    // Once the clock is past the configured change hour, the default period starts tomorrow
    // instead of today.
    const QDate start = GlbHeureChgS < rental::heureActuelle() ? today.addDays(1) : today;
    MaskedEditDateD->setText(common::texteDate(start));
    MaskedEditDateF->setText(common::texteDate(start));
    // A season rental (GlbTypeLoc 1) defaults to 100 days and an unchecked kind box; any other
    // kind defaults to 1 day, checked.
    Label9->setText(GlbTypeLoc == 1 ? QStringLiteral("100") : QStringLiteral("1"));
    CheckTypeLoc->setValue(GlbTypeLoc == 1 ? ui::vbUnchecked : ui::vbChecked);
    if (GlbZapping == -1) CheckZapping->setValue(ui::vbTrue);
    for (int col = 0; col < rental::NombreColonnes; ++col)
        Grid1->setColWidth(col, rental::LargeursColonnes[col]);
    for (int col : {rental::ColMontant, rental::ColMontantAss, rental::ColTotal})
        Grid1->setColAlignment(col, ui::flexAlignLeftCenter);
    // Needs the column widths just set, because it reads where the ColPVL column starts.
    alignerEntete();
    // For a season rental this replaces the dates set above with today to the season's end.
    premiereLigne();

    // The lists come first: questionVendeur reads the sellers that ChargeListes puts into
    // ComboVendeur.
    ChargeListes();
    if (GlbHistoriqueTotal == 1 && !archive()) questionVendeur();
    // The design's zeros, added up once: the first line gets its figures.
    CalculeTotauxFiche();
    // Category, insurance rate and seller come from the configuration file. The insurance rate key
    // depends on whether the rental kind is not 0.
    Combo2->setText(configuration("Categorie"));
    Text11->setText(configuration(GlbTypeLoc != 0 ? "AssuranceSais" : "Assurance"));
    ComboEmploye->setText(configuration("Vendeur"));
    common::setMainText(common::MainText::Status, KeyHelp);
    // Edit (0) and return (3) modes load the stored record over all the defaults above; a new
    // record keeps them.
    if (GlbModeLocation == 0 || GlbModeLocation == 3) ChargeFiche();
    // A date that does not parse leaves its weekday label as it is.
    if (const QDate d = rental::dateCellule(MaskedEditDateD->Text()); d.isValid())
        Label10->setText(NomJourSemaine(d));
    if (const QDate f = rental::dateCellule(MaskedEditDateF->Text()); f.isValid())
        Label11->setText(NomJourSemaine(f));
    ChargePrenoms();
}

void Location::archiveSeule() {
    // Every typing field, date, list and check box of the header and the amounts is disabled, as
    // is Command3d1.
    for (QWidget* input : std::initializer_list<QWidget*>{
             Text1,  text2,  Text3,  Text4,        Text5,           Text6,           Text7,
             Text9,  Text11, Text12, Text13,       Text14,          Text15,          Text16,
             Text17, Text18, Text19, ComboEmploye, MaskedEditDateD, MaskedEditDateF, Combo1,
             Combo2, Combo5, Label9, Command3d1,   CheckLocMN,      CheckZapping,    CheckTypeLoc})
        input->setEnabled(false);
    // The family boxes live in arrays, so they are disabled apart.
    for (int i = 0; i < 4; ++i) {
        PrenomInfo[i]->setEnabled(false);
        Poids[i]->setEnabled(false);
        Semelle[i]->setEnabled(false);
    }
}

// The first line of a new record; a season rental runs from today to the end of April.
void Location::premiereLigne() {
    using namespace rental;
    // A new first line starts as not paid; returned, insured, poles, sold and test are also set to
    // GlbNon below.
    Grid1->setTextMatrix(0, ColPaye, GlbNon);
    if (GlbTypeLoc == 1) {
        MaskedEditDateD->setText(common::texteDate(basic::Date()));
        MaskedEditDateF->setText(finDeSaison(basic::Date()));
    }
    for (int col : {ColRendu, ColAss, ColBat, ColVend, ColTest})
        Grid1->setTextMatrix(0, col, GlbNon);
}

// The payment types of the till, each with its surcharge in per cent kept with its entry,
// wherever the sorted list puts it.
void Location::ChargeTypesPaiement() {
    // Item data is set on NewIndex because the sorted list may place each new entry anywhere.
    for (const common::TypePaiementLu& type : common::litTypesPaiement(*common::mainDatabase())) {
        Combo5->AddItem(common::Texte.charge(type.TypePaiement));
        Combo5->setItemData(Combo5->NewIndex(), type.Pourcent.toDouble());
    }
    Combo5->setText(Combo5->List(GlbNumTypePaiement));
    // An empty list returns here, with no entry chosen and no message.
    if (Combo5->ListCount() == 0) return;
    // The stored index selects its entry only when it lies within the list; any other index is
    // reported with resource message 552.
    if (GlbNumTypePaiement >= 0 && GlbNumTypePaiement < Combo5->ListCount())
        Combo5->setListIndex(GlbNumTypePaiement);
    else
        ui::MsgBox(common::resourceText(552), ui::vbOKOnly);
}

void Location::questionVendeur() {
    QString prompt = QStringLiteral("Attention, n'oubliez pas d'indiquer votre num d'identité\r\r");
    // Each seller is listed as its index, a blank and its name, one per line, so that the clerk
    // answers with the index.
    for (int i = 0; i < ComboVendeur->ListCount(); ++i)
        prompt += basic::Str(i) + QLatin1Char(' ') + ComboVendeur->List(i) + QLatin1Char('\r');
    const QString reponse = ui::InputBox(prompt, QStringLiteral("Vendeur"), QStringLiteral("0"));
    const double choix = basic::Round(basic::Val(reponse));
    // A number below 0 or beyond the list keeps the seller of the last opening.
    if (choix >= 0 && choix < ComboVendeur->ListCount())
        GlbVendeurFiche = ComboVendeur->List(static_cast<int>(choix));
}

void Location::Form_Activate() {
    // Column 4 is where the grid's cursor goes the next time the grid takes the focus.
    Active->setText(QStringLiteral("4"));
    GlbClePret = 0;
    if (GlbModeLocation == 3) Grid1->setFocus();
    if (!GlbVendeurFiche.isEmpty()) {
        QString choisi;
        // The last employee entry that starts with the seller's name wins; with no match the combo
        // is left blank.
        for (int i = 0; i < ComboEmploye->ListCount(); ++i) {
            if (ComboEmploye->List(i).startsWith(GlbVendeurFiche)) choisi = ComboEmploye->List(i);
        }
        ComboEmploye->setText(choisi);
    }
    // The later focus call wins. In edit mode the grid keeps the focus, while in return mode the
    // name field takes it over from the grid when GlbNomPosition is 1 outside the archive.
    if (GlbNomPosition == 1 && !archive()) Text1->setFocus();
    if (GlbModeLocation == 0) Grid1->setFocus();
}

void Location::Form_Paint() {
    // The window is centred on the main window at each paint.
    centreOnMain();
}

// Cancel is never set, so the unload always goes on.
void Location::Form_Unload(int& Cancel) {
    Q_UNUSED(Cancel)
    if (GlbModeLocation == 0 || GlbModeLocation == 3) LibereFicheOuverte();
    // Gives the main window its idle status text and caption back.
    common::setMainText(common::MainText::Status, QStringLiteral(" F2 Editer"));
    common::setMainText(common::MainText::Caption, QStringLiteral("Quenalto 2002"));
}

db::Database& Location::baseOuverte() {
    // The handle is reopened only when none is held yet or when GlbBase names another database
    // since the last open; nomBase_ keeps the name it was opened for.
    if (!base_ || nomBase_ != GlbBase) {
        base_ = common::mainDatabase();
        nomBase_ = GlbBase;
    }
    return *base_;
}

void Location::LibereFicheOuverte() {
    // The open flag lives only in the main database (call mode 40); the archive has none to
    // release.
    if (GlbModeAppel != 40) return;
    db::Recordset fiche = common::mainDatabase()->openRecordset(
        QStringLiteral("Select FicheOuverte From Location where Cle = ") +
        QString::number(GlbCleLocation));
    // A record another workstation deleted meanwhile has nothing to release, and one its save
    // released is not written again.
    if (fiche.eof() || fiche.value("FicheOuverte") == QVariant(false)) return;
    // The flag is cleared on the row that was just read.
    fiche.edit();
    fiche["FicheOuverte"] = false;
    fiche.update();
}
