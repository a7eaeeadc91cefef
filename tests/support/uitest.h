#pragma once

#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "support/qtprint.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace uitest {

// Each case starts without forms and with scripted dialogs that fail the case on any
// dialog it did not expect.
class UiTest : public ::testing::Test {
protected:
    ui::ScriptedDialogs dialogs{[](const QString& fault) { ADD_FAILURE() << fault.toStdString(); }};
    ui::UseDialogs useDialogs{dialogs};

    void TearDown() override { ui::resetForms(); }
};

// Shows a window and waits until it has the keyboard.
inline void showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

} // namespace uitest
