#include "mainwindow/menu1.h"

#include "common/clientcopy.h"
#include "common/configuration.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "common/openers.h"
#include "common/printing.h"
#include "common/settings.h"
#include "mainwindow/addons.h"
#include "mainwindow/lock.h"
#include "mainwindow/lookups.h"
#include "mainwindow/maintenance.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/print/device.h"
#include "platform/sys/files.h"
#include "platform/translations/translations.h"
#include "platform/ui/dialogs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMenuBar>

#include <optional>

namespace {

// The program's version as the top band shows it.
constexpr int VersionMajor = 1;
constexpr int VersionRevision = 0;

// Positions of the design, in twips.
struct Rect {
    int left, top, width, height;
};
constexpr Rect DesignSize{0, 0, 14565, 10335};
constexpr Rect Shape1Rect{0, 0, 6735, 435};
constexpr Rect Label1Rect{120, 60, 3900, 315};
constexpr Rect Label3Rect{4200, 60, 2400, 315};
constexpr Rect FrameStatusRect{0, 8100, 11895, 615};
constexpr Rect Panel3D2Rect{1920, 240, 6255, 255};
constexpr Rect Panel3D4Rect{9300, 240, 1755, 255};

// The button rows: a frame per row, buttons side by side inside it.
constexpr int RowLeft = 240;
constexpr int RowTop[] = {600, 2025, 3450, 4875, 6300};
constexpr int RowHeight = 1335;
constexpr int ButtonTop = 180;
constexpr int ButtonWidth = 2295;
constexpr int ButtonHeight = 1035;
constexpr int ButtonStep = 2415;
constexpr int HalfHeight = 495;
constexpr int LowerHalfTop = 720;
constexpr int ZappingWidth = 1455;
constexpr int AddonWidth = 1395;
constexpr int AddonStep = 1455;
// Three buttons, three add-on columns and the last button.
constexpr int WidestRow = 120 + 4 * ButtonStep + 3 * AddonStep;
// Where the till-only layout puts the buttons it keeps, inside their frames.
constexpr int TillOnlyLeft = 120;

int buttonLeft(int column) {
    return 120 + column * ButtonStep;
}

void placeButton(QWidget* button, int column) {
    ui::placeTwips(button, buttonLeft(column), ButtonTop, ButtonWidth, ButtonHeight);
}

void placeAt(QWidget* widget, const Rect& rect) {
    ui::placeTwips(widget, rect.left, rect.top, rect.width, rect.height);
}

// A command without its window yet stays greyed whatever the settings say.
template <class Command> void enableCommand(Command* command, bool enabled) {
    command->setEnabled(enabled && static_cast<bool>(command->onClick));
}

// A command that opens a window of another part, or runs its command: `before` sets the
// hand-over globals, `after` runs once the window has closed; with `waitOver` the hourglass
// shows over that window meanwhile. Without its opener the command gets no click handler, and
// so stays greyed.
template <class Command>
void opens(Command* command, Openers::Open Openers::*opener, std::function<void()> before = {},
           std::function<void()> after = {}, ui::Form* waitOver = nullptr) {
    if (!(openers().*opener)) return;
    command->onClick = [opener, before = std::move(before), after = std::move(after), waitOver] {
        std::optional<ui::Hourglass> hourglass;
        if (waitOver) hourglass.emplace(*waitOver);
        if (before) before();
        (openers().*opener)();
        if (after) after();
    };
}

} // namespace

MENU1::MENU1() : Form(QStringLiteral("MENU1")) {
    setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 8));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    placeAt(this, DesignSize);
    setWindowState(Qt::WindowMaximized);

    Shape1->setBackStyle(ui::vbOpaque);
    Shape1->setBackColor(QColor(192, 192, 192));
    Shape1->setBorderColor(Qt::white);
    QFont title = Label1->font();
    title.setBold(true);
    Label1->setFont(title);
    // A styled panel keeps a border on all four sides: the light edges of a plain sunken one
    // vanish on the white window.
    for (ui::Label* panel : {Panel3D2, Panel3D4})
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    MotPasse->setCheckable(true);
    MotPasse->setChecked(true);
    Command3d8->setVisible(false);
    // Items that the menu bar does not offer.
    for (ui::MenuItem* hidden : {CaisseJour, MnuListeFacLoc, MnuFactuFicheCredit, MNULOCNONPAYE})
        hidden->setVisible(false);
    TextReponse->setText(QStringLiteral("Text1"));
    TextReponse->setVisible(false);
    Command1->setToolTip(QStringLiteral("Lors du fonctionnement en mode test vous permet de copier "
                                        "les bases réelles actuelles dans le module test."));
    placeControls();
    wireCommands();
    Timer1->onTimer = [this] { Timer1_Timer(); };

    // A command whose window is not part of the program yet stays greyed.
    for (ui::MenuItem* command : findChildren<ui::MenuItem*>())
        enableCommand(command, true);
    for (ui::CommandButton* command : findChildren<ui::CommandButton*>())
        enableCommand(command, true);
    // The rental invoicing commands exist but the shop does not offer them.
    for (ui::MenuItem* offered : {MnuListeFacLoc, MnuFactuFicheCredit, MNULOCNONPAYE})
        offered->setEnabled(false);
}

void MENU1::showMainText(common::MainText which, const QString& text) {
    switch (which) {
    case common::MainText::Status:
        Panel3D2->setText(text);
        break;
    case common::MainText::Panel:
        Panel3D4->setText(text);
        break;
    case common::MainText::Caption:
        setWindowTitle(text);
        break;
    }
}

QString MENU1::shownMainText(common::MainText which) const {
    switch (which) {
    case common::MainText::Status:
        return Panel3D2->text();
    case common::MainText::Panel:
        return Panel3D4->text();
    case common::MainText::Caption:
        break;
    }
    return windowTitle();
}

void MENU1::wireCommands() {
    const auto status = [](int number) {
        common::setMainText(common::MainText::Status, common::resourceText(number));
    };

    // Rental record lists, under the hourglass; the archive lists leave GlbZapping as it is.
    const auto rentalList = [this](auto* command, qint16 typeLoc, std::optional<qint16> zapping,
                                   qint16 mode) {
        const auto handOver = [typeLoc, zapping, mode] {
            GlbTypeLoc = typeLoc;
            if (zapping) GlbZapping = *zapping;
            GlbModeAppel = mode;
        };
        opens(command, &Openers::locationSS, handOver, {}, this);
    };
    rentalList(Command3d1, 1, 0, 40);
    rentalList(MnuLocationSaison, 1, 0, 40);
    rentalList(Command3d2, 0, 0, 40);
    rentalList(MnuLocJounr, 0, 0, 40);
    rentalList(Command3d9, 0, -1, 40);
    rentalList(Command3d11, 1, std::nullopt, 50);
    rentalList(Command3d12, 0, std::nullopt, 50);

    // Statistics, by mode. The turnover by article category reads the archive of the last
    // season that has ended: the one that began on 1 June a year before the running one.
    opens(MNUCACAT, &Openers::statistiques, [] {
        const QDate today = basic::Date();
        const int lastEnded = (today.month() >= 6 ? today.year() : today.year() - 1) - 1;
        const qsizetype slash = GlbBaseArchive.lastIndexOf(u'\\');
        GlbBaseArchive = (slash >= 1 ? GlbBaseArchive.left(slash + 1) : QString()) +
                         QString::number(lastEnded) + QStringLiteral(".mdb");
        GlbModeAppel = 1;
    });
    const std::pair<ui::MenuItem*, qint16> statistics[] = {
        {MNUCACLIENT, 2},
        {MNUCAHOTEL, 3},
        {CANationalite, 4},
        {CaPaiement, 5},
        {MNUSKITAILLE, 6},
        {MNUCASNOTAILLE, 7},
        {MNUNBRESAISON, 8},
        {MNUNBREJOURN, 9},
        {MnuNbreFicheSaisEnCrs, 10},
        {MnuNbreFicheJourEnCrs, 11},
        {CATOTALJOURNALIERE, 20},
        {CATOTALLOCATIONSAISON, 21},
        {CaisseJour, 22},
        {MnuAssurance, 23},
        {MnuTaillePourcentage, 25},
    };
    for (const auto& [item, mode] : statistics)
        opens(item, &Openers::statistiques, [mode = mode] { GlbModeAppel = mode; });

    // Reference lists and the department grid, by GlbParametreAppel.
    const std::pair<ui::MenuItem*, qint16> lists[] = {{MnuPays, 2},    {MnuMarques, 3},
                                                      {MnuType, 4},    {MnuPrenom, 5},
                                                      {ProvClient, 6}, {MnuActivite, 7}};
    for (const auto& [item, list] : lists)
        opens(item, &Openers::Liste, [list = list] { GlbParametreAppel = list; });
    opens(MnuTypeRayon, &Openers::Rayons, [] { GlbParametreAppel = 1; });
    opens(MnuTypePaiement, &Openers::Rayons, [] { GlbParametreAppel = 2; });

    // Credit and rental accounts, and the client mailings.
    opens(MnuCredit, &Openers::LstCredit, [] { GlbModeListeCredit = 1; });
    opens(MnuListSaison, &Openers::LstCredit, [] { GlbModeListeCredit = 2; });
    opens(MnuListLocJour, &Openers::LstCredit, [] { GlbModeListeCredit = 3; });
    opens(MailingClientVIP, &Openers::MailingCA, [] { GlbTypeLoc = -1; });
    opens(MailingCAJournalier, &Openers::MailingCA, [] { GlbTypeLoc = 0; });
    opens(MnuMailintCACaisse, &Openers::MailingCA, [] { GlbTypeLoc = 3; });

    // Master data, with the table in the status bar. The archived articles keep the article
    // query of the last search; the category list names its table once it has closed.
    opens(Article, &Openers::ArticleSS, [status] {
        status(615);
        GlbRequeteArticle.clear();
        GlbModeAppel = 10;
    });
    opens(Command3d3, &Openers::ArticleSS, [status] {
        status(619);
        GlbModeAppel = 10;
        GlbRequeteArticle.clear();
    });
    opens(Command3d16, &Openers::ArticleSS, [status] {
        status(619);
        GlbModeAppel = 20;
    });
    opens(Client, &Openers::ClientSS, [status] { status(617); });
    opens(Command3d5, &Openers::ClientSS, [status] { status(617); });
    opens(Hotel, &Openers::HotelSS, [status] { status(620); });
    opens(Command3d6, &Openers::HotelSS, [status] { status(620); });
    opens(Categorie, &Openers::CategorieSS, {}, [status] { status(616); });
    opens(Tarif, &Openers::TarifSS);
    opens(Command3d7, &Openers::TarifSS, [status] {
        status(621);
        GlbTarifAssurance = 0;
    });
    opens(Command2, &Openers::TarifSS, [status] {
        status(618);
        GlbTarifAssurance = 1;
    });
    opens(MnuEmploye, &Openers::EmployeSS, [status] { status(625); });

    // The till, neither from a rental record nor with a credit slip.
    const auto till = [] {
        GlbParametreAppel = 0;
        GlbClePret = 0;
    };
    opens(boutonCaisse, &Openers::Caisse, till);
    opens(MnuCaisse, &Openers::Caisse, till);

    opens(Command4, &Openers::ListePrereservation, [] {
        GlbRequeteReservation = QStringLiteral("Select cle, DateDu, DateAu, nom, "
                                               "article1,Description from resarticle order by "
                                               "article1");
    });
    // The mounting sheet alone, to compute a Z value.
    opens(
        Command6, &Openers::FicheMontage, [] { GlbValeurZ = 1; }, [] { GlbValeurZ = 0; });

    // Windows opened with nothing handed over.
    opens(BtnMiseEnLoc, &Openers::MiseEnlocation);
    opens(Changmodelloc, &Openers::ModeleChange);
    opens(Command3d15, &Openers::VenteMatos);
    opens(MnMatLocStock, &Openers::FormInvArtLoc);
    opens(MnuBaseDonneeArchivage, &Openers::SelectArchive);
    opens(Command5, &Openers::ArticleDisponible);
    opens(Command3d13, &Openers::Occasion);
    opens(MNUVENTEOCCA, &Openers::Occasion);
    opens(Command7, &Openers::FicheCoursSS);
    opens(FondDeCaisse, &Openers::FondCaisseSS);
    opens(MnuConfigLoc, &Openers::ConfigLoc);
    opens(mnuConfImp, &Openers::ConfImp);
    opens(MnuImprimeFacture, &Openers::ImpressionFacture);
    opens(MnuAide, &Openers::APROPOS);

    // Commands whose whole work belongs to other parts of the program.
    // The button asks first and prints on the rental printer; the menu item goes at once, on
    // the printer that is current.
    opens(MNUARCHIVAGE, &Openers::MNUARCHIVAGE, [status] { status(611); });
    if (openers().MNUARCHIVAGE)
        Command3d10->onClick = [] {
            if (ui::MsgBox(QStringLiteral("Êtes-vous sûr de vouloir lancer l'archivage ?"),
                           ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
                return;
            BasculeImprimante(GlbImprimanteLoc);
            openers().MNUARCHIVAGE();
        };
    opens(MnuDernierTicket, &Openers::MnuDernierTicket);
    opens(MnuTotalCaisse, &Openers::MnuTotalCaisse);
    opens(MnuResultat, &Openers::MnuResultat);
    opens(MnuResultarperiode, &Openers::MnuResultarperiode);
    opens(MnuResPerProg, &Openers::MnuResPerProg);
    opens(MnuRecord, &Openers::MnuRecord);
    opens(MenuEssai, &Openers::MenuEssai);
    opens(MnuArtJourEnloc, &Openers::MnuArtJourEnloc);
    opens(ExportCredit, &Openers::ExportCredit);
    opens(ListeAdLocVente, &Openers::ListeAdLocVente);
    opens(ImportClient, &Openers::ImportClient);
    opens(MNUARTICLENONRENDU, &Openers::MNUARTICLENONRENDU);
    opens(MnListCartLoc, &Openers::MnListCartLoc);
    opens(MNULOCNONPAYE, &Openers::MNULOCNONPAYE);
    opens(MnuListeFacLoc, &Openers::MnuListeFacLoc);
    opens(MnuFactuFicheCredit, &Openers::MnuFactuFicheCredit);

    // The main window's own tools.
    basemnu->onClick = [this] { basemnu_Click(*this); };
    Command1->onClick = Command1_Click;
    Command3d4->onClick = FunctionSauvegardeBase1;
    Sauvemnu->onClick = FunctionSauvegardeBase1;
    MnuOptimise->onClick = [this] { MnuOptimise_Click(*this); };
    UpClientRech->onClick = UpClientRech_Click;
    MnuInventaireLocationSaison->onClick = MnuInventaireLocationSaison_Click;
    MnuListeCodeBarre->onClick = MnuListeCodeBarre_Click;
    MnuRechercheArt->onClick = MnuRechercheArt_Click;
    NbreArtLoue->onClick = NbreArtLoue_Click;
    MnuPaques->onClick = MnuPaques_Click;
    // The till menu's drawer command is the button's.
    Command3->onClick = Command3_Click;
    MnuOuvTiroirCaisse->onClick = Command3_Click;
    Command3d14->onClick = startCalculator;
    MnuCalc->onClick = startCalculator;
    const auto buttons = addons();
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->onClick = [number = int(i) + 1] { startAddon(number); };

    // The lock asks through the settings' prompt: without it the item stays greyed.
    if (openers().FormPassword) MotPasse->onClick = [this] { MotPasse_Click(); };
    Francaismnu->onClick = [this] { selectLanguage(1); };
    Allemandmnu->onClick = [this] { selectLanguage(2); };
    AnglaisMnu->onClick = [this] { selectLanguage(3); };
    quittermnu->onClick = [this] { quittermnu_Click(); };
}

ui::MenuItem* MENU1::item(ui::Menu* menu, const char* name, const char* shortcut,
                          const char* caption) {
    return new ui::MenuItem(menu, QLatin1String(name), QString::fromUtf8(caption),
                            QKeySequence(QLatin1String(shortcut)));
}

ui::Menu* MENU1::separated(ui::Menu* menu) {
    menu->addSeparator();
    return menu;
}

void MENU1::placeControls() {
    placeAt(Shape1, Shape1Rect);
    placeAt(Label1, Label1Rect);
    placeAt(Label3, Label3Rect);

    const auto frame = [](ui::Frame* row, int index, int buttons) {
        ui::placeTwips(row, RowLeft, RowTop[index], 120 + buttons * ButtonStep, RowHeight);
    };
    frame(Frame1, 0, 3);
    placeButton(Command3d1, 0);
    placeButton(boutonCaisse, 2);
    // The second column holds Command3d2 above Command3d9; Command7, on the window, lies to the
    // right of Command3d9.
    ui::placeTwips({
        {Command3d2, buttonLeft(1), ButtonTop, ButtonWidth, HalfHeight},
        {Command3d9, buttonLeft(1), LowerHalfTop, ZappingWidth, HalfHeight},
        {Command7, RowLeft + buttonLeft(1) + ZappingWidth + 60, RowTop[0] + LowerHalfTop,
         ButtonWidth - ZappingWidth - 60, HalfHeight},
    });

    frame(Frame2, 1, 4);
    int column = 0;
    for (ui::CommandButton* button : {Command3d3, Command3d5, Command3d6, Command3d7})
        placeButton(button, column++);
    ui::placeTwips(Command2, RowLeft + WidestRow - ButtonWidth, RowTop[1] + ButtonTop, ButtonWidth,
                   ButtonHeight);

    frame(Frame3, 2, 5);
    column = 0;
    for (ui::CommandButton* button :
         {Command3d10, Command3d12, Command3d11, Command3d15, Command3d16})
        placeButton(button, column++);

    frame(Frame4, 3, 5);
    column = 0;
    for (ui::CommandButton* button : {Command3d13, Command3d14, Command3d4, Command3, Command4})
        placeButton(button, column++);

    ui::placeTwips(Frame5, RowLeft, RowTop[4], WidestRow, RowHeight);
    placeButton(Command5, 0);
    placeButton(BtnMiseEnLoc, 1);
    placeButton(Command6, 2);
    ui::placeTwips(Command1, WidestRow - 120 - ButtonWidth, ButtonTop, ButtonWidth, ButtonHeight);
    // The add-on buttons: two rows of three between Command6 and Command1.
    const auto buttons = addons();
    for (int i = 0; i < 6; ++i)
        ui::placeTwips(buttons[i], RowLeft + buttonLeft(3) + (i % 3) * AddonStep,
                       RowTop[4] + (i < 3 ? 150 : 690), AddonWidth, HalfHeight);

    placeAt(FrameStatus, FrameStatusRect);
    placeAt(Panel3D2, Panel3D2Rect);
    placeAt(Panel3D4, Panel3D4Rect);
}

void MENU1::Form_Load() {
    // Until the settings name the shop's language, what goes wrong is told in the program's
    // first one, as the start-up's own messages are.
    translations::setLanguageNumber(1);
    GLBLOCCONF = QStringLiteral("Locconf.ini");
    ui::MsgBox(QStringLiteral("le programme utilise (GLBLOCCONF locconf.ini) : ") + GLBLOCCONF);
    FICHIERINI = QStringLiteral("locati.ini");
    ui::MsgBox(QStringLiteral("le programme utilise (FICHIERINI locati.ini) : ") + FICHIERINI);

    GlbRequeteLocSaison = QStringLiteral(
        "Select * from Location where typeLoc = True and ZappingFlag = 0 order by nom, prenom");
    GlbRequeteLocJour = QStringLiteral(
        "Select * from Location where TypeLoc = 0 and ZappingFlag = 0 order by nom, prenom");
    Label3->setText(QStringLiteral("Ver. %1.0.%2").arg(VersionMajor).arg(VersionRevision));
    GlbNumFichierLangue = 0;

    closeManagementLock();

    const common::StartupSwitches switches = common::readFirstSettings();
    Command1->setVisible(false);
    const auto buttons = addons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setText(switches.addonCaption[i]);
        buttons[i]->setVisible(switches.addonShown[i]);
    }
    if (switches.optionLocation == 1) applyTillOnlyLayout();

    const bool testMode =
        switches.test == 1 &&
        ui::MsgBox(QStringLiteral("Voulez-vous vous connecter à la base de donnée de test"),
                   ui::vbYesNo + ui::vbQuestion, QStringLiteral("Test")) == ui::vbYes;
    common::selectDatabaseFile(testMode);
    if (testMode) {
        ui::MsgBox(QStringLiteral("Base de test : TEST.INI"));
        Label1->setText(QStringLiteral("Quenalto TEST"));
        Command1->setVisible(true);
        // Season archiving never runs on the test databases.
        Command3d10->setEnabled(false);
    }

    const QString menuCaption = common::readMainSettings();
    enableCommand(UpClientRech, !GlbBaseClientRecherche.isEmpty());
    common::setMainText(common::MainText::Caption, QStringLiteral("Vellora : ") + menuCaption);
    applyTillOption();
    common::readShopSettings();
    // Where a print went (a PDF file) and what could not be sent to a printer.
    print::setNotices(
        {[](const QString& text) { common::setMainText(common::MainText::Status, text); },
         [](const QString& text) { ui::MsgBox(text, ui::vbExclamation); }});
    common::readPrinterSettings();

    try {
        common::readDatabasePaths();
        common::readStartLanguage();
    } catch (const basic::Error& e) {
        refuseStart(QStringLiteral("Le fichier des chemins des bases de données est introuvable "
                                   "ou illisible :"),
                    FICHIERINI, e.description());
        return;
    }
    try {
        common::assureCopieClients();
    } catch (const basic::Error& e) {
        // The pick list then finds no client until the copy is refreshed from the tools menu.
        ui::MsgBox(QCoreApplication::translate("mainwindow",
                                               "The client-search copy %1 cannot be made: %2")
                       .arg(GlbBaseClientRecherche, e.description()),
                   ui::vbExclamation);
    }

    Timer1->setInterval(60000);
    GlbRequeteArticle = QStringLiteral("D");
    GlbRequeteHotel.clear();
    GlbRequeteClient.clear();
    GlbRequeteCategorie = QStringLiteral("select * from categorie");
    GlbRequeteTarif.clear();
    GlbRequeteEmploye = QStringLiteral(" select * from Employe");
    AppliqueLangue(
        [this](const QString& control, const QString& caption) { setCaption(control, caption); });

    try {
        ChargeConfiguration([](const QString& text) { ui::MsgBox(text); });
    } catch (const basic::Error& e) {
        refuseStart(QStringLiteral("La base de donnée des articles archivés et de la "
                                   "configuration ne peut pas être ouverte :"),
                    GlbBaseDonneearticle, e.description());
        return;
    }
    makeWorkingFolders();
}

// The shop that only sells keeps the till, the cash drawer and the clients on the left.
void MENU1::applyTillOnlyLayout() {
    for (ui::CommandButton* button :
         {Command3d1,  Command3d2,  Command3d3,  Command3d4,  Command3d6,  Command3d7,  Command3d9,
          Command3d10, Command3d11, Command3d12, Command3d13, Command3d14, Command3d15, Command3d16,
          Command1,    Command2,    Command4,    Command5,    Command6,    BtnMiseEnLoc})
        button->setVisible(false);
    for (ui::CommandButton* button : {Command3, boutonCaisse, Command3d5})
        ui::placeTwips(button, TillOnlyLeft, ButtonTop, ButtonWidth, ButtonHeight);
}

void MENU1::applyTillOption() {
    if (GlbOptionCaisse == 0) {
        MnuCaisses->menuAction()->setVisible(false);
        for (ui::MenuItem* item : {MnuMailintCACaisse, MnuTypePaiement, MnuTypeRayon})
            item->setVisible(false);
        boutonCaisse->setVisible(false);
        Command3->setVisible(false);
        BtnMiseEnLoc->setVisible(true);
    } else if (GlbOptionCaisse == 1 && !common::readRentalDepartments()) {
        ui::MsgBox(common::resourceText(601));
    }
}

// Reminders, imports and rental traces are written into these folders later on.
void MENU1::makeWorkingFolders() {
    for (const QString& name :
         {QStringLiteral("Rappel"), QStringLiteral("Importe"), QStringLiteral("Historique")}) {
        if (ExisteRepertoire(GlbEmplacementProgramme, name)) continue;
        const QString folder = GlbEmplacementProgramme + u'\\' + name;
        try {
            sys::makeDirectory(folder);
        } catch (const basic::Error& e) {
            // The program runs without it; what needs the folder reports it again.
            ui::MsgBox(QStringLiteral("Le dossier %1 ne peut pas être créé :\r\n%2")
                           .arg(folder, e.description()),
                       ui::vbExclamation);
        }
    }
}

// Without its database paths or its configuration the program cannot work: it says which file
// is missing and ends before anything is written.
void MENU1::refuseStart(const QString& what, const QString& file, const QString& reason) {
    ui::MsgBox(QStringLiteral("%1\r\n%2\r\n\r\n%3\r\n\r\nLe programme va se terminer.")
                   .arg(what, file, reason),
               ui::vbCritical);
    Unload();
}

void MENU1::setCaption(const QString& control, const QString& caption) {
    QObject* target = findChild<QObject*>(control);
    if (auto* menu = qobject_cast<QMenu*>(target)) {
        menu->setTitle(caption);
    } else if (auto* action = qobject_cast<QAction*>(target)) {
        action->setText(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->setText(caption);
    }
}

void MENU1::selectLanguage(qint16 numLangue) {
    common::selectLanguage(numLangue);
    AppliqueLangue(
        [this](const QString& control, const QString& caption) { setCaption(control, caption); });
}

void MENU1::Form_Activate() {
    Panel3D2->clear();
    const QDateTime now = basic::Now();
    Panel3D4->setText(basic::Format(now, QStringLiteral("dd.mm.yyyy")) + QStringLiteral("  ") +
                      basic::Format(now, QStringLiteral(" hh:mm")));
    if (GlbRequeteArticle == u"D") {
        Panel3D2->setText(common::resourceText(57));
        if (GlbSon == 1) JoueSon(QStringLiteral("intro.wav"));
        GlbRequeteArticle.clear();
    }
}

void MENU1::Timer1_Timer() {
    const QDateTime now = basic::Now();
    Panel3D4->setText(basic::Format(now, QStringLiteral("dd.mm.yyyy")) + QStringLiteral("  ") +
                      basic::Format(now, QStringLiteral("hh:mm")));
}

void MENU1::Form_Resize() {
    const int width = ui::toTwips(this->width());
    const int height = ui::toTwips(this->height());
    ui::placeTwips({
        {Shape1, Shape1Rect.left, Shape1Rect.top, width, Shape1Rect.height},
        {FrameStatus, 100, height - 1500, width - 400, FrameStatusRect.height},
        {Panel3D2, Panel3D2Rect.left, Panel3D2Rect.top, width * 54 / 100, Panel3D2Rect.height},
        {Panel3D4, width - 2500, Panel3D4Rect.top, Panel3D4Rect.width, Panel3D4Rect.height},
    });
}

// The statistics and the till results are for the shop's management: the management password
// opens them and ticks MotPasse, the period password opens the period result alone, and a click
// on the ticked item closes them all again.
std::array<ui::MenuItem*, 19> MENU1::managementMenus() const {
    return {MnuRecord,
            MNUCACAT,
            MNUCACLIENT,
            MNUCAHOTEL,
            MNUCASNOTAILLE,
            MNUNBREJOURN,
            MNUNBRESAISON,
            MnuNbreFicheJourEnCrs,
            MnuNbreFicheSaisEnCrs,
            MNUSKITAILLE,
            CANationalite,
            CaPaiement,
            CATOTALLOCATIONSAISON,
            CATOTALJOURNALIERE,
            CaisseJour,
            MnuResPerProg,
            MnuTotalCaisse,
            MnuResultat,
            MnuAssurance};
}

bool MENU1::isManagementUnlocked() const {
    return MotPasse->isChecked();
}

void MENU1::closeManagementLock() {
    MotPasse->setChecked(false);
    for (ui::MenuItem* item : managementMenus())
        item->setEnabled(false);
    MnuResultarperiode->setEnabled(false);
}

void MENU1::MotPasse_Click() {
    if (MotPasse->isChecked()) {
        TextReponse->clear();
        closeManagementLock();
        return;
    }
    // The prompt closed without "Ok" leaves the box as it was: its design text at first, then
    // empty, since each answer is cleared once read so that no password stays in a box that
    // any window reader can read.
    if (const std::optional<QString> typed = openers().FormPassword()) TextReponse->setText(*typed);
    const QString answer = TextReponse->text();
    TextReponse->clear();
    switch (lock::whichPassword(answer)) {
    case lock::Password::Management:
        MotPasse->setChecked(true);
        for (ui::MenuItem* item : managementMenus())
            enableCommand(item, true);
        break;
    case lock::Password::Period:
        enableCommand(MnuResultarperiode, true);
        break;
    case lock::Password::None:
        ui::MsgBox(QStringLiteral("Mot de passe incorrect"), ui::vbOKOnly + ui::vbExclamation,
                   QStringLiteral("Mot de passe"));
        break;
    }
}

void MENU1::quittermnu_Click() {
    if (GlbSon == 1) JoueSon(QStringLiteral("quit.wav"));
    if (ui::MsgBox(common::resourceText(56), ui::vbYesNo, QStringLiteral("Confirmation")) ==
        ui::vbYes)
        End();
}

void MENU1::End() {
    QCoreApplication::exit(0);
}
