#pragma once

#include "platform/ui/control.h"
#include "platform/ui/form.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace common {

// A dialog of fixed size with a title bar and a close box.
inline void fixedDialog(QWidget& window) {
    window.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
}

// The look of the list and search windows: a grey fixed dialog in the designs' font.
inline void fixedGreyDialog(ui::Form& window) {
    window.setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 8));
    fixedDialog(window);
    window.setAutoFillBackground(true);
    QPalette grey = window.palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    window.setPalette(grey);
}

} // namespace common
