/*
 * Tests the life of a ui::Form: a form loads on the first ui::form<T>() or use of one of its
 * controls, raises Load, Activate and Unload in a fixed order, and a modal Show blocks until the
 * form is unloaded or hidden. A modal Show runs its own loop, so the actions on the modal form are
 * queued with a zero timer before Show and run inside that loop. Further tests cover a cancelled
 * unload, centring, focus and its colour after a modal window, menu accelerators, placement in
 * twips below the menu bar, focus order, the mouse pointer and forms made ready in advance. The
 * globals events and GlbModeAppel are written by all forms and cleared in SetUp.
 */
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "support/uitest.h"

#include <QMenuBar>
#include <QTimer>

namespace VELLORA_TEST_FILE {

using uitest::UiTest;

// Set by a caller before it shows Child, and read by Child in its Load.
int GlbModeAppel = 0; // a hand-over global, as the windows have them
QStringList events;   // every form event, in order

class Caller : public ui::Form {
public:
    // Caller logs only Activate, so the log shows when the focus comes back to it after a modal
    // child.
    Caller() : Form("Caller") { ui::placeTwips(this, 0, 0, 9000, 6000); }

protected:
    void Form_Activate() override { events << "Caller Activate"; }
};

class Child : public ui::Form {
public:
    Child() : Form("Child") {
        ui::placeTwips(this, 0, 0, 3000, 1500);
        Text1->onGotFocus = [] { events << "Child GotFocus"; };
        // Escape in Text1 unloads the form, which also ends its modal Show.
        Text1->onKeyDown = [this](int& KeyCode, int) {
            if (KeyCode == ui::vbKeyEscape) Unload();
        };
    }

    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    // The value of GlbModeAppel at Load, -1 until the form has loaded.
    int modeSeen = -1;
    // When set, Form_Unload cancels the unload, whether it comes from code or from the close
    // button.
    bool keepOpen = false;

protected:
    // Copies the global at Load, so the test sees what the caller had set before Show.
    void Form_Load() override {
        modeSeen = GlbModeAppel;
        events << "Child Load";
    }
    void Form_Activate() override { events << "Child Activate"; }
    void Form_Unload(int& Cancel) override {
        events << "Child Unload";
        if (keepOpen) Cancel = 1;
    }
};

class Forms : public UiTest {
protected:
    // Clears the shared log and the global, since forms of earlier tests wrote to them too.
    void SetUp() override {
        events.clear();
        GlbModeAppel = 0;
    }

    // Runs `act` once the modal child is on screen and has the keyboard.
    static void whenChildShows(std::function<void(Child&)> act) {
        // Queued before the modal Show, this runs once that Show's own event loop turns; the child
        // is looked up with loadedForm, since ui::form<Child>() loads a new one when none is
        // loaded.
        QTimer::singleShot(0, [act] {
            auto* child = static_cast<Child*>(ui::loadedForm("Child"));
            // An ASSERT here leaves only this lambda, not the test.
            ASSERT_NE(child, nullptr);
            // Hiding the child ends its modal Show, so a failure here returns to the test instead
            // of leaving it blocked.
            if (!QTest::qWaitForWindowActive(child)) {
                ADD_FAILURE() << "the modal form never became active";
                child->hide();
                return;
            }
            act(*child);
        });
    }
};

TEST_F(Forms, AModalFormReadsTheGlobalsOnLoadAndUnloadsItself) {
    Caller& caller = ui::form<Caller>();
    ui::setMainForm(&caller);
    caller.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&caller));
    // Set after the caller is active and before Child loads, so Child's Load reads 50.
    GlbModeAppel = 50;
    whenChildShows([](Child& child) { QTest::keyClick(child.Text1, Qt::Key_Escape); });

    Child& child = ui::form<Child>();
    // Blocks until Escape in Text1 unloads the child.
    child.Show(ui::vbModal);

    EXPECT_EQ(child.modeSeen, 50);
    // The caller hears Activate again once the modal child is gone.
    EXPECT_EQ(events, (QStringList{"Caller Activate", "Child Load", "Child Activate",
                                   "Child GotFocus", "Child Unload", "Caller Activate"}));
    EXPECT_EQ(ui::loadedForm("Child"), nullptr);
    // After an unload, ui::form<Child>() makes a new instance instead of returning the old one.
    EXPECT_NE(&ui::form<Child>(), &child) << "a form loads afresh after its unload";
}

TEST_F(Forms, AnUnloadCancelledKeepsTheFormOpenAlsoForTheCloseButton) {
    whenChildShows([](Child& child) {
        // With keepOpen set both Unload and close() run Form_Unload and are refused; once it is
        // cleared, the close button's path unloads the form.
        child.keepOpen = true;
        EXPECT_FALSE(child.Unload());
        EXPECT_FALSE(child.close());
        EXPECT_TRUE(child.isVisible());
        child.keepOpen = false;
        EXPECT_TRUE(child.close());
    });
    ui::form<Child>().Show(ui::vbModal);
    // One from Unload(), one from the refused close() and one from the accepted one.
    EXPECT_EQ(events.count("Child Unload"), 3);
    EXPECT_EQ(ui::loadedForm("Child"), nullptr);
}

TEST_F(Forms, TouchingAControlLoadsTheFormUnseenOnce) {
    GlbModeAppel = 7;
    // Writing to a control loads the form, with its Load, but neither shows nor activates it.
    ui::form<Child>().Text1->setText("from the caller");
    EXPECT_EQ(events, QStringList{"Child Load"});
    EXPECT_FALSE(ui::form<Child>().isVisible());
    whenChildShows([](Child& child) {
        EXPECT_EQ(child.Text1->Text(), "from the caller");
        child.hide(); // hiding also ends the modal Show, the form stays loaded
    });
    ui::form<Child>().Show(ui::vbModal);
    // The modal Show uses the form already loaded, so Load stays at one.
    EXPECT_EQ(events.count("Child Load"), 1);
    EXPECT_NE(ui::loadedForm("Child"), nullptr);
}

TEST_F(Forms, AModalFormIsCentredOnTheMainWindow) {
    Caller& caller = ui::form<Caller>();
    ui::setMainForm(&caller);
    // Moved so that the caller's centre, which the child's is compared with, is set before the
    // child shows.
    caller.move(100, 80);
    caller.Show();
    QPoint childCentre;
    whenChildShows([&childCentre](Child& child) {
        childCentre = child.frameGeometry().center();
        child.Unload();
    });
    ui::form<Child>().Show(ui::vbModal);
    // The centres may lie up to two pixels apart in x and y together, to allow for rounding.
    EXPECT_LE((childCentre - caller.frameGeometry().center()).manhattanLength(), 2);
}

// A record window whose Activate puts the focus on the name, as it does when a list it opened
// closes.
class Record : public ui::Form {
public:
    Record() : Form("Record") {
        ui::placeTwips(this, 0, 0, 9000, 6000);
        ui::placeTwips(Nom, 120, 120, 2500, 300);
        ui::placeTwips(Adresse, 120, 520, 2500, 300);
        Adresse->onLostFocus = [] { events << "Adresse LostFocus"; };
    }
    ui::TextBox* Nom = new ui::TextBox(this, "Nom");
    ui::TextBox* Adresse = new ui::TextBox(this, "Adresse");

protected:
    // Runs each time the window becomes active again, also after a modal child has closed, and
    // moves the focus to Nom.
    void Form_Activate() override { Nom->setFocus(); }
};

// The control that had the focus when the list opened never hears Qt's focus leaving it, since
// the window was inactive then: it still loses its colour and hears LostFocus.
TEST_F(Forms, FocusMovedByActivateAfterAModalWindowLeavesOneControlCyan) {
    Record& record = ui::form<Record>();
    ui::setMainForm(&record);
    record.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&record));
    record.Adresse->setFocus();
    // A focused text box takes focusColour as its BackColor.
    ASSERT_EQ(record.Adresse->BackColor(), ui::focusColour());
    // Only the events of the modal round trip are counted.
    events.clear();
    whenChildShows([](Child& child) { QTest::keyClick(child.Text1, Qt::Key_Escape); });
    ui::form<Child>().Show(ui::vbModal);
    // Waits for the record to be active again before reading focus and colours.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&record));

    EXPECT_EQ(QApplication::focusWidget(), record.Nom);
    EXPECT_EQ(record.Nom->BackColor(), ui::focusColour());
    EXPECT_NE(record.Adresse->BackColor(), ui::focusColour());
    // LostFocus comes exactly once, neither missed nor repeated.
    EXPECT_EQ(events.count("Adresse LostFocus"), 1);
}

class MenuForm : public ui::Form {
public:
    MenuForm() : Form("MenuForm") {
        ui::placeTwips(this, 0, 0, 6000, 3000);
        ui::placeTwips(Text1, 0, 0, 2000, 300);
        // Counts the item's clicks, so the test sees whether Ctrl+A reached the menu.
        MnuArticle->onClick = [this] { ++articles; };
    }
    ui::Menu* Fichier = new ui::Menu(this, "Fichier", "&Fichier");
    ui::MenuItem* MnuArticle =
        new ui::MenuItem(Fichier, "MnuArticle", "&Article", QKeySequence("Ctrl+A"));
    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    int articles = 0;
};

TEST_F(Forms, AMenuAcceleratorWinsOverTheFocusedFieldWhileEnabled) {
    MenuForm& form = ui::form<MenuForm>();
    uitest::showActive(&form);
    EXPECT_GT(form.menuBar()->height(), 0) << "the bar grew with its menu";
    // Text1 is placed at twip 0 yet stands below the bar, so the form's design origin lies under
    // the menu bar.
    EXPECT_GE(form.Text1->y(), form.menuBar()->height()) << "controls stand below the menu bar";
    form.Text1->setFocus();
    form.Text1->setText("abc");
    // Ctrl+A would also select all in the text field; the menu item must take it first.
    QTest::keyClick(form.Text1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(form.articles, 1);
    EXPECT_FALSE(form.Text1->hasSelectedText()) << "the field did not select all";
    // Disabled, the item ignores its accelerator, so the count stays at 1.
    form.MnuArticle->setEnabled(false);
    QTest::keyClick(form.Text1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(form.articles, 1);
}

// A design placed as one table: each control from its own parent's design origin, below the menu
// bar on the form and from the outer corner inside a frame.
class DesignForm : public ui::Form {
public:
    DesignForm() : Form("DesignForm") {
        ui::placeTwips(this, 0, 0, 6000, 3000);
        // Frame1 and Text1 are measured from below the form's menu bar, Text2 from the frame's own
        // corner.
        ui::placeTwips({
            {Frame1, 120, 600, 3000, 1500},
            {Text1, 120, 120, 2000, 300},
            {Text2, 240, 300, 1500, 285},
        });
    }
    ui::Menu* Fichier = new ui::Menu(this, "Fichier", "&Fichier");
    ui::MenuItem* MnuArticle = new ui::MenuItem(Fichier, "MnuArticle", "&Article");
    ui::Frame* Frame1 = new ui::Frame(this, "Frame1", "Cadre");
    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    ui::TextBox* Text2 = new ui::TextBox(Frame1, "Text2");
};

TEST_F(Forms, ADesignTablePlacesEachControlFromItsParentsOrigin) {
    DesignForm& form = ui::form<DesignForm>();
    // The bar's height is added only to the top of the form's own controls, not to Text2 inside
    // the frame.
    const int bar = form.menuBar()->height();
    ASSERT_GT(bar, 0);
    const auto px = ui::toPixels;
    EXPECT_EQ(form.Frame1->geometry(), QRect(px(120), bar + px(600), px(3000), px(1500)));
    EXPECT_EQ(form.Text1->geometry(), QRect(px(120), bar + px(120), px(2000), px(300)));
    EXPECT_EQ(form.Text2->geometry(), QRect(px(240), px(300), px(1500), px(285)));
}

// Made in one order, tabbed through in another.
class Ordered : public ui::Form {
public:
    Ordered() : Form("Ordered") {
        ui::placeTwips(this, 0, 0, 6000, 3000);
        int top = 120;
        for (QWidget* control :
             std::initializer_list<QWidget*>{TextOther, Ok, Text1, TextHidden, Text2}) {
            // Placed top to bottom in this list, so the order on screen differs from the focus
            // order below.
            ui::placeTwips(control, 120, top, 2000, 300);
            top += 400;
        }
        // A hidden control takes no focus, so TextHidden, first in the order, is skipped and Text2
        // gets the first focus.
        TextHidden->setVisible(false);
        // Controls left out of the list, here TextOther, come after those in it.
        setFocusOrder({TextHidden, Text2, Text1, Ok});
    }
    ui::TextBox* TextOther = new ui::TextBox(this, "TextOther"); // in no order: after the rest
    ui::CommandButton* Ok = new ui::CommandButton(this, "Ok", "Ok");
    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    ui::TextBox* TextHidden = new ui::TextBox(this, "TextHidden");
    ui::TextBox* Text2 = new ui::TextBox(this, "Text2");
};

TEST_F(Forms, TheFocusOrderDecidesTheFirstControlAndWhereTabGoes) {
    QStringList visited;
    // Records the first focused control and where three Tabs lead, then unloads the form to end
    // its modal Show.
    const auto tabs = [&visited](Ordered& form) {
        QWidget* start = QApplication::focusWidget();
        visited << (start ? start->objectName() : "none");
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        form.Unload();
    };
    // Captures tabs by reference, which holds because the modal Show below does not return until
    // this has run and unloaded the form.
    QTimer::singleShot(0, [&tabs] {
        auto* form = static_cast<Ordered*>(ui::loadedForm("Ordered"));
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        tabs(*form);
    });
    ui::form<Ordered>().Show(ui::vbModal);
    // Text2 first because TextHidden is hidden, then the order, then TextOther, which the list
    // left out.
    EXPECT_EQ(visited, (QStringList{"Text2", "Text1", "Ok", "TextOther"}));
}

TEST_F(Forms, TheHourglassShowsOverTheWindowUntilItIsSetBack) {
    Caller& caller = ui::form<Caller>();
    // vbHourglass maps to Qt's wait cursor and vbDefault back to the arrow.
    caller.setMousePointer(ui::vbHourglass);
    EXPECT_EQ(caller.cursor().shape(), Qt::WaitCursor);
    caller.setMousePointer(ui::vbDefault);
    EXPECT_EQ(caller.cursor().shape(), Qt::ArrowCursor);
}

// A form kept ready, counting its instances.
class Kept : public ui::Form {
public:
    Kept() : Form("Kept") {
        // Counts constructions, which tells an instance made ready from one made on demand.
        ++made;
        ui::placeTwips(this, 0, 0, 3000, 1500);
        setFocusOrder({Text1, Text2});
    }
    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    ui::TextBox* Text2 = new ui::TextBox(this, "Text2");
    static inline int made = 0;

protected:
    // Load, Resize and Paint are logged to show that making the form ready raises none of them.
    void Form_Load() override { events << "Kept Load"; }
    void Form_Resize() override { events << "Kept Resize"; }
    void Form_Paint() override { events << "Kept Paint"; }
};

TEST_F(Forms, AFormKeptReadyIsMadeBeforeItsOpeningAndOpensAsANewOne) {
    Kept::made = 0;
    // keepReady only registers the type; the instance is made by prepareReadyForms.
    ui::keepReady<Kept>();
    EXPECT_EQ(Kept::made, 0) << "made once the program is idle";
    ui::prepareReadyForms();
    EXPECT_EQ(Kept::made, 1);
    EXPECT_TRUE(events.isEmpty()) << "drawn unseen, its own events wait for its loading";

    // ui::form<Kept>() takes the instance made ready instead of constructing one.
    Kept& first = ui::form<Kept>();
    EXPECT_EQ(Kept::made, 1) << "the opening loads the instance made ready";
    first.Show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.first(), "Kept Load");
    EXPECT_EQ(events.count("Kept Resize"), 1) << "resized at its showing as a new one is";
    EXPECT_TRUE(events.contains("Kept Paint"));
    // Leaves text, focus and a disabled control behind, which the next instance must not inherit.
    first.Text2->setText("left over");
    first.Text2->setFocus();
    first.Text1->setEnabled(false);
    // The QPointer turns null once the form is destroyed, so the test sees when that happens.
    const QPointer<Kept> unloaded(&first);
    first.Unload();
    EXPECT_FALSE(unloaded->isVisible()) << "hidden at once";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(unloaded.isNull()) << "destroyed with the next one's making, not before";

    // The next prepare destroys the unloaded instance and makes the second one.
    ui::prepareReadyForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(unloaded.isNull());
    EXPECT_EQ(Kept::made, 2);
    // The second instance opens as new: empty text, Text1 enabled and focused first, as
    // setFocusOrder puts it.
    Kept& second = uitest::shown<Kept>();
    EXPECT_EQ(second.Text2->Text(), "");
    EXPECT_TRUE(second.Text1->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), second.Text1);
    second.Unload();

    // A change of language or settings: the one made ready goes, a new one is made.
    ui::prepareReadyForms();
    ui::remakeReadyForms();
    ui::prepareReadyForms();
    // Two more since the second: one made after its unload and one replacing it after the remake.
    EXPECT_EQ(Kept::made, 4);
    // After resetForms the type is no longer kept ready, so prepare makes nothing and ui::form
    // constructs the fifth on demand.
    ui::resetForms();
    ui::prepareReadyForms();
    ui::form<Kept>();
    EXPECT_EQ(Kept::made, 5) << "no longer kept ready after the forms are reset";
}

} // namespace VELLORA_TEST_FILE
