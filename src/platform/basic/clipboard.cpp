/*
 * Rewrites a text's line ends to one kind and puts it on the system clipboard, which needs a
 * QGuiApplication.
 */
#include "platform/basic/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

namespace basic {

QString withLineEnds(const QString& text, LineEnd lineEnd) {
    // CR LF comes first in the alternation, so a pair counts as one end: "a\r\nb\rc" with LF gives
    // "a\nb\nc".
    static const QRegularExpression anyLineEnd(QStringLiteral("\r\n|\r|\n"));
    const QString end = lineEnd == LineEnd::CR   ? QStringLiteral("\r")
                        : lineEnd == LineEnd::LF ? QStringLiteral("\n")
                                                 : QStringLiteral("\r\n");
    return QString(text).replace(anyLineEnd, end);
}

bool setClipboardText(const QString& text, LineEnd lineEnd) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    QGuiApplication::clipboard()->setText(withLineEnds(text, lineEnd));
    return true;
}

} // namespace basic
