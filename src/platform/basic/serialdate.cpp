/*
 * Converts between QDateTime and serial day numbers counted from 30.12.1899, the time of day as
 * the fraction's magnitude, and makes every date-time as a UTC-marked QDateTime through
 * dateTime().
 */
#include "platform/basic/serialdate.h"

#include "platform/basic/error.h"

#include <QCoreApplication>

#include <cmath>

namespace basic {

namespace {
constexpr double SecondsPerDay = 86400.0;
// 01.01.0100 and the day after 31.12.9999.
constexpr double FirstSerial = -657434.0;
constexpr double EndSerial = 2958466.0;
} // namespace

QDateTime dateTime(const QDate& date, const QTime& time) {
    return QDateTime(date, time, Qt::UTC);
}

QDate serialEpoch() {
    return QDate(1899, 12, 30);
}

double toSerial(const QDate& d) {
    return static_cast<double>(serialEpoch().daysTo(d));
}

double toSerial(const QDateTime& dt) {
    const double days = toSerial(dt.date());
    const double fraction = dt.time().msecsSinceStartOfDay() / (SecondsPerDay * 1000.0);
    // Before the epoch the fraction counts away from zero (-1.25 is 29.12.1899 06:00).
    return days < 0 ? days - fraction : days + fraction;
}

QDateTime fromSerial(double serial) {
    // The lower bound is one day below FirstSerial because the fraction of a time on the first day
    // makes the serial more negative; the negated test also refuses NaN.
    if (!(serial > FirstSerial - 1 && serial < EndSerial))
        throw Error(err::Overflow,
                    QCoreApplication::translate("basic", "Overflow: %1 is no date").arg(serial));
    const double whole = std::trunc(serial);
    double fraction = std::fabs(serial - whole);
    // Round to the millisecond so that 0.5 + float noise gives exactly 12:00:00.
    qint64 ms = std::llround(fraction * SecondsPerDay * 1000.0);
    qint64 days = static_cast<qint64>(whole);
    // Rounding can reach a whole day: 0.9999999999 gives 86400000 ms, so the day moves one on,
    // away from zero for a negative serial, and the time becomes 00:00.
    if (ms >= static_cast<qint64>(SecondsPerDay * 1000.0)) {
        ms -= static_cast<qint64>(SecondsPerDay * 1000.0);
        days += serial < 0 ? -1 : 1;
    }
    return dateTime(serialEpoch().addDays(days), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

} // namespace basic
