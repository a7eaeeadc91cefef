/*
 * Tests the general settings dialog: what it shows when it opens, how a save by F9 or Command1
 * writes keys of Locconf.ini and the single Configuration record of the archive database, and when
 * nothing is written at all. GeneralSettings loads the settings as the start-up does, opens the
 * dialog and types into its boxes key by key. It then reads back the ini file's bytes, its keys
 * and every Configuration row in field order. The Entries, Remarks and Slots tables drive both the
 * typing and the checks made after the save and on reopening. Further tests cover leaving by Esc
 * or Command2, keys pressed on controls that must not act, refused values, a file that cannot be
 * written, a missing row, changes made elsewhere since the dialog opened, and the layout in each
 * language.
 */
#include "common/configuration.h"
#include "common/globals.h"
#include "common/openers.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "settings/configloc.h"
#include "settings/registration.h"
#include "support/casename.h"
#include "support/layoutcheck.h"
#include "support/window.h"

#include <QFontMetrics>

namespace VELLORA_TEST_FILE {

using testsupport::WindowTest;

// The general settings dialog on a fresh installation whose settings record the start-up has
// loaded.
class GeneralSettings : public WindowTest {
protected:
    // Fills the global copies that the dialog shows before any test opens it; a complaint from the
    // loading fails the test.
    void SetUp() override {
        WindowTest::SetUp();
        registerSettingsOpeners();
        ChargeConfiguration([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    }

    // ui::form gives the dialog's instance, which showActive shows and makes active before it is
    // returned.
    static ConfigLoc& open() {
        ConfigLoc& window = ui::form<ConfigLoc>();
        uitest::showActive(&window);
        return window;
    }
    // A save or a leave unloads the form, so this tells whether the dialog closed.
    static bool isOpen() { return ui::loadedForm(QStringLiteral("ConfigLoc")) != nullptr; }

    // The clerk's typing in place of what a box holds.
    static void enter(QWidget* control, const QString& text) {
        // Ctrl+A then Delete empties the box first, so the new text replaces what the box held
        // instead of joining it.
        control->setFocus();
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(control, Qt::Key_Delete);
        for (const QChar c : text) {
            // Letters beyond ASCII have no key of their own: their text comes with the event.
            if (c.unicode() < 128)
                QTest::keyClicks(control, QString(c));
            else
                QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), {});
        }
    }

    // Raw bytes, so a test can tell that a save wrote nothing, not even the same keys again.
    QByteArray locconf() const { return root.read("c/WINDOWS/LOCCONF.ini"); }
    // An absent key reads "<missing>", so it never equals an expected value, not even an empty
    // one.
    static QString key(const char* section, const char* name) {
        return profile::GetPrivateProfileString(section, name, QStringLiteral("<missing>"),
                                                QStringLiteral("Locconf.ini"));
    }

    // Opens the database that GlbBaseDonneearticle names, its path turned into the Linux form; it
    // holds the Configuration table.
    static std::shared_ptr<db::Database> archive() {
        return db::Database::open(sys::toLinuxPath(GlbBaseDonneearticle));
    }
    // Every row of Configuration, each as its fields in the table's order.
    static QList<QVariantList> rows() {
        QList<QVariantList> all;
        db::Recordset rs = archive()->openRecordset(QStringLiteral("Configuration"));
        for (; !rs.eof(); rs.moveNext()) {
            QVariantList fields;
            // Fields come in champsConfiguration's order, the same order index() counts in, so
            // whole rows can be compared.
            for (const common::ChampConfiguration& champ : common::champsConfiguration())
                fields << rs.value(QString::fromLatin1(champ.champ));
            all << fields;
        }
        return all;
    }
    // With no row or an unknown name, QList::value gives an invalid QVariant rather than failing.
    static QVariant field(const char* name) { return rows().value(0).value(index(name)); }
    static int index(const char* name) {
        const auto champs = common::champsConfiguration();
        for (size_t i = 0; i < champs.size(); ++i)
            if (qstrcmp(champs[i].champ, name) == 0) return int(i);
        return -1;
    }
    // Edits the first row directly, as a change made outside the dialog would.
    static void setFields(const QVariantMap& fields) {
        db::Recordset rs = archive()->openRecordset(QStringLiteral("Configuration"));
        rs.edit();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            rs[it.key()] = it.value();
        rs.update();
    }
};

// What the clerk enters in each box, what the save writes and what the dialog shows when it
// opens again.
struct Entry {
    const char* control;
    QString typed;
    const char* section; // a key of Locconf.ini, or nullptr for a field of the record
    const char* name;
    QVariant stored;
    QString shown;
};

// What is stored and shown can differ from what was typed. " 12 " is stored as 12, 9:05 as 09:05,
// " .5" as 0.5 and an empty rate as 0.0. A rate shows without a leading zero, so 0.65 appears as
// .65 and 0 as 0.
const Entry Entries[] = {
    {"NomPlace", "Sport Alpin Verbier", "CONFIGURATION", "NomPlace", "Sport Alpin Verbier",
     "Sport Alpin Verbier"},
    {"NumCaisse", " 12 ", "CAISSE", "NumCaisse", "12", "12"},
    {"MsgCaisse", "Merci", "CONFIGURATION", "MsgCaisse", "Merci", "Merci"},
    {"NumTVA", "CHE-123.456.789", "CONFIGURATION", "NumTVA", "CHE-123.456.789", "CHE-123.456.789"},
    {"ZappingText", "B", "CONFIGURATION", "CatZapping", "B", "B"},
    {"Combo1", "Moniteur", "CONFIGURATION", "Categorie", "Moniteur", "Moniteur"},
    {"MaskedEdit1", "17:30", "CONFIGURATION", "HeureChgS", "17:30", "17:30"},
    {"MaskedEdit2", "9:05", "CONFIGURATION", "HeureChgP", "09:05", "09:05"},
    {"MaskedEdit3", "10", "CONFIGURATION", "Assurance", "10", "10"},
    {"MaskedEdit4", "7.5", "CONFIGURATION", "AssuranceSais", "7.5", "7.5"},
    {"Text2", "20", "CONFIGURATION", "Marge", "20", "20"},
    {"Text1", "30", "CONFIGURATION", "PourcentMin", "30", "30"},
    {"TextnomDevise(0)", "CHF", nullptr, "Devise0", "CHF", "CHF"},
    {"TextnomDevise(1)", "EUR", nullptr, "Devise1", "EUR", "EUR"},
    {"TextnomDevise(2)", "USD", nullptr, "Devise2", "USD", "USD"},
    {"TextnomDevise(3)", "GBP", nullptr, "Devise3", "GBP", "GBP"},
    {"TextnomDevise(4)", "JPY", nullptr, "Devise4", "JPY", "JPY"},
    {"TextnomDevise(5)", "", nullptr, "Devise5", "", ""},
    {"CoursEuroText(0)", "1", nullptr, "Euro", 1.0, "1"},
    {"CoursEuroText(1)", "0.65", nullptr, "Crs1", 0.65, ".65"},
    {"CoursEuroText(2)", " .5", nullptr, "Crs2", 0.5, ".5"},
    {"CoursEuroText(3)", "1.55", nullptr, "Crs3", 1.55, "1.55"},
    {"CoursEuroText(4)", "", nullptr, "Crs4", 0.0, "0"},
    {"CoursEuroText(5)", "-2.5", nullptr, "Crs5", -2.5, "-2.5"},
    {"TextCommentCap1", "Rendez-vous", nullptr, "TextCommentCap1", "Rendez-vous", "Rendez-vous"},
    {"TextCommentCap2", "Matériel", nullptr, "TextCommentCap2", "Matériel", "Matériel"},
    {"TextCommentCap3", "", nullptr, "TextCommentCap3", "", ""},
};

// The remarks: remark l in language k, and its field.
struct Remark {
    // The remark's number, 1 to 3.
    int l;
    // The language index, 0 to 2, which is also the OptionLng button that shows that language's
    // boxes.
    int k;
    const char* field;
    QString text;
};
// The field number is 3 × k + l: remark 3 in language 1 is TextComment6, and remark 1 in language
// 2 is TextComment7.
const Remark Remarks[] = {
    {1, 0, "TextComment1", "Au départ du télésiège"},
    {2, 0, "TextComment2", "Skis loués"},
    {3, 0, "TextComment3", ""},
    {1, 1, "TextComment4", "Bei der Sesselbahn"},
    {2, 1, "TextComment5", "Mietski"},
    {3, 1, "TextComment6", "Bitte pünktlich"},
    {1, 2, "TextComment7", "At the chairlift"},
    {2, 2, "TextComment8", "Rented skis"},
    {3, 2, "TextComment9", "Please be on time"},
};

// The twelve time lists' choices in the order of the slot fields; -1: a time typed.
const int Slots[] = {0, 43, 16, 20, -1, 8, 4, 12, 24, 30, 1, 2};
// Field j belongs to list j, so even j are start times and odd j are end times.
const char* const SlotFields[] = {"CollAdAMdeb",      "CollAdAMfin",      "CollAdPMdeb",
                                  "CollAdPMfin",      "CollKidAMdeb",     "CollKidAMfin",
                                  "CollKidPMdeb",     "CollKidPMfin",     "CollMiniKidAMdeb",
                                  "CollMiniKidAMfin", "CollMiniKidPMdeb", "CollMiniKidPMfin"};

// Slot j is HeureDebut[j / 2] when j is even and HeureFin[j / 2] when odd. For example, j = 4
// (CollKidAMdeb) is HeureDebut[2], the one given a typed time, and j = 11 is HeureFin[5].
ui::ComboBox* slotList(ConfigLoc& w, int j) {
    return j % 2 == 0 ? w.HeureDebut[j / 2] : w.HeureFin[j / 2];
}

// MaskEdit is tried first because a mask edit also converts to TextBox; a control that is neither
// must be a ComboBox.
QString textOf(QWidget* control) {
    if (auto* mask = qobject_cast<ui::MaskEdit*>(control)) return mask->Text();
    if (auto* box = qobject_cast<ui::TextBox*>(control)) return box->Text();
    return qobject_cast<ui::ComboBox*>(control)->Text();
}

TEST_F(GeneralSettings, ASaveWritesEverySettingAndTheDialogShowsThemAgain) {
    // Fields that no control of the dialog edits are reloaded into the copies; the save must leave
    // them as they are.
    setFields({{"Crs6", 2.5}, {"Devise6", "SEK"}, {"Heure", 7}});
    ChargeConfiguration([](const QString&) {});
    const QVariantList untouched = {field("Crs6"), field("Devise6"), field("Heure")};
    {
        // A new employee, whose entry comes last in the seller list.
        db::Recordset staff = common::mainDatabase()->openRecordset(QStringLiteral("Employe"));
        staff.addNew();
        staff["Prenom"] = QStringLiteral("Anne");
        staff["Nom"] = QStringLiteral("Roux");
        staff.update();
    }

    ConfigLoc& w = open();
    const int seller = w.ComboEmploye->ListCount() - 1;
    const QString sellerEntry = w.ComboEmploye->List(seller);
    ASSERT_TRUE(sellerEntry.startsWith(" Anne Roux \\"));
    w.ComboEmploye->setListIndex(seller);
    for (const Entry& e : Entries)
        enter(w.findChild<QWidget*>(e.control), e.typed);
    // A checked Check1 is saved as ClientRec 1.
    w.Check1->setValue(ui::vbChecked);
    for (const Remark& r : Remarks) {
        // The language option is clicked first because only that language's remark boxes are
        // shown.
        w.OptionLng[r.k]->click();
        enter(w.TextComment[r.l - 1][r.k], r.text);
    }
    for (int j = 0; j < 12; ++j) {
        if (Slots[j] >= 0)
            slotList(w, j)->setListIndex(Slots[j]);
        else
            enter(slotList(w, j), QStringLiteral("12:05"));
    }
    // F9 pressed in a settings box saves and closes the dialog.
    press(w.CoursEuroText[2], Qt::Key_F9);
    ASSERT_FALSE(isOpen());

    for (const Entry& e : Entries) {
        if (e.section)
            EXPECT_EQ(key(e.section, e.name), e.stored.toString()) << e.name;
        else
            EXPECT_EQ(field(e.name), e.stored) << e.name;
    }
    EXPECT_EQ(key("CONFIGURATION", "ClientRec"), "1");
    // The seller is written as its whole list entry, in Latin-1, between Windows line ends.
    EXPECT_TRUE(locconf().contains("\r\nVendeur=" + sellerEntry.toLatin1() + "\r\n"));
    EXPECT_EQ(GlbCatZapping, QStringLiteral("B"));
    for (const Remark& r : Remarks)
        EXPECT_EQ(field(r.field).toString(), r.text) << r.field;
    for (int j = 0; j < 12; ++j)
        EXPECT_EQ(field(SlotFields[j]).toInt(), Slots[j]) << SlotFields[j];
    EXPECT_EQ((QVariantList{field("Crs6"), field("Devise6"), field("Heure")}), untouched);
    // The save changed the existing row instead of adding a second one.
    EXPECT_EQ(rows().size(), 1);

    // The copies follow the row.
    const common::Configuration copies = common::copiesConfiguration();
    EXPECT_EQ(copies.cours[1], 0.65);
    EXPECT_EQ(copies.cours[6], 2.5);
    EXPECT_EQ(copies.noms[4], "JPY");
    EXPECT_EQ(copies.titres[1], "Matériel");
    EXPECT_EQ(copies.remarques[5], "Bitte pünktlich");
    // CollKidAMdeb holds -1 for the typed time, and CollAdAMfin holds 43, the index of its choice.
    EXPECT_EQ(GlbCollKidAMdeb, -1);
    EXPECT_EQ(GlbCollAdAMfin, 43);

    // Open again: every value as saved; a second save changes no byte and no field.
    const QByteArray file = locconf();
    const QList<QVariantList> saved = rows();
    ConfigLoc& again = open();
    for (const Entry& e : Entries)
        EXPECT_EQ(textOf(again.findChild<QWidget*>(e.control)), e.shown) << e.control;
    EXPECT_EQ(again.Check1->Value(), ui::vbChecked);
    EXPECT_EQ(again.ComboEmploye->ListIndex(), seller);
    for (const Remark& r : Remarks) {
        again.OptionLng[r.k]->click();
        EXPECT_TRUE(again.TextComment[r.l - 1][r.k]->isVisible());
        // (r.k + 1) % 3 is another language, whose box for the same remark stays hidden.
        EXPECT_FALSE(again.TextComment[r.l - 1][(r.k + 1) % 3]->isVisible());
        EXPECT_EQ(again.TextComment[r.l - 1][r.k]->Text(), r.text) << r.field;
    }
    for (int j = 0; j < 12; ++j)
        EXPECT_EQ(slotList(again, j)->ListIndex(), Slots[j]) << SlotFields[j];
    // Command1 saves as F9 does; with nothing changed, the save must give the same bytes and rows.
    click(again.Command1);
    ASSERT_FALSE(isOpen());
    EXPECT_EQ(locconf(), file);
    EXPECT_EQ(rows(), saved);
}

// Leaving writes nothing; a remark typed meanwhile stays in its copy for the course sheets.
TEST_F(GeneralSettings, LeavingWritesNothingButKeepsATypedRemarkInItsCopy) {
    const QByteArray file = locconf();
    const QList<QVariantList> before = rows();
    // Both ways out are tried: Esc pressed in NomPlace, then the Command2 button.
    for (bool byButton : {false, true}) {
        ConfigLoc& w = open();
        enter(w.NomPlace, QStringLiteral("Autre"));
        enter(w.CoursEuroText[0], QStringLiteral("9"));
        w.OptionLng[1]->click();
        const QString remark = byButton ? "Quitter" : "Esc";
        // Remark 2 in language 1 is TextComment5, whose copy is GlbTextComment[4].
        enter(w.TextComment[1][1], remark);
        if (byButton)
            click(w.Command2);
        else
            press(w.NomPlace, Qt::Key_Escape);
        ASSERT_FALSE(isOpen());
        EXPECT_EQ(locconf(), file);
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(GlbTextComment[4], remark);
        // The rate typed in CoursEuroText[0] never reaches its copy, which keeps the loaded 1.0.
        EXPECT_EQ(GlbCoursDevise[0], 1.0);
    }
}

// F9 and Esc act from the boxes of the settings only, never from the remarks, the captions, the
// time lists, the options or the check box.
TEST_F(GeneralSettings, KeysActOnlyFromTheControlsThatPassThem) {
    const QByteArray file = locconf();
    ConfigLoc& w = open();
    enter(w.NomPlace, QStringLiteral("Autre"));
    // Each of these controls gets F9 and Esc while NomPlace holds an unsaved edit; the dialog must
    // stay open and the file unchanged.
    for (QWidget* control :
         std::initializer_list<QWidget*>{w.TextComment[0][0], w.TextCommentCap[1], w.HeureDebut[0],
                                         w.HeureFin[5], w.OptionLng[2], w.Check1, w.Command2}) {
        for (Qt::Key k : {Qt::Key_F9, Qt::Key_Escape}) {
            press(control, k);
            ASSERT_TRUE(isOpen()) << control->objectName().toStdString();
        }
    }
    EXPECT_EQ(locconf(), file);
    // From Command1, F9 does act: the dialog closes and the edit is written.
    press(w.Command1, Qt::Key_F9);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(key("CONFIGURATION", "NomPlace"), "Autre");
}

TEST_F(GeneralSettings, TheDialogOpensWithTheCopiesTheFileAndTheLists) {
    set("Locconf.ini", "CONFIGURATION", "ClientRec", "2");
    set("Locconf.ini", "CAISSE", "NumCaisse", "3");
    {
        const auto base = common::mainDatabase();
        db::Recordset categories = base->openRecordset(QStringLiteral("Categorie"));
        categories.addNew();
        categories.update();
        db::Recordset staff = base->openRecordset(QStringLiteral("Employe"));
        staff.addNew();
        staff["Prenom"] = QStringLiteral("Anne");
        staff.update();
    }
    // Copies set directly, with no save, are what the boxes show.
    GlbCoursDevise[0] = 0.65;
    GlbCoursDevise[1] = 1.5;
    GlbCoursDevise[2] = 0;
    GlbCollMiniKidPMfin = -1;

    ConfigLoc& w = open();
    // A rate shows no zero before the point, and zero shows as 0.
    EXPECT_EQ(w.CoursEuroText[0]->Text(), ".65");
    EXPECT_EQ(w.CoursEuroText[1]->Text(), "1.5");
    EXPECT_EQ(w.CoursEuroText[2]->Text(), "0");
    EXPECT_EQ(w.TextnomDevise[0]->Text(), "CHF");
    EXPECT_EQ(w.TextCommentCap[0]->Text(), "Rendez-vous");
    EXPECT_TRUE(w.TextComment[0][0]->isVisible());
    EXPECT_FALSE(w.TextComment[0][1]->isVisible());
    // With ClientRec at 2, the check box is left unchecked.
    EXPECT_EQ(w.Check1->Value(), ui::vbUnchecked);
    EXPECT_EQ(w.NumCaisse->Text(), "3");
    // The nameless category gives Combo1 an empty last choice.
    EXPECT_EQ(w.Combo1->List(w.Combo1->ListCount() - 1), "");
    EXPECT_EQ(w.ComboEmploye->List(0), "(Aucun) \\0");
    const QString last = w.ComboEmploye->List(w.ComboEmploye->ListCount() - 1);
    // Two spaces, one on each side of the missing last name.
    EXPECT_TRUE(last.startsWith(" Anne  \\")) << last.toStdString();
    EXPECT_EQ(w.Label9->text(), "Nom place");
    EXPECT_EQ(w.Label5->text(), "Marge sur le prix restant (PV-Montant rapporté)");
    EXPECT_TRUE(w.Label8->text().startsWith("Backup :"));
    EXPECT_GT(w.Label8->text().size(), QStringLiteral("Backup :").size());
    // Each time list has 44 choices; GlbCollMiniKidPMfin = -1 leaves HeureFin[5], slot 11, with no
    // choice.
    EXPECT_EQ(w.HeureDebut[0]->ListCount(), 44);
    EXPECT_EQ(w.HeureDebut[0]->Text(), "09:00");
    EXPECT_EQ(w.HeureFin[5]->ListIndex(), -1);
    EXPECT_EQ(w.TextnomDevise[0]->MaxLength(), 25);
    EXPECT_EQ(w.TextCommentCap[2]->MaxLength(), 25);
    EXPECT_EQ(w.TextComment[2][2]->MaxLength(), 100);
    // Unloaded so that the next open() loads the dialog afresh.
    w.Unload();

    // Without the database-location file the backup line has no command.
    ASSERT_TRUE(QFile::remove(sys::toLinuxPath(FICHIERINI)));
    EXPECT_EQ(open().Label8->text(), "Backup :");
}

// A value the save cannot keep as typed is refused before anything is written; the dialog stays
// open with the edits.
TEST_F(GeneralSettings, RefusedValuesWriteNothing) {
    // Each case gives a box, a text that cannot be kept, and the part of the message that must
    // appear for the refusal.
    const struct {
        const char* control;
        QString text;
        const char* message;
    } cases[] = {
        {"TextnomDevise(1)", QString(26, u'x'), "Devise1"},
        {"TextCommentCap2", QString(26, u'x'), "TextCommentCap2"},
        {"TextComment3(2)", QString(101, u'x'), "TextComment9"},
        {"MaskedEdit1", "9.30", "\"9.30\""},
        {"MaskedEdit2", "24:00", "\"24:00\""},
        {"NumCaisse", "x", "\"x\""},
        {"NumCaisse", "1.5", "\"1.5\""},
        {"NumCaisse", "40000", "\"40000\""},
        {"MaskedEdit3", "abc", "Ass. jour."},
        {"MaskedEdit4", "1o", "Ass. saison"},
        {"Text1", "12,5", "Prix de base minimum"},
        {"Text2", "1e308", "Marge sur le prix restant"},
        {"CoursEuroText(3)", "1,55", "Valeur de la devise"},
        {"CoursEuroText(5)", "-2 5", "Valeur de la devise"},
        {"CoursEuroText(0)", "abc", "Valeur de la devise"},
        {"Text2", QString(300, u'9'), "Marge"},
        {"MsgCaisse", "Спасибо", "MsgCaisse"},
    };
    const QByteArray file = locconf();
    const QList<QVariantList> before = rows();
    // A fresh dialog for each case, unloaded at the case's end.
    for (const auto& c : cases) {
        ConfigLoc& w = open();
        enter(w.NomPlace, QStringLiteral("Autre"));
        auto* box = w.findChild<ui::TextBox*>(c.control);
        // setText goes past the MaxLength that typing obeys, so the over-long texts reach the
        // save; a mask edit gets its own setText.
        dynamic_cast<ui::MaskEdit*>(box) ? static_cast<ui::MaskEdit*>(box)->setText(c.text)
                                         : box->setText(c.text);
        // The message must appear exactly once and be answered; the dialog then stays open with
        // NomPlace still edited.
        dialogs.answer(c.message, ui::vbOK);
        press(w.NomPlace, Qt::Key_F9);
        EXPECT_TRUE(dialogs.unused().isEmpty()) << c.control;
        ASSERT_TRUE(isOpen()) << c.control;
        EXPECT_EQ(w.NomPlace->Text(), "Autre");
        EXPECT_EQ(locconf(), file) << c.control;
        EXPECT_EQ(rows(), before) << c.control;
        w.Unload();
    }
    // The boxes take no more than their fields hold.
    ConfigLoc& w = open();
    // Typing stops at MaxLength, so of 30 letters 25 are kept.
    enter(w.TextnomDevise[1], QString(30, u'y'));
    EXPECT_EQ(w.TextnomDevise[1]->Text(), QString(25, u'y'));
}

// A file that cannot be written (as a read-only file or a full disk refuses it) is said, and
// neither the file nor the record changes; the dialog keeps the edits.
TEST_F(GeneralSettings, AFileThatCannotBeWrittenLeavesFileAndRecord) {
    const QByteArray file = locconf();
    const QList<QVariantList> before = rows();
    ConfigLoc& w = open();
    enter(w.NomPlace, QStringLiteral("Autre"));
    enter(w.CoursEuroText[0], QStringLiteral("2"));
    dialogs.answer("Locconf.ini", ui::vbOK);
    {
        // The limit holds only while F9 saves and ends with the block, before the file is read
        // back.
        testsupport::FileSizeLimit limit(file.size() / 2);
        press(w.NomPlace, Qt::Key_F9);
    }
    EXPECT_TRUE(dialogs.unused().isEmpty());
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(w.CoursEuroText[0]->Text(), "2");
    EXPECT_EQ(locconf(), file);
    EXPECT_EQ(rows(), before);
    // The copy stays at 1.0 because the save did not go through.
    EXPECT_EQ(GlbCoursDevise[0], 1.0);
}

// The row that the start-up asks the shop to fill in is added by the first save.
TEST_F(GeneralSettings, ASaveAddsTheMissingRow) {
    {
        db::Recordset rs = archive()->openRecordset(QStringLiteral("Configuration"));
        // Removes the row so that the start-up below finds none.
        rs.remove();
    }
    // A start-up that finds no row.
    ChargeConfiguration([](const QString&) {});
    ConfigLoc& w = open();
    enter(w.TextnomDevise[0], QStringLiteral("CHF"));
    enter(w.CoursEuroText[0], QStringLiteral("1"));
    click(w.Command1);
    ASSERT_FALSE(isOpen());
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(field("Devise0"), "CHF");
    EXPECT_EQ(field("Euro"), 1.0);
    // The added row leaves Null every field the dialog has no box for.
    EXPECT_TRUE(field("Crs6").isNull());
}

// The settings record saved at another workstation after this one loaded it, or a key written
// into the file since the dialog showed it: the save writes nothing and says what; the record's
// new values are shown at the next opening, and then a save goes through.
TEST_F(GeneralSettings, WhatAnotherWorkstationSavedIsNotOverwritten) {
    const QByteArray file = locconf();
    // The record changes after the fixture loaded it, so at the save it no longer matches what the
    // dialog opened with.
    setFields({{"Devise1", "Dollar canadien"}});
    ConfigLoc& w = open();
    enter(w.NomPlace, QStringLiteral("Autre"));
    enter(w.TextnomDevise[2], QStringLiteral("Yuan"));
    dialogs.answer(common::texteIssue(common::IssueMode::Changee,
                                      QCoreApplication::translate(
                                          "settings", "the settings record (currencies, course "
                                                      "remarks and times)")),
                   ui::vbOK);
    // This refusal closes the dialog, yet nothing is written: the file keeps its bytes and Devise2
    // its value.
    press(w.NomPlace, Qt::Key_F9);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(locconf(), file);
    EXPECT_EQ(field("Devise1"), "Dollar canadien");
    EXPECT_NE(field("Devise2"), "Yuan");

    ConfigLoc& again = open();
    EXPECT_EQ(again.TextnomDevise[1]->Text(), "Dollar canadien");
    enter(again.TextnomDevise[2], QStringLiteral("Yuan"));
    set("Locconf.ini", "CONFIGURATION", "NomPlace", "Ailleurs");
    const QByteArray elsewhere = locconf();
    dialogs.answer("NomPlace", ui::vbOK);
    press(again.NomPlace, Qt::Key_F9);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(locconf(), elsewhere);
    EXPECT_NE(field("Devise2"), "Yuan");
    again.Unload();

    // A third opening reads both changes, and its save goes through while keeping them.
    ConfigLoc& third = open();
    EXPECT_EQ(third.NomPlace->Text(), "Ailleurs");
    enter(third.TextnomDevise[2], QStringLiteral("Yuan"));
    click(third.Command1);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(field("Devise1"), "Dollar canadien");
    EXPECT_EQ(field("Devise2"), "Yuan");
    EXPECT_EQ(key("CONFIGURATION", "NomPlace"), "Ailleurs");
}

TEST_F(GeneralSettings, TheMainWindowsOpenerShowsTheDialog) {
    ASSERT_TRUE(openers().ConfigLoc);
    whileOpen<ConfigLoc>(QStringLiteral("ConfigLoc"), openers().ConfigLoc,
                         [](ConfigLoc& w) { EXPECT_TRUE(w.isVisible()); });
}

// The dialog in each language, every caption whole.
class Screens : public GeneralSettings, public ::testing::WithParamInterface<qint16> {};

// Each language number from the instantiation below is selected and its captions applied before
// the dialog opens; no layout fault may be found, and a picture named after the language is kept.
TEST_P(Screens, TheDialogShowsEveryCaptionWhole) {
    common::selectLanguage(GetParam());
    // Whatever the callback reports while captions are applied is ignored.
    AppliqueLangue([](const QString&, const QString&) {});
    ConfigLoc& w = open();
    EXPECT_EQ(uitest::layoutFaults(&w), QStringList());
    uitest::pictureOf(&w, QStringLiteral("ConfigLoc-%1").arg(GetParam()));
}

// Runs the screens for languages 1, 2 and 3, naming each run through LanguageNames.
INSTANTIATE_TEST_SUITE_P(GeneralSettings, Screens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
