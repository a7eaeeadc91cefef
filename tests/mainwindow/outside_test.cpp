#include "mainwindow.h"

#include "mainwindow/addons.h"
#include "mainwindow/runningprogram.h"
#include "platform/sys/paths.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <ostream>

namespace VELLORA_TEST_FILE {

using mainwindowtest::Installed;

// A program of the shop's: it writes the arguments it was given into the file named by its
// first one, whole or not at all.
const QByteArray Script = "#!/bin/sh\n"
                          "printf '%s' \"$*\" > \"$1.part\" && mv \"$1.part\" \"$1\"\n";

class OutsidePrograms : public Installed {
protected:
    // Writes the program into the installation; its Windows path.
    QString program(const char* name) {
        const QString file = root.write(QStringLiteral("c/VELLORA/Outils/") + name, Script);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return QStringLiteral("C:\\VELLORA\\Outils\\") + name;
    }

    // What the program wrote into its file, once it has run.
    QString ranWith(const QString& windowsFile) {
        const QString file = sys::toLinuxPath(windowsFile);
        if (!QTest::qWaitFor([&] { return QFile::exists(file); })) return "did not run";
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(in.readAll()) : QString();
    }
};

struct StartCase {
    const char* control;
    const char* key; // of section ADDON
};

void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.control;
}

class Starting : public OutsidePrograms, public ::testing::WithParamInterface<StartCase> {};

// The whole command line starts, arguments included, a Windows path given as the file's path.
TEST_P(Starting, RunsTheCommandLineOfTheSettings) {
    const StartCase& c = GetParam();
    const QString out = QStringLiteral("c:\\userdat\\%1.txt").arg(c.control);
    set("LOCCONF.ini", "ADDON", c.key, program("ajout.sh") + ' ' + out + " --jour 05.03.2024");
    MENU1& menu = start();

    if (auto* item = menu.findChild<ui::MenuItem*>(c.control)) {
        item->trigger();
    } else {
        menu.findChild<ui::CommandButton*>(c.control)->click();
    }

    EXPECT_EQ(ranWith(out), sys::toLinuxPath(out) + " --jour 05.03.2024");
}

INSTANTIATE_TEST_SUITE_P(MainWindow, Starting,
                         ::testing::Values(StartCase{"Addon1", "BTN1PROG"},
                                           StartCase{"Addon4", "BTN4PROG"},
                                           StartCase{"Addon6", "BTN6PROG"},
                                           StartCase{"Command3d14", "Calculatrice"},
                                           StartCase{"MnuCalc", "Calculatrice"}),
                         [](const auto& info) { return std::string(info.param.control); });

TEST_F(OutsidePrograms, CalculatorComesWithF7) {
    set("LOCCONF.ini", "ADDON", "Calculatrice",
        program("calculatrice.sh") + QStringLiteral(" c:\\userdat\\calc.txt"));
    MENU1& menu = start();
    ui::setMainForm(&menu);
    menu.Show();
    uitest::showActive(&menu);

    QTest::keyClick(&menu, Qt::Key_F7);

    EXPECT_EQ(ranWith("c:\\userdat\\calc.txt"), sys::toLinuxPath("c:\\userdat\\calc.txt"));
}

// The calculator of the settings is the stand-in program, in the case's own installation, so
// that only this case's calculators are its processes.
class Calculator : public OutsidePrograms {
protected:
    void SetUp() override {
        OutsidePrograms::SetUp();
        const QString file = root.path(QStringLiteral("c/VELLORA/Outils/calculatrice"));
        QDir().mkpath(QFileInfo(file).path());
        ASSERT_TRUE(QFile::copy(QStringLiteral(CALCULATOR_STANDIN), file));
        program_ = QFileInfo(file).canonicalFilePath();
        set("LOCCONF.ini", "ADDON", "Calculatrice", "C:\\VELLORA\\Outils\\calculatrice");
    }
    void TearDown() override {
        for (const qint64 pid : running())
            ::kill(pid_t(pid), SIGTERM);
        raiseCalculator() = raiseWindowsOf;
        OutsidePrograms::TearDown();
    }

    QList<qint64> running() const { return processesOf(program_); }

    // The main window shown and active, as F7 finds it.
    MENU1& shown() {
        MENU1& menu = start();
        ui::setMainForm(&menu);
        menu.Show();
        uitest::showActive(&menu);
        return menu;
    }

private:
    QString program_;
};

// F7 and the button with the calculator open bring it to the front and start no other; once it
// is closed, the next F7 starts a new one.
TEST_F(Calculator, ARunningOneIsRaisedAndAClosedOneStartsAgain) {
    QList<qint64> raised;
    raiseCalculator() = [&raised](qint64 pid) {
        raised << pid;
        return true;
    };
    MENU1& menu = shown();
    QTest::keyClick(&menu, Qt::Key_F7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !running().isEmpty(); }));
    const qint64 first = running().front();
    EXPECT_TRUE(raised.isEmpty());

    QTest::keyClick(&menu, Qt::Key_F7);
    menu.Command3d14->click();
    EXPECT_EQ(running(), QList<qint64>{first});
    EXPECT_EQ(raised, (QList<qint64>{first, first}));

    ::kill(pid_t(first), SIGTERM);
    ASSERT_TRUE(QTest::qWaitFor([&] { return running().isEmpty(); }));
    QTest::keyClick(&menu, Qt::Key_F7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !running().isEmpty(); }));
    EXPECT_EQ(running().size(), 1);
    EXPECT_NE(running().front(), first);
    EXPECT_EQ(raised.size(), 2);
}

// Without an X server (the offscreen platform) no window can be raised: each press starts a
// calculator, as before.
TEST_F(Calculator, WithoutAWindowSystemEachPressStartsOne) {
    MENU1& menu = shown();
    QTest::keyClick(&menu, Qt::Key_F7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !running().isEmpty(); }));
    EXPECT_FALSE(raiseWindowsOf(running().front()));

    QTest::keyClick(&menu, Qt::Key_F7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return running().size() == 2; }));
}

// A changed command line counts at the next click, without a new start.
TEST_F(OutsidePrograms, AddOnReadsItsCommandLineAtEachClick) {
    set("LOCCONF.ini", "ADDON", "BTN2PROG", program("un.sh") + " c:\\userdat\\un.txt");
    MENU1& menu = start();
    menu.Addon2->click();
    ASSERT_EQ(ranWith("c:\\userdat\\un.txt"), sys::toLinuxPath("c:\\userdat\\un.txt"));

    set("LOCCONF.ini", "ADDON", "BTN2PROG", program("deux.sh") + " c:\\userdat\\deux.txt");
    menu.Addon2->click();

    EXPECT_EQ(ranWith("c:\\userdat\\deux.txt"), sys::toLinuxPath("c:\\userdat\\deux.txt"));
}

struct FailureCase {
    const char* name;
    const char* control;
    const char* key;
    const char* value;
    const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class Failing : public OutsidePrograms, public ::testing::WithParamInterface<FailureCase> {};

// A program that cannot start is a message; the program goes on.
TEST_P(Failing, SaysWhichProgramDidNotStart) {
    const FailureCase& c = GetParam();
    set("LOCCONF.ini", "ADDON", c.key, c.value);
    MENU1& menu = start();
    dialogs.answer(QString::fromUtf8(c.message), ui::vbOK);

    if (auto* item = menu.findChild<ui::MenuItem*>(c.control)) {
        item->trigger();
    } else {
        menu.findChild<ui::CommandButton*>(c.control)->click();
    }

    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(dialogs.shown().last().buttons, ui::vbExclamation);
    EXPECT_TRUE(menu.isLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, Failing,
    ::testing::Values(
        FailureCase{"EmptyAddOn", "Addon2", "BTN2PROG", "",
                    "Aucun programme n'est défini : Locconf.ini, section ADDON, clé BTN2PROG."},
        FailureCase{"MissingAddOn", "Addon3", "BTN3PROG", "C:\\VELLORA\\Outils\\compta.exe /a",
                    "Le programme ne peut pas être lancé :\r\nC:\\VELLORA\\Outils\\compta.exe "
                    "/a\r\n\r\n(Locconf.ini, section ADDON, clé BTN3PROG)"},
        FailureCase{"MissingCalculator", "MnuCalc", "Calculatrice", "calculette-absente",
                    "Le programme ne peut pas être lancé :\r\ncalculette-absente"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
