#include "platform/basic/cp1252.h"

#include <QStringDecoder>

#include <array>

namespace basic {

namespace {

// Code points of the bytes 0x80-0x9F; the undefined ones keep their C1 control.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

} // namespace

QChar fromCp1252(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return b >= 0x80 && b <= 0x9F ? QChar(High[b - 0x80]) : QChar(b);
}

char toCp1252(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    for (std::size_t i = 0; i < High.size(); ++i)
        if (High[i] == u) return static_cast<char>(0x80 + i);
    return '?';
}

QByteArray toCp1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character outside the BMP is one '?', not one per surrogate.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
        out.append(toCp1252(c));
    }
    return out;
}

QString fromCp1252(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* p = out.data();
    for (const char b : bytes)
        *p++ = fromCp1252(b);
    return out;
}

namespace {

// Tab, the line ends, form feed and the old end-of-file mark are the only control characters
// of a text.
bool isText(QStringView text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 ? u != u'\t' && u != u'\n' && u != u'\r' && u != u'\f' && u != 0x1A
                     : u >= 0x7F && u <= 0x9F)
            return false;
    }
    return text.isValidUtf16();
}

std::optional<QString> decoded(QStringConverter::Encoding encoding, QByteArrayView bytes) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError() || !isText(text)) return std::nullopt;
    return text;
}

} // namespace

std::optional<QString> decodeTextFile(const QByteArray& bytes) {
    struct Mark {
        QByteArrayView bytes;
        QStringConverter::Encoding encoding;
    };
    static const Mark Marks[] = {
        {"\xEF\xBB\xBF", QStringConverter::Utf8},
        {"\xFF\xFE", QStringConverter::Utf16LE},
        {"\xFE\xFF", QStringConverter::Utf16BE},
    };
    for (const Mark& mark : Marks) {
        if (!bytes.startsWith(mark.bytes)) continue;
        const QByteArrayView rest = QByteArrayView(bytes).sliced(mark.bytes.size());
        if (mark.encoding != QStringConverter::Utf8 && rest.size() % 2 != 0) return std::nullopt;
        return decoded(mark.encoding, rest);
    }
    if (std::optional<QString> utf8 = decoded(QStringConverter::Utf8, bytes)) return utf8;
    QString text = fromCp1252(bytes);
    if (!isText(text)) return std::nullopt;
    return text;
}

QString decodeText(const QByteArray& bytes) {
    if (std::optional<QString> text = decodeTextFile(bytes)) return *std::move(text);
    // Bytes that are no clean text: UTF-8 after its mark, as far as it goes, or the code page.
    static const QByteArray Bom("\xEF\xBB\xBF");
    if (bytes.startsWith(Bom)) return QString::fromUtf8(bytes.mid(Bom.size()));
    return fromCp1252(bytes);
}

} // namespace basic
