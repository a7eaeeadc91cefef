/*
 * Checks what the main window does at start-up for different shop settings, and what it leaves on
 * disk. Each test writes INI entries with the Installed fixture's set and scripts answers for the
 * message boxes it expects through dialogs. Only then does it call start, because the boxes appear
 * during it. Afterwards it compares globals, captions, button and menu visibility, and snapshots
 * of the installation folder. StartCases drives one parameterized test across settings.
 * RefusedCases drives another that removes or spoils a file and expects a critical message naming
 * it, no loaded MENU1 and no written file.
 */
#include "mainwindow.h"

#include "common/settings.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace VELLORA_TEST_FILE {

using mainwindowtest::Installed;

// One INI entry a case writes before start: file, section and key go to set as they are, and the
// value is read as UTF-8.
struct Setting {
    const char* file;
    const char* section;
    const char* key;
    const char* value;
};

// Every button of the main window.
const QStringList Buttons{
    "Command3d1",  "Command3d2",  "Command3d3",  "Command3d4",  "Command3d5",   "Command3d6",
    "Command3d7",  "Command3d8",  "Command3d9",  "Command3d10", "Command3d11",  "Command3d12",
    "Command3d13", "Command3d14", "Command3d15", "Command3d16", "boutonCaisse", "BtnMiseEnLoc",
    "Command1",    "Command2",    "Command3",    "Command4",    "Command5",     "Command6",
    "Command7",    "Addon1",      "Addon2",      "Addon3",      "Addon4",       "Addon5",
    "Addon6"};

// Hidden on every start without test mode and add-ons.
const QStringList NormalHidden{"Command3d8", "Command1", "Addon1", "Addon2",
                               "Addon3",     "Addon4",   "Addon5", "Addon6"};

// What the till-only layout hides.
const QStringList TillOnlyHidden{"Command3d1",  "Command3d2",  "Command3d3",  "Command3d4",
                                 "Command3d6",  "Command3d7",  "Command3d9",  "Command3d10",
                                 "Command3d11", "Command3d12", "Command3d13", "Command3d14",
                                 "Command3d15", "Command3d16", "Command1",    "Command2",
                                 "Command4",    "Command5",    "Command6",    "BtnMiseEnLoc"};

// The till entries whose visibility must equal StartCase::tillMenus, alongside the MnuCaisses menu
// itself.
const QStringList TillMenus{"MnuMailintCACaisse", "MnuTypePaiement", "MnuTypeRayon"};

// Union that keeps a's order and appends each name of b not yet present, duplicates in b included;
// joined({"A","B"},{"B","C"}) gives {"A","B","C"}. a is taken by value, so the caller's list is
// untouched.
QStringList joined(QStringList a, const QStringList& b) {
    for (const QString& name : b)
        if (!a.contains(name)) a << name;
    return a;
}

// Removes every occurrence of each name of b from a copy of a; names of b absent from a are
// ignored.
QStringList without(QStringList a, const QStringList& b) {
    for (const QString& name : b)
        a.removeAll(name);
    return a;
}

const QString Question = "Voulez-vous vous connecter à la base de donnée de test";
const QString TestBox = "Base de test : TEST.INI";
const QString Departments = "ATTENTION. Vous devez configurer (Mistrel, Caisse) le nom de rayon";

// One start-up scenario: the settings to write, the boxes expected and how to answer them, and the
// paths, hidden buttons and till menus that must result.
struct StartCase {
    const char* name;
    std::vector<Setting> settings;
    int testAnswer;       // the answer to the test question, 0 when it must not come
    QStringList messages; // what the start-up shows after its two boxes, in order
    QString fichierIni;
    QString stock;
    QStringList hiddenButtons;
    bool tillMenus; // the till menus are offered
};

const QString Stock = "c:\\userdat\\magasin\\stock\\Stock.mdb";
const QString TestStock = "c:\\userdat\\magasin\\stock\\Test\\Stock.mdb";
const QString Locati = "C:\\VELLORA\\Locati.INI";
const QString TestIni = "C:\\VELLORA\\TEST.INI";

// Hidden lists are built with joined and without. For TillOnlyWithoutTill, the normal, till-only
// and till buttons are united, then BtnMiseEnLoc is taken out again, so that button is shown. In
// TestModeYes only Command1 leaves the normal hidden list.
const StartCase StartCases[] = {
    {"Defaults", {}, 0, {}, Locati, Stock, NormalHidden, true},
    {"TestModeYes",
     {{"LOCCONF.ini", "TEST", "Test", "1"}},
     ui::vbYes,
     {Question, TestBox},
     TestIni,
     TestStock,
     without(NormalHidden, {"Command1"}),
     true},
    {"TestModeNo",
     {{"LOCCONF.ini", "TEST", "Test", "1"}},
     ui::vbNo,
     {Question},
     Locati,
     Stock,
     NormalHidden,
     true},
    {"TestSwitchTwoIsNoTestMode",
     {{"LOCCONF.ini", "TEST", "Test", "2"}},
     0,
     {},
     Locati,
     Stock,
     NormalHidden,
     true},
    {"TillOnly",
     {{"LOCCONF.ini", "CONFIRMATION", "OptionLocation", "1"}},
     0,
     {},
     Locati,
     Stock,
     joined(NormalHidden, TillOnlyHidden),
     true},
    {"TillOnlyWithoutTill",
     {{"LOCCONF.ini", "CONFIRMATION", "OptionLocation", "1"},
      {"LOCCONF.ini", "CONFIGURATION", "OptionCaisse", "0"}},
     0,
     {},
     Locati,
     Stock,
     without(joined(NormalHidden, joined(TillOnlyHidden, {"boutonCaisse", "Command3"})),
             {"BtnMiseEnLoc"}),
     false},
    {"TillOption0",
     {{"LOCCONF.ini", "CONFIGURATION", "OptionCaisse", "0"}},
     0,
     {},
     Locati,
     Stock,
     joined(NormalHidden, {"boutonCaisse", "Command3"}),
     false},
    {"TillOption1WithoutDepartment",
     {{"LOCCONF.ini", "CAISSE", "NumlocationSaison", ""}},
     0,
     {Departments},
     Locati,
     Stock,
     NormalHidden,
     true},
    {"TillOption2ReadsNoDepartment",
     {{"LOCCONF.ini", "CONFIGURATION", "OptionCaisse", "2"},
      {"LOCCONF.ini", "CAISSE", "locationJournaliere", ""}},
     0,
     {},
     Locati,
     Stock,
     NormalHidden,
     true},
    {"AddonButtons",
     {{"LOCCONF.ini", "ADDON", "BTN4", "-1"},
      {"LOCCONF.ini", "ADDON", "BTN6", "1"},
      {"LOCCONF.ini", "ADDON", "BTN2", "0"}},
     0,
     {},
     Locati,
     Stock,
     without(NormalHidden, {"Addon4", "Addon6"}),
     true},
};

// Google Test prints parameters through PrintTo, so failure output shows only the case name rather
// than its settings vector.
void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

class StartupCases : public Installed, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartupCases, FollowTheShopsSettings) {
    const StartCase& c = GetParam();
    for (const Setting& s : c.settings)
        set(s.file, s.section, s.key, QString::fromUtf8(s.value));
    // Only cases that switch test mode on with the value 1 carry an answer; the
    // TestSwitchTwoIsNoTestMode case expects no question for the value 2.
    if (c.testAnswer != 0) dialogs.answer(Question, c.testAnswer);
    if (c.messages.contains(TestBox)) dialogs.answer(TestBox, ui::vbOK);
    if (c.messages.contains(Departments)) dialogs.answer(Departments, ui::vbOK);

    MENU1& menu = start();

    ASSERT_TRUE(menu.isLoaded());
    EXPECT_TRUE(dialogs.unused().isEmpty()) << dialogs.unused().join(", ").toStdString();
    QStringList shown;
    for (const auto& box : dialogs.shown())
        shown << box.text;
    // The start-up always shows two boxes before any case-specific ones. TestModeYes therefore
    // expects 2 + 2 = 4 boxes and Defaults expects 2.
    ASSERT_EQ(shown.size(), 2 + c.messages.size()) << shown.join(" | ").toStdString();
    for (int i = 0; i < c.messages.size(); ++i)
        EXPECT_TRUE(shown[2 + i].startsWith(c.messages[i])) << shown[2 + i].toStdString();
    // When asked, the test question is the third box, index 2, titled "Test" with Yes/No buttons
    // and the question icon.
    if (c.testAnswer != 0) {
        EXPECT_EQ(dialogs.shown()[2].title, "Test");
        EXPECT_EQ(dialogs.shown()[2].buttons, ui::vbYesNo + ui::vbQuestion);
    }

    // A No answer counts as normal mode; TestModeNo accordingly expects Locati.INI and the normal
    // stock base.
    const bool testMode = c.testAnswer == ui::vbYes;
    EXPECT_EQ(FICHIERINI, c.fichierIni);
    EXPECT_EQ(GlbBaseDonneeStock, c.stock);
    EXPECT_EQ(GlbMarqueTest, testMode ? " TEST " : "");
    EXPECT_EQ(menu.Label1->text(), testMode ? "Quenalto TEST" : "Quenalto");
    EXPECT_EQ(GlbBase, testMode ? "c:\\userdat\\magasin\\location\\Test\\Locati.MDB"
                                : "c:\\userdat\\magasin\\location\\Locati.MDB");

    // ASSERT_NE stops the test if any listed button is missing. Each existing button must be
    // hidden exactly when the case lists it.
    for (const QString& name : Buttons) {
        auto* button = menu.findChild<ui::CommandButton*>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        EXPECT_EQ(button->isHidden(), c.hiddenButtons.contains(name)) << name.toStdString();
    }
    // The Caisses menu and every entry of TillMenus must all follow the same flag.
    EXPECT_EQ(menu.MnuCaisses->menuAction()->isVisible(), c.tillMenus);
    for (const QString& name : TillMenus)
        EXPECT_EQ(menu.findChild<ui::MenuItem*>(name)->isVisible(), c.tillMenus)
            << name.toStdString();
}

// The generator names each instance after its case, e.g.
// Settings/StartupCases.FollowTheShopsSettings/TillOnly.
INSTANTIATE_TEST_SUITE_P(Settings, StartupCases, ::testing::ValuesIn(StartCases),
                         [](const auto& info) { return std::string(info.param.name); });

using Startup = Installed;

// A start with the installed defaults: French captions, the timer at 60000, fixed query strings,
// and the password item unchecked with every menu from lockedMenus disabled.
TEST_F(Startup, LeavesTheWindowReadyInFrenchWithTheLockClosed) {
    MENU1& menu = start();

    EXPECT_EQ(menu.windowTitle(), "Vellora : Magasin de sport");
    EXPECT_EQ(menu.Label3->text(), "Ver. 1.0.0");
    EXPECT_EQ(menu.Timer1->Interval(), 60000);
    EXPECT_TRUE(menu.isMaximized() || menu.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(menu.MnuLocation->title(), "&Location");
    EXPECT_EQ(menu.Command3d1->text(), "Location saison CTRL+S");
    EXPECT_EQ(menu.quittermnu->text(), "&Quitter");
    EXPECT_EQ(GlbOui, "Oui");
    EXPECT_EQ(GlbLangue, 0);
    EXPECT_EQ(GlbNumLangue, 1);
    EXPECT_EQ(GlbFichierLangue, "c:\\userdat\\magasin\\location\\francais.txt");
    EXPECT_EQ(GlbNumFichierLangue, 0);

    EXPECT_EQ(GlbRequeteLocSaison,
              "Select * from Location where typeLoc = True and ZappingFlag = 0 order by nom, "
              "prenom");
    EXPECT_EQ(GlbRequeteLocJour,
              "Select * from Location where TypeLoc = 0 and ZappingFlag = 0 order by nom, prenom");
    EXPECT_EQ(GlbRequeteArticle, "D");
    EXPECT_EQ(GlbRequeteCategorie, "select * from categorie");
    EXPECT_EQ(GlbRequeteEmploye, " select * from Employe");

    EXPECT_FALSE(menu.MotPasse->isChecked());
    for (const QString& name : mainwindowtest::lockedMenus())
        EXPECT_FALSE(menu.findChild<ui::MenuItem*>(name)->isEnabled()) << name.toStdString();

    // The configuration tables were loaded.
    EXPECT_EQ(GlbNbreTypeArticle, 8);
    EXPECT_EQ(GlbNomDevise[0], "CHF");
}

// BTN2 is not switched on, so Addon2 stays hidden yet still takes its caption; BTN5=1 shows
// Addon5.
TEST_F(Startup, AddOnButtonsTakeTheirCaptionsWhetherShownOrNot) {
    set("LOCCONF.ini", "ADDON", "BTN2CAPTION", "Compta");
    set("LOCCONF.ini", "ADDON", "BTN5CAPTION", "Stock");
    set("LOCCONF.ini", "ADDON", "BTN5", "1");

    MENU1& menu = start();

    EXPECT_EQ(menu.Addon2->text(), "Compta");
    EXPECT_TRUE(menu.Addon2->isHidden());
    EXPECT_EQ(menu.Addon5->text(), "Stock");
    EXPECT_FALSE(menu.Addon5->isHidden());
}

// Command1 is shown only in test mode, so test mode is switched on and both of its boxes are
// answered first.
TEST_F(Startup, TheTestImportButtonSaysWhatItDoes) {
    set("LOCCONF.ini", "TEST", "Test", "1");
    dialogs.answer(Question, ui::vbYes).answer(TestBox, ui::vbOK);
    MENU1& menu = start();

    EXPECT_FALSE(menu.Command1->isHidden());
    EXPECT_EQ(menu.Command1->toolTip(),
              "Lors du fonctionnement en mode test vous permet de copier les bases réelles "
              "actuelles dans le module test.");
}

// In the till-only layout the three kept buttons all sit at ui::toPixels(120) and stay visible.
TEST_F(Startup, TillOnlyLayoutMovesTheKeptButtonsLeft) {
    set("LOCCONF.ini", "CONFIRMATION", "OptionLocation", "1");
    MENU1& menu = start();

    for (ui::CommandButton* button : {menu.Command3, menu.boutonCaisse, menu.Command3d5}) {
        EXPECT_EQ(button->x(), ui::toPixels(120)) << button->objectName().toStdString();
        EXPECT_FALSE(button->isHidden());
    }
}

// With MenuCaption empty the title keeps the prefix and its trailing space.
TEST_F(Startup, EmptyMenuCaptionLeavesTheProgramName) {
    set("LOCCONF.ini", "CONFIGURATION", "MenuCaption", "");
    EXPECT_EQ(start().windowTitle(), "Vellora : ");
}

TEST_F(Startup, GermanStartLanguageKeepsFrenchCaptions) {
    // The ASSERT fails the test if the installation lacked locati.ini, before it is rewritten with
    // Langue=2 in CRLF lines.
    ASSERT_TRUE(QFile::remove(root.path("c/VELLORA/locati.ini")));
    root.write("c/VELLORA/locati.ini",
               "[BASEDONNEE]\r\nBase=c:\\userdat\\magasin\\location\\Locati.MDB\r\n"
               "[PREFERENCES]\r\nLangue=2\r\n");
    MENU1& menu = start();

    // Language 2 chooses the German language and print files while GlbLangue stays 0 and captions
    // stay French.
    EXPECT_EQ(GlbNumLangue, 2);
    EXPECT_EQ(GlbFichierLangue, "c:\\userdat\\magasin\\location\\Allemand.txt");
    EXPECT_EQ(GlbFichierImpression, "c:\\userdat\\magasin\\location\\impall.txt");
    EXPECT_EQ(GlbLangue, 0);
    EXPECT_EQ(menu.MnuCaisses->title(), "&Caisse");
}

// Every file and folder below the root with its size and time, to see that nothing was written.
QSet<QString> snapshot(const QString& folder) {
    QSet<QString> entries;
    // Hidden entries are listed too; NoDotAndDotDot skips . and .., and Subdirectories makes the
    // walk recursive.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // Each entry becomes "path size msecs", so an added or removed entry, or one with a
        // changed size or time, changes the set.
        entries << QString("%1 %2 %3")
                       .arg(info.filePath())
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    }
    return entries;
}

// The snapshot before start must equal the one after.
TEST_F(Startup, WritesNothingOnACompleteInstallation) {
    const QSet<QString> before = snapshot(root.path());
    start();
    EXPECT_EQ(snapshot(root.path()), before);
}

// Two working folders are deleted and a file is put into Rappel. Start must recreate only the
// missing folders and leave kept.txt with its content "x".
TEST_F(Startup, CreatesOnlyTheMissingWorkingFolders) {
    ASSERT_TRUE(QDir(root.path("c/VELLORA/Importe")).removeRecursively());
    ASSERT_TRUE(QDir(root.path("c/VELLORA/Historique")).removeRecursively());
    root.write("c/VELLORA/Rappel/kept.txt", "x");

    start();

    EXPECT_TRUE(QFileInfo(root.path("c/VELLORA/Importe")).isDir());
    EXPECT_TRUE(QFileInfo(root.path("c/VELLORA/Historique")).isDir());
    EXPECT_EQ(root.read("c/VELLORA/Rappel/kept.txt"), "x");
}

// Without its database paths or its configuration database the program says which file is
// missing and ends before it writes anything.
struct RefusedCase {
    const char* name;
    const char* remove;  // a file below the root to remove, or null
    const char* garbage; // a file below the root to spoil, or null
    // Switches test mode on so that TEST.INI is the file read, as in MissingTestIni.
    bool testMode;
    QString named; // the file the message names
};

// The named path is the Windows form the message must contain, not the local path that was removed
// or spoilt.
const RefusedCase RefusedCases[] = {
    {"MissingLocatiIni", "c/VELLORA/locati.ini", nullptr, false, "C:\\VELLORA\\Locati.INI"},
    {"MissingTestIni", "c/VELLORA/TEST.INI", nullptr, true, "C:\\VELLORA\\TEST.INI"},
    {"MissingArticleArchive", "c/userdat/magasin/location/archart.mdb", nullptr, false,
     "c:\\userdat\\magasin\\location\\archart.mdb"},
    {"SpoiltArticleArchive", nullptr, "c/userdat/magasin/location/archart.mdb", false,
     "c:\\userdat\\magasin\\location\\archart.mdb"},
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class RefusedStart : public Installed, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedStart, NamesTheFileAndEnds) {
    const RefusedCase& c = GetParam();
    if (c.remove) {
        ASSERT_TRUE(QFile::remove(root.path(c.remove)));
    }
    // Overwrites the file with 4096 bytes of 'x'.
    if (c.garbage) root.write(c.garbage, QByteArray(4096, 'x'));
    ASSERT_TRUE(QDir(root.path("c/VELLORA/Rappel")).removeRecursively());
    if (c.testMode) {
        set("LOCCONF.ini", "TEST", "Test", "1");
        dialogs.answer(Question, ui::vbYes).answer(TestBox, ui::vbOK);
    }
    // The closing box is answered so that the start can end, and so that unused() stays empty.
    dialogs.answer("Le programme va se terminer.", ui::vbOK);
    // The snapshot is taken after every setup write, so only writes made by start can differ.
    const QSet<QString> before = snapshot(root.path());

    start();

    // A refused start leaves no MENU1 form loaded.
    EXPECT_EQ(ui::loadedForm("MENU1"), nullptr);
    EXPECT_TRUE(dialogs.unused().isEmpty()) << dialogs.unused().join(", ").toStdString();
    // The last box shown must name the file and use the critical icon.
    const auto& last = dialogs.shown().last();
    EXPECT_TRUE(last.text.contains(c.named)) << last.text.toStdString();
    EXPECT_EQ(last.buttons, ui::vbCritical);
    EXPECT_EQ(snapshot(root.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedStart, ::testing::ValuesIn(RefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
