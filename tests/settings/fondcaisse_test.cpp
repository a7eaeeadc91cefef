/*
 * Exercises the cash float list (FondCaisseSS) and its editor (FondCaisse) over the FondCaisse
 * table. The fixture seeds floats straight into the table as day offsets from testNow(), reads
 * them back as text, and opens the list with its till prompt answered in advance. The editor is
 * worked from a zero-delay timer armed just before the list action, so the timer fires from
 * whatever event loop runs while the action is under way, or from the processEvents call after it.
 * The tests cover which till and days the list shows, one float per day and till, edits racing
 * another workstation, amount parsing, the date search, the text export, the main window's opener
 * and the layout in three languages.
 */
#include "common/editor.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/openers.h"
#include "common/settings.h"
#include "platform/basic/serialdate.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "settings/fondcaisse.h"
#include "settings/registration.h"
#include "support/casename.h"
#include "support/layoutcheck.h"
#include "support/window.h"

#include <QDir>
#include <QTimer>

#include <functional>

namespace VELLORA_TEST_FILE {

using testsupport::WindowTest;

// The cash float windows on a fresh installation; the case runs on testNow(), 05.03.2024.
class CashFloat : public WindowTest {
protected:
    // Registering the settings openers fills openers().FondCaisseSS, which the opener test asserts
    // before calling it.
    void SetUp() override {
        WindowTest::SetUp();
        registerSettingsOpeners();
    }

    static std::shared_ptr<db::Database> base() { return common::mainDatabase(); }
    // Every date a test writes or expects is an offset from this day, so the expectations do not
    // depend on the machine clock.
    static QDate today() { return testsupport::testNow().date(); }

    // Writes one float dated jours days from today with no time of day; with today 05.03.2024,
    // jours -7 gives 27.02.2024 because 2024 has a 29 February.
    static void fond(int jours, double retire, double restant, int caisse) {
        db::Recordset rs = base()->openRecordset(QStringLiteral("FondCaisse"));
        rs.addNew();
        rs["DateFond"] = QDateTime(today().addDays(jours), QTime());
        rs["Retire"] = retire;
        rs["Restant"] = restant;
        rs["NumCaisse"] = caisse;
        rs.update();
    }
    // Every float, each as "dd.mm.yyyy|retire|restant|till".
    static QStringList rows() {
        QStringList all;
        db::Recordset rs = base()->openRecordset(QStringLiteral("FondCaisse"));
        // The tests compare this list in the order the rows were written.
        for (; !rs.eof(); rs.moveNext())
            all << QStringList{rs.value("DateFond").toDateTime().toString("dd.MM.yyyy"),
                               rs.value("Retire").toString(), rs.value("Restant").toString(),
                               rs.value("NumCaisse").toString()}
                       .join(u'|');
        return all;
    }
    static QString day(int jours) { return today().addDays(jours).toString("dd.MM.yyyy"); }
    // A float as the clerk is told of it.
    static QString floatOf(int till, int jours) {
        // Builds the name the editor gives a float in its issue messages, through the settings
        // translation context; till 2 and jours 0 name till 2 on 05.03.2024.
        return QCoreApplication::translate("settings", "the float of till %1 on %2")
            .arg(till)
            .arg(day(jours));
    }

    // The list opened with `answer` to the till prompt.
    FondCaisseSS& list(const QString& answer) {
        // The answer is queued before the list is shown because the list asks for its till while
        // opening; the prompt is matched by the title held in resource text 589.
        dialogs.type(common::resourceText(589), answer);
        return uitest::shown<FondCaisseSS>();
    }

    // The editor opened by `action`, where `look` works in it; whether it opened.
    static bool withEditor(const std::function<void()>& action,
                           const std::function<void(FondCaisse&)>& look) {
        // seen turns true only when the timer finds a loaded editor, so a caller can check that an
        // action, such as one on the header row, opened nothing.
        bool seen = false;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* editor = dynamic_cast<FondCaisse*>(ui::loadedForm(QStringLiteral("FondCaisse")));
            if (!editor) return;
            seen = true;
            EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
            look(*editor);
            // look may already have closed the editor, for instance by a successful save;
            // otherwise Command1 closes it so the action can return, which also clears an editor
            // left open by a refusal.
            if (ui::loadedForm(QStringLiteral("FondCaisse"))) click(editor->Command1);
        });
        // Taken before the action, while the list is still the active window.
        QWidget* const caller = QApplication::activeWindow();
        timer.start(0);
        action();
        QCoreApplication::processEvents();
        // Reactivating the list makes later clicks and key presses reach it rather than a window
        // the editor left active.
        if (caller && caller->isVisible()) {
            caller->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(caller));
        }
        return seen;
    }
    // Selecting all and deleting empties the box first, so the typed text replaces what the editor
    // filled in, such as 0.00.
    static void enter(ui::TextBox* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // Today's float of the list's till recorded with these amounts.
    void add(FondCaisseSS& w, const QString& retire, const QString& restant) {
        // Command1 opens the editor for a new float, which starts with 0.00 withdrawn; after
        // Command2 the editor must be gone.
        EXPECT_TRUE(withEditor([&] { click(w.Command1); },
                               [&](FondCaisse& e) {
                                   EXPECT_EQ(e.TextRetire->Text(), "0.00");
                                   enter(e.TextRetire, retire);
                                   enter(e.TextRestant, restant);
                                   click(e.Command2);
                                   EXPECT_EQ(ui::loadedForm(QStringLiteral("FondCaisse")), nullptr);
                               }));
    }

    static inline const QString Export =
        QStringLiteral("c:\\userdat\\magasin\\location\\FondCaisse.txt");
    static QString exported() {
        // toLinuxPath maps the program's Windows path into the test file tree, where the export
        // lands.
        QFile file(sys::toLinuxPath(Export));
        // A file that cannot be opened reads as an empty string; the bytes are taken as Latin-1.
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
};

// The till prompt's answer, the title and till it gives.
struct TillCase {
    const char* name;
    const char* answer;
    const char* title;
    int till;
    // refused marks an answer that draws a second message before the list opens.
    bool refused;
};

class TillPrompt : public CashFloat, public ::testing::WithParamInterface<TillCase> {};

TEST_P(TillPrompt, TheAnswerNamesTheTillWhoseFloatsOfTheLastEightDaysShow) {
    const TillCase& c = GetParam();
    // Floats for tills 0 and 2 at eight and seven days ago, today and tomorrow, with retire
    // encoding till and day: till 2 at -7 stores 200 - 7 + 10 = 203, at 0 stores 210. Only -7 and
    // 0 reach the grid.
    for (int caisse : {0, 2})
        for (int jours : {-8, -7, 0, 1})
            fond(jours, caisse * 100 + jours + 10, 5, caisse);
    // 40000 lies outside the field, so its refusal naming the 32767 limit is answered; the list
    // then falls back to till 0.
    if (c.refused) dialogs.answer(QStringLiteral("jusqu'à 32767"), ui::vbOK);
    FondCaisseSS& w = list(QLatin1String(c.answer));
    // The till prompt is always the first message; a refused answer adds exactly one more.
    ASSERT_EQ(dialogs.shown().size(), c.refused ? 2 : 1);
    EXPECT_EQ(dialogs.shown()[0].title, "Num Caisse");
    EXPECT_EQ(dialogs.shown()[0].defaultAnswer, "1");
    // A valid till becomes the title; an empty, worded, zero or too large answer leaves the title
    // Fond caisse and lists till 0's floats, retire 3 and 10.
    EXPECT_EQ(w.windowTitle(), QLatin1String(c.title));
    EXPECT_EQ(w.NumCaisse(), c.till);
    const QString t = QString::number(c.till);
    EXPECT_EQ(gridRows(*w.Grid1, {0, 1, 2, 3}),
              (QStringList{"DateFond|Retire|Restant|NumCaisse",
                           day(-7) + u'|' + QString::number(c.till * 100 + 3) + "|5|" + t,
                           day(0) + u'|' + QString::number(c.till * 100 + 10) + "|5|" + t}));
    // Column 0 holds the date at width 2000 and no column is fixed.
    EXPECT_EQ(w.Grid1->ColWidth(0), 2000);
    EXPECT_EQ(w.Grid1->FixedCols(), 0);
}

INSTANTIATE_TEST_SUITE_P(CashFloat, TillPrompt,
                         ::testing::Values(TillCase{"two", "2", "2", 2, false},
                                           TillCase{"empty", "", "Fond caisse", 0, false},
                                           TillCase{"a word", "x", "Fond caisse", 0, false},
                                           TillCase{"zero", "0", "Fond caisse", 0, false},
                                           TillCase{"beyond the field", "40000", "Fond caisse", 0,
                                                    true}),
                         testsupport::CaseNames());

TEST_F(CashFloat, OneFloatADayAndTillAndTheListThenReachesTomorrow) {
    // A float for tomorrow already exists, yet the list opened on till 2 shows only its header
    // row.
    fond(1, 1, 1, 2);
    FondCaisseSS& w = list("2");
    EXPECT_EQ(w.Grid1->Rows(), 1);
    // 12.50 is stored as the number 12.5.
    add(w, "12.50", "300.5");
    // A second float the same day for the same till is refused with a message ending in today's
    // date, and nothing is written.
    dialogs.answer(QString::fromUtf8("vous avez déjà rempli le fond de caisse de cette journée.") +
                       day(0),
                   ui::vbOK);
    add(w, "99", "99");
    EXPECT_EQ(rows(), (QStringList{day(1) + "|1|1|2", day(0) + "|12.5|300.5|2"}));
    // After the add the list refills with a span reaching tomorrow, so the float seeded at the
    // start now shows first.
    EXPECT_EQ(gridRows(*w.Grid1, {0, 1, 2, 3}, 1),
              (QStringList{day(1) + "|1|1|2", day(0) + "|12.5|300.5|2"}));
    w.Unload();

    // The once-a-day rule is per till: till 3 may still record a float today.
    FondCaisseSS& autre = list("3");
    add(autre, "7", "8");
    EXPECT_EQ(rows().size(), 3);
    EXPECT_TRUE(rows().contains(day(0) + "|7|8|3"));
    // Every queued answer was used, so each expected message did appear.
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(CashFloat, AnEditChangesTheFloatOfTheListsTillOnly) {
    // Two floats today for tills 3 and 2; the list for till 2 shows only the second, at grid row
    // 1.
    fond(0, 10, 20, 3);
    fond(0, 1.5, 2.5, 2);
    FondCaisseSS& w = list("2");
    w.Grid1->setRow(1);
    EXPECT_TRUE(withEditor([&] { click(w.Command2); },
                           [&](FondCaisse& e) {
                               EXPECT_EQ(e.TextRetire->Text(), "1.5");
                               EXPECT_EQ(e.TextRestant->Text(), "2.5");
                               enter(e.TextRestant, "40");
                               click(e.Command2);
                           }));
    // Only Restant changed, from 2.5 to 40, and the till 3 row is untouched.
    EXPECT_EQ(rows(), (QStringList{day(0) + "|10|20|3", day(0) + "|1.5|40|2"}));

    // The header row opens nothing.
    w.Grid1->setRow(0);
    EXPECT_FALSE(withEditor([&] { click(w.Command2); }, [](FondCaisse&) {}));
}

TEST_F(CashFloat, AnEditedFloatGoneMeanwhileWritesNothing) {
    fond(0, 1, 2, 2);
    FondCaisseSS& w = list("2");
    // The expected message is texteIssue in Disparue mode naming till 2's float today.
    dialogs.answer(common::texteIssue(common::IssueMode::Disparue, floatOf(2, 0)), ui::vbOK);
    EXPECT_TRUE(withEditor([&] { click(w.Command2); },
                           [&](FondCaisse& e) {
                               // Removing through a fresh recordset deletes the table's first row,
                               // here the only float, while the editor still shows it.
                               base()->openRecordset(QStringLiteral("FondCaisse")).remove();
                               click(e.Command2);
                           }));
    // The save neither recreates the float nor writes another.
    EXPECT_EQ(rows(), QStringList());
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// Another workstation corrects the float while the editor shows it: the edit writes nothing and
// says which float.
TEST_F(CashFloat, AFloatChangedMeanwhileIsRefused) {
    fond(0, 1, 2, 2);
    FondCaisseSS& w = list("2");
    w.Grid1->setRow(1);
    dialogs.answer(common::texteIssue(common::IssueMode::Changee, floatOf(2, 0)), ui::vbOK);
    EXPECT_TRUE(withEditor([&] { click(w.Command2); },
                           [&](FondCaisse& e) {
                               // A second recordset stands for the other workstation, changing
                               // Restant from 2 to 5 after the editor has read the row.
                               db::Recordset rs =
                                   base()->openRecordset(QStringLiteral("FondCaisse"));
                               rs.edit();
                               rs["Restant"] = 5.0;
                               rs.update();
                               enter(e.TextRetire, "9");
                               click(e.Command2);
                           }));
    // The other workstation's 5 stays and the 9 typed for Retire is not written.
    EXPECT_EQ(rows(), QStringList{day(0) + "|1|5|2"});
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// An amount is a number typed in full, or an empty box for 0; anything else is refused naming
// its box, nothing is written and the editor stays open.
TEST_F(CashFloat, TypedAmountsAreStoredAsTypedOrRefused) {
    // For example, " -3.5 " with an empty Restant stores -3.5|0 for till 2 today, while 12,50 in
    // Retire draws a message naming Argent retiré.
    const struct {
        const char* retire;
        const char* restant;
        const char* result; // the row stored, or the box named by the refusal
        bool refused;
    } cases[] = {
        {"12,50", "1", "Argent retiré", true}, {"abc", "1", "Argent retiré", true},
        {"1", "1o", "Argent restant", true},   {"1", "1e308", "Argent restant", true},
        {" -3.5 ", "", "|-3.5|0|2", false},
    };
    FondCaisseSS& w = list("2");
    for (const auto& c : cases) {
        // A refusal's message is matched by the box name it must contain.
        if (c.refused) dialogs.answer(QString::fromUtf8(c.result), ui::vbOK);
        EXPECT_TRUE(withEditor([&] { click(w.Command1); },
                               [&](FondCaisse& e) {
                                   e.TextRetire->setText(c.retire);
                                   e.TextRestant->setText(c.restant);
                                   click(e.Command2);
                                   if (c.refused) {
                                       // withEditor then closes the refusing editor with Command1,
                                       // so the next case starts from the list.
                                       EXPECT_TRUE(e.isVisible()) << c.retire;
                                   }
                               }));
        EXPECT_TRUE(dialogs.unused().isEmpty()) << c.retire << c.restant;
        // Each refused case leaves the table empty; the accepted case comes last, so no earlier
        // row disturbs the comparison.
        EXPECT_EQ(rows(), c.refused ? QStringList() : QStringList{day(0) + c.result})
            << c.retire << c.restant;
    }
}

// Floats 400 days ago, 30 days ago and today, told apart by retire 1, 2 and 3.
TEST_F(CashFloat, ASearchWithABadDateRunsFromDayZero) {
    fond(-400, 1, 1, 2);
    fond(-30, 2, 2, 2);
    fond(0, 3, 3, 2);
    FondCaisseSS& w = list("2");
    // 31.02.2024 is no real date, so after the start-date message the search runs from day zero to
    // ten days ago and lists the first two floats.
    dialogs.type("De quelle date", "31.02.2024").type("A quelle date", day(-10));
    dialogs.answer(QString::fromUtf8("date de début d'analyse"), ui::vbOK);
    click(w.Command3);
    EXPECT_EQ(gridRows(*w.Grid1, {1}, 1), (QStringList{"1", "2"}));
    // The first default belongs to the till prompt; both search prompts offered today.
    EXPECT_EQ(dialogs.inputDefaults().mid(1), (QStringList{day(0), day(0)}));

    // An unreadable end date also becomes day zero, so this range lies between thirty days ago and
    // day zero.
    dialogs.type("De quelle date", day(-30)).type("A quelle date", "demain");
    dialogs.answer(QStringLiteral("Format de date de fin incorrect"), ui::vbOK);
    click(w.Command3);
    // The bound 0 stands first or last alike.
    EXPECT_EQ(gridRows(*w.Grid1, {1}, 1), (QStringList{"1", "2"}));
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(CashFloat, TheExportWritesTheFirstThreeColumnsOfEveryRow) {
    const QString told = QString::fromUtf8("Fichier créé: c:\\userdat\\magasin\\location\\"
                                           "FondCaisse.txt");
    FondCaisseSS& w = list("2");
    dialogs.answer(told, ui::vbOK);
    click(w.Command4);
    // An empty list still exports its header; each field is followed by a semicolon, each line
    // ends in CR LF, and NumCaisse is left out.
    EXPECT_EQ(exported(), "DateFond;Retire;Restant;\r\n");
    EXPECT_EQ(dialogs.shown().last().title, "Info");
    w.Unload();

    fond(-1, 1.5, 2, 2);
    fond(0, 3, 4.25, 2);
    FondCaisseSS& v = list("2");
    dialogs.answer(told, ui::vbOK);
    click(v.Command4);
    EXPECT_EQ(exported(),
              "DateFond;Retire;Restant;\r\n" + day(-1) + ";1.5;2;\r\n" + day(0) + ";3;4.25;\r\n");
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(CashFloat, AnExportThatCannotBeWrittenSaysSo) {
    // A folder where the file goes: no file can replace it.
    ASSERT_TRUE(QDir().mkpath(sys::toLinuxPath(Export)));
    FondCaisseSS& w = list("2");
    // The failure message names the file, and no success message starting with Fichier may appear.
    dialogs.answer(QStringLiteral("FondCaisse.txt n'a pas pu être écrit"), ui::vbOK);
    click(w.Command4);
    EXPECT_FALSE(dialogs.wasShown(QStringLiteral("Fichier")));
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(CashFloat, TheMainWindowsOpenerShowsTheList) {
    ASSERT_TRUE(openers().FondCaisseSS);
    // The opener's till prompt is matched by the title Pour qelle caisse.
    dialogs.type(QStringLiteral("Pour qelle caisse"), "1");
    bool seen = false;
    // The timer runs while the opener shows the list, records whether it was visible and closes it
    // with Quitter so the opener returns.
    QTimer::singleShot(0, [&] {
        auto* w = dynamic_cast<FondCaisseSS*>(ui::loadedForm(QStringLiteral("FondCaisseSS")));
        ASSERT_NE(w, nullptr);
        seen = w->isVisible();
        click(w->Quitter);
    });
    openers().FondCaisseSS();
    EXPECT_TRUE(seen);
}

// Both windows in each language, every caption whole.
class CashFloatScreens : public CashFloat, public ::testing::WithParamInterface<qint16> {};

TEST_P(CashFloatScreens, TheListAndTheEditorShowEveryCaptionWhole) {
    // The language is selected and applied with a no-op callback before any window opens, so both
    // windows are built in it.
    common::selectLanguage(GetParam());
    AppliqueLangue([](const QString&, const QString&) {});
    fond(0, 1, 2, 2);
    FondCaisseSS& w = list("2");
    EXPECT_EQ(uitest::layoutFaults(&w), QStringList());
    // Each picture is saved under the window name and the language number.
    uitest::pictureOf(&w, QStringLiteral("FondCaisseSS-%1").arg(GetParam()));
    // The result is not checked here; look only runs if the editor opened.
    withEditor([&] { click(w.Command2); },
               [&](FondCaisse& e) {
                   EXPECT_EQ(uitest::layoutFaults(&e), QStringList());
                   uitest::pictureOf(&e, QStringLiteral("FondCaisse-%1").arg(GetParam()));
               });
}

INSTANTIATE_TEST_SUITE_P(CashFloat, CashFloatScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
