/*
 * Tests the Progress job object. The first test drives the real modal dialog and finds it among
 * the visible top-level widgets. The second installs a recorded progress service through
 * UseProgressService and checks the value and label passed on for each change.
 */
#include "platform/ui/progress.h"
#include "support/progressrecord.h"
#include "support/uitest.h"

#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>

namespace VELLORA_TEST_FILE {

using namespace ui;

// Returns the first visible progress dialog, or nullptr when none is shown.
QProgressDialog* shownDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// On screen: a modal dialog that shows each change at once and goes with its job.
TEST(Progress, ShowsAModalDialogForAsLongAsTheJobRuns) {
    {
        Progress progress("Mise à jour", 3);
        progress.step("Locati.MDB");
        QProgressDialog* dialog = shownDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Mise à jour");
        EXPECT_EQ(dialog->findChild<QLabel*>()->text(), "Locati.MDB");
        // Each step advances the value by one and sets the label text.
        EXPECT_EQ(dialog->value(), 1);
        EXPECT_EQ(dialog->maximum(), 3);
        EXPECT_TRUE(dialog->isModal());
        progress.step("Pret.MDB");
        EXPECT_EQ(dialog->findChild<QProgressBar*>()->value(), 2);
    }
    // The Progress object ended at the closing brace above, and its dialog must no longer be
    // visible.
    EXPECT_EQ(shownDialog(), nullptr);
}

TEST(Progress, KeepsTheValueWithinItsBounds) {
    testsupport::RecordedProgress record;
    UseProgressService use(record);
    // The value is clamped to 0..maximum. A maximum of 0 leaves the upper end open, so 7 stays 7
    // while -1 still becomes 0.
    const struct {
        int maximum;
        int value;
        int shown;
    } cases[] = {{10, 4, 4}, {10, 12, 10}, {10, -3, 0}, {0, 7, 7}, {0, -1, 0}};
    for (const auto& c : cases) {
        Progress progress("Job", c.maximum);
        progress.setValue(c.value);
        EXPECT_EQ(record.last().value, c.shown) << c.maximum << " " << c.value;
    }
    // Three steps on a maximum of 2 stop at 2. A step without a label keeps the last label given,
    // here "c". Lowering the maximum to 1 pulls the value down to 1.
    Progress progress("Job", 2);
    progress.step("a");
    progress.step();
    progress.step("c");
    EXPECT_EQ(record.last().value, 2);
    EXPECT_EQ(record.last().label, "c");
    progress.setMaximum(1);
    EXPECT_EQ(record.last().value, 1);
    // Each Progress in the loop ended with its iteration, so only this one is expected to be open.
    EXPECT_EQ(record.openJobs(), 1);
}

} // namespace
