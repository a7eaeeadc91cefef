/*
 * Exercises the main window on a freshly laid-out installation: status texts on activation and on
 * clock ticks, layout across resizes, focus drawing, menu shortcuts and bar order, language
 * switching, the quit confirmation and the common accessors for its texts. Every fixture derives
 * from Installed, whose SetUp fixes the clock at 5 March 2024 14:30, lays out the installation and
 * pre-answers the two start-up boxes, so start() loads the window without blocking. show() also
 * makes it the main form and shows it, which the activation and geometry tests need. Parameterised
 * suites take their cases from tables, and PrintTo and the name lambdas give each case a readable
 * name.
 */
#include "mainwindow.h"

#include <QMenuBar>
#include <QTimer>

namespace VELLORA_TEST_FILE {

using mainwindowtest::Installed;

// A window opened from the main window; closing it activates the main window again.
class Child : public ui::Form {
public:
    // Registers under the name "Child", which openAndCloseChild uses to find the loaded form
    // through ui::loadedForm and unload it.
    Child() : Form("Child") {}
};

// The unload is queued on a zero-delay timer before the modal Show, so it runs from the event loop
// that Show enters; closing the child is what makes the main window active again.
void openAndCloseChild() {
    QTimer::singleShot(0, [] { ui::loadedForm("Child")->Unload(); });
    ui::form<Child>().Show(ui::vbModal);
}

class Frame : public Installed {
protected:
    // Unlike start(), this also sets the main form and shows it, so activation and geometry
    // handling have a visible window to work on.
    MENU1& show() {
        MENU1& menu = start();
        ui::setMainForm(&menu);
        menu.Show();
        return menu;
    }
};

// The first activation writes the welcome and the clock with three spaces. A later activation,
// after a list window has left its own texts, clears the status text and rewrites only the clock
// with the new time.
TEST_F(Frame, FirstActivationWelcomesLaterOnesOnlyRefreshTheClock) {
    MENU1& menu = show();
    EXPECT_EQ(menu.Panel3D2->text(), "Bienvenu dans Vellora");
    EXPECT_EQ(menu.Panel3D4->text(), "05.03.2024   14:30");
    EXPECT_EQ(GlbRequeteArticle, "");

    // A list window wrote its function and its count, then closes.
    menu.Panel3D2->setText("Fonction d'édition");
    menu.Panel3D4->setText("12");
    // Moves the clock to 15:05 so that the refreshed panel can be told apart from the one written
    // at 14:30.
    basic::setClock(QDateTime(QDate(2024, 3, 5), QTime(15, 5)));
    openAndCloseChild();

    EXPECT_EQ(menu.Panel3D2->text(), "");
    EXPECT_EQ(menu.Panel3D4->text(), "05.03.2024   15:05");
}

// set runs before show, so sound is already switched off in LOCCONF.ini when the window starts;
// the welcome must still appear.
TEST_F(Frame, WelcomeComesWithoutSoundToo) {
    set("LOCCONF.ini", "CONFIGURATION", "Son", "0");
    EXPECT_EQ(show().Panel3D2->text(), "Bienvenu dans Vellora");
}

// A timer tick writes two spaces between date and time, unlike the three of the activation text,
// and leaves the status text alone.
TEST_F(Frame, ClockTickReplacesACountWithDateAndTime) {
    MENU1& menu = show();
    menu.Panel3D4->setText("340");
    basic::setClock(QDateTime(QDate(2024, 12, 31), QTime(9, 7)));

    menu.Timer1->onTimer();

    EXPECT_EQ(menu.Panel3D4->text(), "31.12.2024  09:07");
    EXPECT_EQ(menu.Panel3D2->text(), "Bienvenu dans Vellora");
}

// The band spans the window and the status bar keeps to its bottom, whatever the size.
void expectLayoutFor(MENU1& menu) {
    // Sizes are converted with ui::toTwips, and expected geometry is converted back with
    // ui::toPixels, so rounding follows the same path as the form's own layout. The status bar's
    // top is offset by the contents rect, so a menu bar above it does not skew the check.
    const int w = ui::toTwips(menu.width());
    const int h = ui::toTwips(menu.height());
    const int top = menu.contentsRect().top();
    EXPECT_EQ(menu.Shape1->width(), ui::toPixels(w));
    EXPECT_EQ(menu.FrameStatus->geometry(), QRect(ui::toPixels(100), top + ui::toPixels(h - 1500),
                                                  ui::toPixels(w - 400), ui::toPixels(615)));
    // Integer division happens before conversion: a width of 9000 gives 9000 * 54 / 100 = 4860.
    EXPECT_EQ(menu.Panel3D2->width(), ui::toPixels(w * 54 / 100));
    EXPECT_EQ(menu.Panel3D4->x(), ui::toPixels(w - 2500));
}

TEST_F(Frame, ResizeKeepsTheStatusBarAtTheBottom) {
    MENU1& menu = show();
    expectLayoutFor(menu);

    // Clears whatever window state show() left so that the resize applies; the new size may arrive
    // only after events are processed, hence qWaitFor.
    menu.setWindowState(Qt::WindowNoState);
    menu.resize(700, 520);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.size() == QSize(700, 520); }));
    expectLayoutFor(menu);
}

// Enter presses the focused command of a fresh main window: its focus frame shows it.
TEST_F(Frame, TheFocusedCommandShowsItsFocusFrameFromTheStart) {
    MENU1& menu = show();
    // Focus only settles once the window is active, so the first grab waits for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    ASSERT_NE(focused, nullptr);
    const QImage withFocus = focused->grab().toImage();

    // Picks whichever of the two commands is not focused, so that focus really moves and the first
    // command is redrawn without its frame.
    QPushButton* other = focused == menu.Command3d4 ? menu.Command3d14 : menu.Command3d4;
    other->setFocus();
    ASSERT_TRUE(other->hasFocus());

    EXPECT_NE(focused->grab().toImage(), withFocus) << "no focus frame was drawn";
}

// Uses start() without showing: shortcuts and bar order are already in place on load. Entries with
// a submenu are identified by the menu's object name, and others by the action's own name.
TEST_F(Frame, AccessKeysAndShortcutsOfTheMenus) {
    MENU1& menu = start();
    EXPECT_EQ(menu.MnuLocationSaison->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(menu.MnuCaisse->shortcut(), QKeySequence("F8"));
    EXPECT_EQ(menu.MnuCalc->shortcut(), QKeySequence("F7"));
    EXPECT_EQ(menu.MnuEmploye->shortcut(), QKeySequence("Ctrl+E"));
    const QList<QAction*> bar = menu.menuBar()->actions();
    QStringList order;
    for (QAction* action : bar)
        order << (action->menu() ? action->menu()->objectName() : action->objectName());
    EXPECT_EQ(order, QStringList({"MnuLocation", "MnuCaisses", "mnudonneeperm", "MnuStat",
                                  "MnuOutils", "Optionmnu", "MnuAide", "quittermnu"}));
}

// Each entry of the shared caption table must name an existing child of the window, or its
// translated text would have nowhere to go.
TEST_F(Frame, EveryTranslatedCaptionHasItsControl) {
    MENU1& menu = start();
    for (const common::Caption& caption : common::mainWindowCaptions())
        EXPECT_NE(menu.findChild<QObject*>(caption.control), nullptr) << caption.control;
}

// One language switch: the menu item that triggers it, the values GlbLangue, GlbNumLangue and
// GlbOui must take, and control/caption pairs to check afterwards.
struct LanguageCase {
    const char* name;
    const char* menu;
    qint16 langue;
    qint16 numLangue;
    const char* oui;
    std::vector<std::pair<const char*, const char*>> captions;
};

// Captions are compared byte for byte, including the trailing space of "&Kasse " and the shortcut
// text inside a command caption. AnglaisMnu reads "&Anglais" after both the German and the English
// switch.
const LanguageCase LanguageCases[] = {
    {"German",
     "Allemandmnu",
     1000,
     2,
     "Ja",
     {{"MnuCaisses", "&Kasse "},
      {"Command3d1", "Saisonvermietung CTRL+S"},
      {"quittermnu", "V&erlassen"},
      {"AnglaisMnu", "&Anglais"}}},
    {"English",
     "AnglaisMnu",
     2000,
     3,
     "Yes",
     {{"MnuLocationSaison", "&Season rental"},
      {"quittermnu", "&Exit"},
      {"AnglaisMnu", "&Anglais"},
      // The English texts lack these: the French ones stand in.
      {"Command4", "Prereservation"},
      {"BtnMiseEnLoc", "Mise En location"}}},
    {"French",
     "Francaismnu",
     0,
     1,
     "Oui",
     {{"MnuLocationSaison", "Location &saison"}, {"quittermnu", "&Quitter"}}},
};

// Menus are read by their title and actions by their text; any other control is read as an
// abstract button.
QString captionOf(MENU1& menu, const char* name) {
    QObject* control = menu.findChild<QObject*>(name);
    if (auto* m = qobject_cast<QMenu*>(control)) return m->title();
    if (auto* a = qobject_cast<QAction*>(control)) return a->text();
    return qobject_cast<QAbstractButton*>(control)->text();
}

void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.name;
}

class LanguageMenus : public Installed, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageMenus, SwitchTheCaptions) {
    const LanguageCase& c = GetParam();
    MENU1& menu = start();
    // From another language, so that the switch has something to change.
    menu.findChild<ui::MenuItem*>(c.langue == 1000 ? "AnglaisMnu" : "Allemandmnu")->trigger();

    menu.findChild<ui::MenuItem*>(c.menu)->trigger();

    EXPECT_EQ(GlbLangue, c.langue);
    EXPECT_EQ(GlbNumLangue, c.numLangue);
    EXPECT_EQ(GlbOui, c.oui);
    for (const auto& [control, caption] : c.captions)
        EXPECT_EQ(captionOf(menu, control), QString::fromUtf8(caption)) << control;
    // The print-text file changes with French only.
    EXPECT_EQ(GlbFichierImpression, "c:\\userdat\\magasin\\location\\impfrn.txt");
}

INSTANTIATE_TEST_SUITE_P(Menus, LanguageMenus, ::testing::ValuesIn(LanguageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The main window with its end observed instead of ending the test program.
class Watched : public MENU1 {
public:
    // Set by the overridden End instead of ending the test program, so the case can see whether
    // quitting went through.
    bool ended = false;

protected:
    void End() override { ended = true; }
};

struct QuitCase {
    const char* name;
    int answer;
    bool ends;
};

void PrintTo(const QuitCase& c, std::ostream* out) {
    *out << c.name;
}

class Quitting : public Installed, public ::testing::WithParamInterface<QuitCase> {};

// The confirmation is pre-answered with the case's button. An empty unused() proves that exactly
// this question was asked, and the window stays loaded either way because End is overridden.
TEST_P(Quitting, AsksBeforeEnding) {
    Watched& menu = ui::form<Watched>();
    const QString question = "Avez-vous effectué la sauvegarde des données. Etes-vous sûr de "
                             "vouloir quitter l'application ?";
    dialogs.answer(question, GetParam().answer);

    menu.quittermnu->trigger();

    EXPECT_TRUE(dialogs.unused().isEmpty());
    // The last box shown is the confirmation, since the two start-up boxes came earlier, while the
    // window loaded.
    const auto& box = dialogs.shown().last();
    EXPECT_EQ(box.title, "Confirmation");
    EXPECT_EQ(box.buttons, ui::vbYesNo);
    EXPECT_EQ(menu.ended, GetParam().ends);
    EXPECT_TRUE(menu.isLoaded());
}

// Yes must end the program; No must leave it running.
INSTANTIATE_TEST_SUITE_P(Answers, Quitting,
                         ::testing::Values(QuitCase{"Yes", ui::vbYes, true},
                                           QuitCase{"No", ui::vbNo, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace VELLORA_TEST_FILE {

// which selects the common slot, and shown reads the matching widget or title straight from the
// window, so both sides of the round trip are checked.
struct MainTextCase {
    const char* name;
    common::MainText which;
    QString (*shown)(const MENU1& menu);
};

void PrintTo(const MainTextCase& c, std::ostream* out) {
    *out << c.name;
}

class MainTexts : public Installed, public ::testing::WithParamInterface<MainTextCase> {};

// Any window writes the main window's texts through common, and reads them back.
TEST_P(MainTexts, AreTheMainWindowsOwnAndGoNowhereWithoutIt) {
    const MainTextCase& c = GetParam();
    const MENU1& menu = start();

    common::setMainText(c.which, "Loc : Muster");

    EXPECT_EQ(c.shown(menu), "Loc : Muster");
    EXPECT_EQ(common::mainText(c.which), "Loc : Muster");
    // With the forms reset, no main window exists: the write has no target, and the read returns
    // empty rather than the earlier text.
    ui::resetForms();
    common::setMainText(c.which, "nowhere");
    EXPECT_EQ(common::mainText(c.which), "");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MainTexts,
    ::testing::Values(MainTextCase{"Status", common::MainText::Status,
                                   [](const MENU1& m) { return m.Panel3D2->text(); }},
                      MainTextCase{"Panel", common::MainText::Panel,
                                   [](const MENU1& m) { return m.Panel3D4->text(); }},
                      MainTextCase{"Caption", common::MainText::Caption,
                                   [](const MENU1& m) { return m.windowTitle(); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
