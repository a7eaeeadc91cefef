/*
 * Reads day-first date texts into date-times with one regular expression, where a text holding
 * only a time gets the date serialEpoch gives. IsDate, DateValue and CDate all go through
 * parseDate; the last two throw error 13 through dateOrThrow. DateSerial carries months and days
 * over in 64-bit arithmetic before checking the year range. Now, Date and Time share one clock,
 * which setClock fixes to an instant until resetClock clears it.
 */
#include "platform/basic/datetime.h"

#include "platform/basic/error.h"
#include "platform/basic/serialdate.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <optional>

namespace basic {

namespace {

constexpr int FirstYear = 100;
constexpr int LastYear = 9999;

std::optional<QDateTime> fixedClock;

// More than two typed digits are the year as written; with one or two, 0-29 become 2000-2029 and
// 30-99 become 1930-1999 ("01" is 2001, "45" is 1945, "5" is 2005).
int fullYear(int year, qsizetype digits) {
    if (digits > 2) return year;
    return year + (year < 30 ? 2000 : 1900);
}

std::optional<QDateTime> parseDate(const QString& text) {
    // Date and time are each optional, but a date must be followed by blanks before its time; an
    // empty match is rejected below.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(?:([0-9]{1,2})[./-]([0-9]{1,2})[./-]([0-9]{1,4}))?)"
                       R"((?:(?:^|\s+)([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?)?$)"));
    const auto m = pattern.match(text.trimmed());
    if (!m.hasMatch() || m.capturedLength(0) == 0) return std::nullopt;
    QDate date = serialEpoch();
    if (m.hasCaptured(1)) {
        const int year = fullYear(m.captured(3).toInt(), m.capturedLength(3));
        // Only a year typed with three or four digits ("099", "0050") can fall below 100, since
        // shorter ones were widened.
        if (year < FirstYear) return std::nullopt;
        // A day or month that does not exist gives an invalid QDate, which the check below turns
        // into no date (31.02.2001).
        date = QDate(year, m.captured(2).toInt(), m.captured(1).toInt());
    }
    QTime time(0, 0);
    if (m.hasCaptured(4))
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    return dateTime(date, time);
}

QDateTime dateOrThrow(const QString& text) {
    const auto parsed = parseDate(text);
    if (!parsed)
        throw Error(
            err::TypeMismatch,
            QCoreApplication::translate("basic", "Type mismatch: '%1' is not a date").arg(text));
    return *parsed;
}

} // namespace

bool IsDate(const QString& text) {
    return parseDate(text).has_value();
}

QDateTime DateValue(const QString& text) {
    return dateTime(dateOrThrow(text).date());
}

QDateTime CDate(const QString& text) {
    return dateOrThrow(text);
}

QDate DateSerial(int year, int month, int day) {
    if (year >= 0 && year <= 99) year = fullYear(year, 2);
    // In 64 bits, so that no month or day count can overflow on the way.
    const qint64 months = qint64(year) * 12 + (qint64(month) - 1);
    // Floor division, so a negative month count borrows a year: -1 months gives year -1, month 12.
    const qint64 y = months >= 0 ? months / 12 : (months - 11) / 12;
    QDate result;
    // Out of range the date stays invalid and falls to error 5; addDays may still leave the range,
    // so the year is checked again.
    if (y >= FirstYear && y <= LastYear)
        result = QDate(int(y), int(months - y * 12) + 1, 1).addDays(qint64(day) - 1);
    if (!result.isValid() || result.year() < FirstYear || result.year() > LastYear)
        throw Error(err::InvalidCall, QCoreApplication::translate(
                                          "basic", "Invalid procedure call: DateSerial(%1, %2, %3)")
                                          .arg(year)
                                          .arg(month)
                                          .arg(day));
    return result;
}

int Weekday(const QDate& date) {
    if (!date.isValid())
        throw Error(err::TypeMismatch,
                    QCoreApplication::translate("basic", "Type mismatch: no date"));
    // Qt counts Monday 1 to Sunday 7; the modulo moves Sunday to 1 and Monday to 2, leaving
    // Saturday at 7.
    return date.dayOfWeek() % 7 + 1;
}

QDateTime Now() {
    // A fixed clock is returned as it is; the live one drops its milliseconds.
    if (fixedClock) return *fixedClock;
    const QDateTime now = QDateTime::currentDateTime();
    const QTime t = now.time();
    return dateTime(now.date(), QTime(t.hour(), t.minute(), t.second()));
}

QDate Date() {
    return Now().date();
}

QTime Time() {
    return Now().time();
}

void setClock(const QDateTime& fixedNow) {
    fixedClock = dateTime(fixedNow.date(), fixedNow.time());
}

void resetClock() {
    fixedClock.reset();
}

} // namespace basic
