/*
 * Tests how key events reach a text box and its form: KeyDown and KeyUp carry a key code and a
 * Shift mask, KeyPress a character code, and each handler may change or zero the code it gets.
 * KeyForm's handlers log every call and zero or change some keys, and each test compares the log,
 * and the box's text, with the order and codes expected. With KeyPreview set, the form's handlers
 * hear each key before the control's, and a code zeroed there keeps that event from the control.
 */
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "support/uitest.h"

namespace VELLORA_TEST_FILE {

using uitest::UiTest;

// Shift, Ctrl and Alt have key events of their own, which these cases leave out.
bool modifierKey(int keyCode) {
    return keyCode == ui::vbKeyShift || keyCode == ui::vbKeyControl || keyCode == ui::vbKeyMenu;
}

class KeyForm : public ui::Form {
public:
    KeyForm() : Form("KeyForm") {
        ui::placeTwips(this, 0, 0, 4000, 1500);
        ui::placeTwips(Text1, 120, 120, 2000, 300);
        // Zeroing KeyCode for Delete stops the box from deleting.
        Text1->onKeyDown = [this](int& KeyCode, int Shift) {
            if (modifierKey(KeyCode)) return;
            log << QStringLiteral("down %1 %2").arg(KeyCode).arg(Shift);
            if (KeyCode == ui::vbKeyDelete) KeyCode = 0;
        };
        // A zeroed KeyAscii swallows the character and a new value replaces it, so typing "axbx"
        // leaves "Ab".
        Text1->onKeyPress = [this](int& KeyAscii) {
            log << QStringLiteral("press %1").arg(KeyAscii);
            if (KeyAscii == 'x') KeyAscii = 0;
            if (KeyAscii == 'a') KeyAscii = 'A';
        };
        Text1->onKeyUp = [this](int& KeyCode, int Shift) {
            if (modifierKey(KeyCode)) return;
            log << QStringLiteral("up %1 %2").arg(KeyCode).arg(Shift);
        };
    }

    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    QStringList log;

protected:
    // Heard only with KeyPreview on; zeroing F9 here keeps its KeyDown from Text1.
    void Form_KeyDown(int& KeyCode, int Shift) override {
        if (modifierKey(KeyCode)) return;
        log << QStringLiteral("form down %1 %2").arg(KeyCode).arg(Shift);
        if (KeyCode == ui::vbKeyF9) KeyCode = 0;
    }
    // Zeroing '+' here keeps both Text1's KeyPress and the character itself from the box.
    void Form_KeyPress(int& KeyAscii) override {
        log << QStringLiteral("form press %1").arg(KeyAscii);
        if (KeyAscii == '+') KeyAscii = 0;
    }
};

class Keys : public UiTest {
protected:
    KeyForm& form = ui::form<KeyForm>();
    // Clears the log after focusing, so only the test's own keys are compared.
    void SetUp() override {
        uitest::showActive(&form);
        form.Text1->setFocus();
        form.log.clear();
    }
};

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int keyCode;
    // The mask the handlers receive: 1 for Shift, 2 for Ctrl and 4 for Alt in the table below.
    int shift;
    int keyAscii; // 0: no KeyPress
};

class KeyCodes : public Keys, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyCodes, ReachKeyDownAndKeyPressWithTheOriginalCodes) {
    const KeyCase c = GetParam();
    // Presses without releasing, so the expected log has no up line.
    QTest::keyPress(form.Text1, c.key, c.modifiers);
    QStringList expected{QStringLiteral("down %1 %2").arg(c.keyCode).arg(c.shift)};
    if (c.keyAscii != 0) expected << QStringLiteral("press %1").arg(c.keyAscii);
    EXPECT_EQ(form.log, expected);
}

// From the rows: Ctrl+D gives code 68 with Shift 2 and the character 4; B without Shift gives code
// 66 but press 98, the lower-case letter; minus gives 189 on the main keyboard and 109 on the
// keypad, with the same character 45.
INSTANTIATE_TEST_SUITE_P(Table, KeyCodes,
                         ::testing::Values(KeyCase{Qt::Key_F1, Qt::NoModifier, 112, 0, 0},
                                           KeyCase{Qt::Key_F4, Qt::ShiftModifier, 115, 1, 0},
                                           KeyCase{Qt::Key_F12, Qt::ControlModifier, 123, 2, 0},
                                           KeyCase{Qt::Key_F8, Qt::AltModifier, 119, 4, 0},
                                           KeyCase{Qt::Key_Return, Qt::NoModifier, 13, 0, 13},
                                           KeyCase{Qt::Key_Enter, Qt::KeypadModifier, 13, 0, 13},
                                           KeyCase{Qt::Key_Escape, Qt::NoModifier, 27, 0, 27},
                                           KeyCase{Qt::Key_Backspace, Qt::NoModifier, 8, 0, 8},
                                           KeyCase{Qt::Key_Insert, Qt::NoModifier, 45, 0, 0},
                                           KeyCase{Qt::Key_PageDown, Qt::NoModifier, 34, 0, 0},
                                           KeyCase{Qt::Key_Home, Qt::NoModifier, 36, 0, 0},
                                           KeyCase{Qt::Key_Down, Qt::NoModifier, 40, 0, 0},
                                           KeyCase{Qt::Key_Minus, Qt::NoModifier, 189, 0, 45},
                                           KeyCase{Qt::Key_Minus, Qt::KeypadModifier, 109, 0, 45},
                                           KeyCase{Qt::Key_Plus, Qt::KeypadModifier, 107, 0, 43},
                                           KeyCase{Qt::Key_5, Qt::KeypadModifier, 101, 0, 53},
                                           KeyCase{Qt::Key_D, Qt::ControlModifier, 68, 2, 4},
                                           KeyCase{Qt::Key_B, Qt::NoModifier, 66, 0, 98}),
                         [](const auto& info) {
                             // The index keeps names unique, since Return and keypad Enter both
                             // give code 13 with Shift 0.
                             return "Code" + std::to_string(info.param.keyCode) + "Shift" +
                                    std::to_string(info.param.shift) + "_" +
                                    std::to_string(info.index);
                         });

TEST_F(Keys, KeyUpComesWhenTheKeyIsReleased) {
    // Shift stays in the mask on KeyUp too; F7 has no character, so there is no press line.
    QTest::keyClick(form.Text1, Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(form.log, (QStringList{"down 118 1", "up 118 1"}));
}

TEST_F(Keys, AccentedLettersComeAsTheirCodePageCodes) {
    // Sends the character with the key, so KeyPress gets 233 and the box shows the letter.
    QTest::sendKeyEvent(QTest::Click, form.Text1, Qt::Key_Eacute, QStringLiteral("é"),
                        Qt::NoModifier);
    EXPECT_TRUE(form.log.contains("press 233")) << form.log.join('|').toStdString();
    EXPECT_EQ(form.Text1->Text(), QStringLiteral("é"));
}

TEST_F(Keys, AKeyPressHandlerSwallowsOrChangesTheTypedCharacter) {
    QTest::keyClicks(form.Text1, "axbx");
    // The 'a' is turned into 'A' and each 'x' is swallowed.
    EXPECT_EQ(form.Text1->Text(), "Ab");
}

TEST_F(Keys, KeyCodeZeroStopsTheControlsOwnActionOfTheKey) {
    form.Text1->setText("abc");
    form.Text1->setSelStart(0);
    // KeyDown zeroes Delete, so nothing is deleted.
    QTest::keyClick(form.Text1, Qt::Key_Delete);
    EXPECT_EQ(form.Text1->Text(), "abc");
    QTest::keyClick(form.Text1, Qt::Key_Backspace); // Backspace is a character: it edits
    QTest::keyClick(form.Text1, Qt::Key_End);
    // At the start the first Backspace had nothing to remove; after End this one removes the last
    // 'c'.
    QTest::keyClick(form.Text1, Qt::Key_Backspace);
    EXPECT_EQ(form.Text1->Text(), "ab");
}

TEST_F(Keys, KeyPreviewLetsTheFormSeeEachKeyFirstAndKeepIt) {
    form.setKeyPreview(true);
    QTest::keyClick(form.Text1, Qt::Key_C);
    QTest::keyClick(form.Text1, Qt::Key_F9);
    QTest::keyClick(form.Text1, Qt::Key_Plus);
    // For C each step goes form then control; F9 stops at the form's KeyDown and only its KeyUp
    // reaches Text1; '+' passes KeyDown but the form zeroes its press, so Text1 never hears it and
    // only "c" is typed; the form has no KeyUp of its own, so no form up line.
    EXPECT_EQ(form.log, (QStringList{"form down 67 0", "down 67 0", "form press 99", "press 99",
                                     "up 67 0", "form down 120 0", "up 120 0", "form down 187 0",
                                     "down 187 0", "form press 43", "up 187 0"}));
    EXPECT_EQ(form.Text1->Text(), "c");
}

TEST_F(Keys, WithoutKeyPreviewTheFormHearsNothingOfItsControlsKeys) {
    // F9 reaches Text1's KeyDown unchanged, and no form line appears.
    QTest::keyClick(form.Text1, Qt::Key_F9);
    EXPECT_EQ(form.log, (QStringList{"down 120 0", "up 120 0"}));
}

TEST_F(Keys, TabMovesTheFocusWithoutKeyEvents) {
    // A second visible text box gives Tab somewhere to go.
    auto* other = new ui::TextBox(&form, "Text2");
    other->show();
    QTest::keyClick(form.Text1, Qt::Key_Tab);
    // Tab raises no down, press or up line.
    EXPECT_TRUE(form.log.isEmpty()) << form.log.join('|').toStdString();
    EXPECT_TRUE(other->hasFocus());
}

} // namespace
