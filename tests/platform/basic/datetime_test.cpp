/*
 * Tests the date functions. IsDate, CDate and DateValue read day-first texts, DateSerial builds
 * dates with carry-over, and Weekday counts from Sunday. setClock pins Now, Date and Time until
 * resetClock returns them to the wall clock.
 */
#include "platform/basic/datetime.h"
#include "platform/basic/serialdate.h"

#include "support/errorof.h"

#include <gtest/gtest.h>

using namespace basic;

// Day, month and year may be separated by dots, slashes or hyphens. A two-digit year of 29 means
// 2029 but 30 means 1930, and a time alone lands on 30 December 1899. Any impossible day or time,
// or any trailing text, makes the whole text no date.
TEST(IsDate, DayFirstTextsAndImpossibleDays) {
    struct Case {
        const char* text;
        QDateTime value; // invalid: no date
    } cases[] = {
        {"05.03.2001", basic::dateTime(QDate(2001, 3, 5), QTime(0, 0))},
        {"  5.3.2001 ", basic::dateTime(QDate(2001, 3, 5), QTime(0, 0))},
        {"05/03/2001", basic::dateTime(QDate(2001, 3, 5), QTime(0, 0))},
        {"5-3-01", basic::dateTime(QDate(2001, 3, 5), QTime(0, 0))},
        {"1.1.29", basic::dateTime(QDate(2029, 1, 1), QTime(0, 0))},
        {"1.1.30", basic::dateTime(QDate(1930, 1, 1), QTime(0, 0))},
        {"29.02.2000", basic::dateTime(QDate(2000, 2, 29), QTime(0, 0))},
        {"05.03.2001 14:30", basic::dateTime(QDate(2001, 3, 5), QTime(14, 30))},
        {"05.03.2001  14:30:15", basic::dateTime(QDate(2001, 3, 5), QTime(14, 30, 15))},
        {"12:30", basic::dateTime(QDate(1899, 12, 30), QTime(12, 30))},
        {"31.02.2001", {}},
        {"29.02.2001", {}},
        {"32.01.2001", {}},
        {"05.13.2001", {}},
        {"00.01.2001", {}},
        {"05.03.2001 24:00", {}},
        {"05.03.2001 12:60", {}},
        {"05.03.0099", {}},
        {"05.03.2001x", {}},
        {"05.03.200114:30", {}},
        {"__.__.____", {}},
        {"05.03", {}},
        {"", {}},
        {"abc", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsDate(c.text), c.value.isValid()) << c.text;
        if (c.value.isValid()) {
            EXPECT_EQ(CDate(c.text), c.value) << c.text;
            // DateValue keeps only the date part, at midnight.
            EXPECT_EQ(DateValue(c.text), basic::dateTime(c.value.date(), QTime(0, 0))) << c.text;
        } else {
            EXPECT_EQ(errorOf([&] { DateValue(c.text); }), err::TypeMismatch) << c.text;
            EXPECT_EQ(errorOf([&] { CDate(c.text); }), err::TypeMismatch) << c.text;
        }
    }
}

// Months and days beyond their range carry into the next or previous unit: month 14 is February of
// the next year and day 0 is the last day of the previous month. Years below 100 are read as
// two-digit years.
TEST(DateSerial, MonthsAndDaysCarryOver) {
    struct Case {
        int y, m, d;
        QDate date;
    } cases[] = {
        {2001, 3, 5, QDate(2001, 3, 5)},   {2001, 14, 1, QDate(2002, 2, 1)},
        {2001, 3, 0, QDate(2001, 2, 28)},  {2001, 1, -1, QDate(2000, 12, 30)},
        {2000, 2, 30, QDate(2000, 3, 1)},  {2001, 0, 1, QDate(2000, 12, 1)},
        {2001, -11, 1, QDate(2000, 1, 1)}, {99, 1, 1, QDate(1999, 1, 1)},
        {5, 1, 1, QDate(2005, 1, 1)},      {2001, 1, 365, QDate(2001, 12, 31)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateSerial(c.y, c.m, c.d), c.date) << c.y << ' ' << c.m << ' ' << c.d;
    // A year past 9999, a day past the end of 9999 and the smallest int as month all raise
    // InvalidCall.
    EXPECT_EQ(errorOf([] { DateSerial(10000, 1, 1); }), err::InvalidCall);
    EXPECT_EQ(errorOf([] { DateSerial(9999, 12, 32); }), err::InvalidCall);
    EXPECT_EQ(errorOf([] { DateSerial(2001, std::numeric_limits<int>::min(), 1); }),
              err::InvalidCall);
}

TEST(Weekday, SundayIsOne) {
    EXPECT_EQ(Weekday(QDate(2001, 3, 4)), 1);
    EXPECT_EQ(Weekday(QDate(2001, 3, 5)), 2);
    EXPECT_EQ(Weekday(QDate(2001, 3, 10)), 7);
    EXPECT_EQ(errorOf([] { Weekday(QDate()); }), err::TypeMismatch);
}

TEST(Clock, TestsFixTheTime) {
    const QDateTime fixed = dateTime(QDate(2001, 3, 5), QTime(14, 7, 33));
    setClock(fixed);
    EXPECT_EQ(Now(), fixed);
    EXPECT_EQ(Date(), fixed.date());
    EXPECT_EQ(Time(), fixed.time());
    resetClock();
    const QDateTime now = Now();
    // The restored clock is cut to whole seconds.
    EXPECT_EQ(now.time().msec(), 0);
    // The wall clock, without a time zone.
    const QDateTime local = QDateTime::currentDateTime();
    // Allowing one second covers a tick between the two readings.
    EXPECT_LE(std::abs(now.secsTo(dateTime(local.date(), local.time()))), 1);
}
