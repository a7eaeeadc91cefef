#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace basic {

// Windows-1252, the code page of the shop's text files, settings files and fixed records.
// Qt has no codec for it. Bytes 0x80-0x9F are the only ones that differ from Latin-1; the five
// bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of
// the same number, so that any byte sequence survives a read and a write unchanged.

// Characters outside the code page become '?' (one per character, also outside the BMP).
QByteArray toCp1252(const QString& text);
QString fromCp1252(const QByteArray& bytes);

// The code page's byte for one character, or '?' when it has none.
char toCp1252(QChar c);
QChar fromCp1252(char byte);

// The contents of a text file written by the shop or by another program, without its byte-order
// mark: UTF-8 or UTF-16 (either byte order) after their marks, UTF-8 without a mark when the
// bytes are valid UTF-8, Windows-1252 otherwise. None when the bytes are none of these: a mark
// followed by what its encoding cannot hold, or control characters that no text holds (a NUL,
// as in UTF-16 without its mark, or a byte the code page leaves undefined).
std::optional<QString> decodeTextFile(const QByteArray& bytes);

// The same, reading bytes that are none of these as UTF-8 after its mark, Windows-1252 otherwise.
QString decodeText(const QByteArray& bytes);

} // namespace basic
