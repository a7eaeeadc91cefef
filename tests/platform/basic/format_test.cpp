/*
 * Tests Format with number and date patterns. In number patterns # is an optional digit, 0 a
 * required one and a comma groups thousands, while date patterns use the d, m, y, h, n and s
 * letters. Separators ignore the default locale, a number under a date pattern is read as a serial
 * date, and unsupported parts raise InvalidCall.
 */
#include "platform/basic/format.h"
#include "platform/basic/serialdate.h"

#include "support/errorof.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <limits>

using namespace basic;

// Numbers round half away from zero on their decimal digits, so 0.125 gives 0.13 and 2.5 gives 3.
// A result that rounds to zero loses its minus sign, and a pattern with no 0, such as #,##, prints
// nothing when the value rounds to 0. An empty pattern gives the general form.
TEST(Format, NumberPatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {12.5, "#0.00", "12.50"},
        {0, "#0.00", "0.00"},
        {-3, "#0.00", "-3.00"},
        {1234.5, "#0.00", "1234.50"},
        {1.005, "#0.00", "1.01"},
        {2.675, "#0.00", "2.68"},
        {0.125, "#0.00", "0.13"},
        {-0.125, "#0.00", "-0.13"},
        {-0.001, "#0.00", "0.00"},
        {12.5, "#####0.00", "12.50"},
        {0.5, "######0.00", "0.50"},
        {0.5, "########.#0", ".50"},
        {0, "########.#0", ".00"},
        {12.345, "########.#0", "12.35"},
        {99.999, "######.#0", "100.00"},
        {7, "####.#0", "7.00"},
        {1234.5, "#,###,##0.00", "1,234.50"},
        {1234567.891, "#,###,##0.00", "1,234,567.89"},
        {-1234.5, "#,###,##0.00", "-1,234.50"},
        {999.995, "#,###,##0.00", "1,000.00"},
        {0, "#,###,##0.00", "0.00"},
        {12345.6, "#,###0.00", "12,345.60"},
        {1234.5, "#,###,###.00", "1,234.50"},
        {0, "#,##", ""},
        {0.4, "#,##", ""},
        {12, "#,##", "12"},
        {1234.5, "#,##", "1,235"},
        {0, "##0", "0"},
        {2.5, "##0", "3"},
        {-2.5, "##0", "-3"},
        {185, "###0", "185"},
        {0.75, "#0.0", "0.8"},
        {1.25, "#0.0", "1.3"},
        {0, "#0.0", "0.0"},
        {42, "000000", "000042"},
        {1234567, "000000", "1234567"},
        {12.5, "#0", "13"},
        {5, "00", "05"},
        {3, "0.00", "3.00"},
        {1.5, "0.##", "1.5"},
        {12.5, "", "12.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
    EXPECT_EQ(errorOf([] { Format(0.5, "0.00 %"); }), err::InvalidCall);
}

// The fixed patterns of amounts are read apart from the others: each gives the text of its twin
// with a comma at the end of the decimals, which the general reading drops.
TEST(Format, FixedPatternsAsTheGeneralReading) {
    // The values cover ties, negative zero, the smallest denormal, numbers past 15 digits and the
    // largest double.
    const double values[][7] = {
        {0, -0.0, 0.005, -0.005, 0.004999, 0.045, 5e-324},
        {1.005, 2.675, -2.675, 0.125, -0.125, -0.5, -2.5},
        {12.5, -1234.5, 99.995, -99.995, 999999999.995, 123456789.125, 1e-7},
        {123456789012.345, 1e14, -1e15, 1e20, -4503599627370497.5, 1.7976931348623157e308, 1.5}};
    const char* patterns[] = {"#0.00", "0.00", "#####0.00", "#0.0", "0.000", "00.00", "0."};
    for (const char* pattern : patterns)
        for (const auto& row : values)
            for (const double value : row)
                EXPECT_EQ(Format(value, pattern), Format(value, QString(pattern) + u','))
                    << value << " with " << pattern;
    // A negative value that rounds away from zero keeps its sign; negative zero loses it.
    EXPECT_EQ(Format(-0.005, "#0.00"), "-0.01");
    EXPECT_EQ(Format(-0.0, "#0.00"), "0.00");
    EXPECT_EQ(Format(1e20, "0.00"), "100000000000000000000.00");
    EXPECT_EQ(Format(-2.5, "0."), "-3.");
    EXPECT_EQ(errorOf([] { Format(std::numeric_limits<double>::infinity(), "#0.00"); }),
              err::Overflow);
}

TEST(Format, SameSeparatorsWhateverTheLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Format(1234.5, "#,###,##0.00"), "1,234.50");
    EXPECT_EQ(Format(basic::dateTime(QDate(2001, 3, 5), QTime(9, 5)), "dd.mm.yyyy hh:mm"),
              "05.03.2001 09:05");
    // The default locale is put back so that later tests see their own.
    QLocale::setDefault(before);
}

// m means minutes after h or before s and months elsewhere, n gives minutes, and ddddd is the
// short date.
TEST(Format, DatePatterns) {
    const QDateTime t(QDate(2001, 3, 5), QTime(14, 7, 33));
    struct Case {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"dd.mm.yyyy", "05.03.2001"},
        {"dd.MM.yyyy", "05.03.2001"},
        {"dd.MM.yyyy  hh:mm:ss", "05.03.2001  14:07:33"},
        {"hh:mm", "14:07"},
        {"hh.mm.ss", "14.07.33"},
        {"dd.MM.yyyy hh mm ss", "05.03.2001 14 07 33"},
        {"ddddd", "05.03.2001"},
        {"ddmmyy", "050301"},
        {"d.m.yy", "5.3.01"},
        {"mm:ss", "07:33"},
        {"h:nn", "14:07"},
        {"", "05.03.2001 14:07:33"},
    };
    // Twice: the second time from the pattern as read the first time.
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases)
            EXPECT_EQ(Format(t, c.pattern), c.text) << c.pattern;
    // Numbers of two and three digits, and a year below 1000 in full or short.
    const QDateTime early(QDate(105, 12, 25), QTime(9, 5, 0));
    // d, m, h and n print without padding and yyyy prints the year as it is, while ddddd pads the
    // year to four digits.
    const Case others[] = {
        {"d.m h:n", "25.12 9:5"},
        {"yyyy", "105"},
        {"yy", "05"},
        {"ddddd", "25.12.0105"},
    };
    for (const auto& c : others)
        EXPECT_EQ(Format(early, c.pattern), c.text) << c.pattern;

    // An invalid date formats to an empty text.
    EXPECT_EQ(Format(QDateTime(), "dd.mm.yyyy"), "");
    // A number with a date pattern is a serial date.
    EXPECT_EQ(Format(36526.5, "dd.mm.yyyy hh:mm"), "01.01.2000 12:00");
    // Day and month names, a lone y and dddddd are not supported.
    for (const char* names : {"ddd", "dddd", "mmm", "mmmm", "y", "dddddd"})
        EXPECT_EQ(errorOf([&] { Format(t, names); }), err::InvalidCall) << names;
}
