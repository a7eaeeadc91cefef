/*
 * Checks the start-up reading of the settings files in a temporary installation. These are the
 * Windows-folder profile files LOCCONF, Stock and Facture, and the database-location files
 * Locati.INI and TEST.INI in the program folder. readAll runs the readers in start-up order and
 * returns the switches readFirstSettings hands back without storing. Each case writes its own
 * files, runs with fresh globals and checks the globals set, including the fixes for missing or
 * out-of-range values. The later readers of database paths and language read FICHIERINI, which
 * readAll sets.
 */
#include "common/settings.h"

#include "common/globals.h"
#include "common/language.h"
#include "platform/basic/error.h"
#include "support/installroot.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <functional>

using namespace common;

namespace VELLORA_TEST_FILE {

// The settings files of an installation: the Windows folder's files by the names the shop
// wrote them in, the database-location files in the program folder C:\VELLORA.
const QString locconf = QStringLiteral("c/WINDOWS/LOCCONF.ini");
// The reading finds LOCCONF.ini under the name Locconf.ini that readAll sets, so the file's case
// does not have to match.
const QString stock = QStringLiteral("c/WINDOWS/Stock.ini");
const QString facture = QStringLiteral("c/WINDOWS/Facture.ini");

// Builds a file of one section holding one key, with CRLF line ends, as Latin-1 bytes.
QByteArray ini(const QString& section, const QString& key, const QString& value) {
    return ("[" + section + "]\r\n" + key + "=" + value + "\r\n").toLatin1();
}

// Start-up's reading of the three profile files, in its order, with the test question
// answered `testMode`.
StartupSwitches readAll(bool testMode = false) {
    // Sets the file name the readers look up in the Windows folder.
    GLBLOCCONF = QStringLiteral("Locconf.ini");
    const StartupSwitches switches = readFirstSettings();
    // testMode picks the TEST variants checked in the test-mode test below.
    selectDatabaseFile(testMode);
    readMainSettings();
    // The rental departments are read only when the till option is 1.
    if (GlbOptionCaisse == 1) readRentalDepartments();
    readShopSettings();
    return switches;
}


// Each case writes one key and checks the global or switch it sets. FontCaisseSize rounds halves
// to even, so 9.5 gives 10 and 8.5 gives 8, and 99999 holds at 32767. HeureChgS joins characters
// 1-2 and 4-5 before reading a number: 17:30 joins 17 and 30 into 1730, but 8:30 joins 8: and 0,
// which reads as 8. NomPlace is cut or blank-padded to 25 characters.
TEST(Settings, EachKindAndFixFromItsValueText) {
    const struct {
        QString file, section, key, value;
        std::function<void(const StartupSwitches&)> check;
    } cases[] = {
        // real, with the page-break fix below 0.1
        {locconf, "IMPRESSIONFICHE", "ChangementPage", "",
         [](auto&) { EXPECT_EQ(GlbChangementPage, 0.75); }},
        {locconf, "IMPRESSIONFICHE", "ChangementPage", "0.05",
         [](auto&) { EXPECT_EQ(GlbChangementPage, 0.75); }},
        {locconf, "IMPRESSIONFICHE", "ChangementPage", "-0.5",
         [](auto&) { EXPECT_EQ(GlbChangementPage, 0.75); }},
        {locconf, "IMPRESSIONFICHE", "ChangementPage", "0.1",
         [](auto&) { EXPECT_EQ(GlbChangementPage, 0.1); }},
        {locconf, "IMPRESSIONFICHE", "ChangementPage", "0.85 of the page",
         [](auto&) { EXPECT_EQ(GlbChangementPage, 0.85); }},
        {locconf, "IMPRESSIONFICHE", "EchelleLogoFacture", "",
         [](auto&) { EXPECT_EQ(GlbEchelleLogoFacture, 1); }},
        {locconf, "IMPRESSIONFICHE", "EchelleLogoFacture", "0.5",
         [](auto&) { EXPECT_EQ(GlbEchelleLogoFacture, 0.5); }},
        {locconf, "IMPRESSIONFICHE", "EchelleLogoFacture", "abc",
         [](auto&) { EXPECT_EQ(GlbEchelleLogoFacture, 1); }},
        {locconf, "FACTURE", "TauxTva", "7.7", [](auto&) { EXPECT_EQ(GlbTauxTva, 7.7); }},
        // text, with the large receipt font fix
        {locconf, "CAISSE", "PoliceTicketBig", "X",
         [](auto&) { EXPECT_EQ(GlbPoliceTicketBig, "8 cpi"); }},
        {locconf, "CAISSE", "PoliceTicketBig", "",
         [](auto&) { EXPECT_EQ(GlbPoliceTicketBig, "8 cpi"); }},
        {locconf, "CAISSE", "PoliceTicketBig", "Ab",
         [](auto&) { EXPECT_EQ(GlbPoliceTicketBig, "Ab"); }},
        {locconf, "CONFIGURATION", "TypeMatCtrl", "  SKI,SNOW ; x  ",
         [](auto&) { EXPECT_EQ(GlbTypeMatCtrl, "SKI,SNOW ; x"); }},
        // int: rounded halves to even, held within 16 bits
        {locconf, "CAISSE", "FontCaisseSize", "9.5",
         [](auto&) { EXPECT_EQ(GlbFontCaisseSize, 10); }},
        {locconf, "CAISSE", "FontCaisseSize", "8.5",
         [](auto&) { EXPECT_EQ(GlbFontCaisseSize, 8); }},
        {locconf, "CAISSE", "FontCaisseSize", "12pt",
         [](auto&) { EXPECT_EQ(GlbFontCaisseSize, 12); }},
        {locconf, "CAISSE", "FontCaisseSize", "abc",
         [](auto&) { EXPECT_EQ(GlbFontCaisseSize, 0); }},
        {locconf, "CAISSE", "FontCaisseSize", "99999",
         [](auto&) { EXPECT_EQ(GlbFontCaisseSize, 32767); }},
        {locconf, "CAISSE", "FontCaisseSize", "-99999",
         [](auto&) { EXPECT_EQ(GlbFontCaisseSize, -32768); }},
        {locconf, "CONFIGURATION", "SuiviLog", "1", [](auto&) { EXPECT_EQ(GlbSuiviLog, 1); }},
        {locconf, "Caisse", "TicketAuto", "-1", [](auto&) { EXPECT_EQ(GlbTicketAuto, -1); }},
        {locconf, "configuration", "glbhistoriquetotal", "1",
         [](auto&) { EXPECT_EQ(GlbHistoriqueTotal, 1); }},
        // hhmm: characters 1-2 and 4-5
        {locconf, "CONFIGURATION", "HeureChgS", "17:30",
         [](auto&) { EXPECT_EQ(GlbHeureChgS, 1730); }},
        {locconf, "CONFIGURATION", "HeureChgS", "8:30", [](auto&) { EXPECT_EQ(GlbHeureChgS, 8); }},
        {locconf, "CONFIGURATION", "HeureChgP", "08:05",
         [](auto&) { EXPECT_EQ(GlbHeureChgP, 805); }},
        {locconf, "CONFIGURATION", "HeureChgP", "", [](auto&) { EXPECT_EQ(GlbHeureChgP, 0); }},
        // fixed-length texts
        {locconf, "CONFIGURATION", "NomPlace", "Sports et Loisirs Montagne SA",
         [](auto&) { EXPECT_EQ(GlbNomPlace, "Sports et Loisirs Montagn"); }},
        {locconf, "CONFIGURATION", "NomPlace", "Ski Shop",
         [](auto&) { EXPECT_EQ(GlbNomPlace, "Ski Shop" + QString(17, ' ')); }},
        {locconf, "CAISSE", "NumCaisse", "  12  ",
         [](auto&) { EXPECT_EQ(GlbNumCaisse, "12" + QString(18, ' ')); }},
        {locconf, "CONFIGURATION", "CatZapping", "AB",
         [](auto&) { EXPECT_EQ(GlbCatZapping, "A"); }},
        {locconf, "CONFIGURATION", "CatZapping", "", [](auto&) { EXPECT_EQ(GlbCatZapping, " "); }},
        {locconf, "CONFIGURATION", "PlaceTicketCaisse", "",
         [](auto&) { EXPECT_EQ(GlbPlaceTicketCaisse, QString(20, ' ')); }},
        // the identity codes
        {locconf, "CONFIGURATION", "CodeEnreg", "PASS",
         [](auto&) { EXPECT_EQ(GlbNbreCodeEnreg, 0); }},
        {locconf, "CONFIGURATION", "CodeEnreg", "PASS;ID",
         [](auto&) {
             // A single code with no semicolon counts as none; with a semicolon, the codes are
             // kept from index 1.
             EXPECT_EQ(GlbNbreCodeEnreg, 2);
             EXPECT_EQ(GlbCodeEnreg[1], "PASS");
             EXPECT_EQ(GlbCodeEnreg[2], "ID");
         }},
        {locconf, "CONFIGURATION", "CodeEnreg", "PASS; ID ;",
         [](auto&) {
             // The trailing semicolon adds an empty third code, and blanks inside a code are kept.
             EXPECT_EQ(GlbNbreCodeEnreg, 3);
             EXPECT_EQ(GlbCodeEnreg[2], " ID ");
             EXPECT_EQ(GlbCodeEnreg[3], ""); // matches an empty identity
         }},
        {locconf, "CONFIGURATION", "CodeEnreg", "1;2;3;4;5;6;7;8;9;10;11;12",
         [](auto&) {
             // All twelve codes are kept, the last at index 12.
             EXPECT_EQ(GlbNbreCodeEnreg, 12);
             EXPECT_EQ(GlbCodeEnreg[12], "12");
         }},
        // switches the start-up uses without keeping them
        {locconf, "TEST", "Test", "1", [](auto& s) { EXPECT_EQ(s.test, 1); }},
        {locconf, "ADDON", "BTN4", "-1", [](auto& s) { EXPECT_TRUE(s.addonShown[3]); }},
        {locconf, "ADDON", "BTN4", "0", [](auto& s) { EXPECT_FALSE(s.addonShown[3]); }},
        {locconf, "ADDON", "BTN4", "", [](auto& s) { EXPECT_FALSE(s.addonShown[3]); }},
        {locconf, "ADDON", "BTN6CAPTION", "Backup",
         [](auto& s) { EXPECT_EQ(s.addonCaption[5], "Backup"); }},
        {locconf, "CONFIRMATION", "OptionLocation", "1",
         [](auto& s) { EXPECT_EQ(s.optionLocation, 1); }},
        // the other two files
        {facture, "CONFIGURATION", "FormatDefaut", "IMPRESSION2",
         [](auto&) { EXPECT_EQ(GlbFormatDefaut, "IMPRESSION2"); }},
        {facture, "TYPEIMPRESSION", "NbreType", "3", [](auto&) { EXPECT_EQ(GlbNbreType, 3); }},
        {facture, "CONFIGURATION", "BaseDonneeFacture", "c:\\facture\\facture.mdb",
         [](auto&) { EXPECT_EQ(GlbBaseDonneeFacture, "c:\\facture\\facture.mdb"); }},
        {locconf, "CONFIGURATION", "BaseDonneeFacture", "read from Facture.ini only",
         [](auto&) { EXPECT_EQ(GlbBaseDonneeFacture, ""); }},
        {stock, "CONFIGURATION", "BaseDonneeStock", "c:\\stock\\stock.mdb",
         [](auto&) { EXPECT_EQ(GlbBaseDonneeStock, "c:\\stock\\stock.mdb"); }},
    };
    // A new root and fresh globals for each case keep one case's file and values from reaching the
    // next.
    for (const auto& c : cases) {
        const testsupport::InstallRoot root;
        const FreshGlobals fresh;
        root.write(c.file, ini(c.section, c.key, c.value));
        SCOPED_TRACE(s(c.file + " " + c.section + "/" + c.key + "=" + c.value));
        // check receives the switches readAll returns, which the TEST, ADDON and CONFIRMATION
        // cases inspect.
        c.check(readAll());
    }
}

// With no files at all, texts are empty and numbers zero, except where a fix applies: page break
// 0.75, logo scale 1, large receipt font 8 cpi, and blank-padded fixed-length texts.
TEST(Settings, MissingFilesGiveEmptyTextsZerosAndTheFixes) {
    const testsupport::InstallRoot root;
    const FreshGlobals fresh;
    const StartupSwitches switches = readAll();
    EXPECT_EQ(switches.test, 0);
    // A value-initialised array: none of the six add-on buttons is shown.
    EXPECT_EQ(switches.addonShown, (std::array<bool, 6>{}));
    EXPECT_EQ(GlbEmplacementProgramme, "");
    EXPECT_EQ(GlbOptionCaisse, 0);
    EXPECT_EQ(GlbSon, 0);
    EXPECT_EQ(GlbChangementPage, 0.75);
    EXPECT_EQ(GlbEchelleLogoFacture, 1);
    EXPECT_EQ(GlbPoliceTicketBig, "8 cpi");
    // The place name is padded to its 25 characters even when nothing was read.
    EXPECT_EQ(GlbNomPlace, QString(25, ' '));
    EXPECT_EQ(GlbCatZapping, " ");
    EXPECT_EQ(GlbNbreCodeEnreg, 0);
    EXPECT_EQ(FICHIERINI, "\\Locati.INI"); // an empty program folder: the drive's root
}

// One installation holds both the normal and the TEST variants of the stock database setting and
// of the database-location file; the flag passed to readAll chooses between them.
TEST(Settings, TestModeChoosesTheStockSectionAndTheDatabaseFile) {
    const testsupport::InstallRoot root;
    root.write(locconf, "[CONFIGURATION]\r\nEmplacementProgramme=C:\\VELLORA\r\n");
    root.write(stock, "[CONFIGURATION]\r\nBaseDonneeStock=c:\\stock\\real.mdb\r\n"
                      "[TEST]\r\nBaseDonneeStock=c:\\stock\\test.mdb\r\n");
    root.write("c/VELLORA/Locati.INI", "[BASEDONNEE]\r\nBase=c:\\data\\Locati.MDB\r\n"
                                       "BaseArchive=c:\\data\\Archive\\2023.mdb\r\n"
                                       "BasePret=c:\\data\\Pret.MDB\r\n"
                                       "BaseArticleZ=c:\\data\\cartes.mdb\r\n"
                                       "[PREFERENCES]\r\nLangue=2\r\n");
    // TEST.INI has no archive entry and no language section, so test mode expects an empty archive
    // path and language number 0.
    root.write("c/VELLORA/TEST.INI",
               "[BASEDONNEE]\r\nBase=c:\\test\\Locati.MDB\r\nBasePret=c:\\test\\Pret.MDB\r\n");
    const struct {
        bool testMode;
        QString marque, fichierIni, stockDatabase, base, archive, pret;
        qint16 numLangue;
    } cases[] = {
        {false, "", "C:\\VELLORA\\Locati.INI", "c:\\stock\\real.mdb", "c:\\data\\Locati.MDB",
         "c:\\data\\Archive\\2023.mdb", "c:\\data\\Pret.MDB", 2},
        {true, " TEST ", "C:\\VELLORA\\TEST.INI", "c:\\stock\\test.mdb", "c:\\test\\Locati.MDB", "",
         "c:\\test\\Pret.MDB", 0},
    };
    for (const auto& c : cases) {
        const FreshGlobals fresh;
        readAll(c.testMode);
        // Both readers run after readAll, which sets FICHIERINI, the file they read.
        readDatabasePaths();
        readStartLanguage();
        // Test mode marks itself with the text " TEST "; normal mode leaves it empty.
        EXPECT_EQ(GlbMarqueTest, c.marque);
        EXPECT_EQ(FICHIERINI, c.fichierIni);
        EXPECT_EQ(GlbBaseDonneeStock, c.stockDatabase);
        EXPECT_EQ(GlbBase, c.base);
        EXPECT_EQ(GlbBaseArchive, c.archive);
        EXPECT_EQ(GlbBasePret, c.pret);
        EXPECT_EQ(GlbNumLangue, c.numLangue);
        EXPECT_EQ(GlbLangue, 0); // captions start in French whatever the file says
    }
}

// Only the values 1 and 2 pick language files, read as numbers so " 2.0" counts as 2. The values 3
// and 1.5 and an empty value leave both file names empty and the number 0.
TEST(Settings, StartLanguageSetsTheFilesForFrenchAndGermanOnly) {
    const struct {
        QString langue;
        QString fichierLangue, fichierImpression;
        qint16 numLangue;
    } cases[] = {
        {"1", FichierFrancais, ImpressionFrancais, 1},
        {"2", FichierAllemand, ImpressionAllemand, 2},
        {" 2.0", FichierAllemand, ImpressionAllemand, 2},
        {"3", "", "", 0},
        {"1.5", "", "", 0},
        {"", "", "", 0},
    };
    for (const auto& c : cases) {
        const testsupport::InstallRoot root;
        const FreshGlobals fresh;
        root.write("c/VELLORA/Locati.INI", ini("PREFERENCES", "Langue", c.langue));
        // Set directly, since this test skips readAll.
        FICHIERINI = QStringLiteral("C:\\VELLORA\\Locati.INI");
        readStartLanguage();
        EXPECT_EQ(GlbFichierLangue, c.fichierLangue) << s(c.langue);
        EXPECT_EQ(GlbFichierImpression, c.fichierImpression) << s(c.langue);
        EXPECT_EQ(GlbNumLangue, c.numLangue) << s(c.langue);
        EXPECT_EQ(GlbLangue, 0);
    }
}

// Renaming one key with an Other prefix hides it from the reader; the departments count as
// complete only when all four keys are present.
TEST(Settings, RentalDepartmentsAreCompleteOnlyWithAllFour) {
    const QString all = "[CAISSE]\r\nlocationJournaliere=Location jour\r\n"
                        "locationSaison=Location saison\r\nNumlocationJournaliere=5\r\n"
                        "NumlocationSaison=6\r\n";
    const struct {
        QString missing;
        bool complete;
    } cases[] = {{"", true},
                 {"locationJournaliere", false},
                 {"locationSaison", false},
                 {"NumlocationJournaliere", false},
                 {"NumlocationSaison", false}};
    for (const auto& c : cases) {
        const testsupport::InstallRoot root;
        const FreshGlobals fresh;
        QString text = all;
        if (!c.missing.isEmpty()) text.replace(c.missing + "=", "Other" + c.missing + "=");
        root.write(locconf, text.toLatin1());
        // readRentalDepartments is called alone here, so the file name readAll would set is set by
        // hand.
        GLBLOCCONF = QStringLiteral("Locconf.ini");
        EXPECT_EQ(readRentalDepartments(), c.complete) << s(c.missing);
        if (c.complete) {
            EXPECT_EQ(GlbLocationJournaliere, "Location jour");
            // The department number is kept as text.
            EXPECT_EQ(GlbNumLocationSaison, "6");
        }
    }
}

TEST(Settings, MainSettingsGiveTheWindowCaptionText) {
    const testsupport::InstallRoot root;
    const FreshGlobals fresh;
    root.write(locconf, ini("CONFIGURATION", "MenuCaption", "Sports Alpins"));
    GLBLOCCONF = QStringLiteral("Locconf.ini");
    // The MenuCaption key comes back as the caption text.
    EXPECT_EQ(readMainSettings(), "Sports Alpins");
}

// Only TEST.INI exists, so reading the normal Locati.INI named in FICHIERINI must throw the
// file-not-found error.
TEST(Settings, AMissingDatabaseLocationFileIsError53) {
    const testsupport::InstallRoot root;
    const FreshGlobals fresh;
    root.write("c/VELLORA/TEST.INI", "[BASEDONNEE]\r\nBase=c:\\test\\Locati.MDB\r\n");
    FICHIERINI = QStringLiteral("C:\\VELLORA\\Locati.INI");
    try {
        readDatabasePaths();
        // Reached only if no error was thrown.
        ADD_FAILURE() << "read a missing file";
    } catch (const basic::Error& e) {
        EXPECT_EQ(e.number(), basic::err::FileNotFound);
    }
}

} // namespace
