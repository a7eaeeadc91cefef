#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// Texts put into a box from outside (pasted, read from a scanner or a file): quotes, wildcards,
// brackets, NUL, Cyrillic, emoji, an SQL fragment, nothing, and texts longer than any field.
inline QStringList textesHostiles() {
    return {QStringLiteral("O'Brien \"le grand\""),
            QStringLiteral("100% _x_ *?#"),
            QStringLiteral("[Müller]"),
            QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"),
            QStringLiteral("Иванов Пётр"),
            QStringLiteral("Ski \u26F7 \U0001F3BF"),
            QStringLiteral("-- ; drop table Client"),
            QString(),
            QString(300, u'x'),
            QStringLiteral("Ж").repeated(300)};
}

} // namespace testsupport
