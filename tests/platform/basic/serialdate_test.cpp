#include "platform/basic/serialdate.h"

#include <gtest/gtest.h>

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
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(toSerial(c.dt), c.serial) << c.dt.toString().toStdString();
        EXPECT_EQ(fromSerial(c.serial), c.dt) << c.serial;
    }
}

TEST(SerialDate, FractionRoundsToTheMillisecond) {
    EXPECT_EQ(fromSerial(45000.0 + 1.0 / 3.0).time(), QTime(8, 0));
    EXPECT_EQ(fromSerial(44999.99999999999), basic::dateTime(QDate(2023, 3, 15), QTime(0, 0)));
}
