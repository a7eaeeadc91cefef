#include "common/globals.h"
#include "common/language.h"
#include "common/listfile.h"
#include "common/openers.h"
#include "settings/listeed.h"
#include "settings/registration.h"
#include "support/casename.h"
#include "support/layoutcheck.h"
#include "support/window.h"

namespace VELLORA_TEST_FILE {

using testsupport::WindowTest;

const QString Saved = "Le fichier a été enregistré";

class ReferenceList : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        registerSettingsOpeners();
        GlbParametreAppel = 2;
    }

    QString path(const char* file = "pays.dat") const {
        return root.path(QString("c/VELLORA/") + file);
    }
    void write(const QByteArray& bytes, const char* file = "pays.dat") const {
        root.write(QString("c/VELLORA/") + file, bytes);
    }
    QByteArray read(const char* file = "pays.dat") const {
        return root.read(QString("c/VELLORA/") + file);
    }

    static Liste& open() { return uitest::shown<Liste>(); }
    static QStringList entries(const Liste& w) {
        QStringList all;
        for (int i = 0; i < w.List1->ListCount(); ++i)
            all << w.List1->List(i);
        return all;
    }
    // A double click on an entry, as the clerk makes it.
    static void edit(Liste& w, int index) {
        w.List1->setListIndex(index);
        const QRect cell = w.List1->visualRect(w.List1->model()->index(index, 0));
        QTest::mouseDClick(w.List1->viewport(), Qt::LeftButton, {}, cell.center());
    }
    void save(Liste& w) {
        dialogs.answer(Saved, ui::vbOK);
        click(w.Command1);
        EXPECT_TRUE(dialogs.unused().isEmpty());
    }
};

// Each menu number opens its own file.
TEST_F(ReferenceList, EachNumberOpensItsFile) {
    const char* const files[] = {"pays.dat",   "marques.dat",     "type.dat",
                                 "prenom.dat", "Provenances.dat", "Activites.dat"};
    for (int n = 2; n <= 7; ++n) {
        GlbParametreAppel = qint16(n);
        write("Zeta\r\nalpha\r\n", files[n - 2]);
        EXPECT_EQ(entries(open()), (QStringList{"alpha", "Zeta"})) << n;
        ui::resetForms();
    }
}

// A missing file is made with "-" and the list shows empty; the save then writes the list alone.
TEST_F(ReferenceList, AMissingFileIsMadeWithADash) {
    ASSERT_TRUE(QFile::remove(path()));
    Liste& w = open();
    EXPECT_EQ(w.List1->ListCount(), 0);
    EXPECT_EQ(read(), "-\r\n");
    EXPECT_EQ(w.Command1->text(), "&Enregistre");
    EXPECT_EQ(w.Command2->text(), "&Quitter");

    press(w.List1, Qt::Key_Insert);
    ASSERT_TRUE(w.Text1->isVisible());
    type(w.Text1, "Suisse\r");
    EXPECT_FALSE(w.Text1->isVisible());
    save(w);
    EXPECT_EQ(read(), "Suisse\r\n");
    EXPECT_TRUE(ui::loadedForm("Liste"));
}

// Entries are sorted as the program sorts texts; the save writes that order, CR LF, Windows-1252,
// and says so titled "Info".
TEST_F(ReferenceList, TheSaveWritesTheSortedList) {
    write("-\r\nsuisse\r\n\xC9gypte\r\nAllemagne,France\r\n\"Cuba\"\r\n");
    Liste& w = open();
    EXPECT_EQ(entries(w), (QStringList{"-", "Allemagne", "Cuba", "Égypte", "France", "suisse"}));
    press(w.List1, Qt::Key_Insert);
    type(w.Text1, "Danemark\r");
    save(w);
    EXPECT_EQ(read(), "-\r\nAllemagne\r\nCuba\r\nDanemark\r\n\xC9gypte\r\nFrance\r\nsuisse\r\n");
    const auto& box = dialogs.shown().last();
    EXPECT_EQ(box.title, "Info");
    EXPECT_EQ(box.buttons, ui::vbInformation);
}

// The first entry changes only by deleting it; another changes as the clerk types, keeps its
// place, and Enter only closes the box.
TEST_F(ReferenceList, EditingTheFirstAndTheThirdEntry) {
    write("-\r\nAutriche\r\nBelgique\r\nCanada\r\n");
    Liste& w = open();
    edit(w, 0);
    ASSERT_TRUE(w.Text1->isVisible());
    EXPECT_EQ(w.Text1->Text(), "-");
    type(w.Text1, "x");
    EXPECT_EQ(w.List1->List(0), "-");
    type(w.Text1, "\r");

    edit(w, 2);
    EXPECT_EQ(w.Text1->Text(), "Belgique");
    EXPECT_EQ(GlbModeListe, 0);
    type(w.Text1, "\b\b\b\b\b\b\b\bZurich");
    EXPECT_EQ(w.List1->List(2), "Zurich");
    EXPECT_EQ(w.List1->List(3), "Canada");
    type(w.Text1, "\r");
    EXPECT_FALSE(w.Text1->isVisible());
    EXPECT_EQ(w.List1->ListCount(), 4);

    // Delete removes the chosen entry; Enter on an empty new entry adds nothing.
    w.List1->setListIndex(1);
    press(w.List1, Qt::Key_Delete);
    press(w.Command1, Qt::Key_Insert);
    EXPECT_EQ(GlbModeListe, 1);
    type(w.Text1, "\r");
    EXPECT_TRUE(w.Text1->isVisible());
    save(w);
    EXPECT_EQ(read(), "-\r\nZurich\r\nCanada\r\n");
}

// An entry the readers would split or change is refused, at Enter and at the save; nothing is
// written.
TEST_F(ReferenceList, AnEntryThatWouldNotReadBackIsRefused) {
    write("-\r\nAutriche\r\n");
    const QByteArray before = read();
    for (const QString& text : {QString("Bosnie, Herzégovine"), QString("\"Chypre"),
                                QString(" Danemark"), QString("Inde ")}) {
        Liste& w = open();
        press(w.List1, Qt::Key_Insert);
        w.Text1->setText(text);
        dialogs.answer("\"" + text + "\"", ui::vbOK);
        press(w.Text1, Qt::Key_Return);
        EXPECT_TRUE(dialogs.unused().isEmpty()) << text.toStdString();
        EXPECT_TRUE(w.Text1->isVisible());
        EXPECT_EQ(w.List1->ListCount(), 2);

        // Typed into an entry, the refusal comes at the save.
        edit(w, 1);
        w.Text1->setText(text);
        EXPECT_EQ(w.List1->List(1), text);
        dialogs.answer("\"" + text + "\"", ui::vbOK);
        click(w.Command1);
        EXPECT_TRUE(dialogs.unused().isEmpty()) << text.toStdString();
        EXPECT_EQ(read(), before);
        ui::resetForms();
    }
    EXPECT_EQ(entreesListe("pays.dat"), (QStringList{"-", "Autriche"}));
}

// A save that cannot be written says so and leaves file and list; closing without saving
// leaves the file.
TEST_F(ReferenceList, AFailedSaveLeavesTheFile) {
    write("-\r\nAutriche\r\nBelgique\r\n");
    const QByteArray before = read();
    Liste& w = open();
    w.List1->setListIndex(2);
    press(w.List1, Qt::Key_Delete);
    dialogs.answer("C:\\VELLORA\\pays.dat", ui::vbOK);
    {
        testsupport::FileSizeLimit limit(4);
        click(w.Command1);
    }
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(read(), before);
    EXPECT_EQ(entries(w), (QStringList{"-", "Autriche"}));
    click(w.Command2);
    EXPECT_FALSE(ui::loadedForm("Liste"));
    EXPECT_EQ(read(), before);
}

// Another workstation saves the list while it is open here: the save writes nothing and says
// so; a list saved here goes on saving.
TEST_F(ReferenceList, AListSavedElsewhereSinceItWasLoadedIsRefused) {
    write("-\r\nAutriche\r\n");
    Liste& w = open();
    press(w.List1, Qt::Key_Insert);
    type(w.Text1, "Belgique\r");
    save(w);
    QCoreApplication::processEvents(); // the next press counts
    press(w.List1, Qt::Key_Insert);
    type(w.Text1, "Canada\r");
    write("-\r\nAutriche\r\nBelgique\r\nDanemark\r\n");
    dialogs.answer("pays.dat", ui::vbOK);
    click(w.Command1);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(read(), "-\r\nAutriche\r\nBelgique\r\nDanemark\r\n");
}

TEST_F(ReferenceList, TheMainWindowsOpenerShowsTheList) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* w = dynamic_cast<Liste*>(ui::loadedForm("Liste"));
        ASSERT_NE(w, nullptr);
        seen = w->isVisible();
        w->Command2->click();
    });
    openers().Liste();
    EXPECT_TRUE(seen);
}

class ListScreens : public ReferenceList, public ::testing::WithParamInterface<qint16> {};

TEST_P(ListScreens, TheListShowsEveryCaptionWhole) {
    common::selectLanguage(GetParam());
    Liste& w = open();
    EXPECT_EQ(w.Command1->text(), common::resourceText(260));
    EXPECT_EQ(uitest::layoutFaults(&w), QStringList());
    uitest::pictureOf(&w, QStringLiteral("Liste-%1").arg(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Languages, ListScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
