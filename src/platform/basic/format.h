#pragma once

#include <QDateTime>
#include <QString>

namespace basic {

// Format with the original language's patterns, the same on every machine: "." is the
// decimal point and "," the thousands separator whatever the locale.
//
// Number patterns are made of "#", "0", "," and ".":
// - after the point, one digit per placeholder; digits up to the last "0" are always shown,
//   those of trailing "#" only when not zero; the value is rounded to the last placeholder,
//   halves away from zero ("#0.0": 0.75 is "0.8");
// - before the point, at least as many digits as there are placeholders from the first "0"
//   on ("#0.00": "0.50", "########.#0": ".50", "000000": "000042"), and all the digits the
//   value has; a "," among them groups the thousands ("#,###,##0.00": "1,234.50");
// - a pattern without "0" before the point shows nothing there for a value below 1
//   ("#,##" shows 0 as "");
// - a minus sign only when the shown number is not zero (-0.001 with "#0.00" is "0.00").
// A pattern with "#" or "0" and any other character ("0.00 %") is error 5. A pattern with
// neither is a date pattern applied to the value as a serial date; the empty pattern gives CStr.
QString Format(double value, const QString& pattern);

// Date patterns: "d"/"dd" day, "m"/"mm" (or "M"/"MM") month, except after an hour or before
// seconds, where it is the minute; "yy"/"yyyy" year; "h"/"hh" hour of the 24-hour clock;
// "n"/"nn" minute; "s"/"ss" second; "ddddd" the short date "dd.mm.yyyy". Every other character
// stands for itself ("dd.MM.yyyy  hh:mm:ss", "ddmmyy", "hh.mm.ss"). Weekday and month names
// are language texts of the program, not of this module: "ddd", "mmm" and their longer forms
// are error 5. An invalid date-time gives "", the empty pattern CStr.
QString Format(const QDateTime& value, const QString& pattern);

} // namespace basic
