#pragma once

#include <QDate>
#include <QDateTime>

namespace basic {

// Dates are kept as the serial day number of the original: whole days since 30.12.1899,
// the time of day as the fraction. Negative serials (before 1899) keep the time positive
// in the fraction's magnitude, as the original engine did.
double toSerial(const QDateTime& dt);
double toSerial(const QDate& d);
QDateTime fromSerial(double serial);

// The serial day number of 30.12.1899 as a QDate, for day arithmetic.
QDate serialEpoch();

} // namespace basic
