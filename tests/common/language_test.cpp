/*
 * Tests the language support: numbered resource texts with the French filling the gaps, switching
 * language from the menu, and TexteLangue reading keys from the shop's language files.
 * selectLanguage sets the language globals, such as GlbLangue, the offset 0, 1000 or 2000 added to
 * resource numbers, the file names and the yes and no words, and it closes any open language file.
 * AppliqueLangue then passes each main-window caption to a callback. TexteLangue keeps one file
 * open, marked by GlbNumFichierLangue, and serves keys from memory until the file changes on disk
 * or is closed. Each test therefore starts and ends with the file closed.
 */
#include "common/language.h"

#include "common/globals.h"
#include "common/helpers.h"
#include "platform/basic/cp1252.h"
#include "platform/basic/error.h"
#include "platform/db/database.h"
#include "support/installroot.h"
#include "testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

using namespace common;

namespace VELLORA_TEST_FILE {

// The section every language file puts its keys under.
const QString section = QStringLiteral("CODELANGUE");
// Relative to the install root: the folder where TexteLangue looks for the language files.
const QString folder = QStringLiteral("c/userdat/magasin/location/");

// Starts each test with the language file closed and the globals fresh.
struct FreshLanguage : FreshGlobals {
    // Closing on entry and on exit stops a file kept open by one test from serving the next.
    FreshLanguage() { closeLanguageFile(); }
    ~FreshLanguage() { closeLanguageFile(); }
};

// Switches language, then collects each caption AppliqueLangue sets under its control's name;
// setting a control twice fails the test.
QMap<QString, QString> captionsAfter(qint16 numLangue) {
    selectLanguage(numLangue);
    QMap<QString, QString> shown;
    AppliqueLangue([&](const QString& control, const QString& caption) {
        EXPECT_FALSE(shown.contains(control)) << s(control) << " set twice";
        shown.insert(control, caption);
    });
    return shown;
}

// The shop's language files as delivered with the program.
QString delivered(const QString& name) {
    return QStringLiteral(VELLORA_RESOURCES "/") + name;
}


// French texts are numbered from 1, German from 1001 and English from 2001. A number missing from
// a block gives the French text at the same place, so 2510 gives the French text of 510. A number
// with no French text gives empty text.
TEST(Language, ResourceTextsByNumberWithTheFrenchInTheGaps) {
    const FreshLanguage fresh;
    const struct {
        int id;
        QString text;
    } cases[] = {
        {3, "Oui"},
        {1004, "Nein"},
        {2003, "Yes"},
        {57, "Bienvenu dans Vellora"},
        {1145, "&Kasse "}, // the trailing blank is part of the text
        {1599, "Veuillez configurer le cours de l'euro et autres devises. SVP"},
        {2510, "Prereservation"}, // the English block ends at 2509
        {2601,
         "ATTENTION. Vous devez configurer (Mistrel, Caisse) le nom de rayon a utiliser par le "
         "programme pour l'encaissement automatique et semi-automatique des location."},
        {2310, "Quenalto 2000 for Win95,98,Win NT,Millenium and 2000"},
        {598, "Nombre de tables à imprimer : "},
        {9999, ""},
        {1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadResString(c.id), c.text) << c.id;

    // resourceText adds GlbLangue to the number: with 1000, 57 gives the German text of 1057.
    GlbLangue = 1000;
    EXPECT_EQ(resourceText(57), "Willkommen bei Vellora");
    GlbLangue = 2000;
    EXPECT_EQ(resourceText(56),
              "Have you backed up the data? Are you sure you want to quit the program?");
}

TEST(Language, EveryMainWindowCaptionHasATextInEveryLanguage) {
    const FreshLanguage fresh;
    // For each of the 96 captions, its number plus 0, 1000 and 2000 must all give a text.
    ASSERT_EQ(mainWindowCaptions().size(), 96u);
    for (const Caption& caption : mainWindowCaptions())
        for (int offset : {0, 1000, 2000})
            EXPECT_FALSE(LoadResString(caption.number + offset).isEmpty())
                << caption.control << " " << caption.number + offset;
}

TEST(Language, MenusSwitchCaptionsYesNoAndFiles) {
    const FreshLanguage fresh;
    // English keeps whatever print file was chosen before; only French and German set one.
    GlbFichierImpression = ImpressionAllemand; // a German start

    const struct {
        qint16 numLangue;
        QMap<QString, QString> captions;
        QString oui, non, fichierLangue, fichierImpression;
        qint16 langue;
        QString cancel, missingFile; // Qt's button and a message of the platform
    } cases[] = {
        {2,
         {{"MnuCaisses", "&Kasse "}, {"quittermnu", "V&erlassen"}, {"Command4", "Prereservation"}},
         "Ja",
         "Nein",
         FichierAllemand,
         ImpressionAllemand,
         1000,
         "Abbrechen",
         "Die Datei '/nowhere/Locati.mdb' wurde nicht gefunden."},
        {3,
         {{"MnuLocationSaison", "&Season rental"},
          {"MNUARTICLENONRENDU", "&Recall of appel des articles non rendu"},
          {"Command4", "Prereservation"}, // no English text: the French one, never an empty one
          {"Command6", "Calcul ValeurZ"}},
         "Yes",
         "No",
         FichierAnglais,
         ImpressionAllemand,
         2000,
         "Cancel",
         "Could not find file '/nowhere/Locati.mdb'."},
        {1,
         {{"MnuLocationSaison", "Location &saison"}, {"Francaismnu", "&Français"}},
         "Oui",
         "Non",
         FichierFrancais,
         ImpressionFrancais,
         0,
         "Annuler",
         "Fichier '/nowhere/Locati.mdb' introuvable."},
    };
    // The cases run in turn on the same globals, so each switch starts from the previous language.
    for (const auto& c : cases) {
        const QMap<QString, QString> shown = captionsAfter(c.numLangue);
        EXPECT_EQ(shown.size(), 96);
        EXPECT_FALSE(shown.contains("AnglaisMnu")); // keeps "&Anglais" in every language
        for (auto it = c.captions.cbegin(); it != c.captions.cend(); ++it)
            EXPECT_EQ(shown.value(it.key()), it.value()) << c.numLangue << " " << s(it.key());
        EXPECT_EQ(GlbOui, c.oui);
        EXPECT_EQ(GlbNon, c.non);
        EXPECT_EQ(GlbFichierLangue, c.fichierLangue);
        EXPECT_EQ(GlbFichierImpression, c.fichierImpression);
        EXPECT_EQ(GlbNumLangue, c.numLangue);
        EXPECT_EQ(GlbLangue, c.langue);
        // Switching closes the language file.
        EXPECT_EQ(GlbNumFichierLangue, 0);
        // Qt's standard button texts follow the choice through QCoreApplication::translate; the
        // Yes text without its '&' is the same as GlbOui.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").remove(u'&'), c.oui);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), c.cancel);
        // The platform's own error messages follow the chosen language as well.
        try {
            db::Database::open("/nowhere/Locati.mdb");
            ADD_FAILURE() << "opened";
        } catch (const basic::Error& e) {
            EXPECT_EQ(e.description(), c.missingFile);
        }
    }
}

// Only lines after the section line count, keys match by exact case, the first match wins, and
// Windows-1252 bytes decode to accented text.
TEST(Language, TexteLangueReadsTheOpenFileByExactKey) {
    const FreshLanguage fresh;
    const testsupport::InstallRoot root;
    // The shop's files are Windows-1252.
    root.write(folder + "francais.txt", basic::toCp1252("ErreurCat=avant la section\r\n"
                                                        "[CODELANGUE]\r\n"
                                                        "ErreurCat=Catégorie inconnue\r\n"
                                                        "ErreurCat=second\r\n"
                                                        "Nom=Nom\r\n"
                                                        "Seul=seulement en français\r\n"));
    root.write(folder + "Allemand.txt", "[CODELANGUE]\r\nNom=Name\r\nErreurCat=Unbekannt\r\n");
    const struct {
        QString key, text;
    } french[] = {
        {"ErreurCat", "Catégorie inconnue"}, // the first after the section line wins
        {"erreurcat", ""},                   // keys keep their case
        {"Missing", ""},
    };
    for (const auto& c : french) {
        EXPECT_EQ(TexteLangue(FichierFrancais, section, c.key), c.text) << s(c.key);
        // The second look-up, served from the file kept open, gives the same text.
        EXPECT_EQ(TexteLangue(FichierFrancais, section, c.key), c.text) << s(c.key); // again
    }
    // A non-zero number marks the file as open.
    EXPECT_NE(GlbNumFichierLangue, 0);

    // While the file is open the path given does not count; the language menu closes it.
    EXPECT_EQ(TexteLangue(FichierAllemand, section, "Nom"), "Nom");
    // Switching closes the French file, so the next look-up opens the German file named in
    // GlbFichierLangue.
    selectLanguage(2);
    EXPECT_EQ(GlbNumFichierLangue, 0);
    EXPECT_EQ(TexteLangue(GlbFichierLangue, section, "Nom"), "Name");
    // A key the German file lacks is the French one.
    EXPECT_EQ(TexteLangue(GlbFichierLangue, section, "Seul"), "seulement en français");
    // Missing from both files: empty text.
    EXPECT_EQ(TexteLangue(GlbFichierLangue, section, "Missing"), "");
}

// The file is parsed once; a change on disk is read at the next look-up, whether another file
// takes its place, it grows, or it is written again in place at the same size.
TEST(Language, TheLanguageFileChangedOnDiskIsReadAgain) {
    const FreshLanguage fresh;
    const testsupport::InstallRoot root;
    const QString file = folder + "francais.txt";
    root.write(file, "[CODELANGUE]\r\nNom=Nom\r\n");
    EXPECT_EQ(TexteLangue(FichierFrancais, section, "Nom"), "Nom");
    const struct {
        const char* change;
        QByteArray bytes;
        QString nom, prenom;
    } changes[] = {
        {"grown", "[CODELANGUE]\r\nNom=Name\r\nPrenom=Vorname\r\n", "Name", "Vorname"},
        {"same size", "[CODELANGUE]\r\nNom=Nama\r\nPrenom=Vorname\r\n", "Nama", "Vorname"},
        {"key gone", "[CODELANGUE]\r\nNom=Nom\r\n", "Nom", ""},
    };
    for (const auto& c : changes) {
        QFile out(root.path(file));
        // Truncating and rewriting the same path keeps it the same file on disk, unlike putting a
        // new file in its place.
        ASSERT_TRUE(out.open(QIODevice::ReadWrite | QIODevice::Truncate)) << c.change;
        out.write(c.bytes);
        out.close();
        EXPECT_EQ(TexteLangue(FichierFrancais, section, "Nom"), c.nom) << c.change;
        EXPECT_EQ(TexteLangue(FichierFrancais, section, "Prenom"), c.prenom) << c.change;
        // LitFichierIni reads the disk on its own and agrees with TexteLangue after each change.
        EXPECT_EQ(LitFichierIni(FichierFrancais, section, "Nom"), c.nom) << c.change;
    }
    // Open, the file serves from memory when it is gone; LitFichierIni finds none.
    ASSERT_TRUE(QFile::remove(root.path(file)));
    EXPECT_EQ(TexteLangue(FichierFrancais, section, "Nom"), "Nom");
    EXPECT_THROW(LitFichierIni(FichierFrancais, section, "Nom"), basic::Error);
}

TEST(Language, WithoutALanguageFileTheFrenchOneIsRead) {
    const FreshLanguage fresh;
    const testsupport::InstallRoot root;
    root.write(folder + "francais.txt", "[CODELANGUE]\r\nNom=Nom\r\n");
    EXPECT_EQ(GlbFichierLangue, "");
    // With no language chosen GlbFichierLangue is empty, yet the French file still answers.
    EXPECT_EQ(TexteLangue(GlbFichierLangue, section, "Nom"), "Nom");
}

TEST(Language, AMissingLanguageFileIsAnErrorAndIsTriedAgain) {
    const FreshLanguage fresh;
    const testsupport::InstallRoot root;
    QDir().mkpath(root.path(folder));
    // The folder exists, so only the English file is missing.
    selectLanguage(3);
    try {
        TexteLangue(GlbFichierLangue, section, "Nom");
        ADD_FAILURE() << "read a missing file";
    } catch (const basic::Error& e) {
        EXPECT_EQ(e.number(), basic::err::FileNotFound);
    }
    // Nothing is left marked open after the failure, so the next look-up tries the file again.
    EXPECT_EQ(GlbNumFichierLangue, 0);

    root.write(folder + "Anglais.txt", "[CODELANGUE]\r\nNom=Surname\r\n");
    EXPECT_EQ(TexteLangue(GlbFichierLangue, section, "Nom"), "Surname");
    // A key it lacks, with no French file to fall back on: the empty text.
    EXPECT_EQ(TexteLangue(GlbFichierLangue, section, "Prenom"), "");
}

// Every delivered file must list the same keys in the same order, and each key must give a
// non-empty text from that file alone.
TEST(Language, TheDeliveredLanguageFilesHoldEveryKeyInEveryLanguage) {
    const FreshLanguage fresh;
    const struct {
        qint16 numLangue;
        QString name;
    } files[] = {{1, "francais.txt"}, {2, "Allemand.txt"}, {3, "Anglais.txt"}};
    QStringList keys;
    for (const auto& f : files) {
        QFile file(delivered(f.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << s(f.name);
        const QByteArray bytes = file.readAll();
        QStringList fileKeys;
        for (const QByteArray& line : bytes.split('\n'))
            if (line.contains('=')) fileKeys.append(QString::fromLatin1(line.split('=')[0]));
        // A quoted line starts with a quote, which is not part of its key.
        fileKeys.replaceInStrings("\"", "");
        if (keys.isEmpty()) keys = fileKeys;
        EXPECT_EQ(fileKeys, keys) << s(f.name) << ": the same keys in the same order";

        // The file alone in the installation, so that no key can come from the French file.
        const testsupport::InstallRoot root;
        root.write(folder + f.name, bytes);
        selectLanguage(f.numLangue);
        for (const QString& key : keys)
            EXPECT_FALSE(TexteLangue(GlbFichierLangue, section, key).isEmpty())
                << s(f.name) << " " << s(key);
        const QString spaced = TexteLangue(GlbFichierLangue, section, "MsgChgCarArt");
        EXPECT_TRUE(spaced.endsWith(' ')) << s(spaced); // kept by the quoted line
        // Closed so the next language opens its own file instead of being served from this one.
        closeLanguageFile();
    }
    // At least 121 keys, so two empty or cut files cannot pass by matching each other.
    EXPECT_GE(keys.size(), 121);
}

} // namespace
