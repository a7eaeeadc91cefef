#pragma once

#include "platform/ui/form.h"

#include <QString>

#include <optional>

namespace common {

// The texts of the main window that every window writes: the status text (the current function
// or a key help), the second status panel (the clock or a record count) and the caption.
enum class MainText { Status, Panel, Caption };

// Shows a text on the main window; without a main window it goes nowhere.
void setMainText(MainText which, const QString& text);
// The text the main window shows there, or "" without a main window.
QString mainText(MainText which);
// Whether the main window's management lock is open (its item MotPasse checked); closed without
// a main window. Windows that the lock guards ask it here, since they may not include the main
// window.
bool managementUnlocked();

// The hourglass over the main window while the guard lives (a long job of another window); nothing
// without a main window.
class SablierPrincipal {
public:
    SablierPrincipal();
    SablierPrincipal(const SablierPrincipal&) = delete;
    SablierPrincipal& operator=(const SablierPrincipal&) = delete;

private:
    std::optional<ui::Hourglass> sablier_;
};

// The main window shows the texts while it lives: it installs itself when it is made and leaves
// when it goes.
class MainTextDisplay {
public:
    virtual void showMainText(MainText which, const QString& text) = 0;
    virtual QString shownMainText(MainText which) const = 0;
    virtual bool isManagementUnlocked() const { return false; }
    // The window the main hourglass goes over, if any.
    virtual ui::Form* mainForm() { return nullptr; }

protected:
    MainTextDisplay();
    ~MainTextDisplay();
    MainTextDisplay(const MainTextDisplay&) = delete;
    MainTextDisplay& operator=(const MainTextDisplay&) = delete;
};

} // namespace common
