#pragma once

#include <QDate>
#include <QDateTime>

namespace basic {

// Dates are kept as the serial day number of the original: whole days since 30.12.1899,
// the time of day as the fraction. Negative serials (before 1899) keep the time positive
// in the fraction's magnitude, as the original engine did.
double toSerial(const QDateTime& dt);
double toSerial(const QDate& d);
// Error 6 outside the engine's dates (years 100 to 9999).
QDateTime fromSerial(double serial);

// The program's date-times are wall-clock times without a time zone, as the shop types and
// stores them: they are marked Qt::UTC so that no daylight-saving gap moves or voids them and
// no time-zone lookup slows them down. Every date-time of the program is made here.
QDateTime dateTime(const QDate& date, const QTime& time = QTime(0, 0));

// The serial day number of 30.12.1899 as a QDate, for day arithmetic.
QDate serialEpoch();

} // namespace basic
