/*
 * Checks that date-times and serial day numbers convert both ways, with 1899-12-30 as day 0 and
 * the time of day as the fraction. Out-of-range input must fail with a basic error number.
 */
#include "platform/basic/serialdate.h"

#include "support/errorof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace basic;

TEST(SerialDate, KnownDaysAndTimes) {
    struct Case {
        QDateTime dt;
        double serial;
    } cases[] = {
        {basic::dateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
        {basic::dateTime(QDate(1900, 1, 1), QTime(0, 0)), 2.0},
        {basic::dateTime(QDate(2023, 3, 15), QTime(0, 0)), 45000.0},
        {basic::dateTime(QDate(2023, 3, 15), QTime(12, 0)), 45000.5},
        {basic::dateTime(QDate(2023, 3, 15), QTime(6, 0)), 45000.25},
        {basic::dateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
        {basic::dateTime(QDate(100, 1, 1), QTime(0, 0)), -657434.0},
        {basic::dateTime(QDate(9999, 12, 31), QTime(18, 0)), 2958465.75},
    };
    // Each case is checked in both directions. The negative case shows that the whole part picks
    // the day and the fraction's size gives the time, so 1899-12-29 06:00 is -1.25, not -0.75.
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(toSerial(c.dt), c.serial) << c.dt.toString().toStdString();
        EXPECT_EQ(fromSerial(c.serial), c.dt) << c.serial;
    }
}

TEST(SerialDate, FractionRoundsToTheMillisecond) {
    // A third of a day is exactly 8:00 only after rounding to the millisecond. 44999.99999999999
    // is less than a microsecond short of 45000, so it rounds up to midnight.
    EXPECT_EQ(fromSerial(45000.0 + 1.0 / 3.0).time(), QTime(8, 0));
    EXPECT_EQ(fromSerial(44999.99999999999), basic::dateTime(QDate(2023, 3, 15), QTime(0, 0)));
}

TEST(SerialDate, NumbersOutsideTheDatesAreAnOverflow) {
    // Valid serials run from -657434 (100-01-01) to 2958465.75. 2958466.0 and -657435.0 each lie
    // one day outside that range.
    for (double serial : {1e300, -1e300, 2958466.0, -657435.0, std::nan(""),
                          std::numeric_limits<double>::infinity()})
        EXPECT_EQ(errorOf([&] { fromSerial(serial); }), err::Overflow) << serial;
}
