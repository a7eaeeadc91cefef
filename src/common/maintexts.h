#pragma once

#include <QString>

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

// The main window shows the texts while it lives: it installs itself when it is made and leaves
// when it goes.
class MainTextDisplay {
public:
    virtual void showMainText(MainText which, const QString& text) = 0;
    virtual QString shownMainText(MainText which) const = 0;
    virtual bool isManagementUnlocked() const { return false; }

protected:
    MainTextDisplay();
    ~MainTextDisplay();
    MainTextDisplay(const MainTextDisplay&) = delete;
    MainTextDisplay& operator=(const MainTextDisplay&) = delete;
};

} // namespace common
