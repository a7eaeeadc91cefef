/*
 * Tests the About window's text lines and how it opens and closes. Two parameterised suites feed
 * operatingSystemLine and batteryLine fixed inputs and compare the lines returned. The window
 * tests start the installed main window, optionally pick a language, and open About from the help
 * item. They inspect the window from a zero-delay timer, because that callback fires while the
 * help item's call is still running.
 */
#include "mainwindow.h"

#include "mainwindow/apropos.h"

#include <QTimer>

#include <optional>
#include <ostream>

namespace VELLORA_TEST_FILE {

using mainwindowtest::Installed;

// One system description and the line expected for it; name only labels the test.
struct SystemCase {
    const char* name;
    sys::OperatingSystem system;
    const char* line;
};

void PrintTo(const SystemCase& c, std::ostream* out) {
    *out << c.name;
}

class SystemLine : public ::testing::TestWithParam<SystemCase> {};

TEST_P(SystemLine, NamesTheSystemAndItsVersion) {
    EXPECT_EQ(operatingSystemLine(GetParam().system), GetParam().line);
}

// The version follows after ", ver." only when it is not empty, and an empty system name gives
// Unidentified. The third field never shows in the line.
INSTANTIATE_TEST_SUITE_P(
    About, SystemLine,
    ::testing::Values(
        SystemCase{"Versioned",
                   {"Debian GNU/Linux 12 (bookworm)", "12", "linux 6.1.0-18-amd64"},
                   "Operating system : Debian GNU/Linux 12 (bookworm), ver. 12"},
        SystemCase{"Rolling", {"Arch Linux", "", "linux 6.7.4"}, "Operating system : Arch Linux"},
        SystemCase{"Unknown", {"", "", ""}, "Operating system : Unidentified"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BatteryCase {
    int status;
    std::optional<QString> line;
};

void PrintTo(const BatteryCase& c, std::ostream* out) {
    *out << c.status;
}

class BatteryLine : public ::testing::TestWithParam<BatteryCase> {};

// An empty optional means batteryLine has no text for that status, as for 0, 3 and 9.
TEST_P(BatteryLine, NamesTheKnownStates) {
    EXPECT_EQ(batteryLine(GetParam().status), GetParam().line);
}

// A status that combines states (9: charging and high) is none of them.
INSTANTIATE_TEST_SUITE_P(About, BatteryLine,
                         ::testing::Values(BatteryCase{1, "Battery state : Battery OK"},
                                           BatteryCase{2, "Battery state : Battery Low"},
                                           BatteryCase{4, "Battery state : Battery Critical"},
                                           BatteryCase{8, "Battery state : Battery Charging"},
                                           BatteryCase{128, "Battery state : No Battery Status"},
                                           BatteryCase{255, "Battery state : No Battery Status"},
                                           BatteryCase{9, std::nullopt},
                                           BatteryCase{0, std::nullopt},
                                           BatteryCase{3, std::nullopt}),
                         [](const auto& info) { return std::to_string(info.param.status); });

struct LanguageCase {
    const char* language; // the language menu chosen first
    const char* programLine;
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.language;
}

class AboutWindow : public Installed, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(AboutWindow, OpensFromTheMenuAndClosesWithItsButton) {
    MENU1& menu = start();
    // The language item is found by object name and triggered before About opens, so Label1 is
    // read in that language.
    menu.findChild<ui::MenuItem*>(GetParam().language)->trigger();
    bool seen = false;
    // The help item below does not return while the window is open, so the checks run here. seen
    // is set only past the null check, which turns a missing window into a failure after the
    // trigger as well.
    QTimer::singleShot(0, [&] {
        auto* about = dynamic_cast<APROPOS*>(ui::loadedForm("APROPOS"));
        ASSERT_NE(about, nullptr);
        seen = true;
        EXPECT_TRUE(about->isVisible());
        EXPECT_EQ(about->windowTitle(), "A Propos");
        EXPECT_EQ(about->Label1->text(), QString::fromUtf8(GetParam().programLine));
        EXPECT_EQ(about->OS->text(), operatingSystemLine(sys::operatingSystem()));
        // When batteryLine has no text for the real status, the label is expected to read Bat.
        EXPECT_EQ(about->Bat->text(), batteryLine(sys::batteryStatus()).value_or("Bat"));
        EXPECT_FALSE(about->Label2->text().isEmpty());
        // The button has to close the window for the help item's call to return.
        about->Command3d1->click();
    });

    menu.MnuAide->trigger();

    EXPECT_TRUE(seen);
    // Closing unloads the form rather than just hiding it.
    EXPECT_EQ(ui::loadedForm("APROPOS"), nullptr);
}

TEST_F(AboutWindow, ClosesWithEscape) {
    MENU1& menu = start();
    QTimer::singleShot(0, [] {
        QWidget* about = ui::loadedForm("APROPOS");
        // Waiting for activation makes sure the Escape key goes to the About window's focus
        // widget.
        ASSERT_TRUE(QTest::qWaitForWindowActive(about));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // If Escape left it open, the window is closed by hand so the help item below can return.
        if (ui::loadedForm("APROPOS")) {
            ADD_FAILURE() << "Esc left the window open";
            about->close();
        }
    });

    menu.MnuAide->trigger();

    EXPECT_EQ(ui::loadedForm("APROPOS"), nullptr);
}

// Label1 is expected in the chosen language, while the system and battery lines are compared with
// the functions' own output.
INSTANTIATE_TEST_SUITE_P(
    Languages, AboutWindow,
    ::testing::Values(LanguageCase{"Francaismnu", "Vellora pour Win95 et Win NT"},
                      LanguageCase{"Allemandmnu", "Vellora für Win95 und Win NT"},
                      LanguageCase{"AnglaisMnu",
                                   "Quenalto 2000 for Win95,98,Win NT,Millenium and 2000"}),
    [](const auto& info) { return std::string(info.param.language); });

} // namespace
