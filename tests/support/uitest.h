#pragma once

#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "support/qtprint.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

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

// The form loaded and shown as its opener shows it (without waiting for it to close), active. A
// form whose load failed has shown its error and is gone: the case stops there rather than
// touch it.
template <class F> F& shown() {
    F& window = ui::form<F>();
    if (!window.isLoaded()) throw std::runtime_error("the window was dropped by its load");
    window.Show();
    showActive(&window);
    return window;
}

// The controls that Tab visits, by name, from the one with the focus until the focus comes back
// to it: the window's whole Tab order as the clerk goes through it.
inline QStringList tabChain() {
    QWidget* const start = QApplication::focusWidget();
    const auto name = [](QWidget* widget) {
        while (widget && widget->objectName().isEmpty())
            widget = widget->parentWidget();
        return widget ? widget->objectName() : QStringLiteral("none");
    };
    QStringList names{name(start)};
    // A chain that never comes back stops after more steps than any window has controls.
    for (int step = 0; start && step < 200; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* const now = QApplication::focusWidget();
        if (now == start) break;
        names << name(now);
    }
    return names;
}

} // namespace uitest
