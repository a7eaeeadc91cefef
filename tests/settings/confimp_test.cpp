/*
 * Tests the print-settings dialog ConfImp by typing into its boxes, pressing keys and buttons, and
 * then reading back the two files a save writes: the print-text file named by GlbFichierImpression
 * (section IMPRESSION) and Locconf.ini (section CONFIGURATION). Before each test, the
 * PrintSettings fixture points GlbFichierImpression at the French file and adds one print device
 * under the test root. The helpers read a value in three ways: through the profile API, as
 * LitFichierIni reads it, or as the raw CP1252 line. The Entries table drives the round-trip test,
 * and boxOf maps print-text keys back to their boxes. The parameterised suites repeat the
 * automatic-printing and layout checks for languages 1 to 3.
 */
#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/openers.h"
#include "platform/basic/cp1252.h"
#include "platform/print/printers.h"
#include "platform/profile/profile.h"
#include "settings/confimp.h"
#include "settings/registration.h"
#include "support/casename.h"
#include "support/layoutcheck.h"
#include "support/window.h"

namespace VELLORA_TEST_FILE {

using testsupport::WindowTest;

// The French file as the program names it, with a Windows path; FrenchFile is the same file
// relative to the test root, for raw reads and byte comparisons.
const QString French = "c:\\userdat\\magasin\\location\\impfrn.txt";
const char* const FrenchFile = "c/userdat/magasin/location/impfrn.txt";
// Relative to the root and used only for raw reads; the profile helpers name the same file by its
// bare name, Locconf.ini.
const char* const Locconf = "c/WINDOWS/LOCCONF.ini";
// The exact texts ImpressionAuto holds; the automatic-printing test expects these French texts
// whatever interface language is selected.
const QString On = "Impression automatique activée";
const QString Off = "Impression automatique désactivée";

class PrintSettings : public WindowTest {
protected:
    // Setting GlbFichierImpression here means every test starts on the French file unless it
    // changes the global itself. The printers are reset before the device is added, so each test
    // begins with just that device.
    void SetUp() override {
        WindowTest::SetUp();
        registerSettingsOpeners();
        GlbFichierImpression = French;
        print::resetPrinters();
        print::addDevice("record:" + root.path("Caisse.log"));
    }
    // Reverses SetUp: the printer list is reset before the base teardown runs.
    void TearDown() override {
        print::resetPrinters();
        WindowTest::TearDown();
    }

    static ConfImp& open() { return uitest::shown<ConfImp>(); }
    // Tests check this after F9, Esc or a button to tell whether the dialog closed or stayed open.
    static bool isOpen() { return ui::loadedForm(QStringLiteral("ConfImp")) != nullptr; }

    // Replaces a box's text by keystrokes, so the dialog sees the same key events a user would
    // make. It selects all and deletes first; with empty text only the delete runs, and the box is
    // left empty.
    static void enter(ui::TextBox* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        for (const QChar c : text) {
            // ASCII goes through keyClicks; any other character, such as é or °, is sent as one
            // key event that carries the character as text with no key code.
            if (c.unicode() < 128)
                QTest::keyClicks(box, QString(c));
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), {});
        }
    }

    // The default "<missing>" separates an absent key from one written empty, as when a save
    // writes ImpDeclineToute as "".
    static QString key(const QString& file, const char* section, const char* name) {
        return profile::GetPrivateProfileString(section, name, "<missing>", file);
    }
    static QString setting(const char* name) { return key("Locconf.ini", "CONFIGURATION", name); }
    // A print text as the contract print reads it.
    static QString text(const QString& file, const char* name) {
        return LitFichierIni(file, "IMPRESSION", name);
    }
    // A value as the file holds it, blanks included.
    QString stored(const char* name) const {
        // Takes the first line, in any section, that starts with the name and '=', and returns
        // everything after the first '='. A value that itself holds '=' stays whole, and a blank
        // at its start is kept: for the line "FacteurPolice= 1.5" this returns " 1.5".
        for (const QString& line : basic::fromCp1252(root.read(Locconf)).split("\r\n"))
            if (line.startsWith(QString(name) + '=')) return line.section(u'=', 1);
        return "<missing>";
    }

    // The lines of a file but those of the keys named.
    QStringList otherLines(const char* file, const QStringList& keys) const {
        // Lines without '=' (section headers, blanks) are always kept. A keyed line is dropped if
        // its name matches a listed key case-insensitively in any section, so a listed key in
        // another section has to be checked separately.
        QStringList kept;
        for (const QString& line : basic::fromCp1252(root.read(file)).split("\r\n")) {
            const QString name = line.section(u'=', 0, 0);
            if (!line.contains(u'=') || !keys.contains(name, Qt::CaseInsensitive)) kept << line;
        }
        return kept;
    }
};

// A box of the dialog, what is typed there, the file and key it goes to, what the file holds
// then and what the box shows at the next opening.
struct Entry {
    // The object name findChild looks up in the dialog.
    const char* box;
    QString typed;
    const char* key; // of IMPRESSION in the print-text file, or of CONFIGURATION in Locconf.ini
    // Picks the reader: text() on the French print-text file when true, or the raw stored() line
    // of Locconf.ini when false.
    bool printText;
    // Compared with the value as read after the save; for FacteurPolice the raw line holds " 1.5"
    // for the typed "1.5".
    QString stored;
    QString shown;
};

// Every box is typed in this order before one save. Each value is stored and shown as typed,
// except FacteurPolice, whose file value gains a leading blank. NbrePage is typed empty and must
// stay empty.
const Entry Entries[] = {
    {"Text1", "Contrat de location", "FichedeLoc", true, "Contrat de location",
     "Contrat de location"},
    {"Text2", "Loué à", "LoueA", true, "Loué à", "Loué à"},
    {"TextAdresse", "Adresse", "ImpAdresse", true, "Adresse", "Adresse"},
    {"TextLocalite", "Localité", "ImpLocalite", true, "Localité", "Localité"},
    {"TextTelephone", "Tél.", "ImpTelephone", true, "Tél.", "Tél."},
    {"TextIdentite", "Passeport", "ImpIdentite", true, "Passeport", "Passeport"},
    {"TextHotel", "Hôtel", "ImpHotel", true, "Hôtel", "Hôtel"},
    {"TextPays", "Pays", "ImpPays", true, "Pays", "Pays"},
    {"TextCategorie", "Catégorie", "ImpCategorie", true, "Catégorie", "Catégorie"},
    {"Text3", "N°", "Num", true, "N°", "N°"},
    {"Text4", "Dès le", "DateDebut", true, "Dès le", "Dès le"},
    {"Text5", "Jusqu'au", "DateFin", true, "Jusqu'au", "Jusqu'au"},
    {"Text6", "Désignation", "Article", true, "Désignation", "Désignation"},
    {"Text7", "Long.", "Taille", true, "Long.", "Long."},
    {"Text8", "Prix", "Montant", true, "Prix", "Prix"},
    {"Text9", "Assurance casse", "AssuranceImp", true, "Assurance casse", "Assurance casse"},
    {"Text10", "Escompte", "Escompte", true, "Escompte", "Escompte"},
    {"Text11", "Rabais, fidélité", "Rabais", true, "Rabais, fidélité", "Rabais, fidélité"},
    {"Text12", "Total", "MontantTotal", true, "Total", "Total"},
    {"Text13", "Remarques", "Commentaire", true, "Remarques", "Remarques"},
    {"TextDecline", "décline toute responsabilité", "ImpDeclineToute", true,
     "décline toute responsabilité", "décline toute responsabilité"},
    {"TextLeSoussigne", "Le soussigné accepte", "ImpLeSoussigne", true, "Le soussigné accepte",
     "Le soussigné accepte"},
    {"Text14", "3", "NbreLigneHaut", false, "3", "3"},
    {"NbrePage", "", "NbrePage", false, "", ""},
    {"ImprimanteCaisseText", "record:,winspool,LPT1", "ImprimanteCaisse", false,
     "record:,winspool,LPT1", "record:,winspool,LPT1"},
    {"ImprimanteLocText", "Caisse.log", "ImprimanteLoc", false, "Caisse.log", "Caisse.log"},
    {"FacteurPolicetxt", "1.5", "FacteurPolice", false, " 1.5", "1.5"},
};

// The box of a print text.
const char* boxOf(const char* key) {
    // Searches print-text entries only and returns nullptr for any other key, so the shipped-files
    // test needs an entry for every key of clesTextes.
    for (const Entry& e : Entries)
        if (e.printText && qstrcmp(e.key, key) == 0) return e.box;
    return nullptr;
}

// The double-page setting is set to 0 first, so the click below ticks it.
TEST_F(PrintSettings, ASaveWritesEveryKeyAndTheDialogShowsItAgain) {
    set("Locconf.ini", "CONFIGURATION", "ImpressionPageA4", "0");
    ConfImp& w = open();
    for (const Entry& e : Entries)
        enter(w.findChild<ui::TextBox*>(e.box), e.typed);
    w.ImpressionPageA4->click();
    // F9 from the last print-text box saves and closes the dialog, as the next assertion requires.
    press(w.TextLeSoussigne, Qt::Key_F9);
    ASSERT_FALSE(isOpen());

    // Each value is checked with the reader that matches its file, and the key name is streamed so
    // a failure says which one.
    for (const Entry& e : Entries) {
        if (e.printText)
            EXPECT_EQ(text(French, e.key), e.stored) << e.key;
        else
            EXPECT_EQ(stored(e.key), e.stored) << e.key;
    }
    EXPECT_EQ(setting("ImpressionPageA4"), "1");
    // A text with a comma is quoted, so that the contract print reads it whole.
    EXPECT_TRUE(root.read(FrenchFile).contains("\r\n\"Rabais=Rabais, fid\xE9lit\xE9\"\r\n"));

    // Reopening must show each saved value from the files, not from the previous dialog's state.
    ConfImp& again = open();
    for (const Entry& e : Entries)
        EXPECT_EQ(again.findChild<ui::TextBox*>(e.box)->Text(), e.shown) << e.box;
    EXPECT_EQ(again.ImpressionPageA4->Value(), ui::vbChecked);
    // Unticking and saving with Command1 must write 0, so the setting goes both ways.
    again.ImpressionPageA4->click();
    click(again.Command1);
    EXPECT_EQ(setting("ImpressionPageA4"), "0");
}

// The font factor as the file keeps it, and as the box shows it again.
TEST_F(PrintSettings, TheFontFactorIsTheNumberTyped) {
    // Each case traces typed text to the file and back. "" is stored as " 0", "-0.25" as "-.25",
    // and " 2 " as " 2". A non-negative number gets a leading blank and a negative one its sign,
    // with the zero before the point dropped.
    const struct {
        QString typed, stored, shown;
    } cases[] = {{"1.5", " 1.5", "1.5"},
                 {".5", " .5", ".5"},
                 {"", " 0", "0"},
                 {"-0.25", "-.25", "-.25"},
                 {" 2 ", " 2", "2"}};
    for (const auto& c : cases) {
        ConfImp& w = open();
        enter(w.FacteurPolicetxt, c.typed);
        press(w.FacteurPolicetxt, Qt::Key_F9);
        ASSERT_FALSE(isOpen());
        EXPECT_EQ(stored("FacteurPolice"), c.stored) << c.typed.toStdString();
        EXPECT_EQ(open().FacteurPolicetxt->Text(), c.shown) << c.typed.toStdString();
        // Forms are reset so the next case opens a fresh dialog.
        ui::resetForms();
    }
}

// Automatic printing is on for the French text alone: the box stores it whatever the interface
// language, and shows its caption in that language.
class AutomaticPrinting : public PrintSettings, public ::testing::WithParamInterface<qint16> {};

TEST_P(AutomaticPrinting, StoresTheFrenchTextInEveryLanguage) {
    common::selectLanguage(GetParam());
    // The resource block for the language: for language 2, the offset is 1000, and the caption is
    // resource 1010 once ticked or 1011 once unticked.
    const int offset = (GetParam() - 1) * 1000;
    // Ticks, unticks, then ticks again, each in a fresh dialog. This shows that each opening reads
    // what the previous save wrote, with the setting off at the start.
    for (const bool ticked : {true, false, true}) {
        ConfImp& w = open();
        // Before the click the box shows the opposite of what this round will store.
        EXPECT_EQ(w.Check1->Value(), ticked ? ui::vbUnchecked : ui::vbChecked);
        w.Check1->click();
        EXPECT_EQ(w.Check1->text(), common::LoadResString(offset + (ticked ? 10 : 11)));
        press(w.Check1, Qt::Key_F9);
        ASSERT_FALSE(isOpen());
        EXPECT_EQ(setting("ImpressionAuto"), ticked ? On : Off);
    }
    // A text another language stored earlier means off.
    set("Locconf.ini", "CONFIGURATION", "ImpressionAuto", "Automatic printing on");
    EXPECT_EQ(open().Check1->Value(), ui::vbUnchecked);
}

// Languages 1 to 3, with test names supplied by LanguageNames.
INSTANTIATE_TEST_SUITE_P(Languages, AutomaticPrinting, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

// A language button shows its file and the stored settings again, dropping the edits; its file
// stays chosen after the dialog has closed, and the save writes there.
TEST_F(PrintSettings, ALanguageButtonReloadsEverythingFromItsFile) {
    // Kept so the end of the test can prove the French file was never rewritten.
    const QByteArray french = root.read(FrenchFile);
    ConfImp& w = open();
    EXPECT_EQ(w.Text1->Text(), "Fiche de location");
    enter(w.Text1, "Modifié");
    enter(w.Text14, "9");
    // The language button reloads both files. The typed title gives way to the English text, and
    // Text14 returns to its stored 0 instead of the typed 9.
    click(w.Anglais);
    EXPECT_EQ(w.Text1->Text(), "Rental contract");
    EXPECT_EQ(w.Text14->Text(), "0");
    // The global changes as soon as the button is clicked, before any save.
    EXPECT_EQ(GlbFichierImpression, "c:\\userdat\\magasin\\location\\impAng.txt");
    // The Italian button then moves the target again, so the typed title and the F9 save go to the
    // Italian file only.
    click(w.Italien);
    enter(w.Text1, "Contratto");
    press(w.Text1, Qt::Key_F9);
    ASSERT_FALSE(isOpen());

    EXPECT_EQ(key("c:\\userdat\\magasin\\location\\impIta.txt", "IMPRESSION", "FichedeLoc"),
              "Contratto");
    EXPECT_EQ(root.read(FrenchFile), french);
    // The last language chosen stays in the global after the dialog closes, and the next opening
    // shows the Italian file.
    EXPECT_EQ(GlbFichierImpression, "c:\\userdat\\magasin\\location\\impIta.txt");
    EXPECT_EQ(open().Text1->Text(), "Contratto");
}

// The save rewrites its keys alone: every other line of both files stays.
TEST_F(PrintSettings, OtherKeysAndLinesStayAsTheyWere) {
    // Every key a save writes, in either file; otherLines hides these lines so that all other
    // lines can be compared.
    QStringList printKeys,
        settingKeys{"ImpressionAuto", "NbrePage",      "NbreLigneHaut",   "ImprimanteCaisse",
                    "ImprimanteLoc",  "FacteurPolice", "ImpressionPageA4"};
    for (const char* k : settings::clesTextes())
        printKeys << k;
    // The French path as a char pointer, the form set takes for a file name.
    const char* const french = "c:\\userdat\\magasin\\location\\impfrn.txt";
    set(french, "IMPRESSION", "TexteLibre", "garde, tout");
    set(french, "AUTRE", "Num", "autre section");
    // The snapshots are taken before the dialog opens, so anything the save alters shows up as a
    // difference.
    const QStringList printLines = otherLines(FrenchFile, printKeys);
    const QStringList settingLines = otherLines(Locconf, settingKeys);

    ConfImp& w = open();
    enter(w.Text3, "Numéro");
    enter(w.NbrePage, "2");
    click(w.Command1);
    ASSERT_FALSE(isOpen());

    EXPECT_EQ(otherLines(FrenchFile, printKeys), printLines);
    EXPECT_EQ(otherLines(Locconf, settingKeys), settingLines);
    EXPECT_EQ(key(French, "AUTRE", "Num"), "autre section");
    EXPECT_EQ(key(French, "IMPRESSION", "Num"), "Numéro");
}

// Without a print-text file named, the French one is shown and written; a missing file is made.
TEST_F(PrintSettings, NoFileNamedMeansTheFrenchOne) {
    // With no file named and the French file deleted, the dialog starts with empty boxes.
    GlbFichierImpression.clear();
    ASSERT_TRUE(QFile::remove(root.path(FrenchFile)));
    ConfImp& w = open();
    EXPECT_EQ(w.Text1->Text(), "");
    enter(w.Text1, "Fiche");
    click(w.Command1);
    EXPECT_EQ(key(French, "IMPRESSION", "FichedeLoc"), "Fiche");
    // The save writes every key, even untouched ones, so the key reads "" and not "<missing>".
    EXPECT_EQ(key(French, "IMPRESSION", "ImpDeclineToute"), "");
    // The French file is used without its name being put into the global.
    EXPECT_EQ(GlbFichierImpression, "");
}

// Only 1 is a double page, as the contract prints it.
TEST_F(PrintSettings, OnlyOneTicksTheDoublePage) {
    // Of these stored values only "1" ticks the box; "0", "2", "x" and the empty value all leave
    // it unticked.
    for (const auto& [stored, ticked] :
         {std::pair{"1", true}, std::pair{"0", false}, std::pair{"2", false}, std::pair{"x", false},
          std::pair{"", false}}) {
        set("Locconf.ini", "CONFIGURATION", "ImpressionPageA4", stored);
        EXPECT_EQ(open().ImpressionPageA4->Value(), ticked ? ui::vbChecked : ui::vbUnchecked)
            << stored;
        // A fresh dialog for each stored value, so each opening reads the value just set.
        ui::resetForms();
    }
}

// A file that cannot be written is said; nothing is written and the dialog keeps the edits.
TEST_F(PrintSettings, AFileThatCannotBeWrittenIsSaid) {
    const QByteArray texts = root.read(FrenchFile);
    const QByteArray file = root.read(Locconf);
    // The texts file must be the smaller one, so the later limit just under Locconf's size still
    // lets the texts through.
    ASSERT_LT(texts.size(), file.size());
    ConfImp& w = open();
    enter(w.Text1, "Contrat");
    enter(w.Text14, "4");
    // Queues an OK for a message naming the French file; an empty unused list afterwards shows
    // that the message was shown.
    dialogs.answer(French, ui::vbOK);
    {
        // The limit lasts only for this block, so it is lifted again before the checks below.
        testsupport::FileSizeLimit limit(texts.size() / 2);
        press(w.Text1, Qt::Key_F9);
    }
    EXPECT_TRUE(dialogs.unused().isEmpty());
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(w.Text1->Text(), "Contrat");
    EXPECT_EQ(root.read(FrenchFile), texts);
    EXPECT_EQ(root.read(Locconf), file);

    // The texts written, the settings file refused: said too, the dialog still open.
    QApplication::processEvents(); // the next press counts
    dialogs.answer("Locconf.ini", ui::vbOK);
    {
        // Ten bytes under Locconf's size: the texts file is written, but Locconf cannot be.
        testsupport::FileSizeLimit limit(file.size() - 10);
        press(w.Text1, Qt::Key_F9);
    }
    EXPECT_TRUE(dialogs.unused().isEmpty());
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(key(French, "IMPRESSION", "FichedeLoc"), "Contrat");
    EXPECT_EQ(root.read(Locconf), file);
}

// A printer name that no printer answers is saved as typed, and named.
TEST_F(PrintSettings, AnUnknownPrinterIsSavedAndNamed) {
    set("Locconf.ini", "PRINTERS", "Printer1", "record:c:\\logs\\Location.log");
    ConfImp& w = open();
    enter(w.ImprimanteCaisseText, "Epson TM-T88,winspool,USB001");
    enter(w.ImprimanteLocText, "Location.log,,");
    // Only the cash printer's name draws a message, quoted; the count check below proves there is
    // just one.
    dialogs.answer("\"Epson TM-T88,winspool,USB001\"", ui::vbOK);
    click(w.Command1);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(dialogs.shown().size(), 1);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(setting("ImprimanteCaisse"), "Epson TM-T88,winspool,USB001");
    EXPECT_EQ(setting("ImprimanteLoc"), "Location.log,,");
    // An empty Printer2 shows that the save does not enter the typed name as a printer.
    EXPECT_TRUE(
        profile::GetPrivateProfileString("PRINTERS", "Printer2", "", "Locconf.ini").isEmpty());
}

// The four print-text files as they ship: the dialog shows what the contract print reads (the
// quoted lines whole, with the blanks at their end), a save leaves every key once, and a text
// with a comma or a blank at its end reads back whole.
TEST_F(PrintSettings, TheShippedFilesRoundTrip) {
    // Counts the lines whose key is the name, with one leading quote removed so quoted lines
    // count, in any section.
    const auto keyLines = [&](const QString& path, const char* name) {
        int n = 0;
        for (QString line : basic::fromCp1252(root.read(path)).split("\r\n")) {
            if (line.startsWith(u'"')) line.remove(0, 1);
            n += line.startsWith(QString(name) + u'=');
        }
        return n;
    };
    for (const char* name : {"impfrn.txt", "impAll.txt", "impAng.txt", "impIta.txt"}) {
        const QString file = QString("c:\\userdat\\magasin\\location\\") + name;
        const QString path = QString("c/userdat/magasin/location/") + name;
        const QByteArray shipped = root.read(path);
        // True when the shipped file holds each key exactly once; only then must a save leave it
        // byte for byte the same.
        bool whole = true;
        for (const char* k : settings::clesTextes())
            whole = whole && keyLines(path, k) == 1;
        // Set before opening, because the dialog reads the file named by the global when it opens.
        GlbFichierImpression = file;
        ConfImp& w = open();
        QStringList shown;
        for (const char* k : settings::clesTextes()) {
            shown << w.findChild<ui::TextBox*>(boxOf(k))->Text();
            // Each box must show exactly what LitFichierIni reads for its key.
            EXPECT_EQ(shown.last(), text(file, k)) << name << " " << k;
        }
        press(w.Text1, Qt::Key_F9);
        ASSERT_FALSE(isOpen()) << name;
        // After the save each key appears once, even in a shipped file that held it more than
        // once.
        for (const char* k : settings::clesTextes())
            EXPECT_EQ(keyLines(path, k), 1) << name << " " << k;
        if (whole) {
            EXPECT_EQ(root.read(path), shipped) << name;
        }
        // The reopened dialog must show what the first one showed, so nothing changes over a save.
        QStringList again;
        for (const char* k : settings::clesTextes())
            again << open().findChild<ui::TextBox*>(boxOf(k))->Text();
        EXPECT_EQ(again, shown) << name;
        ui::resetForms();
    }

    // Back on the French file, which keeps the blanks at the end of its shipped texts.
    GlbFichierImpression = French;
    ConfImp& w = open();
    EXPECT_EQ(w.Text2->Text(), "Loué à ");
    EXPECT_EQ(w.TextIdentite->Text(), "Pièce d'identité : ");
    EXPECT_EQ(w.TextCategorie->Text(), "Catégorie : ");
    // A comma plus a trailing blank, which must read back whole after the save.
    enter(w.Text2, "Loué, à ");
    enter(w.TextAdresse, "Rue");
    press(w.Text1, Qt::Key_F9);
    ASSERT_FALSE(isOpen());
    EXPECT_EQ(text(French, "LoueA"), "Loué, à ");
    EXPECT_EQ(text(French, "ImpAdresse"), "Rue");
    // Edited keys are rewritten in place, not added again.
    EXPECT_EQ(keyLines(FrenchFile, "LoueA"), 1);
    EXPECT_EQ(keyLines(FrenchFile, "ImpAdresse"), 1);
    EXPECT_EQ(open().Text2->Text(), "Loué, à ");
}

// A value the save cannot keep as typed is refused, naming its box: nothing is written and the
// dialog stays open.
TEST_F(PrintSettings, RefusedValuesWriteNothing) {
    // Each bad value is paired with the text its refusal message must contain.
    const struct {
        const char* box;
        QString typed;
        const char* named;
    } cases[] = {
        {"FacteurPolicetxt", "1,5", "Grd police"},
        {"FacteurPolicetxt", "abc", "Grd police"},
        {"FacteurPolicetxt", "1e308", "Grd police"},
        {"Text14", "abc", "Marge haut"},
        {"Text14", "2.5", "Marge haut"},
        {"NbrePage", "-1", "Nbre page"},
        {"NbrePage", "1o", "Nbre page"},
        {"NbrePage", "99999", "Nbre page"},
        {"Text2", "Пётр", "LoueA"},
        {"Text13", "a \"b\", c", "Commentaire"},
        {"TextDecline", "ok 😀", "ImpDeclineToute"},
        {"ImprimanteLocText", QString(255, u'x'), "ImprimanteLoc"},
    };
    const QByteArray texts = root.read(FrenchFile);
    const QByteArray file = root.read(Locconf);
    for (const auto& c : cases) {
        ConfImp& w = open();
        // setText puts the value in without keystrokes, so Cyrillic, an emoji or 255 characters
        // reach the box as they are.
        w.findChild<ui::TextBox*>(c.box)->setText(c.typed);
        dialogs.answer(c.named, ui::vbOK);
        press(w.Text1, Qt::Key_F9);
        EXPECT_TRUE(dialogs.unused().isEmpty()) << c.box;
        EXPECT_TRUE(isOpen()) << c.box;
        EXPECT_EQ(root.read(FrenchFile), texts) << c.box;
        EXPECT_EQ(root.read(Locconf), file) << c.box;
        // Reset after each case, so the next one starts from the files, which are unchanged.
        ui::resetForms();
    }
}

// What another program wrote into either file since the dialog showed it is not overwritten:
// the save is refused, naming the key, and writes nothing; shown again, it saves.
TEST_F(PrintSettings, AKeyChangedSinceItWasShownIsRefused) {
    // One key in each file, changed behind the dialog between its opening and its save.
    const struct {
        QString file;
        const char* section;
        const char* key;
        const char* box;
    } cases[] = {
        {"Locconf.ini", "CONFIGURATION", "NbrePage", "NbrePage"},
        {French, "IMPRESSION", "FichedeLoc", "Text1"},
    };
    for (const auto& c : cases) {
        ConfImp& w = open();
        enter(w.Text1, "Contrat");
        enter(w.NbrePage, "3");
        set(c.file.toLatin1().constData(), c.section, c.key, "4");
        // Snapshots are taken after the outside change, so equality shows the refused save wrote
        // nothing.
        const QByteArray texts = root.read(FrenchFile);
        const QByteArray file = root.read(Locconf);
        dialogs.answer(c.key, ui::vbOK);
        press(w.Text1, Qt::Key_F9);
        EXPECT_TRUE(dialogs.unused().isEmpty()) << c.key;
        EXPECT_TRUE(isOpen()) << c.key;
        EXPECT_EQ(root.read(FrenchFile), texts) << c.key;
        EXPECT_EQ(root.read(Locconf), file) << c.key;
        ui::resetForms();

        ConfImp& again = open();
        // Opened again, the dialog shows the outside value, and a save that changes only Text14
        // then goes through.
        EXPECT_EQ(again.findChild<ui::TextBox*>(c.box)->Text(), "4") << c.key;
        enter(again.Text14, "2");
        click(again.Command1);
        EXPECT_FALSE(isOpen()) << c.key;
        EXPECT_EQ(setting("NbreLigneHaut"), "2") << c.key;
    }
}

// F9 and Esc act from the boxes, the check boxes and Sauver; never from the language buttons or
// Quitter.
TEST_F(PrintSettings, KeysActFromTheControlsThatPassThem) {
    const QByteArray file = root.read(Locconf);
    ConfImp& w = open();
    enter(w.Text14, "7");
    // The language buttons and Command2 ignore F9 and Esc: the dialog stays open, and the check
    // below shows Locconf was not written.
    for (QWidget* control : std::initializer_list<QWidget*>{w.BtnFrancais, w.Allemand, w.Anglais,
                                                            w.Italien, w.Command2}) {
        for (Qt::Key k : {Qt::Key_F9, Qt::Key_Escape}) {
            press(control, k);
            ASSERT_TRUE(isOpen()) << control->objectName().toStdString();
        }
    }
    EXPECT_EQ(root.read(Locconf), file);
    // Closed directly so the loop below starts from a fresh opening.
    w.Unload();
    // Esc closes without writing, F9 with or without Shift or Ctrl saves.
    const char* const passing[] = {"TextDecline",     "TextLeSoussigne",  "Text9",
                                   "Check1",          "ImpressionPageA4", "Command1",
                                   "FacteurPolicetxt"};
    const Qt::KeyboardModifiers shifts[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier};
    int n = 0;
    for (const char* name : passing) {
        const QByteArray before = root.read(Locconf);
        press(open().findChild<QWidget*>(name), Qt::Key_Escape);
        EXPECT_FALSE(isOpen()) << name;
        EXPECT_EQ(root.read(Locconf), before) << name;
        ConfImp& again = open();
        enter(again.NbrePage, QString::number(++n));
        // n runs from 1 to 7, and n % 3 picks the modifier: 1 uses Shift, 2 uses Ctrl, 3 none.
        // Each save must store that n in NbrePage.
        press(again.findChild<QWidget*>(name), Qt::Key_F9, shifts[n % 3]);
        EXPECT_FALSE(isOpen()) << name;
        EXPECT_EQ(setting("NbrePage"), QString::number(n)) << name;
    }
}

TEST_F(PrintSettings, OpensOnTheTitleAndTabsInTheDialogsOrder) {
    ConfImp& w = open();
    // The title box holds the focus when the dialog opens.
    EXPECT_EQ(QApplication::focusWidget(), w.Text1);
    const QStringList chain = uitest::tabChain();
    EXPECT_EQ(chain, (QStringList{"Text1",
                                  "Text2",
                                  "TextAdresse",
                                  "TextLocalite",
                                  "TextTelephone",
                                  "TextIdentite",
                                  "TextHotel",
                                  "TextPays",
                                  "TextCategorie",
                                  "Text3",
                                  "Text4",
                                  "Text5",
                                  "Text6",
                                  "Text7",
                                  "Text8",
                                  "Text9",
                                  "Text10",
                                  "Text11",
                                  "Text12",
                                  "Text13",
                                  "TextDecline",
                                  "TextLeSoussigne",
                                  "Text14",
                                  "NbrePage",
                                  "ImprimanteCaisseText",
                                  "ImprimanteLocText",
                                  "Command1",
                                  "Command2",
                                  "FacteurPolicetxt",
                                  "BtnFrancais",
                                  "Allemand",
                                  "Anglais",
                                  "Italien",
                                  "Check1",
                                  "ImpressionPageA4"}));
    // The date labels read day.month.year, and the time labels read hours, minutes and seconds.
    EXPECT_EQ(w.LabelDate->text(), "05.03.2024");
    EXPECT_EQ(w.LabelHeure->text(), "14:30:00");
}

TEST_F(PrintSettings, TheMainWindowsOpenerShowsTheDialog) {
    // Opens through the opener that SetUp registered with registerSettingsOpeners and checks that
    // the dialog is visible while open.
    whileOpen<ConfImp>(QStringLiteral("ConfImp"), openers().ConfImp,
                       [](ConfImp& w) { EXPECT_TRUE(w.isVisible()); });
}

class PrintScreens : public PrintSettings, public ::testing::WithParamInterface<qint16> {};

TEST_P(PrintScreens, TheDialogShowsEveryCaptionWhole) {
    common::selectLanguage(GetParam());
    ConfImp& w = open();
    // The caption must come from resource 19 in the selected language, and the layout check must
    // find no clipped or overlapping control.
    EXPECT_EQ(w.Label21->text(), common::resourceText(19));
    EXPECT_EQ(uitest::layoutFaults(&w), QStringList());
    // Saves a picture of the dialog named after the language number.
    uitest::pictureOf(&w, QStringLiteral("ConfImp-%1").arg(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Languages, PrintScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
