#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace basic {

// The original language's conversions between numbers and texts. The decimal point is always
// "." and there is never a thousands separator, whatever the system's locale: these texts go
// into files, queries and print-outs that other programs read.

// How a text is read as a number. Every reading of a typed number is one of these; they differ
// only in what may stand in the number and around it.
struct NumberReading {
    // Blanks passed over wherever they stand ("1 2" is 12); otherwise only before the number.
    bool blanksInside = false;
    // An exponent after the digits ("1e3" and "1d3" are 1000).
    bool exponent = false;
    // "," between groups of three digits, as the pattern "#,##0.00" writes them ("1,234.50" is
    // 1234.5); a comma anywhere else ends the number ("12,50" is 12).
    bool groups = false;
    // The number is the whole text, blanks around it aside; otherwise the text begins with it.
    bool whole = false;
};

// The number `text` holds as `reading` reads it, after optional blanks: an optional sign,
// digits with at most one "." and what `reading` allows. Nothing when the text holds no number
// (or, for a whole reading, holds anything else too) or a number too large for a double; a
// number too small for one is 0.
std::optional<double> readNumber(const QString& text, NumberReading reading);

// The number a text begins with. Blanks, tabs and line feeds are passed over wherever they
// stand ("1 2" is 12); then an optional sign, digits with at most one ".", and an exponent
// ("1e3", "1d3") when digits follow the letter. Reading stops at the first other character
// ("12%" is 12, "1,55" is 1, "--5" is 0). Never fails: a text without a number, and a
// number too large for a double ("1e999"), give 0.
double Val(const QString& text);

// Whether the whole text, blanks around it aside (the blanks Val passes over: space, tab, line
// feed), is one number as Val reads it (no blanks inside, nothing after it) that fits a double.
bool IsNumeric(const QString& text);

// The number the whole text is (see IsNumeric). Error 13 when it is no number (the empty text
// included), error 6 when it is too large.
double CDbl(const QString& text);

// Rounded to the nearest whole number, halves to the even neighbour (72.5 is 72, 73.5 is 74).
// Error 6 outside the type's range.
qint16 CInt(double value);
qint32 CLng(double value);

// The plain number form: up to 15 significant digits, never an exponent, no 0 before the
// point. Str puts a blank before a number that is not negative (" 5", " .05", "-.5").
QString Str(double value);
// CStr writes no blank and keeps the 0 before the point ("5", "0.05", "-0.5").
QString CStr(double value);
// A date as the system's general date: "dd.mm.yyyy", then " hh:mm:ss" when it has a time of
// day; a time on 30.12.1899 (serial day 0) alone. An invalid date-time gives "".
QString CStr(const QDateTime& value);

// Int: the largest whole number not above the value (-2.5 is -3); Fix: the whole part (-2.5
// is -2).
double Int(double value);
double Fix(double value);

// Rounded to `digits` decimals, halves to the even neighbour, taken on the decimal
// digits the value shows (Round(2.675, 2) is 2.68, Round(0.125, 2) is 0.12). Error 5 for
// digits below 0 or above 22.
double Round(double value, int digits = 0);

// -1, 0 or 1.
int Sgn(double value);

} // namespace basic
