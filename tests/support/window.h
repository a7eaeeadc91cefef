#pragma once

#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "support/installed.h"
#include "support/startsettings.h"

#include <QAbstractButton>
#include <QTimer>

#include <functional>
#include <initializer_list>

namespace testsupport {

// The fixture of every window's cases: an installation of the case's own with its settings read
// as the start-up reads them, scripted dialogs (which fail the case on a dialog shown inside a
// transaction), and the clerk's hands: keys, clicks, typing, a window opened by its opener, a
// grid read back.
class WindowTest : public Installed {
protected:
    void SetUp() override {
        Installed::SetUp();
        readStartSettings();
    }
    void TearDown() override {
        expectNoTransaction(QStringLiteral("the end of the case"));
        Installed::TearDown();
    }

    // A key on a control, which takes the focus first as the clerk's keys go to the focus.
    static void press(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        control->setFocus();
        QTest::keyClick(control, key, modifiers);
    }

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Typing into a control: each character of `keys` is one key; "\r" is Enter, "\b"
    // Backspace, another control character Ctrl with its letter.
    static void type(QWidget* control, const QString& keys) {
        for (const QChar c : keys) {
            if (c == u'\r')
                QTest::keyClick(control, Qt::Key_Return);
            else if (c == u'\b')
                QTest::keyClick(control, Qt::Key_Backspace);
            else if (c < u' ')
                QTest::keyClick(control, Qt::Key(Qt::Key_A + c.unicode() - 1), Qt::ControlModifier);
            else
                QTest::keyClicks(control, QString(c));
        }
    }

    // The form `name` opened by `open` (a key or an opener, which waits until it closes): `look`
    // runs while it is open and active, then Esc on its focus closes it.
    template <class Form>
    static void whileOpen(const QString& name, const std::function<void()>& open,
                          const std::function<void(Form&)>& look) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* window = dynamic_cast<Form*>(ui::loadedForm(name));
            ASSERT_NE(window, nullptr) << name.toStdString() << " is not open";
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            look(*window);
            seen = true;
            QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
        });
        open();
        EXPECT_TRUE(seen);
        EXPECT_EQ(ui::loadedForm(name), nullptr);
    }

    // The form `name` that `open` shows modally: `look` runs while it is open and active, and the
    // form is closed after it unless `look` closed it.
    template <class Form>
    static void during(const QString& name, const std::function<void()>& open,
                       const std::function<void(Form&)>& look) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* window = dynamic_cast<Form*>(ui::loadedForm(name));
            if (window && QTest::qWaitForWindowActive(window)) {
                seen = true;
                look(*window);
            }
            if (ui::Form* still = ui::loadedForm(name)) still->Unload();
        });
        open();
        EXPECT_TRUE(seen) << name.toStdString() << " did not open";
        EXPECT_EQ(ui::loadedForm(name), nullptr) << name.toStdString();
    }

    // The rows of a grid from `first` on, each as its cells in `columns` joined by "|".
    static QStringList gridRows(const ui::FlexGrid& grid, std::initializer_list<int> columns,
                                int first = 0) {
        QStringList rows;
        for (int row = first; row < grid.Rows(); ++row) {
            QStringList cells;
            for (int col : columns)
                cells << grid.TextMatrix(row, col);
            rows << cells.join(u'|');
        }
        return rows;
    }
};

} // namespace testsupport
