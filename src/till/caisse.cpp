/*
 * Builds and runs the till window. The constructor creates the currency buttons, sets control
 * properties, places every control in twips, wires events and fixes the focus order. Form_Load
 * fills the date lists, departments, payment types and captions, and may take over a rental handed
 * in from elsewhere. Each sale line sits at the same index across several list boxes, most of them
 * hidden, and CalculeTotauxCaisse sums them through till::totauxVente into the total, fee and
 * deposit labels. The chosen currency's rate lives in the shared GlbCoursActuel; keys pressed in
 * most input controls go to ToucheFonction.
 */
#include "till/caisse.h"

#include "common/binding.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/invoicing.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "common/openers.h"
#include "common/rentalhandover.h"
#include "common/settings.h"
#include "common/tilllists.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "till/totals.h"

#include <QVariant>

namespace {

// Positions of the design, in twips.
constexpr int DesignWidth = 12840;
constexpr int DesignHeight = 8700;
// Fields are 285 twips high on rows 330 apart, leaving a 45-twip gap between rows.
constexpr int RowHeight = 285;
constexpr int RowStep = 330;
constexpr int RightColumn = 10200;
constexpr int RightWidth = 2520;
// Letter key codes follow vbKeyA in order, so A + 4 is E; with Ctrl it starts a checkout in
// ToucheFonction.
constexpr int KeyE = ui::vbKeyA + 4;
// The entry row: captions over their fields.
constexpr int CaptionTop = 2460;
constexpr int FieldTop = 2700;
constexpr int FieldHeight = 300;

// Row r of a frame's fields, below its caption.
int frameRow(int r) {
    // Example: row 0 sits at 270 and row 3 at 270 + 3 × 330 = 1260 twips.
    return 270 + r * RowStep;
}

QString montant(double value) {
    // Always two decimals and at least one integer digit, e.g. 0.5 shows as 0.50.
    return basic::Format(value, QStringLiteral("#0.00"));
}

QString jour(const QDate& date) {
    // The date is given a midnight time only so that Format can take it.
    return basic::Format(QDateTime(date, QTime()), QStringLiteral("dd.MM.yyyy"));
}

// A department's number as its list shows it: a Null gives the empty entry, so that the
// parallel lists keep their indexes.
QString nombre(const QVariant& value, const char* pattern) {
    // Without this, a Null would still need a row, or every later row would shift against
    // ListeRubrique.
    if (value.isNull()) return {};
    return basic::Format(value.toDouble(), QLatin1String(pattern));
}

} // namespace

Caisse::Caisse() : Form(QStringLiteral("Caisse")) {
    setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 8));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // The quantity, price and discount fields select their text instead.
    setFocusColours(false);
    for (int i = 0; i < int(CheckDevise.size()); ++i)
        CheckDevise[i] =
            new ui::OptionButton(this, QStringLiteral("CheckDevise(%1)").arg(i), "Option1");
    // The first currency starts chosen, in step with GlbCoursActuel = GlbCoursDevise[0] in
    // Form_Load.
    CheckDevise[0]->setValue(true);

    for (ui::ComboBox* sorted :
         {ComboTitre, Text5, Combo1, ComboFacTitre, TxtFacLocalite, ComboTxtFacPays})
        sorted->setSorted(true);
    Text4->setMaxLength(7);
    Text6->setMaxLength(15);
    TextRabais->setMaxLength(7);
    // The client number shows "Rien" until one is set, and it cannot be typed.
    TextNumClient->setText(QStringLiteral("Rien"));
    TextNumClient->setEnabled(false);
    ListeRubrique->setToolTip(QStringLiteral(
        "Donnez les premières lettres et appuyez sur les touche HAUT ou BAS du curseur"));
    Element->setFormat(QStringLiteral("#0"));
    Montant->setFormat(QStringLiteral("######0.00"));
    Rabais->setFormat(QStringLiteral("#0"));
    Encaisse->setFormat(QStringLiteral("######0.00"));
    Encaisse->setToolTip(
        QStringLiteral("Ins Ajoute un article, Enter ajoute et se place sur mode de paiement"));
    MontantRecu->setToolTip(QStringLiteral("Indiquer le montant reçu et le progarmme vous "
                                           "donnera le montant à rendre"));
    Command2->setToolTip(QStringLiteral("Effectue l'encaissement"));
    ClePret->setText(QStringLiteral("0"));
    NbreImpression->setText(QStringLiteral("0"));

    // The line columns are laid out by characters.
    const QFont terminal = ui::makeFont(QStringLiteral("Terminal"), 9);
    for (ui::ListBox* list : {LstDate, DetailArticle, ListDesc, ListAcheteur, DetailArticle2,
                              DetailTypeRayon, Listrabais, ListNet, Totaux, StockList})
        list->setFont(terminal);
    // Only DetailArticle takes the clerk's selection; these lists just show their column of each
    // line.
    for (ui::ListBox* follower : {LstDate, ListDesc, ListAcheteur})
        follower->setEnabled(false);

    for (ui::Label* red : {AcompteResteDu, Label32})
        red->setStyleSheet(QStringLiteral("color: red"));
    // The hidden lists and fields hold per-line and per-department values the window reads back,
    // such as the price and type lists parallel to ListeRubrique.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             RubriquePrix,   RubriqueType,    TypeRayon,      Description, CodeBar, TextDate,
             DetailArticle2, DetailTypeRayon, Listrabais,     ListNet,     Totaux,  StockList,
             ValeurEncaisse, FraisCaisse,     MontantAcompte, Command3,    ClePret, Commentaire,
             TextImpression, FlagFacture,     NumFacture,     FrameAdresse})
        hidden->setVisible(false);

    // The controls are placed and wired before the focus order is set, and all of them already
    // exist at this point.
    placeControls();
    wireEvents();
    wireClient();
    wireLignes();
    // As the window reads: the client block's three columns from left to right, each from top
    // to bottom, the billing address where it opens, the entry row, the lines, the currency and
    // payment, the deposit and the slip's fields, then the buttons.
    setFocusOrder({ComboTitre,
                   Text1,
                   Text2,
                   Text3,
                   TxtAdresse2,
                   TxtAdresse3,
                   Text4,
                   Text5,
                   Text6,
                   Text7,
                   Combo1,
                   TextNumClient,
                   NumCarteCredit,
                   TxtDateEcheance,
                   TextRabais,
                   TextCAClient,
                   Command8,
                   ComboFacTitre,
                   TxtFacNom,
                   TxtFacPrenom,
                   TxtFacAdresse,
                   TxtFacAdresse2,
                   TxtFacAdresse3,
                   TxtFacNpa,
                   TxtFacLocalite,
                   ComboTxtFacPays,
                   Element,
                   ListeRubrique,
                   Montant,
                   Rabais,
                   Encaisse,
                   TextAcheteur,
                   ComboDateEncaissement,
                   DetailArticle,
                   CheckDevise[0],
                   CheckDevise[1],
                   CheckDevise[2],
                   CheckDevise[3],
                   CheckDevise[4],
                   CheckDevise[5],
                   TypePaiement,
                   MontantRecu,
                   TextAcompte,
                   ComboDateAcompte,
                   NbreImpression,
                   DateDerniereImpression,
                   TextTitre,
                   TextPar1,
                   TextPar2,
                   Commentaire,
                   Command2,
                   Command1,
                   Command4,
                   Command5,
                   Command6,
                   Command7,
                   Command10,
                   Command11,
                   Command3});
}

void Caisse::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    // The window keeps the design's size, since every position below is absolute.
    setFixedSize(size());

    // Client block: three columns of a caption and its field.
    ui::placeTwips(Frame2, 120, 60, 9960, frameRow(6) + 60);
    // Columns start at 120, 3390 and 6660; a default field runs from column + 1440 to column +
    // 3150.
    const auto column = [](int c) { return 120 + c * 3270; };
    const auto field = [&](ui::Label* caption, QWidget* control, int c, int r, int width = 1710) {
        if (caption) ui::placeTwips(caption, column(c), frameRow(r), 1380, RowHeight);
        ui::placeTwips(control, column(c) + 1440, frameRow(r), width, RowHeight);
    };
    field(Label36, ComboTitre, 0, 0);
    field(Label18, Text1, 0, 1);
    field(Label17, Text2, 0, 2, 1350);
    // Text2 is 1350 wide, ending at column + 2790, which leaves room for Label35 at column + 2850.
    ui::placeTwips(Label35, column(0) + 2850, frameRow(2), 300, RowHeight);
    field(Label16, Text3, 0, 3);
    field(nullptr, TxtAdresse2, 0, 4);
    field(nullptr, TxtAdresse3, 0, 5);
    field(Label15, Text4, 1, 0);
    field(Label14, Text5, 1, 1);
    field(Label13, Text6, 1, 2);
    field(Label12, Text7, 1, 3);
    field(Label2, Combo1, 1, 4, 1350);
    ui::placeTwips(Label3, column(1) + 2850, frameRow(4), 300, RowHeight);
    field(nullptr, TextNumClient, 1, 5, 1000);
    field(Label23, NumCarteCredit, 2, 0);
    field(Label24, TxtDateEcheance, 2, 1);
    field(Label25, TextRabais, 2, 2);
    field(Label26, TextCAClient, 2, 3);
    ui::placeTwips(Command8, column(2), frameRow(5) - 30, 3150, RowStep);

    // Entry row, each caption over its field; the department list stands open below its text.
    const auto entry = [&](ui::Label* caption, QWidget* control, int left, int width,
                           int height = FieldHeight) {
        ui::placeTwips(caption, left, CaptionTop, width, 240);
        ui::placeTwips(control, left, FieldTop, width, height);
    };
    entry(Label5, Element, 120, 900);
    // The department list is 1500 high, so it stands open below its caption instead of dropping
    // down.
    entry(Label6, ListeRubrique, 1080, 3300, 1500);
    entry(Label7, Montant, 4440, 1200);
    ui::placeTwips(ComboDateEncaissement, 4440, FieldTop + 360, 1500, FieldHeight);
    entry(Label8, Rabais, 5700, 720);
    entry(Label9, Encaisse, 6480, 1200);
    ui::placeTwips(Label10, 6480, FieldTop + 360, 1200, 240);
    entry(Label21, TextAcheteur, 7740, 2340);
    // When shown, the billing frame covers the entry row, from 2460 to 4200, just above the lists
    // at 4260.
    ui::placeTwips(FrameAdresse, 120, CaptionTop, 9960, 1740);
    QWidget* const billing[] = {ComboFacTitre, TxtFacNom,      TxtFacPrenom,
                                TxtFacAdresse, TxtFacAdresse2, TxtFacAdresse3,
                                TxtFacNpa,     TxtFacLocalite, ComboTxtFacPays};
    // Three fields per row: field i sits in column i % 3 and row i / 3, so field 4 lands at 3390,
    // 780.
    for (int i = 0; i < 9; ++i)
        ui::placeTwips(billing[i], 120 + (i % 3) * 3270, 360 + (i / 3) * 420, 3150, RowHeight);

    // The four lists shown side by side.
    constexpr int ListsTop = 4260, ListsHeight = 2640;
    ui::placeTwips({
        {LstDate, 120, ListsTop, 1260, ListsHeight},
        {DetailArticle, 1440, ListsTop, 5400, ListsHeight},
        {ListDesc, 6900, ListsTop, 1440, ListsHeight},
        {ListAcheteur, 8400, ListsTop, 1680, ListsHeight},
    });

    // Totals, currencies and payment.
    constexpr int BottomTop = 7020;
    const std::pair<ui::Label*, ui::Label*> totals[] = {{Label20, TotalNet},
                                                        {Label19, TotalRabais},
                                                        {Label4, TotalAEncaisser},
                                                        {Label22, TotalEuro}};
    for (int r = 0; r < 4; ++r) {
        ui::placeTwips(totals[r].first, 120, BottomTop + r * RowStep, 1500, RowHeight);
        ui::placeTwips(totals[r].second, 1680, BottomTop + r * RowStep, 1140, RowHeight);
        totals[r].second->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Two columns of three: button i sits in column i / 3 and row i % 3, so button 4 lands at
    // 4260, one row down.
    for (int i = 0; i < int(CheckDevise.size()); ++i)
        ui::placeTwips(CheckDevise[i], 3000 + (i / 3) * 1260, BottomTop + (i % 3) * RowStep, 1200,
                       RowHeight);
    ui::placeTwips({
        {Frame1, 5580, BottomTop - 60, 4500, frameRow(3) + 60},
        {Label1, 120, frameRow(0), 1560, RowHeight},
        {TypePaiement, 1680, frameRow(0), 2220, RowHeight},
        {Label37, 3960, frameRow(0), 300, RowHeight},
        {LabelPourcent, 120, frameRow(1), 600, RowHeight},
        {Label11, 780, frameRow(1), 1500, RowHeight},
        {LabelFraisCaisse, 2340, frameRow(1), 900, RowHeight},
        {Label27, 120, frameRow(2), 1500, RowHeight},
        {MontantRecu, 1680, frameRow(2), 1080, RowHeight},
        {Label28, 2820, frameRow(2), 900, RowHeight},
        {ARendre, 3780, frameRow(2), 660, RowHeight},
        {Label32, 120, BottomTop + 4 * RowStep + 30, 9960, RowHeight},
    });

    // Buttons, deposit and credit slip on the right.
    int button = 0;
    for (ui::CommandButton* b : {Command2, Command1, Command4, Command5, Command6, Command7,
                                 Command10, Command11, Command3})
        ui::placeTwips(b, RightColumn, 120 + 420 * button++, RightWidth, 375);
    ui::placeTwips({
        {FrameAcompte, RightColumn, 3960, RightWidth, frameRow(4) + 60},
        {MontantAcompte, 1320, frameRow(3), 1080, RowHeight},
        {ComboDateAcompte, 120, frameRow(3), 2280, RowHeight},
        {Label33, RightColumn, 5700, 1320, RowHeight},
        {NbreImpression, RightColumn + 1380, 5700, RightWidth - 1380, RowHeight},
        {Label34, RightColumn, 6030, RightWidth, RowHeight},
        {DateDerniereImpression, RightColumn, 6330, RightWidth, RowHeight},
        {TextImpression, RightColumn, 6720, RightWidth, frameRow(3) + 60},
        {Commentaire, RightColumn, 6720, RightWidth, 900},
    });
    const std::pair<ui::Label*, QWidget*> deposit[] = {
        {Label29, TextAcompte}, {Label30, MontantAcompteDirect}, {Label31, AcompteResteDu}};
    for (int r = 0; r < 3; ++r) {
        ui::placeTwips(deposit[r].first, 120, frameRow(r), 1140, RowHeight);
        ui::placeTwips(deposit[r].second, 1320, frameRow(r), 1080, RowHeight);
    }
    int texte = 0;
    for (ui::TextBox* t : {TextTitre, TextPar1, TextPar2})
        ui::placeTwips(t, 120, frameRow(texte++), RightWidth - 240, RowHeight);
}

void Caisse::wireEvents() {
    // The dispatcher's keys work in every input control and button that hands it its keys.
    const auto forward = [this](int& KeyCode, int Shift) { ToucheFonction(KeyCode, Shift); };
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             Command1,    Command2,    Command3,    Command4,     Command5,      Command6,
             Element,     Text3,       Text4,       Text5,        Text6,         Text7,
             Montant,     Rabais,      Encaisse,    TextAcheteur, ListeRubrique, DetailArticle,
             MontantRecu, TextAcompte, TypePaiement})
        control->onKeyDown = forward;

    Command1->onClick = [this] { Unload(); };
    // "&Facturation" stays hidden, as designed: a sale is invoiced only once named and sold.
    Command3->onClick = [this] {
        // An invoice needs a name (Text1 or Text2) and at least one line; otherwise the clerk gets
        // a resource message.
        if (Text1->Text().isEmpty() && Text2->Text().isEmpty())
            ui::MsgBox(common::resourceText(537), ui::vbInformation);
        else if (DetailArticle->ListCount() == 0)
            ui::MsgBox(common::resourceText(536), ui::vbInformation);
        else if (openers().Facturation)
            openers().Facturation();
    };
    // Both buttons record a sale, so they run through unePression, as the Ctrl+E path in
    // ToucheFonction does.
    Command2->onClick = [this] { unePression.run([this] { Command2_Click(); }); };
    Command4->onClick = [this] { unePression.run([this] { Command4_Click(); }); };
    Command5->onClick = [this] { Command5_Click(); };
    Command6->onClick = [this] { Command6_Click(); };
    Command7->onClick = [this] { Command7_Click(); };
    Command10->onClick = [this] { Command10_Click(); };
    Command11->onClick = [this] { Command11_Click(); };
    // The chosen date is copied into the hidden TextDate that the checkout reads.
    ComboDateEncaissement->onClick = [this] { TextDate->setText(ComboDateEncaissement->Text()); };
    TypePaiement->onClick = [this] { TypePaiement_Click(); };
    for (int i = 0; i < int(CheckDevise.size()); ++i)
        CheckDevise[i]->onClick = [this, i] { CheckDevise_Click(i); };
    MontantRecu->onChange = [this] { MontantRecu_Change(); };
    TextAcompte->onChange = [this] { TextAcompte_Change(); };
    // Losing focus recomputes the line's amount as well, so the amount always follows the
    // discount.
    Rabais->onChange = [this] { Rabais_Change(); };
    Rabais->onLostFocus = [this] { Rabais_Change(); };
    Text1->onChange = [this] {
        common::setMainText(common::MainText::Caption, QStringLiteral("Caisse : ") + Text1->Text());
    };
    // A known client's number turns red, and stays so while the window is open.
    TextNumClient->onChange = [this] {
        // "Rien" and any other non-numeric text read as 0, which leaves the colour alone.
        if (basic::Val(TextNumClient->Text()) > 0) TextNumClient->setBackColor(QColor(255, 0, 0));
    };
}

// --- Load ---------------------------------------------------------------------------------

void Caisse::Form_Load() {
    const QDate today = basic::Date();
    ChargeTexteImpression(0);
    Label32->setText({});
    ComboDateAcompte->Clear();
    // Deposit dates run from 35 days back to 10 days ahead: 46 entries, today selected.
    for (int d = -35; d <= 10; ++d)
        ComboDateAcompte->AddItem(jour(today.addDays(d)));
    ComboDateAcompte->setText(jour(today));
    ComboDateEncaissement->Clear();
    // Cashing dates reach 210 days back and 10 ahead: 221 entries.
    for (int d = -210; d <= 10; ++d)
        ComboDateEncaissement->AddItem(jour(today.addDays(d)));
    ComboDateEncaissement->setText(jour(today));
    for (ui::ComboBox* titres : {ComboTitre, ComboFacTitre}) {
        for (int n = 501; n <= 504; ++n)
            titres->AddItem(common::resourceText(n));
        // The blank entry lets the clerk leave the title empty.
        titres->AddItem(QStringLiteral(" "));
    }
    TextDate->setText(basic::Format(QDateTime(today, QTime()), QStringLiteral("dd.mm.yyyy")));
    FrameAcompte->setVisible(true);
    FlagFacture->setText(QStringLiteral("0"));
    ChargeRayons();
    ChargeTypesPaiementCaisse();
    TraduitLibelles();
    // The rate starts on the first currency, which the constructor chose.
    GlbCoursActuel = GlbCoursDevise[0];
    for (int i = 0; i < int(CheckDevise.size()); ++i)
        CheckDevise[i]->setText(GlbNomDevise[i]);

    // An empty or non-numeric till number reads as 0, as the checkout then refuses to record.
    const QDateTime now = basic::Now();
    setWindowTitle(basic::Format(now, QStringLiteral("dd.mm.yyyy")) + u' ' +
                   basic::Format(now, QStringLiteral("hh.mm.ss")) + u' ' +
                   common::resourceText(282) + basic::Str(basic::Val(GlbNumCaisse)) + u' ' +
                   common::resourceText(283) + GlbNumStock.text());
    Element->setText(QStringLiteral("1"));
    // A rental is taken over only when the window was called for one and a hand-over source is
    // installed; an empty result leaves the sale blank.
    if (GlbParametreAppel == 1 && rentalHandOver()) {
        if (const std::optional<RentalHandOver> location = rentalHandOver()())
            RepriseLocation(*location);
    }
    RempliCaisseFiche();
    // This runs after TraduitLibelles gave Label22 its caption, so the currency's name replaces
    // it.
    Label22->setText(CheckDevise[0]->text());
    // The slip's print-out waits for invoicing's merge file and print window.
    Command7->setEnabled(invoicing().EcritFichierFacture && openers().ImpressionFacture);
}

void Caisse::ChargeRayons() {
    // Each department adds one row to all three lists, so index i of ListeRubrique finds its price
    // and type at index i of the hidden lists.
    for (const common::RayonLu& rayon : common::litRayons(*common::mainDatabase())) {
        ListeRubrique->AddItem(common::Texte.charge(rayon.Rayons));
        RubriquePrix->AddItem(nombre(rayon.MontantDefaut, "0.00"));
        RubriqueType->AddItem(nombre(rayon.TypeRayon, "0"));
    }
}

void Caisse::ChargeTypesPaiementCaisse() {
    // FraisCaisse stays parallel to TypePaiement in the same way, one surcharge percentage per
    // payment type.
    for (const common::TypePaiementLu& type : common::litTypesPaiement(*common::mainDatabase())) {
        TypePaiement->AddItem(common::Texte.charge(type.TypePaiement));
        FraisCaisse->AddItem(common::MontantOuVide.charge(type.Pourcent));
    }
    // A number beyond the list leaves both empty: no surcharge.
    TypePaiement->setText(TypePaiement->List(GlbNumTypePaiement));
    LabelPourcent->setText(FraisCaisse->List(GlbNumTypePaiement));
}

void Caisse::TraduitLibelles() {
    const std::pair<ui::Label*, int> captions[] = {
        {Label18, 284}, {Label17, 285}, {Label16, 286}, {Label15, 287}, {Label14, 288},
        {Label13, 289}, {Label12, 290}, {Label2, 291},  {Label5, 292},  {Label6, 293},
        {Label7, 294},  {Label8, 295},  {Label9, 296},  {Label20, 297}, {Label19, 298},
        {Label4, 299},  {Label1, 300},  {Label22, 301}, {Label11, 302}};
    for (const auto& [label, number] : captions)
        label->setText(common::resourceText(number));
    // The fee is recomputed with the percentage just loaded.
    Label1_Change();
    // A stored caption is used only when it has at least two characters; otherwise the resource
    // text applies.
    Command2->setText(GlbCaisseEnregistrer.size() >= 2 ? GlbCaisseEnregistrer
                                                       : common::resourceText(303));
    Command4->setText(GlbCaisseCredit.size() >= 2 ? GlbCaisseCredit
                                                  : QStringLiteral("Fiche de &Credit"));
}

void Caisse::RepriseLocation(const RentalHandOver& location) {
    TextNumClient->setText(location.NumClient);
    common::montreClient(controlesClient(), location.client,
                         common::Coordonnees | common::PaysCarte);

    // The line carries the record number as its buyer, under the department of the rental kind.
    TextAcheteur->setText(QString::number(GlbCleLocation));
    // GlbTypeLoc 0 picks the daily rental department; any other value picks the season one.
    const bool journaliere = GlbTypeLoc == 0;
    ListeRubrique->setText(journaliere ? GlbLocationJournaliere : GlbLocationSaison);
    const QString& type = journaliere ? GlbNumLocationJournaliere : GlbNumLocationSaison;
    RubriqueType->setText(type);
    TypeRayon->setText(type);

    // The amount cashed now, and the price it was before the record's discount.
    const double amount = basic::Val(location.Encaissement) - basic::Val(location.EncaisseAvant);
    const double d = basic::Val(location.Rabais);
    if (d > 0) {
        const double f = 1 - d / 100;
        // A discount of 100 or more makes f zero or negative, and the price field then keeps what
        // it held.
        if (f > 0) Montant->setText(montant(Arrondi5Centimes(amount / f)));
        Encaisse->setText(montant(amount));
        Rabais->setText(basic::Format(d, QStringLiteral("#0")));
    } else {
        Montant->setText(montant(amount));
        Encaisse->setText(basic::Format(amount, QStringLiteral("#,###,##0.00")));
        Rabais->setText(QStringLiteral("0"));
    }

    // The first payment type whose text matches sets the surcharge; with no match the type and fee
    // stay as loaded.
    for (int i = 0; i < TypePaiement->ListCount(); ++i) {
        if (TypePaiement->List(i) != location.TypePaiement) continue;
        TypePaiement->setText(TypePaiement->List(i));
        LabelPourcent->setText(montant(basic::Val(FraisCaisse->List(i))));
        fraisCaisse(basic::Val(LabelPourcent->text()));
        break;
    }
    CalculeTotauxCaisse();
}

void Caisse::Form_Activate() {
    ListeRubrique->setFocus();
    // The rental's amount waits in the price field.
    if (GlbParametreAppel == 1) Montant->setFocus();
}

void Caisse::Form_Unload(int& Cancel) {
    Q_UNUSED(Cancel)
    common::setMainText(common::MainText::Caption, QStringLiteral("Quenalto 2000"));
}

// --- Totals -------------------------------------------------------------------------------

void Caisse::CalculeTotauxCaisse() {
    std::vector<till::LigneVente> lignes;
    // The row count comes from Totaux, so each of the other four lists must hold at least as many
    // rows.
    lignes.reserve(size_t(Totaux->ListCount()));
    for (int i = 0; i < Totaux->ListCount(); ++i)
        lignes.push_back({DetailArticle->List(i), Listrabais->List(i), ListNet->List(i),
                          Totaux->List(i), ListDesc->List(i)});
    const till::TotauxVente sommes = till::totauxVente(lignes);
    TotalNet->setText(montant(sommes.net));
    TotalAEncaisser->setText(montant(sommes.total));
    TotalRabais->setText(montant(sommes.rabais));
    // ValeurEncaisse must be set before fraisCaisse on the next line, which reads it as the base
    // of the surcharge.
    ValeurEncaisse->setText(montant(till::arrondi5(sommes.total)));
    fraisCaisse(basic::Val(LabelPourcent->text()));
    // The converted total uses the current rate on the total just written.
    TotalEuro->setText(montant(GlbCoursActuel * basic::Val(TotalAEncaisser->text())));
    MontantAcompteDirect->setText(montant(sommes.acompte));
    AcompteResteDu->setText(montant(sommes.total - sommes.acompte));
}

void Caisse::fraisCaisse(double p) {
    // The surcharge is computed on the rounded amount in ValeurEncaisse, not on the displayed
    // total.
    LabelFraisCaisse->setText(montant(till::fraisCaisse(basic::Val(ValeurEncaisse->text()), p)));
}

void Caisse::Label1_Change() {
    fraisCaisse(basic::Val(LabelPourcent->text()));
}

void Caisse::TypePaiement_Click() {
    // The percentage is taken at the clicked row's index in the parallel FraisCaisse list.
    const QString pourcent = FraisCaisse->List(TypePaiement->ListIndex());
    LabelPourcent->setText(montant(basic::Val(pourcent)));
    fraisCaisse(basic::Val(pourcent));
}

void Caisse::CheckDevise_Click(int index) {
    TotalEuro->setText(montant(GlbCoursDevise[index] * basic::Val(TotalAEncaisser->text())));
    GlbCoursActuel = GlbCoursDevise[index];
    Label22->setText(CheckDevise[index]->text());
    // repaint draws the new currency name at once instead of waiting for the event loop.
    Label22->repaint();
}

void Caisse::MontantRecu_Change() {
    // The change is worked out from the received amount and the converted total at the current
    // rate.
    ARendre->setText(till::aRendre(basic::Val(MontantRecu->Text()), basic::Val(TotalEuro->text()),
                                   GlbCoursActuel));
}

void Caisse::TextAcompte_Change() {
    // The amount paid is the deposit already stored on the slip plus the one typed now.
    const double paye = basic::Val(MontantAcompte->text()) + basic::Val(TextAcompte->Text());
    MontantAcompteDirect->setText(montant(paye));
    AcompteResteDu->setText(montant(basic::Val(TotalAEncaisser->text()) - paye));
}

void Caisse::Rabais_Change() {
    Encaisse->setText(basic::Format(totalSaisie(), QStringLiteral("########.#0")));
}

// --- Keys ---------------------------------------------------------------------------------

void Caisse::ToucheFonction(int KeyCode, int Shift) {
    // Escape closes the window; F3, F4, F5 and F7 move focus to the department list, the name
    // field and the payment type.
    switch (KeyCode) {
    case ui::vbKeyEscape:
        Unload();
        break;
    case ui::vbKeyF5:
    case ui::vbKeyF7:
        TypePaiement->setFocus();
        break;
    case ui::vbKeyF4:
        Text1->setFocus();
        break;
    case ui::vbKeyF3:
        ListeRubrique->setFocus();
        break;
    case KeyE: {
        // E alone is left to the control; only Ctrl+E checks out.
        if (!(Shift & ui::vbCtrlMask)) break;
        // No deposit typed and none stored on a loaded slip: the quick checkout, without
        // receipt or question; otherwise the sale and its deposit go onto a credit slip.
        const bool acompte =
            basic::Val(TextAcompte->Text()) != 0 || basic::Val(MontantAcompte->text()) != 0;
        if (acompte)
            unePression.run([this] { FichedeCredit(0); });
        else
            unePression.run([this] { EncaisseVente(1, QStringLiteral("0"), 0, 1); });
        break;
    }
    default:
        break;
    }
}
