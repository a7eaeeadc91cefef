/*
 * Implements the text functions on QString, one QChar per character: positions are shifted from
 * 1-based to Qt's 0-based, invalid arguments go through check() to error 5, and code-page
 * conversions use toCp1252 and fromCp1252.
 */
#include "platform/basic/strings.h"

#include "platform/basic/cp1252.h"
#include "platform/basic/error.h"

#include <QCoreApplication>

namespace basic {

namespace {

// A text made of one repeated character is refused past 64 MiB: a count read from a damaged
// file or a query must not take the machine's memory.
constexpr int MaxRepeat = 64 * 1024 * 1024 / int(sizeof(QChar));

void check(bool valid, const char* function) {
    if (!valid)
        throw Error(err::InvalidCall,
                    QCoreApplication::translate("basic", "Invalid procedure call: %1")
                        .arg(QLatin1String(function)));
}

bool inCodePage(QChar c) {
    // toCp1252 gives "?" for a character the code page lacks, so a mapped character that converts
    // to "?" counts as outside.
    return toCp1252(c) != '?';
}

template <typename Map> QString mapCase(const QString& text, Map map) {
    QString out = text;
    for (QChar& c : out) {
        const QChar mapped = map(c);
        // One QChar is mapped to one, never expanded, and a mapping that leaves the code page
        // keeps the original character.
        if (inCodePage(mapped)) c = mapped;
    }
    return out;
}

} // namespace

QString LTrim(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i);
}

QString RTrim(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.left(n);
}

QString Trim(const QString& text) {
    return LTrim(RTrim(text));
}

QString Left(const QString& text, int length) {
    check(length >= 0, "Left");
    return text.left(length);
}

QString Right(const QString& text, int length) {
    check(length >= 0, "Right");
    return text.right(length);
}

QString Mid(const QString& text, int start, int length) {
    check(start >= 1, "Mid");
    // Mid("abcde", 2, 3) is text.mid(1, 3), "bcd".
    return text.mid(start - 1, length);
}

int InStr(int start, const QString& text, const QString& find, Qt::CaseSensitivity cs) {
    check(start >= 1, "InStr");
    // A start one past the text finds nothing even for an empty find, so InStr(4, "abc", "") is 0;
    // indexOf's −1 becomes 0 below.
    if (start > text.size()) return 0;
    return int(text.indexOf(find, start - 1, cs) + 1);
}

int InStr(const QString& text, const QString& find, Qt::CaseSensitivity cs) {
    return InStr(1, text, find, cs);
}

QString UCase(const QString& text) {
    return mapCase(text, [](QChar c) { return c.toUpper(); });
}

QString LCase(const QString& text) {
    return mapCase(text, [](QChar c) { return c.toLower(); });
}

int Len(const QString& text) {
    return int(text.size());
}

QString Chr(int code) {
    check(code >= 0 && code <= 255, "Chr");
    return QString(fromCp1252(char(code)));
}

int Asc(const QString& text) {
    check(!text.isEmpty(), "Asc");
    // The cast to unsigned char keeps codes 128 to 255 from coming out negative.
    return static_cast<unsigned char>(toCp1252(text[0]));
}

QString Space(int count) {
    return String(count, 32);
}

QString String(int count, const QString& text) {
    check(count >= 0 && !text.isEmpty(), "String");
    // MaxRepeat counts QChars, two bytes each: 33554432 characters.
    if (count > MaxRepeat)
        throw Error(
            err::OutOfStringSpace,
            QCoreApplication::translate("basic", "Out of string space: %1 characters").arg(count));
    // Only the first character of text is used; a count of 0 gives "".
    return QString(count, text[0]);
}

QString String(int count, int code) {
    return String(count, Chr(code));
}

} // namespace basic
