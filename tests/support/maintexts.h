#pragma once

#include "common/maintexts.h"

// The main window's texts as a case sees them: what the windows wrote into each, and the
// management lock the case opens or keeps closed.
namespace testsupport {

struct MainTexts : common::MainTextDisplay {
    QString status, panel, caption;
    bool unlocked = false;

    void showMainText(common::MainText which, const QString& text) override { slot(which) = text; }
    QString shownMainText(common::MainText which) const override {
        return const_cast<MainTexts*>(this)->slot(which);
    }
    bool isManagementUnlocked() const override { return unlocked; }

private:
    QString& slot(common::MainText which) {
        switch (which) {
        case common::MainText::Status:
            return status;
        case common::MainText::Panel:
            return panel;
        case common::MainText::Caption:
            break;
        }
        return caption;
    }
};

} // namespace testsupport
