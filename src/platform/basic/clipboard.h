#pragma once

#include <QString>

namespace basic {

enum class LineEnd { CR, LF, CRLF };

// The text with each of its line ends (CR LF, CR alone or LF alone) written as `lineEnd`.
QString withLineEnds(const QString& text, LineEnd lineEnd);

// Replaces the clipboard's content by the text, its line ends written as `lineEnd` (the shop's
// reports go there with CR alone, tables with Tab between columns). False when the program has
// no clipboard (no QGuiApplication).
bool setClipboardText(const QString& text, LineEnd lineEnd);

} // namespace basic
