/*
 * Tests the masked edit field on a small form. The Period form holds a MaskEdit with a date mask
 * and a text box, and records every key its KeyPress handler receives. The Masked fixture shows
 * the form and focuses the field before each test. Table cases then type into masks and formats
 * and check the text with and without literals and prompts. Other tests cover text set in code,
 * key preview order, selection counting, and formatting once focus leaves.
 */
#include "platform/ui/maskedit.h"
#include "support/uitest.h"

namespace VELLORA_TEST_FILE {

using uitest::UiTest;

class Period : public ui::Form {
public:
    Period() : Form("Period") {
        ui::placeTwips(this, 0, 0, 4000, 1200);
        ui::placeTwips(MaskedEditDateD, 120, 120, 1500, 300);
        ui::placeTwips(Label9, 120, 600, 1500, 300);
        MaskedEditDateD->setMask("##.##.####");
    }
    ui::MaskEdit* MaskedEditDateD = new ui::MaskEdit(this, "MaskedEditDateD");
    ui::TextBox* Label9 = new ui::TextBox(this, "Label9");
    QStringList pressed;

protected:
    // Records each key the form receives. Setting KeyAscii to 0 for + and - keeps them out of the
    // field, as the key preview test expects.
    void Form_KeyPress(int& KeyAscii) override {
        pressed << QString(QChar(KeyAscii));
        if (KeyAscii == '+' || KeyAscii == '-') KeyAscii = 0;
    }
};

class Masked : public UiTest {
protected:
    Period& form = ui::form<Period>();
    // Members are initialised in declaration order, so form already exists when this reference
    // into its MaskedEditDateD is bound.
    ui::MaskEdit& field = *form.MaskedEditDateD;
    void SetUp() override {
        // Showing the form active and focusing the field lets the QTest key clicks reach the mask.
        uitest::showActive(&form);
        field.setFocus();
    }
};

// typed is the key sequence sent. text is the expected Text, with literals and the "_" prompts
// left unfilled. clipText holds only the characters entered.
struct MaskCase {
    const char* mask;
    const char* typed;
    const char* text;
    const char* clipText;
};

class Masks : public Masked, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(Masks, TypingFillsThePlaceholders) {
    const MaskCase c = GetParam();
    field.setMask(c.mask);
    // Clearing the text and moving to position 0 makes typing start at the first placeholder. For
    // "1a2x" in ##.##.####, the letters are rejected by #, the dot is skipped, and the result is
    // "12.__.____" with ClipText "12".
    field.setText("");
    field.setSelStart(0);
    QTest::keyClicks(&field, c.typed);
    EXPECT_EQ(field.Text(), c.text);
    EXPECT_EQ(field.ClipText(), c.clipText);
}

INSTANTIATE_TEST_SUITE_P(Table, Masks,
                         ::testing::Values(MaskCase{"##.##.####", "12052025", "12.05.2025",
                                                    "12052025"},
                                           MaskCase{"##.##.####", "12", "12.__.____", "12"},
                                           MaskCase{"##.##.####", "1a2x", "12.__.____", "12"},
                                           MaskCase{"#####", "123", "123__", "123"},
                                           MaskCase{"#####", "1234567", "12345", "12345"},
                                           MaskCase{"", "ab 1", "ab 1", "ab 1"}),
                         [](const auto& info) { return "Mask" + std::to_string(info.index); });

TEST_F(Masked, TextSetInCodeFitsTheMaskAndAnEmptyOneShowsThePrompts) {
    field.setText("01.02.2026");
    EXPECT_EQ(field.Text(), "01.02.2026");
    field.setText("");
    EXPECT_EQ(field.Text(), "__.__.____");
    EXPECT_EQ(field.ClipText(), "");
}

// Both the plain plus and the keypad minus reach Form_KeyPress as characters and are swallowed.
// The 2 then overwrites the first digit at position 0, giving "20.01.2026".
TEST_F(Masked, PlusAndMinusReachTheFormsKeyPressBeforeTheMask) {
    form.setKeyPreview(true);
    field.setText("10.01.2026");
    field.setSelStart(0);
    QTest::keyClick(&field, Qt::Key_Plus);
    QTest::keyClick(&field, Qt::Key_Minus, Qt::KeypadModifier);
    QTest::keyClick(&field, Qt::Key_2);
    EXPECT_EQ(form.pressed, (QStringList{"+", "-", "2"}));
    EXPECT_EQ(field.Text(), "20.01.2026");
}

// Positions count the literal dots, so start 3 skips "10." and two characters select "01".
TEST_F(Masked, SelStartAndSelLengthCountTheLiterals) {
    field.setText("10.01.2026");
    field.setSelStart(3);
    field.setSelLength(2);
    EXPECT_EQ(field.SelText(), "01");
}

struct FormatCase {
    const char* format;
    const char* typed;
    const char* shown;
};

class Formats : public Masked, public ::testing::WithParamInterface<FormatCase> {};

// With no mask, the format changes only what is displayed while another control has focus. Text
// keeps the typed value, and focusing the field again shows it raw.
TEST_P(Formats, ShowTheTextFormattedWhileTheFieldHasNoFocus) {
    const FormatCase c = GetParam();
    field.setMask("");
    field.setFormat(c.format);
    field.setText("");
    QTest::keyClicks(&field, c.typed);
    form.Label9->setFocus();
    EXPECT_EQ(field.displayText(), c.shown);
    EXPECT_EQ(field.Text(), c.typed) << "the value stays as typed";
    field.setFocus();
    EXPECT_EQ(field.displayText(), c.typed);
}

// "#,##" shows 0 as empty. "hh:mm" pads 8:05 to 08:05. Text that is not a number, such as "abc",
// is shown unchanged.
INSTANTIATE_TEST_SUITE_P(Table, Formats,
                         ::testing::Values(FormatCase{"#,##", "1234", "1,234"},
                                           FormatCase{"#,##", "0", ""}, FormatCase{"##0", "7", "7"},
                                           FormatCase{"####.#0", "12.5", "12.50"},
                                           FormatCase{"######0.00", "3", "3.00"},
                                           FormatCase{"hh:mm", "8:05", "08:05"},
                                           FormatCase{"#0.00", "abc", "abc"}),
                         [](const auto& info) { return "Format" + std::to_string(info.index); });

// Text set in code while the field is unfocused is shown formatted at once, is returned by
// FormattedText, and fires onChange exactly once.
TEST_F(Masked, AFormattedFieldTakesTextFromCodeAndRaisesChange) {
    field.setMask("");
    field.setFormat("######0.00");
    form.Label9->setFocus();
    int changes = 0;
    field.onChange = [&changes] { ++changes; };
    field.setText("42");
    EXPECT_EQ(field.displayText(), "42.00");
    EXPECT_EQ(field.Text(), "42");
    EXPECT_EQ(field.FormattedText(), "42.00");
    EXPECT_EQ(changes, 1);
}

} // namespace
