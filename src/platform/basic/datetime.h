#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace basic {

// Date texts are day first, as the shop types and shows them: day, month and year separated
// by ".", "/" or "-" ("05.03.2001", "5.3.01"), optionally followed by a time "hh:mm" or
// "hh:mm:ss"; a time alone is a time on 30.12.1899 (serial day 0). A two-digit year means 1930
// to 2029, years run from 100 to 9999. Blanks around the text are ignored. Day and month must
// exist: 31.02.2001 and 29.02.2001 are no dates.
bool IsDate(const QString& text);

// The date a text names, without its time of day (midnight). Error 13 when it is no date.
QDateTime DateValue(const QString& text);
// The date and time a text names. Error 13 when it is no date.
QDateTime CDate(const QString& text);

// The date of year, month and day, where a month or day outside its range carries over
// (month 13 is January of the next year, day 0 the last day of the previous month). A year
// from 0 to 99 means 1930 to 2029. Error 5 when the result lies outside the years 100 to 9999.
QDate DateSerial(int year, int month, int day);

// 1 for Sunday to 7 for Saturday. Error 13 for an invalid date.
int Weekday(const QDate& date);

// The current date and time to the second, from the one clock of the program; tests fix it.
QDateTime Now();
QDate Date();
QTime Time();
void setClock(const QDateTime& fixedNow);
void resetClock();

} // namespace basic
