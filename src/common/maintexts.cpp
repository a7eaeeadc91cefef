#include "common/maintexts.h"

namespace common {

namespace {

MainTextDisplay*& display() {
    static MainTextDisplay* display = nullptr;
    return display;
}

} // namespace

void setMainText(MainText which, const QString& text) {
    if (display()) display()->showMainText(which, text);
}

QString mainText(MainText which) {
    return display() ? display()->shownMainText(which) : QString();
}

bool managementUnlocked() {
    return display() && display()->isManagementUnlocked();
}

SablierPrincipal::SablierPrincipal() {
    if (ui::Form* principale = display() ? display()->mainForm() : nullptr)
        sablier_.emplace(*principale);
}

MainTextDisplay::MainTextDisplay() {
    display() = this;
}

// A main window made afresh before the last one is gone keeps its place.
MainTextDisplay::~MainTextDisplay() {
    if (display() == this) display() = nullptr;
}

} // namespace common
