#pragma once

#include "platform/print/device.h"

#include <QList>

namespace print {

// A document for a text printer (receipt and card printers), which prints bytes as they come
// in its own fonts. Texts are laid out on a grid of lines and character cells: a line for each
// height at which something was printed, top to bottom, with empty lines for the gaps; a text
// starts at the column of its x in the width of a character of its font. Texts become bytes
// of the printer's code page (codepage.h) and every line ends with CR LF; a new page is a form
// feed. Device commands go out where they were printed, before the text of their line; a line that
// holds only commands feeds no paper. Lines, boxes and pictures have no place here and are left
// out.
QByteArray rawJob(const QList<Event>& document, const Device& metrics, int codePage);

} // namespace print
