// The updater's own settings reader and the paths its window works out at start-up.
#include "helpers.h"

#include "platform/db/database.h"
#include "platform/translations/translations.h"
#include "support/installroot.h"
#include "updater/window/startup.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace updater;

// The cases show that section markers and keys match in their exact letter case and that a key
// before any section is never read. Once the section is found, the search goes on through later
// sections, so BaseResArticle under [PREFERENCES] is still found. A missing key or section gives
// the empty text.
TEST(IniInfo, ReadsItemByItemWithExactNamesAndNoSectionEnd) {
    testsupport::InstallRoot root;
    root.write("c/userdat/magasin/location/locati.ini", "Base=c:\\avant\\section.mdb\r\n"
                                                        "[basedonnee]\r\n"
                                                        "BasePret=c:\\minuscules\\Pret.MDB\r\n"
                                                        "[BASEDONNEE]\r\n"
                                                        "Base=c:\\userdat\\magasin\\location\\"
                                                        "Locati.MDB\r\n"
                                                        "base=c:\\autre\\casse.mdb\r\n"
                                                        "  Langue=\"francais.txt\"\r\n"
                                                        "\"Chemin=c:\\a,b\"\r\n"
                                                        "Sauvegarde=copie.exe a,b\r\n"
                                                        "[PREFERENCES]\r\n"
                                                        "BaseResArticle=c:\\plus\\loin.mdb\r\n"
                                                        "Vide=\r\n");
    // On disk the file's name is lowercase; this capitalised path must still find it.
    const QString file = "C:\\USERDAT\\MAGASIN\\LOCATION\\LOCATI.INI";
    const struct {
        QString section;
        QString key;
        QString value;
    } cases[] = {
        {"BASEDONNEE", "Base", "c:\\userdat\\magasin\\location\\Locati.MDB"},
        {"BASEDONNEE", "base", "c:\\autre\\casse.mdb"},         // the key's letter case counts
        {"BASEDONNEE", "BasePret", ""},                         // only in [basedonnee]
        {"basedonnee", "BasePret", "c:\\minuscules\\Pret.MDB"}, // the marker is exact
        {"BASEDONNEE", "Langue", "\"francais.txt\""},           // leading blanks dropped
        {"BASEDONNEE", "Chemin", "c:\\a,b"},                    // a quoted item is one line
        {"BASEDONNEE", "Sauvegarde", "copie.exe a"},            // a comma ends the line
        {"BASEDONNEE", "BaseResArticle", "c:\\plus\\loin.mdb"}, // found in a later section
        {"BASEDONNEE", "Vide", ""},
        {"BASEDONNEE", "Absente", ""},
        {"AUTRE", "Base", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(iniInfo(file, c.section, c.key), c.value)
            << c.section.toStdString() << " " << c.key.toStdString();

    // An absent settings file raises error 53 rather than returning the empty text.
    const auto missing = updatertest::errorOf(
        [] { iniInfo("c:\\userdat\\magasin\\location\\absent.ini", "BASEDONNEE", "Base"); });
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->number(), 53);
}

// Qt's buttons and the platform's messages speak the language of the installation's settings.
TEST(StartUpLanguage, TheInstallationsLanguageIsTheMessagesLanguage) {
    const struct {
        QByteArray locati; // empty: no locati.ini
        QString cancel;
        QString missing;
    } cases[] = {
        {"[PREFERENCES]\r\nLangue=2\r\n", "Abbrechen", "Die Datei '%1' wurde nicht gefunden."},
        {"[PREFERENCES]\r\nLangue=3\r\n", "Cancel", "Could not find file '%1'."},
        {"[PREFERENCES]\r\nLangue=1\r\n", "Annuler", "Fichier '%1' introuvable."},
        {"[PREFERENCES]\r\n", "Annuler", "Fichier '%1' introuvable."},
        {"", "Annuler", "Fichier '%1' introuvable."},
    };
    // Each case builds its own root. Setting "en" before applyInstallationLanguage makes each
    // result come from that case's settings and not from the case before. Langue 2, 3 and 1 give
    // German, English and French; a missing key or a missing file falls back to French.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locati.toStdString());
        testsupport::InstallRoot root;
        if (!c.locati.isEmpty()) root.write("c/userdat/magasin/location/locati.ini", c.locati);
        translations::setLanguage("en");
        applyInstallationLanguage();
        // Qt's own button text must follow the installation's language.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), c.cancel);
        const QString absent = root.path("absent.mdb");
        // The platform's message for an absent database is checked in the same language.
        const auto error = updatertest::errorOf([&] { db::Database::open(absent); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->description(), c.missing.arg(absent));
    }
    // Restores English for the tests that follow.
    translations::setLanguage("en");
}

// As the cases show, the folder keeps everything up to one character past the first "location" in
// any letter case, then adds "Archive\". Without a "location", only the first eight characters are
// kept: "d:\donnees\Locati.MDB" gives "d:\donne" + "Archive\", and the empty path gives "Archive\"
// alone.
TEST(StartUpPaths, TheArchiveFolderEndsAfterTheFirstLocation) {
    const struct {
        QString mainDatabase;
        QString folder;
    } cases[] = {
        {"c:\\userdat\\magasin\\location\\Locati.MDB", "c:\\userdat\\magasin\\location\\Archive\\"},
        {"\\\\caisse1\\c\\USERDAT\\MAGASIN\\LOCATION\\LOCATI.MDB",
         "\\\\caisse1\\c\\USERDAT\\MAGASIN\\LOCATION\\Archive\\"},
        // An earlier "location" in a parent folder's name cuts there.
        {"d:\\locations\\magasin\\location\\Locati.MDB", "d:\\locationsArchive\\"},
        {"d:\\donnees\\Locati.MDB", "d:\\donneArchive\\"},
        {"", "Archive\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(archiveFolder(c.mainDatabase), c.folder) << c.mainDatabase.toStdString();
}

TEST(StartUpPaths, FoldersEndInOneSeparator) {
    const struct {
        QString path;
        QString result;
    } cases[] = {
        {"C:\\WINDOWS", "C:\\WINDOWS\\"},     {"C:\\WINDOWS  ", "C:\\WINDOWS\\"},
        {"C:\\WINDOWS\\", "C:\\WINDOWS\\"},   {"/vellora/c/", "/vellora/c/"},
        {"C:\\WINDOWS\\ ", "C:\\WINDOWS\\ "},
    };
    for (const auto& c : cases) {
        QString path = c.path;
        AjouteSeparateur(path);
        EXPECT_EQ(path, c.result) << c.path.toStdString();
    }
    // The Windows and system folders are fixed texts, whatever host runs the test.
    EXPECT_EQ(LitRepertoireWindows(), "C:\\WINDOWS\\");
    EXPECT_EQ(LitRepertoireSysteme(), "C:\\WINDOWS\\SYSTEM32\\");
}
