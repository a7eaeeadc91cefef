/*
 * Tests the password lock on the main menu's MotPasse item. Each parametrised case clicks the item
 * once per step and answers the FormPassword prompt that the click opens from a zero-delay timer
 * queued just before it. It then checks the tick, which management and period menus are enabled,
 * and the refusal boxes shown. Further cases cover the prompt itself and how lock::whichPassword
 * reads the passwords stored under SERVICEPASS, in clear or as lock::passwordDigest digests. Every
 * scripted answer has to be queued before the click that needs it, because the answers run inside
 * that click.
 */
#include "allopeners.h"
#include "mainwindow.h"

#include "mainwindow/lock.h"
#include "settings/formpassword.h"
#include "settings/registration.h"

#include <QTimer>

#include <ostream>
#include <vector>

namespace VELLORA_TEST_FILE {

using mainwindowtest::AllThere;
using mainwindowtest::Installed;

// Text of the refusal box: the test scripts an OK answer for it on each refused step, then
// compares how many were shown.
const QString Refusal = "Mot de passe incorrect";

// One click on MotPasse: a password typed and confirmed with "Ok", the prompt closed with its
// close box, or (on the ticked item) the lock that asks nothing.
struct Step {
    // Type enters text and clicks Command1, Close shuts the prompt with its close box, and Lock
    // triggers the ticked item without answering anything; refused means that click must show one
    // refusal box.
    enum Kind { Type, Close, Lock } kind;
    QString text;
    bool refused = false;
};
// Builders for the case tables; refused() and closed(true) set the refused flag, and typed() and
// locked() leave it false.
Step typed(const char* text) {
    return {Step::Type, QString::fromUtf8(text)};
}
Step refused(const char* text) {
    return {Step::Type, QString::fromUtf8(text), true};
}
Step closed(bool refusedAgain = false) {
    return {Step::Close, {}, refusedAgain};
}
Step locked() {
    return {Step::Lock, {}};
}

// Answers the prompt that the next click shows.
void answerPrompt(const Step& step) {
    // Queued at zero delay before the trigger, so it runs from the event loop that the click keeps
    // going while the prompt is up.
    QTimer::singleShot(0, [step] {
        auto* prompt = dynamic_cast<FormPassword*>(ui::loadedForm("FormPassword"));
        // An ASSERT in a lambda only leaves the lambda, so a missing prompt fails the test without
        // closing anything.
        ASSERT_NE(prompt, nullptr);
        // Each prompt must start empty and masked, even after earlier answers in the same case.
        EXPECT_EQ(prompt->Text1->text(), "");
        EXPECT_EQ(prompt->Text1->echoMode(), QLineEdit::Password);
        if (step.kind == Step::Close) {
            prompt->close();
            return;
        }
        // Command1 is the prompt's Ok button: the typed text is handed over only by this click.
        QTest::keyClicks(prompt->Text1, step.text);
        prompt->Command1->click();
    });
}

// Expected state after all steps of a case have run.
struct LockCase {
    const char* name;
    std::vector<Step> steps;
    bool ticked;     // MotPasse
    bool management; // the 19 menus of the management password
    bool period;     // MnuResultarperiode
};

// Lets GoogleTest print a failing case by its name instead of by its bytes.
void PrintTo(const LockCase& c, std::ostream* out) {
    *out << c.name;
}

// The cases show the rules: letter case is ignored ("meridor" opens the management menus) but a
// trailing blank is not ("MERIDOR " is refused). Both passwords can be open together, and a Lock
// step on the ticked item clears the tick and both groups at once.
const LockCase LockCases[] = {
    {"ManagementInSmallLetters", {typed("meridor")}, true, true, false},
    {"PeriodLeavesTheItemUnticked", {typed("GrandMeridor")}, false, false, true},
    {"TrailingBlank", {refused("MERIDOR ")}, false, false, false},
    {"Empty", {refused("")}, false, false, false},
    {"Other", {refused("MERIDORE")}, false, false, false},
    {"PeriodThenManagement", {typed("GRANDMERIDOR"), typed("MERIDOR")}, true, true, true},
    {"LockAfterManagement", {typed("MERIDOR"), locked()}, false, false, false},
    {"LockAfterBothClosesThePeriodToo",
     {typed("GRANDMERIDOR"), typed("meridor"), locked()},
     false,
     false,
     false},
    {"ManagementAgainAfterLock", {typed("MERIDOR"), locked(), typed("meridor")}, true, true, false},
    // The close box hands nothing over: the box's design text, or the empty text that the lock
    // left after reading the last answer, counts.
    {"ClosedBeforeAnyAnswer", {closed(true)}, false, false, false},
    {"ClosedAfterPeriodDoesNotReuseIt", {typed("GRANDMERIDOR"), closed(true)}, false, false, true},
    {"ClosedAfterLock", {typed("MERIDOR"), locked(), closed(true)}, false, false, false},
    {"ClosedAfterRefusal", {refused("neige"), closed(true)}, false, false, false},
};

class Lock : public Installed, public ::testing::WithParamInterface<LockCase> {
protected:
    // The prompt is the settings' own.
    void SetUp() override {
        // Installed sets up first; the settings' openers are registered after it so that the lock
        // finds its prompt at start().
        Installed::SetUp();
        registerSettingsOpeners();
    }
    // The locked menus have their windows, so that the lock alone decides.
    AllThere there;
};

// Steps run in order on one started window, and the expected state is read only after the last
// click.
TEST_P(Lock, OpensWhatEachPasswordOpens) {
    const LockCase& c = GetParam();
    MENU1& menu = start();
    int refusals = 0;
    for (const Step& step : c.steps) {
        // Lock steps get no timer: the ticked item asks nothing, so a queued answer would be left
        // over.
        if (step.kind != Step::Lock) answerPrompt(step);
        // The refusal box shows during the click, so its answer must be queued before the trigger.
        if (step.refused) {
            dialogs.answer(Refusal, ui::vbOK);
            ++refusals;
        }
        menu.MotPasse->trigger();
        // Whatever the step, the prompt must be unloaded once the click returns.
        EXPECT_EQ(ui::loadedForm("FormPassword"), nullptr);
    }

    // Every scripted answer was used: a box the code never showed would be left here.
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(dialogs.count(Refusal), refusals);
    // Only refusal boxes are checked for title and buttons: OK only, with the exclamation icon.
    for (const auto& box : dialogs.shown()) {
        if (box.text != Refusal) continue;
        EXPECT_EQ(box.title, "Mot de passe");
        EXPECT_EQ(box.buttons, ui::vbOKOnly + ui::vbExclamation);
    }
    EXPECT_EQ(menu.MotPasse->isChecked(), c.ticked);
    // CaisseJour too, which is hidden and so never reads as enabled.
    for (const char* name :
         {"MNUCACAT", "MNUCACLIENT", "MNUCAHOTEL", "MNUCASNOTAILLE", "MNUNBREJOURN",
          "MNUNBRESAISON", "MnuNbreFicheJourEnCrs", "MnuNbreFicheSaisEnCrs", "MNUSKITAILLE",
          "CANationalite", "CaPaiement", "CATOTALLOCATIONSAISON", "CATOTALJOURNALIERE",
          "MnuTotalCaisse", "MnuResultat", "MnuAssurance", "MnuResPerProg", "MnuRecord"})
        EXPECT_EQ(menu.findChild<ui::MenuItem*>(name)->isEnabled(), c.management) << name;
    // The period item is outside the management group and follows its own flag.
    EXPECT_EQ(menu.MnuResultarperiode->isEnabled(), c.period);
    EXPECT_EQ(menu.TextReponse->text(), "") << "the last answer is not kept once read";
    EXPECT_TRUE(menu.TextReponse->isHidden());
    // The items the passwords do not concern stay as they were.
    EXPECT_TRUE(menu.MnuTaillePourcentage->isEnabled());
    EXPECT_TRUE(menu.MnuDernierTicket->isEnabled());
}

// Names each instance after its case, e.g. Passwords/Lock.OpensWhatEachPasswordOpens/Empty.
INSTANTIATE_TEST_SUITE_P(Passwords, Lock, ::testing::ValuesIn(LockCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Same set-up as Lock but without AllThere, so the locked menus have no windows.
class LockPrompt : public Installed {
protected:
    void SetUp() override {
        Installed::SetUp();
        registerSettingsOpeners();
    }
};

// Without the settings' prompt the lock cannot ask: its item stays greyed.
TEST_F(LockPrompt, IsGreyedWithoutThePrompt) {
    // Cleared after SetUp registered it and before start(), so the menu is built with no prompt to
    // open.
    openers().FormPassword = nullptr;
    MENU1& menu = start();

    EXPECT_FALSE(menu.MotPasse->isEnabled());
}

// Without their windows the menus stay greyed whatever the password: only the tick shows it.
TEST_F(LockPrompt, OpensNoMenuWithoutItsWindow) {
    MENU1& menu = start();
    answerPrompt(typed("MERIDOR"));

    menu.MotPasse->trigger();

    EXPECT_TRUE(menu.MotPasse->isChecked());
    EXPECT_FALSE(menu.MNUCACAT->isEnabled());
    EXPECT_FALSE(menu.MnuRecord->isEnabled());
}

// Enter and Escape must leave the prompt open with its text; only Command1 closes it, and the tick
// then shows "meridor" was accepted.
TEST_F(LockPrompt, TakesNeitherEnterNorEscape) {
    MENU1& menu = start();
    QTimer::singleShot(0, [] {
        auto* prompt = dynamic_cast<FormPassword*>(ui::loadedForm("FormPassword"));
        ASSERT_NE(prompt, nullptr);
        QTest::keyClicks(prompt->Text1, "meridor");
        QTest::keyClick(prompt->Text1, Qt::Key_Return);
        QTest::keyClick(prompt->Text1, Qt::Key_Escape);
        EXPECT_TRUE(prompt->isVisible());
        EXPECT_EQ(prompt->Text1->text(), "meridor");
        prompt->Command1->click();
    });

    menu.MotPasse->trigger();

    EXPECT_TRUE(menu.MotPasse->isChecked());
}

// Waits for the prompt to be active so that focusWidget() is its initial focus; typing must land
// in the answer, Tab must reach Command1, and Space clicks it.
TEST_F(LockPrompt, TypingGoesIntoTheAnswerAndTabToOk) {
    MENU1& menu = start();
    QTimer::singleShot(0, [] {
        auto* prompt = dynamic_cast<FormPassword*>(ui::loadedForm("FormPassword"));
        ASSERT_NE(prompt, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(prompt));
        QTest::keyClicks(QApplication::focusWidget(), "meridor");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), prompt->Command1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });

    menu.MotPasse->trigger();

    EXPECT_TRUE(menu.MotPasse->isChecked());
}

struct SettingCase {
    const char* name;
    const char* key;   // of SERVICEPASS, or "" to keep the installed values
    const char* value; // written as it stands, or as the digest of this password
    // True writes lock::passwordDigest(value) instead of value itself.
    bool digest;
    const char* answer;
    lock::Password expected;
};

void PrintTo(const SettingCase& c, std::ostream* out) {
    *out << c.name;
}

class PasswordSettings : public Installed, public ::testing::WithParamInterface<SettingCase> {};

// Each case writes at most one key, so the other password keeps its installed value.
TEST_P(PasswordSettings, DecideWhichPasswordIsTyped) {
    const SettingCase& c = GetParam();
    GLBLOCCONF = "Locconf.ini";
    const QString value = QString::fromUtf8(c.value);
    if (*c.key)
        set("LOCCONF.ini", "SERVICEPASS", c.key, c.digest ? lock::passwordDigest(value) : value);

    EXPECT_EQ(lock::whichPassword(QString::fromUtf8(c.answer)), c.expected);
}

// Once a digest is stored, the installed password no longer opens ("MERIDOR" gives None); an empty
// stored value falls back to the installed one. Accented letters still compare without regard to
// case.
const SettingCase SettingCases[] = {
    {"InstalledManagement", "", "", false, "Meridor", lock::Password::Management},
    {"InstalledPeriod", "", "", false, "grandmeridor", lock::Password::Period},
    {"OwnManagement", "MotPasseGestion", "Neige", true, "NEIGE", lock::Password::Management},
    {"OwnManagementReplacesTheOriginal", "MotPasseGestion", "Neige", true, "MERIDOR",
     lock::Password::None},
    {"OwnPeriodAccentsInCapitals", "MotPassePeriode", "Pâques", true, "pâques",
     lock::Password::Period},
    {"EmptyIsTheOriginal", "MotPasseGestion", "", false, "meridor", lock::Password::Management},
    // A password written in clear is no digest: it opens nothing.
    {"ClearTextOpensNothing", "MotPasseGestion", "MERIDOR", false, "MERIDOR", lock::Password::None},
    {"DamagedDigest", "MotPasseGestion", "pbkdf2-sha256:0:00:00", false, "MERIDOR",
     lock::Password::None},
};

INSTANTIATE_TEST_SUITE_P(Settings, PasswordSettings, ::testing::ValuesIn(SettingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same password digested twice must give different texts, both with the shown prefix and
// neither holding the password in any letter case.
TEST(PasswordDigest, HoldsNeitherThePasswordNorTheSameSaltTwice) {
    const QString first = lock::passwordDigest("meridor");
    const QString second = lock::passwordDigest("meridor");
    EXPECT_TRUE(first.startsWith("pbkdf2-sha256:100000:"));
    EXPECT_FALSE(first.contains("meridor", Qt::CaseInsensitive));
    EXPECT_NE(first, second);
}

} // namespace
