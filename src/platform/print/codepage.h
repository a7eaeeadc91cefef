#pragma once

#include <QByteArray>
#include <QString>

namespace print {

// The code pages of text printers: 850 (the receipt printers' default, Western European),
// 858 (850 with the euro sign in place of the dotless i) and 1252 (Windows).
bool isKnownCodePage(int codePage);
// Characters the code page lacks become '?'; an unknown code page is taken as 850.
QByteArray encode(const QString& text, int codePage);

} // namespace print
