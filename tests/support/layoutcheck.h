#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

// Checks of a window's layout as the clerk sees it, each fault as one line of text.
namespace uitest {

// No caption cut, no control outside its frame or window, no two controls over each other.
// Frames hold controls and may lie under buttons of the window; the rest must stand apart.
QStringList layoutFaults(QWidget* window);

// A framed label shows its border on all four sides: the middle of each edge stands out from
// what lies just beyond it.
QStringList borderFaults(QWidget* window, const QImage& picture);

// The picture of the window, kept for a look where VELLORA_SCREENSHOTS names a folder.
QImage pictureOf(QWidget* window, const QString& name);

} // namespace uitest
