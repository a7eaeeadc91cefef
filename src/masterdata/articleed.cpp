/*
 * Edits one Article row in a window of boxes laid out in twips. It fills its lists from data files
 * and the main database, then reads the row by key from the main database or from the archive, as
 * GlbModeAppel says. Form_Load takes the mode from GlbModeArticle, and ChargeArticle fills the
 * boxes through the shared article bindings, keeping the row's values in montree_ for the save to
 * compare against. OK and F9 both go through the unOK guard to OK_Click, which lets
 * masterdata::decisionOK choose between a refusal, a repeated add and EnregistreArticle. When the
 * list window is open, HScroll1 tracks a row of its grid so the previous and next buttons can step
 * through its articles.
 */
#include "masterdata/articleed.h"

#include "common/binding.h"
#include "common/editor.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "common/settings.h"
#include "masterdata/articless.h"
#include "masterdata/articlestore.h"
#include "masterdata/referencelists.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/db/database.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <QCoreApplication>

#include <initializer_list>

namespace {

// The design, in twips: two columns of labelled boxes, the sale frame and the buttons below.
constexpr int RowHeight = 300;
// Each row is 300 twips high and rows are 360 apart, which leaves 60 twips between rows.
constexpr int RowStep = 360;
constexpr int LeftLabel = 120, LeftLabelWidth = 1680, LeftBox = 1860, LeftBoxWidth = 2400;
constexpr int RightLabel = 4440, RightLabelWidth = 2280, RightBox = 6780, RightBoxWidth = 1500;
constexpr int DesignWidth = RightBox + RightBoxWidth + 120;
// The frame starts under the eleven right-hand rows: 120 + 11 × 360 + 60 = 4140, which is 120
// twips below the last box, since that box ends at rowTop(10) + 300 = 4020.
constexpr int FrameTop = 120 + 11 * RowStep + 60;
constexpr int FrameHeight = 3 * RowStep + 300;
// The frame is 3 × 360 + 300 = 1380 high, so the buttons sit at 4140 + 1380 + 120 = 5640, and the
// design is 5640 + 375 + 120 = 6135 twips high and 6780 + 1500 + 120 = 8400 wide.
constexpr int ButtonsTop = FrameTop + FrameHeight + 120;
constexpr int ButtonWidth = 1500, ButtonHeight = 375;
constexpr int DesignHeight = ButtonsTop + ButtonHeight + 120;

// The most characters a number box takes.
constexpr int NumberBoxLength = 20;

// Row 0 starts 120 twips down; row 3, for example, starts at 120 + 3 × 360 = 1200.
int rowTop(int row) {
    return 120 + row * RowStep;
}

// A labelled box; the label names the box, in a refusal too.
void placeRow(QLabel* label, QWidget* box, int row, bool right) {
    ui::placeTwips(label, right ? RightLabel : LeftLabel, rowTop(row),
                   right ? RightLabelWidth : LeftLabelWidth, RowHeight);
    ui::placeTwips(box, right ? RightBox : LeftBox, rowTop(row),
                   right ? RightBoxWidth : LeftBoxWidth, RowHeight);
    label->setBuddy(box);
}

} // namespace

// Sets the controls' fixed settings and wires their events; Form_Load fills them with data later,
// so nothing here reads the database.
ArticleED::ArticleED() : Form(QStringLiteral("ArticleED")) {
    setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 8));
    setWindowTitle(QStringLiteral("h"));
    // The commissioning date takes digits in a two, two, four pattern; Form_Load puts today's date
    // there before any article is loaded.
    MiseEnService->setMask(QStringLiteral("##.##.####"));
    MaskedGrandeur->setFormat(QStringLiteral("###0"));
    for (ui::ComboBox* trie : {Combo2, Text4, ListeEtat})
        trie->setSorted(true);
    for (ui::TextBox* nombre :
         {MaskedValAchat, PrixVenteSki, PrixVenteFix, MaskedValVente, locSaisFr, LocSaisPr,
          JoursLoca, MontantRapporte, MontantTest, DateVenteText})
        nombre->setMaxLength(NumberBoxLength);
    Command3->setToolTip(
        QStringLiteral("Création a partir d'un article existant. Modifiez le numéro d'ARTICLE"));
    // The stepping buttons stay hidden until PrepareDefilement finds a list to step through; no
    // code here ever shows Text2 or HScroll1, which only hold state.
    for (QWidget* cache : std::initializer_list<QWidget*>{Command1, Command2, Text2, HScroll1})
        cache->setVisible(false);

    // Only these boxes turn cyan with the focus.
    setFocusColours(false);
    for (ui::Control* colore : std::initializer_list<ui::Control*>{
             Text1, Combo1, Combo2, Combo3, Text4, Text6, Text8, Text9, ListeEtat, MaskedGrandeur,
             MaskedValAchat, MaskedValVente, PrixVenteSki, PrixVenteFix, MiseEnService})
        colore->setFocusColour(true);
    // Only these send their keys to the key handler.
    for (ui::Control* touches : std::initializer_list<ui::Control*>{
             Text1, Combo1, Combo2, Text4, MaskedGrandeur, Text6, Combo3, Text8, Text9, ListeEtat,
             MaskedValAchat, PrixVenteSki, PrixVenteFix, MaskedValVente, locSaisFr, LocSaisPr,
             VentePrixText, DateVenteText, REmarquesVenteText})
        touches->onKeyDown = [this](int& KeyCode, int) { ToucheArticleED(KeyCode); };
    // Enter in the sale value proposes the sum of the two selling prices.
    MaskedValVente->onKeyDown = [this](int& KeyCode, int) {
        // This handler replaces the one the loop above gave MaskedValVente, so it must come after
        // that loop and call ToucheArticleED itself. Example: 150 in PrixVenteSki and 49.5 in
        // PrixVenteFix give 199.5, shown as "199.50".
        if (KeyCode == ui::vbKeyReturn)
            MaskedValVente->setText(basic::Format(common::valeurTexte(PrixVenteSki->Text()) +
                                                      common::valeurTexte(PrixVenteFix->Text()),
                                                  QStringLiteral("0.00")));
        ToucheArticleED(KeyCode);
    };
    // Each focus refills the models from the brand now in Combo2, so a brand chosen after the
    // first visit is taken into account.
    Text4->onGotFocus = [this] { ChargeModeles(); };
    // OK runs through unOK, the same guard that F9 uses in ToucheArticleED.
    OK->onClick = [this] { unOK.run([this] { OK_Click(); }); };
    CANCEL->onClick = [this] { Unload(); };
    Command3->onClick = [this] { Command3_Click(); };
    Command1->onClick = [this] { ArticlePrecedent(); };
    Command2->onClick = [this] { ArticleSuivant(); };

    placeControls();
    // Focus runs down the left column, then the right one, then the sale boxes and the buttons;
    // Command1 and Command2 are left out.
    setFocusOrder({Text1,
                   Combo1,
                   Combo2,
                   Text4,
                   MaskedGrandeur,
                   Text6,
                   Combo3,
                   TxtCatMultiple,
                   AutoMulti,
                   Text8,
                   Text9,
                   MiseEnService,
                   ListeEtat,
                   MaskedValAchat,
                   PrixVenteSki,
                   PrixVenteFix,
                   MaskedValVente,
                   locSaisFr,
                   LocSaisPr,
                   JoursLoca,
                   MontantRapporte,
                   MontantTest,
                   VentePrixText,
                   DateVenteText,
                   REmarquesVenteText,
                   OK,
                   CANCEL,
                   Command3});
}

// Places the form and each shown control in twips; the hidden Text2 and HScroll1 get no place.
void ArticleED::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    const std::pair<QLabel*, QWidget*> gauche[] = {
        {Label1, Text1},          {Label2, Combo1}, {Label3, Combo2}, {Label4, Text4},
        {Label5, MaskedGrandeur}, {Label6, Text6},  {Label7, Combo3}, {Label8, TxtCatMultiple},
        {Label9, Text8},          {Label10, Text9}};
    // Each pair takes the row of its index, so the array order is the screen order: Label4 and
    // Text4, at index 3, sit at 1200 twips. TxtCatMultiple, at index 7, gets a full-width box here
    // and is narrowed just below, so that call must follow this loop.
    for (int row = 0; row < int(std::size(gauche)); ++row)
        placeRow(gauche[row].first, gauche[row].second, row, false);
    // The box of the other categories leaves room for its "Auto" box.
    ui::placeTwips({
        {TxtCatMultiple, LeftBox, rowTop(7), LeftBoxWidth - 840, RowHeight},
        {AutoMulti, LeftBox + LeftBoxWidth - 780, rowTop(7), 780, RowHeight},
    });

    // The right column has eleven rows against the left column's ten, which is why FrameTop counts
    // eleven rows.
    const std::pair<QLabel*, QWidget*> droite[] = {
        {Label11, MiseEnService},   {Label12, ListeEtat},    {Label13, MaskedValAchat},
        {Label14, PrixVenteSki},    {Label15, PrixVenteFix}, {Label16, MaskedValVente},
        {Label17, locSaisFr},       {Label18, LocSaisPr},    {Label19, JoursLoca},
        {Label20, MontantRapporte}, {Label21, MontantTest}};
    for (int row = 0; row < int(std::size(droite)); ++row)
        placeRow(droite[row].first, droite[row].second, row, true);

    // The frame spans the form less 120 twips on each side; the sale rows are its children, so
    // they are placed relative to the frame.
    ui::placeTwips(Panel3D1, 120, FrameTop, DesignWidth - 240, FrameHeight);
    const std::pair<QLabel*, QWidget*> vente[] = {
        {Label22, VentePrixText}, {Label23, DateVenteText}, {Label24, REmarquesVenteText}};
    for (int row = 0; row < int(std::size(vente)); ++row) {
        ui::placeTwips(vente[row].first, 120, 300 + row * RowStep, LeftLabelWidth, RowHeight);
        // The sale boxes run from LeftBox to 120 twips short of the frame's right edge, which
        // makes them 8400 − 240 − 1860 − 120 = 6180 twips wide.
        ui::placeTwips(vente[row].second, LeftBox, 300 + row * RowStep,
                       DesignWidth - 240 - LeftBox - 120, RowHeight);
        vente[row].first->setBuddy(vente[row].second);
    }

    // The five buttons stand side by side, each 1500 wide with 120 between, at lefts 120, 1740,
    // 3360, 4980 and 6600; the last ends at 8100, inside the 8400 width.
    int left = 120;
    for (QWidget* bouton : {OK, CANCEL, Command3, Command1, Command2}) {
        ui::placeTwips(bouton, left, ButtonsTop, ButtonWidth, ButtonHeight);
        left += ButtonWidth + 120;
    }
}

// Labels not listed here (Label8, Label14, Label15, Label17, Label18 and Label21) keep the text
// they were created with.
void ArticleED::setCaptions() {
    const std::pair<QLabel*, int> labels[] = {
        {Label1, 354},  {Label2, 355},  {Label3, 356},  {Label4, 357},  {Label5, 358},
        {Label6, 359},  {Label7, 360},  {Label9, 361},  {Label10, 362}, {Label13, 363},
        {Label16, 364}, {Label19, 365}, {Label20, 366}, {Label11, 309}, {Label12, 308},
        {Label22, 306}, {Label23, 307}, {Label24, 305}};
    for (const auto& [label, number] : labels)
        label->setText(common::resourceText(number));
    OK->setText(common::resourceText(328));
    CANCEL->setText(common::resourceText(329));
}

void ArticleED::Form_Load() {
    // Today's date is the default for an add; ChargeArticle overwrites it when an existing row is
    // loaded.
    MiseEnService->setText(common::texteDate(basic::Date()));
    // OK is disabled only when GlbCtrPassArt is 1 and common::managementUnlocked() is false; F9
    // checks the same enabled state.
    OK->setEnabled(GlbCtrPassArt != 1 || common::managementUnlocked());
    for (const char* etat : {"Actif", "Vendu", "Cassé", "Volé"})
        ListeEtat->AddItem(QString::fromUtf8(etat));
    ListeEtat->setText(QStringLiteral("Actif"));
    Text9->setText(QStringLiteral("-"));
    // The sale frame is hidden for live articles (GlbModeAppel 10) and shown in any other mode.
    Panel3D1->setVisible(GlbModeAppel != 10);
    setCaptions();
    masterdata::rempliListes(QStringLiteral("type.dat"), {Combo1});
    masterdata::rempliListes(QStringLiteral("marques.dat"), {Combo2});
    ChargeCategoriesPrix();
    ChargeFixations();

    // The boxes of text fields take what their field holds.
    common::largeursLiaisons(*this, masterdata::liaisonsArticle(),
                             baseDuMode()->tableDef(QStringLiteral("Article")));
    // Text2 holds a copy of an article number, so it takes Text1's limit, which is set only once
    // the widths above have been applied.
    Text2->setMaxLength(Text1->MaxLength());

    mode_ = GlbModeArticle;
    // In add mode, the number handed over in GlbNumArticleNouveau is used once and then cleared,
    // and no row is read, so the other boxes keep their defaults.
    if (mode_ == common::ModeAjout) {
        Text1->setText(GlbNumArticleNouveau);
        GlbNumArticleNouveau.clear();
        Command3->setVisible(false);
    } else {
        // Stepping is offered only when a live article is edited; delete mode and archived
        // articles load just the single row of GlbCleArticle.
        if (mode_ == common::ModeModification && GlbModeAppel == 10) PrepareDefilement();
        ChargeArticle();
    }
}

void ArticleED::ChargeCategoriesPrix() {
    // Every category, the insurance ones too: the list only proposes.
    for (db::Recordset tarif = common::mainDatabase()->openRecordset(
             QStringLiteral("Select CategoriePrix, nomcat From Tarif"));
         !tarif.eof(); tarif.moveNext())
        Combo3->AddItem(tarif["CategoriePrix"].text() + QStringLiteral(" : ") +
                        tarif["nomcat"].text());
}

// The group by yields one row per distinct fixation in the main database; a null fixation appears
// as "-", the same text Form_Load puts in the box by default.
void ArticleED::ChargeFixations() {
    for (db::Recordset fixation = common::mainDatabase()->openRecordset(
             QStringLiteral("Select Fixation from article group by fixation"));
         !fixation.eof(); fixation.moveNext())
        Text9->AddItem(fixation["Fixation"].isNull() ? QStringLiteral("-")
                                                     : fixation["Fixation"].text());
}

void ArticleED::ChargeModeles() {
    masterdata::rempliModeles(*Text4, Combo2->Text());
    Text4->setBackColor(ui::focusColour());
}

void ArticleED::PrepareDefilement() {
    auto* liste = dynamic_cast<ArticleSS*>(ui::loadedForm(QStringLiteral("ArticleSS")));
    // Positions start at grid row 1, so a grid of 5 rows gives positions 1 to 4. With fewer than 2
    // rows, or with no list window loaded, the buttons stay hidden.
    if (!liste || liste->Grid1->Rows() < 2) return;
    HScroll1->setRange(1, liste->Grid1->Rows() - 1);
    // The start position is the row current in the list, so the first step moves away from that
    // row.
    HScroll1->setValue(liste->Grid1->Row());
    Command1->setVisible(true);
    Command2->setVisible(true);
}

void ArticleED::ArticlePrecedent() {
    if (HScroll1->Value() > HScroll1->Min()) HScroll1->setValue(HScroll1->Value() - 1);
    ArticleALaPosition();
}

void ArticleED::ArticleSuivant() {
    if (HScroll1->Value() < HScroll1->Max()) HScroll1->setValue(HScroll1->Value() + 1);
    ArticleALaPosition();
}

void ArticleED::ArticleALaPosition() {
    auto* liste = dynamic_cast<ArticleSS*>(ui::loadedForm(QStringLiteral("ArticleSS")));
    // If the list window has been closed in the meantime, the editor keeps the article it shows.
    if (!liste) return;
    ui::FlexGrid& grille = *liste->Grid1;
    grille.setCol(0);
    grille.setRow(HScroll1->Value());
    // The key is read from column 0 and becomes the new GlbCleArticle, so the key that a later
    // save uses follows the article shown.
    GlbCleArticle = basic::CLng(basic::Val(grille.Text()));
    ChargeArticle();
}

std::shared_ptr<db::Database> ArticleED::baseDuMode() const {
    // For any mode but 10, each call asks db::Database::open for the archive named by
    // GlbBaseDonneearticle, after converting its path with sys::toLinuxPath.
    return GlbModeAppel == 10 ? common::mainDatabase()
                              : db::Database::open(sys::toLinuxPath(GlbBaseDonneearticle));
}

bool ArticleED::vente() const {
    // True only for archived articles (GlbModeAppel 20), whose sale fields are then loaded and, on
    // an edit, checked and stored.
    return GlbModeAppel == 20;
}

void ArticleED::ChargeArticle() {
    const db::Recordset article = baseDuMode()->openRecordset(
        QStringLiteral("Select * from Article where Cle = ") + QString::number(GlbCleArticle));
    // When no row has the key, the boxes and montree_ keep what they held.
    if (article.eof()) return;
    // montree_ and the boxes come from the same recordset, so what a later save compares matches
    // what was shown.
    montree_ = common::valeursLigne(article);
    common::chargeLiaisons(*this, masterdata::liaisonsArticle(), article, vente());
}

void ArticleED::OK_Click() {
    const QString numero = Text1->Text();
    // Text2 holds the number last added in this opening, which lets decisionOK turn a second add
    // of the same number into the DejaAjoute case.
    switch (masterdata::decisionOK(numero, Combo3->Text(), mode_, Text2->Text())) {
    case masterdata::DecisionOK::Incomplet:
        ui::MsgBox(common::resourceText(480), ui::vbExclamation);
        break;
    case masterdata::DecisionOK::DejaAjoute:
        ui::MsgBox(common::resourceText(72));
        break;
    case masterdata::DecisionOK::Enregistre:
        // Only an add that EnregistreArticle reports as done records the number; edits and deletes
        // leave Text2 as it is.
        if (EnregistreArticle() && mode_ == common::ModeAjout) Text2->setText(numero);
        break;
    }
}

bool ArticleED::EnregistreArticle() {
    const common::Saisie saisie = common::saisieLiaisons(*this, masterdata::liaisonsArticle());
    // Number test, add and delete go to the live articles whatever the editor shows.
    const auto base = mode_ == common::ModeModification ? baseDuMode() : common::mainDatabase();
    // Sale fields take part only when an archived article is edited; an add or a delete never
    // carries them.
    const bool avecVente = mode_ == common::ModeModification && vente();
    const QString refus = masterdata::refusArticle(
        base->tableDef(QStringLiteral("Article")), saisie,
        common::libellesLiaisons(*this, masterdata::liaisonsArticle()), avecVente);
    // refusArticle answers with an empty text when the input passes; otherwise nothing is written
    // and the boxes stay as typed.
    if (!refus.isEmpty()) {
        ui::MsgBox(refus, ui::vbExclamation);
        return false;
    }

    // A delete compares the row with what was shown only when it was shown from the live file.
    const std::optional<QVariantList> montree =
        mode_ == common::ModeModification || GlbModeAppel == 10
            ? std::optional<QVariantList>(montree_)
            : std::nullopt;
    // stockeArticle acts on base according to mode_, with GlbCleArticle as the row for an edit or
    // delete, and montree, when present, as the row it expects to find.
    const common::IssueMode issue =
        masterdata::stockeArticle(*base, mode_, GlbCleArticle, montree, saisie, avecVente);
    // An add returns true whether the row was written or refused, so OK_Click records the number
    // either way; the window closes here when GlbOperateur1 is 0.
    if (mode_ == common::ModeAjout) {
        if (issue == common::IssueMode::Refusee) {
            ui::MsgBox(common::resourceText(85));
        } else {
            ui::MsgBox(common::resourceText(71));
            Text1->setFocus();
            // The list query then selects the new article by its trimmed, quoted number.
            GlbRequeteArticle =
                QStringLiteral(" select * from Article where NumArticle = ") +
                db::quoteText(basic::Trim(saisie.value(QStringLiteral("NumArticle"))));
        }
        if (GlbOperateur1 == 0) Unload();
        return true;
    }
    // Any issue but Ecrite is reported through common::texteIssue for the named article, and the
    // boxes and montree_ stay as they were.
    if (issue != common::IssueMode::Ecrite) {
        ui::MsgBox(
            common::texteIssue(issue, QCoreApplication::translate("masterdata", "the article %1")
                                          .arg(saisie.value(QStringLiteral("NumArticle")))),
            ui::vbExclamation);
        return false;
    }
    if (mode_ == common::ModeModification) {
        GlbRequeteArticle =
            QStringLiteral(" select * from Article where  Cle = ") + QString::number(GlbCleArticle);
        // After an edit, the list query points at the row by its key.
        ChargeArticle(); // as stored, which the next save compares with
    }
    // A written edit and a written delete both end here, with the same message.
    ui::MsgBox(common::resourceText(505));
    return false;
}

void ArticleED::ToucheArticleED(int KeyCode) {
    if (KeyCode == ui::vbKeyEscape)
        Unload();
    else if (KeyCode == ui::vbKeyF9 && OK->isEnabled())
        unOK.run([this] { OK_Click(); });
}

// Switches the window to add mode for the next OK, in both mode_ and GlbModeArticle. The boxes
// keep the shown article's values, so the add copies them under whatever number the clerk types.
// Setting GlbOperateur1 to 1 keeps the window open after that add, and the stepping buttons are
// hidden.
void ArticleED::Command3_Click() {
    Command1->setVisible(false);
    Command2->setVisible(false);
    mode_ = common::ModeAjout;
    GlbModeArticle = common::ModeAjout;
    GlbOperateur1 = 1;
}
