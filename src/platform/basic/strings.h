#pragma once

#include <QString>

namespace basic {

// The original language's text functions. Positions count from 1; a character is one
// character of Windows-1252, the code page of the shop's files. A negative length or a
// position below 1 is error 5, as in the original.

// Only blanks (character 32) are trimmed; tabs and line ends stay.
QString Trim(const QString& text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);

QString Left(const QString& text, int length);
QString Right(const QString& text, int length);
// From `start` on, `length` characters, or the rest of the text when `length` is negative.
QString Mid(const QString& text, int start, int length = -1);

// The position of `find` in `text` from `start` on, 0 when it is not there. An empty `find`
// is found at `start`; a start beyond the text finds nothing.
int InStr(int start, const QString& text, const QString& find,
          Qt::CaseSensitivity cs = Qt::CaseSensitive);
int InStr(const QString& text, const QString& find, Qt::CaseSensitivity cs = Qt::CaseSensitive);

// Letter case within the code page: "é" becomes "É", while "ß" and "µ", whose capitals the
// code page lacks, stay as they are; the length never changes.
QString UCase(const QString& text);
QString LCase(const QString& text);

int Len(const QString& text);

// The character of a code 0 to 255 (Chr(128) is "€"), and the code of a text's first
// character (Asc("€") is 128; 63, "?", for a character outside the code page).
QString Chr(int code);
int Asc(const QString& text);

// `count` blanks; `count` times the first character of `text`, or of the code `code`. Error 14
// past 64 MiB of text.
QString Space(int count);
QString String(int count, const QString& text);
QString String(int count, int code);

} // namespace basic
