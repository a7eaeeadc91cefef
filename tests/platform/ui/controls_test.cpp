/*
 * Tests how the ui input controls behave on a shown form. It covers focus colours, the order of
 * focus events, and Change and Click fired from code and from keys. It also covers MaxLength,
 * selection, combo and list entries with their item data, check-box values and picture loading.
 * The Fields form places its controls in twips and writes focus events to its log. The Controls
 * fixture gets the form through ui::form and shows it active before each case, so focus changes
 * and keystrokes reach live widgets.
 */
#include "platform/basic/error.h"
#include "platform/ui/controls.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "support/tempdir.h"
#include "support/uitest.h"

#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>

#include <QLineEdit>
#include <QScrollBar>

namespace VELLORA_TEST_FILE {

using uitest::UiTest;

// The colour an input control takes with the focus, and the one it must return to when the focus
// leaves, as the cases compare them.
const QColor cyan(0, 255, 255);
const QColor white(255, 255, 255);

class Fields : public ui::Form {
public:
    // Member initialisers run before this body, so every field exists when it is placed; fields
    // are stacked 400 twips apart, each 300 twips high except the list, which gets 1500.
    Fields() : Form("Fields") {
        ui::placeTwips(this, 0, 0, 6000, 5000);
        int top = 120;
        for (QWidget* field : std::initializer_list<QWidget*>{Text1, Text2, TextEmail, Combo1,
                                                              MaskedEditDateD, List1}) {
            ui::placeTwips(field, 120, top, 2500, field == List1 ? 1500 : 300);
            top += 400;
        }
        // TextEmail is exempted from the focus colour, which AnExemptedControlKeepsItsOwnColour
        // relies on.
        TextEmail->setFocusColour(false);
        // Both handlers append to log, so a case can compare the order in which LostFocus and
        // GotFocus arrive.
        Text1->onLostFocus = [this] { log << "Text1 LostFocus"; };
        Text2->onGotFocus = [this] { log << "Text2 GotFocus"; };
    }
    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    ui::TextBox* Text2 = new ui::TextBox(this, "Text2");
    ui::TextBox* TextEmail = new ui::TextBox(this, "TextEmail");
    ui::ComboBox* Combo1 = new ui::ComboBox(this, "Combo1");
    ui::MaskEdit* MaskedEditDateD = new ui::MaskEdit(this, "MaskedEditDateD");
    ui::ListBox* List1 = new ui::ListBox(this, "List1");
    QStringList log;
};

class Controls : public UiTest {
protected:
    // The fixture shows this form active in SetUp, so focus and key events are delivered to its
    // controls.
    Fields& form = ui::form<Fields>();
    void SetUp() override { uitest::showActive(&form); }
};

TEST_F(Controls, InputControlsTurnCyanWithTheFocusAndWhiteWhenTheyLeave) {
    const QList<ui::Control*> inputs{form.Text1, form.Text2, form.Combo1, form.MaskedEditDateD,
                                     form.List1};
    // Each input takes the focus in turn; only that one may be cyan, and every other input must
    // have lost the colour.
    for (ui::Control* input : inputs) {
        input->widget()->setFocus();
        EXPECT_EQ(input->BackColor(), cyan) << input->widget()->objectName().toStdString();
        for (ui::Control* other : inputs) {
            if (other != input) {
                EXPECT_NE(other->BackColor(), cyan) << other->widget()->objectName().toStdString();
            }
        }
    }
    // List1 was focused last, so moving the focus away must give it back exactly white, not just
    // any colour other than cyan.
    form.Text1->setFocus();
    EXPECT_EQ(form.List1->BackColor(), white);
}

TEST_F(Controls, LostFocusOfTheOldFieldComesBeforeGotFocusOfTheNew) {
    form.Text1->setFocus();
    // The log is cleared once Text1 has the focus, so only the events of the move to Text2 are
    // compared.
    form.log.clear();
    form.Text2->setFocus();
    EXPECT_EQ(form.log, (QStringList{"Text1 LostFocus", "Text2 GotFocus"}));
}

TEST_F(Controls, AnExemptedControlKeepsItsOwnColour) {
    // TextEmail keeps the yellow set by code while focused, because it is exempted; after
    // setFocusColours(false), Text1 keeps the palette's base colour as well.
    form.TextEmail->setBackColor(Qt::yellow);
    form.TextEmail->setFocus();
    EXPECT_EQ(form.TextEmail->BackColor(), QColor(Qt::yellow));
    form.setFocusColours(false);
    form.Text1->setFocus();
    EXPECT_EQ(form.Text1->BackColor(), QColor(form.palette().color(QPalette::Base)));
}

TEST_F(Controls, ChangeFiresWhenCodeSetsTheTextAsWhenTheClerkTypes) {
    int changes = 0;
    // setText fires one Change and the key fires another, giving 2; the typed 3 lands after 12,
    // making 123.
    form.Text1->onChange = [&changes] { ++changes; };
    form.Text1->setText("12");
    form.Text1->setFocus();
    QTest::keyClick(form.Text1, Qt::Key_3);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(form.Text1->Text(), "123");
}

TEST_F(Controls, MaxLengthLimitsTypingNotTheTextSetInCode) {
    // Of five typed letters only the first three fit the limit of 3, while setText is not held to
    // the limit.
    form.Text1->setMaxLength(3);
    form.Text1->setFocus();
    QTest::keyClicks(form.Text1, "abcde");
    EXPECT_EQ(form.Text1->Text(), "abc");
    form.Text1->setText("longer than three");
    EXPECT_EQ(form.Text1->Text(), "longer than three");
}

// An emoji takes two of the units the fields count: typed in one piece (a keyboard, an input
// method) or in halves, it goes in whole or not at all, in a one-line and a multi-line box.
TEST_F(Controls, MaxLengthKeepsWholeCharacters) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    auto* remarque = new ui::MultiLineTextBox(&form, "TextRemarque");
    ui::placeTwips(remarque, 3000, 120, 2500, 1200);
    remarque->show();
    // KeyEvent sends the whole character as the text of one key, Halves sends each unit as a key
    // of its own, and InputMethod commits it with an input-method event.
    enum Way { KeyEvent, Halves, InputMethod };
    // With MaxLength 5, abc leaves room for both units, so the character goes in; abcd leaves room
    // for one, so the character is refused whatever the way of typing, and with Halves not even
    // the first half may stay.
    const struct {
        const char* start;
        Way way;
        QString expected;
    } cases[] = {
        {"abc", KeyEvent, "abc" + emoji}, {"abcd", KeyEvent, "abcd"},
        {"abcd", Halves, "abcd"},         {"abc", InputMethod, "abc" + emoji},
        {"abcd", InputMethod, "abcd"},
    };
    const auto typeInto = [&](QWidget* box, Way way) {
        box->setFocus();
        switch (way) {
        case KeyEvent:
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, emoji, Qt::NoModifier);
            break;
        case Halves:
            for (const QChar half : emoji)
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(half),
                                    Qt::NoModifier);
            break;
        case InputMethod: {
            QInputMethodEvent commit;
            commit.setCommitString(emoji);
            QApplication::sendEvent(box, &commit);
            break;
        }
        }
    };
    // Each case resets the limit and the text and puts the caret at the end, so the character is
    // appended; the one-line box uses setSelStart with the text length, and the multi-line box
    // moves its cursor to End.
    for (const auto& c : cases) {
        form.Text1->setMaxLength(5);
        form.Text1->setText(QLatin1String(c.start));
        form.Text1->setSelStart(form.Text1->Text().size());
        typeInto(form.Text1, c.way);
        EXPECT_EQ(form.Text1->Text(), c.expected) << c.start << " " << c.way;

        remarque->setMaxLength(5);
        remarque->setText(QLatin1String(c.start));
        remarque->moveCursor(QTextCursor::End);
        typeInto(remarque, c.way);
        EXPECT_EQ(remarque->Text(), c.expected) << "multi-line " << c.start << " " << c.way;
    }
}

TEST_F(Controls, SelStartAndSelLengthSelectPartOfTheText) {
    form.Text1->setText("abcdef");
    form.Text1->setSelStart(2);
    form.Text1->setSelLength(3);
    EXPECT_EQ(form.Text1->SelText(), "cde");
    EXPECT_EQ(form.Text1->SelStart(), 2);
    // Moving SelStart drops the selection, so SelLength reads 0 afterwards.
    form.Text1->setSelStart(1);
    EXPECT_EQ(form.Text1->SelLength(), 0);
}

// Logs each Click with the ListIndex at that moment and each Change with the Text, in order, so
// cases can compare event sequences.
struct ComboEvents {
    QStringList log;
    explicit ComboEvents(ui::ComboBox* combo) {
        combo->onClick = [this, combo] {
            log << QStringLiteral("Click %1").arg(combo->ListIndex());
        };
        combo->onChange = [this, combo] { log << "Change " + combo->Text(); };
    }
};

TEST_F(Controls, AComboClicksWhenCodeSetsListIndexButNotWhenItSetsText) {
    ui::ComboBox* combo = form.Combo1;
    combo->AddItem("Monsieur");
    combo->AddItem("Madame");
    EXPECT_EQ(combo->ListIndex(), -1) << "adding entries chooses none";
    EXPECT_EQ(combo->Text(), "");
    ComboEvents events(combo);

    // Setting ListIndex fires Click with the new index; setting a Text that is no entry fires only
    // Change, and ListIndex returns to -1.
    combo->setListIndex(1);
    combo->setText("Famille");
    EXPECT_EQ(events.log, (QStringList{"Click 1", "Change Famille"}));
    EXPECT_EQ(combo->ListIndex(), -1);
}

TEST_F(Controls, TypingInAComboLeavesNoEntryChosen) {
    ui::ComboBox* combo = form.Combo1;
    combo->AddItem("Monsieur");
    combo->AddItem("Madame");
    combo->setListIndex(0);
    ComboEvents events(combo);
    combo->setFocus();
    // End puts the caret after Monsieur, so S appends and the text matches no entry. Enter must
    // not add the typed text. Down then chooses entry 0, firing Click after the earlier Change.
    QTest::keyClick(combo, Qt::Key_End);
    QTest::keyClick(combo, Qt::Key_S);
    EXPECT_EQ(combo->Text(), "Monsieurs");
    EXPECT_EQ(combo->ListIndex(), -1);
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(combo->ListCount(), 2) << "Enter adds nothing";
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(events.log, (QStringList{"Change Monsieurs", "Click 0"}));
    EXPECT_EQ(combo->Text(), "Monsieur");
}

TEST_F(Controls, SortedListsKeepEntriesInAlphabeticalOrderWithTheirItemData) {
    // The expected order shows the sort ignores case and places Écu between Autres and
    // facturation; item data moves with each entry, so the data reads 4, 3, 1, 0, 2, the order in
    // which the entries were added.
    auto* list = new ui::ComboBox(&form, "Combo5", ui::vbComboDropdownList);
    list->setSorted(true);
    const QStringList added{"Paiement comptant", "facturation", "Sans paiement", "Écu", "Autres"};
    for (int i = 0; i < added.size(); ++i) {
        list->AddItem(added[i]);
        // NewIndex is the sorted place of the entry just added, which is where its data must be
        // stored.
        list->setItemData(list->NewIndex(), i);
    }
    QStringList order;
    QList<double> data;
    for (int i = 0; i < list->ListCount(); ++i) {
        order << list->List(i);
        data << list->ItemData(i);
    }
    EXPECT_EQ(order,
              (QStringList{"Autres", "Écu", "facturation", "Paiement comptant", "Sans paiement"}));
    EXPECT_EQ(data, (QList<double>{4, 3, 1, 0, 2}));
    // An index past the end reads as empty text, whereas setting ListIndex past the end throws
    // basic::Error.
    EXPECT_EQ(list->List(99), "");
    // Entry 2 (facturation) is chosen; removing entry 0 moves it to 1, then removing entry 1
    // removes the chosen entry itself, leaving -1; with three entries left, index 4 throws.
    list->setListIndex(2);
    list->RemoveItem(0);
    EXPECT_EQ(list->ListIndex(), 1) << "the chosen entry moves with its place";
    list->RemoveItem(1);
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_THROW(list->setListIndex(4), basic::Error);
    list->Clear();
    EXPECT_EQ(list->ListCount(), 0);
}

TEST_F(Controls, EntriesAddedTogetherActAsAddedOneByOne) {
    ui::ComboBox* combo = form.Combo1;
    combo->AddItem("Monsieur");
    combo->setListIndex(0);
    ComboEvents events(combo);
    // AddItems must match AddItem calls: NewIndex is the last entry's place and new entries carry
    // item data 0. The chosen entry, its text and the event log stay untouched.
    combo->AddItems({"Madame", "Famille"});
    EXPECT_EQ(combo->ListCount(), 3);
    EXPECT_EQ(combo->List(2), "Famille");
    EXPECT_EQ(combo->NewIndex(), 2);
    EXPECT_EQ(combo->ItemData(2), 0);
    EXPECT_EQ(combo->ListIndex(), 0);
    EXPECT_EQ(combo->Text(), "Monsieur");
    EXPECT_TRUE(events.log.isEmpty());

    auto* sorted = new ui::ComboBox(&form, "Combo5", ui::vbComboDropdownList);
    sorted->setSorted(true);
    sorted->AddItems({"Skis", "Accessoires"});
    EXPECT_EQ(sorted->List(0), "Accessoires");

    // With the check-box style, entries added through AddItems can be ticked, here the second.
    auto* ticks = new ui::ListBox(&form, "DetailArticle", ui::vbListBoxCheckbox);
    ticks->AddItems({"line 0", "line 1"});
    ticks->setSelected(1, true);
    EXPECT_TRUE(ticks->Selected(1)) << "each entry has its check box";
}

TEST_F(Controls, ASimpleComboFindsTheTypedLettersAndChoosesWithTheArrowKeys) {
    // The typed sn chooses nothing, leaving ListIndex at -1. Down then chooses Snowboards and Up
    // steps back to Skis, each firing Click with the new text. The box must still show the focus
    // colour.
    auto* combo = new ui::SimpleCombo(&form, "ListeRubrique");
    ui::placeTwips(combo, 3000, 120, 2000, 1500);
    combo->show();
    for (const char* department : {"Accessoires", "Location", "Skis", "Snowboards"}) {
        combo->AddItem(department);
    }
    QStringList clicks;
    combo->onClick = [&] { clicks << combo->Text(); };
    combo->setFocus();
    QTest::keyClicks(combo->editField(), "sn");
    EXPECT_EQ(combo->ListIndex(), -1);
    QTest::keyClick(combo->editField(), Qt::Key_Down);
    QTest::keyClick(combo->editField(), Qt::Key_Up);
    EXPECT_EQ(clicks, (QStringList{"Snowboards", "Skis"}));
    EXPECT_EQ(combo->ListIndex(), 2);
    EXPECT_EQ(combo->BackColor(), cyan);
}

TEST_F(Controls, AListBoxScrollsToItsTopIndexAndTellsItsTicks) {
    auto* list = new ui::ListBox(&form, "DetailArticle", ui::vbListBoxCheckbox);
    // A fixed-pitch font is set and checked first; with 30 entries in a 1000-twip-high box, making
    // entry 19 the top must fire onScroll at least once.
    list->setFont(ui::makeFont("Terminal", 9));
    EXPECT_TRUE(QFontInfo(list->font()).fixedPitch());
    ui::placeTwips(list, 3000, 120, 2000, 1000);
    list->show();
    for (int i = 0; i < 30; ++i)
        list->AddItem(QStringLiteral("line %1").arg(i));
    int scrolls = 0;
    QList<int> ticked;
    list->onScroll = [&] { ++scrolls; };
    list->onItemCheck = [&](int index) { ticked << index; };
    list->setTopIndex(19);
    EXPECT_EQ(list->TopIndex(), 19);
    EXPECT_GT(scrolls, 0);
    // Ticking entry 4 from code must set only that entry and report only index 4 through
    // onItemCheck.
    list->setSelected(4, true);
    EXPECT_TRUE(list->Selected(4));
    EXPECT_FALSE(list->Selected(5));
    EXPECT_EQ(ticked, QList<int>{4});
}

TEST_F(Controls, AListBoxTakingTheFocusChoosesNoEntry) {
    for (const char* entry : {"Ski service", "Location"})
        form.List1->AddItem(QLatin1String(entry));
    int clicks = 0;
    form.List1->onClick = [&clicks] { ++clicks; };
    // Taking the focus by Tab must neither choose an entry nor click; only the Down key chooses
    // entry 0, firing one Click.
    form.List1->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(form.List1->hasFocus());
    EXPECT_EQ(form.List1->ListIndex(), -1);
    EXPECT_EQ(clicks, 0);
    QTest::keyClick(form.List1, Qt::Key_Down);
    EXPECT_EQ(form.List1->ListIndex(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ACheckBoxHasThreeValuesAndClicksOnEachChange) {
    auto* check = new ui::CheckBox(&form, "CheckLocMN", "Test");
    int clicks = 0;
    check->onClick = [&clicks] { ++clicks; };
    // Setting Grayed from code counts as one click; clicking then goes Grayed, Checked, Unchecked,
    // giving three clicks in all.
    check->setValue(ui::vbGrayed);
    EXPECT_EQ(check->Value(), ui::vbGrayed);
    check->click();
    EXPECT_EQ(check->Value(), ui::vbChecked);
    check->click();
    EXPECT_EQ(check->Value(), ui::vbUnchecked);
    EXPECT_EQ(clicks, 3);
}

// One row of the check-box table: the value written, the value Value must return, and the Qt state
// shown.
struct CheckCase {
    int set;
    int read;
    Qt::CheckState shown;
};

TEST_F(Controls, ACheckBoxReadsBackTheValueThatCheckedIt) {
    auto* check = new ui::CheckBox(&form, "CheckAssurance");
    const CheckCase cases[] = {{ui::vbTrue, ui::vbTrue, Qt::Checked},
                               {ui::vbChecked, ui::vbChecked, Qt::Checked},
                               {ui::vbGrayed, ui::vbGrayed, Qt::PartiallyChecked},
                               {ui::vbUnchecked, ui::vbUnchecked, Qt::Unchecked}};
    for (const CheckCase& c : cases) {
        check->setValue(c.set);
        EXPECT_EQ(check->Value(), c.read) << c.set;
        EXPECT_EQ(check->checkState(), c.shown) << c.set;
    }
    // From vbTrue a click unchecks, and the next click checks with vbChecked rather than vbTrue.
    check->setValue(ui::vbTrue);
    check->click();
    EXPECT_EQ(check->Value(), ui::vbUnchecked);
    check->click();
    EXPECT_EQ(check->Value(), ui::vbChecked) << "the clerk checks with 1";
}

// With MaxLength 5, ab plus a line end (counted as two, stored as CRLF) uses 4 places, so only c
// of cd fits; after Backspace one place is free, too few for a line end.
TEST_F(Controls, MaxLengthOfAMultiLineBoxCountsLineEndsAsTwoAndCutsWhatIsPasted) {
    auto* box = new ui::MultiLineTextBox(&form, "TextRemarque");
    ui::placeTwips(box, 3000, 120, 2500, 1200);
    box->show();
    box->setMaxLength(5);
    box->setFocus();
    QTest::keyClicks(box, "ab");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "cd");
    EXPECT_EQ(box->Text(), "ab\r\nc");
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->Text(), "ab\r\n") << "a line end does not fit in one character";

    // Pasting xy CRLF z! after ab fills places 3 and 4 with xy, and the line end needing two
    // places is cut. With all selected, the freed places take xy, CRLF and z exactly, so the
    // exclamation mark is dropped.
    QApplication::clipboard()->setText("xy\r\nz!");
    box->setText("ab");
    box->moveCursor(QTextCursor::End);
    box->paste();
    EXPECT_EQ(box->Text(), "abxy") << "a line end does not fit in the last character";
    box->selectAll();
    box->paste();
    EXPECT_EQ(box->Text(), "xy\r\nz") << "the selection makes room";

    box->setText("set by code, longer");
    EXPECT_EQ(box->Text(), "set by code, longer");
}

TEST_F(Controls, ASortedComboKeepsAPercentageWithEachEntry) {
    auto* combo = new ui::ComboBox(&form, "Combo5", ui::vbComboDropdownList);
    combo->setSorted(true);
    // Percentages, zero and a negative among them, follow their entries into sorted order Bon,
    // Comptant, Mastercard, Visa.
    const std::pair<const char*, double> types[] = {
        {"Visa", 2.75}, {"Comptant", 0}, {"Mastercard", 3.125}, {"Bon", -1.5}};
    for (const auto& [name, percent] : types) {
        combo->AddItem(name);
        combo->setItemData(combo->NewIndex(), percent);
    }
    QList<double> percents;
    for (int i = 0; i < combo->ListCount(); ++i)
        percents << combo->ItemData(i);
    EXPECT_EQ(percents, (QList<double>{-1.5, 0, 3.125, 2.75}));
    // ItemData past the last entry throws instead of returning 0.
    EXPECT_THROW(combo->ItemData(4), basic::Error);
}

TEST_F(Controls, APictureBoxShowsABitmapFileAndAMissingFileIsError53) {
    // The bitmap is written to a temporary folder when the test runs; a name never written there
    // must make LoadPicture throw basic::Error number 53.
    testsupport::TempDir folder;
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(folder.file("EGAL.BMP"), "BMP"));
    auto* picture = new ui::PictureBox(&form, "Picture6");
    picture->setPicture(ui::LoadPicture(folder.file("EGAL.BMP")));
    EXPECT_EQ(picture->Picture().size(), QSize(24, 16));
    try {
        ui::LoadPicture(folder.file("PETIT.BMP"));
        ADD_FAILURE() << "no error for a missing picture";
    } catch (const basic::Error& error) {
        EXPECT_EQ(error.number(), 53);
    }
}

} // namespace VELLORA_TEST_FILE
