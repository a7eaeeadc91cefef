#include "platform/basic/error.h"
#include "platform/ui/controls.h"
#include "support/uitest.h"

#include <stdexcept>

namespace VELLORA_TEST_FILE {

using uitest::UiTest;

// The error that the failing handler of a case raises, once.
std::function<void()> raise;
bool armed = false;

void fail() {
    if (!armed) return;
    armed = false;
    raise();
}

// Every event source of a window, each with a handler that fails, and a text box whose Change
// counts, to see that the window still answers afterwards.
class Failing : public ui::Form {
public:
    Failing() : Form("Failing") {
        ui::placeTwips(this, 0, 0, 6000, 3000);
        ui::placeTwips(Text1, 120, 600, 3000, 300);
        ui::placeTwips(Command1, 120, 1200, 1500, 400);
        Command1->onClick = fail;
        Text1->onKeyDown = [](int&, int) { fail(); };
        Text1->onChange = [this] { ++changes; };
        Text2->onChange = fail;
        Mnu1->onClick = fail;
    }

    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    ui::TextBox* Text2 = new ui::TextBox(this, "Text2");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "Ok");
    ui::Menu* Menu1 = new ui::Menu(this, "Menu1", "Menu");
    ui::MenuItem* Mnu1 = new ui::MenuItem(Menu1, "Mnu1", "Item");
    int changes = 0;

protected:
    void Form_Unload(int&) override { fail(); }
};

class FailingLoad : public ui::Form {
public:
    FailingLoad() : Form("FailingLoad") {}

protected:
    void Form_Load() override { fail(); }
};

struct Source {
    const char* name;
    // Fires the failing event; the window is on screen and has the keyboard.
    void (*fire)(Failing& window);
};

struct Raised {
    const char* name;
    std::function<void()> raise;
    QString shown;
};

const Source Sources[] = {
    {"Click", [](Failing& w) { QTest::mouseClick(w.Command1, Qt::LeftButton); }},
    {"KeyDown",
     [](Failing& w) {
         w.Text1->setFocus();
         QTest::keyClick(w.Text1, Qt::Key_F5);
     }},
    {"Menu", [](Failing& w) { w.Mnu1->trigger(); }},
    // The code that set the text goes on after the failed Change.
    {"ChangeFromCode",
     [](Failing& w) {
         w.Text2->setText("x");
         w.Text1->setText("after");
     }},
    {"CloseButton", [](Failing& w) { w.close(); }},
};

const Raised Errors[] = {
    {"Numbered", [] { throw basic::Error(3021, "Aucun enregistrement courant."); },
     " 3021\rAucun enregistrement courant."},
    {"Standard", [] { throw std::runtime_error("disque plein"); }, "disque plein"},
};

class Disarmed : public UiTest {
protected:
    void TearDown() override {
        armed = false;
        UiTest::TearDown();
    }
};

class Boundary : public Disarmed, public ::testing::WithParamInterface<std::tuple<Source, Raised>> {
protected:
    void SetUp() override { raise = std::get<Raised>(GetParam()).raise; }
};

TEST_P(Boundary, ShowsTheErrorAndTheWindowGoesOn) {
    const auto& [source, error] = GetParam();
    Failing& window = ui::form<Failing>();
    uitest::showActive(&window);
    dialogs.answer(error.shown, ui::vbOK);

    armed = true;
    source.fire(window);

    EXPECT_TRUE(dialogs.unused().isEmpty());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, error.shown);
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::vbCritical);
    ASSERT_EQ(ui::loadedForm("Failing"), &window);
    EXPECT_TRUE(window.isVisible());
    window.Text1->setFocus();
    QTest::keyClick(window.Text1, Qt::Key_A);
    EXPECT_EQ(window.Text1->Text().right(1), "a");
    EXPECT_GE(window.changes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Events, Boundary, ::testing::Combine(::testing::ValuesIn(Sources), ::testing::ValuesIn(Errors)),
    [](const auto& info) {
        return std::string(std::get<Source>(info.param).name) + std::get<Raised>(info.param).name;
    });

// A window whose start failed is dropped; the next call makes it afresh.
TEST_F(Disarmed, AWindowWhoseLoadFailsIsDropped) {
    raise = [] { throw basic::Error(3044, "Chemin non valide."); };
    dialogs.answer(" 3044\rChemin non valide.", ui::vbOK);

    armed = true;
    FailingLoad& first = ui::form<FailingLoad>();

    EXPECT_FALSE(first.isLoaded());
    EXPECT_EQ(ui::loadedForm("FailingLoad"), nullptr);
    first.Show(ui::vbModal); // returns at once: nothing to show
    EXPECT_FALSE(first.isVisible());
    EXPECT_TRUE(ui::form<FailingLoad>().isLoaded());
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

} // namespace
