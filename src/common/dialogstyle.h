#pragma once

#include "platform/ui/control.h"
#include "platform/ui/form.h"

#include <QColor>
#include <QPalette>

namespace common {

// The look of the list and search windows: a grey dialog of fixed size with a title bar and
// a close box, in the designs' font.
inline void fixedGreyDialog(ui::Form& window) {
    window.setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 8));
    window.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    window.setAutoFillBackground(true);
    QPalette grey = window.palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    window.setPalette(grey);
}

} // namespace common
