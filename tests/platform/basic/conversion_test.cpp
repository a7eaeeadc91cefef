/*
 * Tests the numeric conversions. Val reads the number at the start of a text, while CDbl and
 * IsNumeric accept only a text that is wholly a number. CInt and CLng round halves to even within
 * 16 and 32 bits, and Str and CStr print at most 15 significant digits. Round, Int, Fix and Sgn
 * are tested last. Failures are checked through errorOf, which yields the error code a call
 * raises.
 */
#include "platform/basic/conversion.h"
#include "platform/basic/serialdate.h"

#include "support/errorof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace basic;

namespace VELLORA_TEST_FILE {

constexpr double Inf = std::numeric_limits<double>::infinity();


// Val skips spaces, tabs and line feeds even between digits, so "1 000" is 1000. It stops at the
// first character that cannot continue the number and takes D as an exponent like E. An
// out-of-range exponent such as 1e999 gives 0, as does text with no leading number.
TEST(Val, LeadingNumberOfAText) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"12.5", 12.5},
        {"1 2", 12},
        {"1 000", 1000},
        {"\t4\n2", 42},
        {"12%", 12},
        {"1,55", 1},
        {"12,50", 12},
        {".5", 0.5},
        {"  -3.5abc", -3.5},
        {"- 5", -5},
        {"+5", 5},
        {"7.5.1", 7.5},
        {" 57.5", 57.5},
        {"12 EUR", 12},
        {"1e3", 1000},
        {"1D2", 100},
        {"2e", 2},
        {"2e-1", 0.2},
        {"XYZ", 0},
        {"", 0},
        {"Rien", 0},
        {"(Aucun) / 0 ", 0},
        {"--5", 0},
        {"-", 0},
        {".", 0},
        {"1e999", 0},
        {"-1e999", 0},
        {"1e-999", 0},
        {"\xd9\xa3", 0}, // an Arabic-Indic digit is no digit here
        {"\r12", 0},     // a carriage return is no blank
        {"\xc2\xa0"
         "12",
         0}, // nor is a no-break space
    };
    // The text is quoted in the failure message so that leading and trailing blanks show.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

// CDbl accepts blanks only around the number and raises TypeMismatch when anything else remains;
// 1e-999 is accepted and reads as 0.
TEST(CDbl, WholeTextMustBeANumber) {
    struct Case {
        const char* text;
        double value;
    } numbers[] = {{" 12.5 ", 12.5}, {"-.5", -0.5}, {"1e3", 1000},
                   {"+7", 7},        {"1e-999", 0}, {"\t12\n", 12}};
    for (const auto& c : numbers) {
        EXPECT_TRUE(IsNumeric(c.text)) << c.text;
        EXPECT_DOUBLE_EQ(CDbl(c.text), c.value) << c.text;
    }
    // The blanks around a number are the ones Val passes over, no others.
    for (const char* text : {"", "abc", "12,5", "1 2", "--5", "12%", "1e", ".", "-", "\r12", "12\r",
                             "\xc2\xa0"
                             "12",
                             "\f12"}) {
        EXPECT_FALSE(IsNumeric(QString::fromUtf8(text))) << text;
        EXPECT_EQ(errorOf([&] { CDbl(QString::fromUtf8(text)); }), err::TypeMismatch) << text;
    }
    // An overflowing number is not numeric, yet CDbl reports it as Overflow rather than
    // TypeMismatch.
    EXPECT_FALSE(IsNumeric("1e999"));
    EXPECT_EQ(errorOf([] { CDbl("1e999"); }), err::Overflow);
    EXPECT_EQ(errorOf([] { CDbl("-1e999"); }), err::Overflow);
}

// CInt keeps to the 16-bit range. 32767.4 rounds to 32767, but 32767.5 halves to the even 32768
// and overflows, while -32768.5 halves to -32768 and fits. NaN and infinity overflow too.
TEST(CInt, HalvesToEvenAndOverflow) {
    struct Case {
        double value;
        int whole;
    } cases[] = {{72.5, 72}, {73.5, 74}, {8.5, 8}, {-2.5, -2},       {-3.5, -4},
                 {2.4, 2},   {2.6, 3},   {0.5, 0}, {32767.4, 32767}, {-32768.5, -32768}};
    for (const auto& c : cases) {
        EXPECT_EQ(CInt(c.value), c.whole) << c.value;
        EXPECT_EQ(CLng(c.value), c.whole) << c.value;
    }
    for (double v : {32767.5, -32769.0, 1e10, Inf, std::nan("")})
        EXPECT_EQ(errorOf([&] { CInt(v); }), err::Overflow) << v;
    EXPECT_EQ(CLng(2147483646.5), 2147483646);
    EXPECT_EQ(CLng(-2147483648.0), std::numeric_limits<qint32>::min());
    for (double v : {2147483647.5, -2147483649.0, Inf})
        EXPECT_EQ(errorOf([&] { CLng(v); }), err::Overflow) << v;
}

// Str leaves a space where a non-negative number's sign would go and drops a lone leading zero
// before the point; CStr does neither. Both round to 15 significant digits, so 0.1 + 0.2 prints as
// .3 and 123456789012345678 prints as 123456789012346000. Negative zero prints as 0.
TEST(Str, PlainNumberForm) {
    struct Case {
        double value;
        const char* str;
        const char* cstr;
    } cases[] = {
        {5, " 5", "5"},
        {0.05, " .05", "0.05"},
        {-0.5, "-.5", "-0.5"},
        {12.5, " 12.5", "12.5"},
        {120, " 120", "120"},
        {0, " 0", "0"},
        {-0.0, " 0", "0"},
        {-3, "-3", "-3"},
        {0.1 + 0.2, " .3", "0.3"},
        {1.0 / 3, " .333333333333333", "0.333333333333333"},
        {1e15, " 1000000000000000", "1000000000000000"},
        {123456789012345678.0, " 123456789012346000", "123456789012346000"},
        {1e-5, " .00001", "0.00001"},
        {-1234.5678, "-1234.5678", "-1234.5678"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Str(c.value), c.str) << c.value;
        EXPECT_EQ(CStr(c.value), c.cstr) << c.value;
    }
    // The largest doubles: 15 digits that read back, never a number past the largest.
    for (double v : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()}) {
        const QString text = CStr(v);
        EXPECT_TRUE(text.startsWith(v < 0 ? "-179769313486231000" : "179769313486231000")) << v;
        EXPECT_NEAR(CDbl(text) / v, 1, 1e-14) << v;
        EXPECT_NEAR(Val(Str(v)) / v, 1, 1e-14) << v;
    }
    // Infinity and NaN have no text and raise Overflow.
    EXPECT_EQ(errorOf([] { Str(Inf); }), err::Overflow);
    EXPECT_EQ(errorOf([] { CStr(std::nan("")); }), err::Overflow);
}

// Whole hundredths, the most of what lists show, are read apart from other values: both
// readings give the same 15 significant digits, and a value a step off one is no amount.
TEST(CStr, HundredthsAsTheirFifteenDigits) {
    // Each start is followed by 2000 hundredths with both signs, and each of these by its
    // neighbours one step toward and away from zero; nextafter toward 2 * v moves away from zero
    // whatever the sign.
    const double starts[] = {0, 1, 999.5, 65536, 1e9, 123456789012.34, 9999999999980};
    for (const double start : starts)
        for (int k = 1; k <= 2000; ++k)
            for (const double sign : {1.0, -1.0}) {
                const double v = sign * (start + k / 100.0);
                for (const double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 2 * v)})
                    EXPECT_EQ(CStr(w), QString::number(w, 'g', 15)) << w;
            }
    EXPECT_EQ(CStr(0.29), "0.29");
    EXPECT_EQ(CStr(9999999999999.99), "9999999999999.99");
    // 10000000000000.01 has 16 significant digits, so the 15-digit form loses the hundredths.
    EXPECT_EQ(CStr(10000000000000.01), "10000000000000");
}

// A date at midnight prints without a time, a time on 30 December 1899 prints without a date, and
// an invalid QDateTime gives an empty text.
TEST(CStr, DateAsTheGeneralDate) {
    EXPECT_EQ(CStr(basic::dateTime(QDate(2001, 3, 5), QTime(0, 0))), "05.03.2001");
    EXPECT_EQ(CStr(basic::dateTime(QDate(2001, 3, 5), QTime(14, 7, 3))), "05.03.2001 14:07:03");
    EXPECT_EQ(CStr(basic::dateTime(QDate(1899, 12, 30), QTime(8, 30))), "08:30:00");
    EXPECT_EQ(CStr(QDateTime()), "");
}

// Int rounds down and Fix rounds toward zero, so they differ only for negative fractions.
TEST(Round, WholePartsRoundingAndSign) {
    struct Case {
        double value;
        double intPart, fixPart;
        int sign;
    } parts[] = {{2.5, 2, 2, 1}, {-2.5, -3, -2, -1}, {-0.1, -1, 0, -1}, {0, 0, 0, 0}};
    for (const auto& c : parts) {
        EXPECT_DOUBLE_EQ(Int(c.value), c.intPart) << c.value;
        EXPECT_DOUBLE_EQ(Fix(c.value), c.fixPart) << c.value;
        EXPECT_EQ(Sgn(c.value), c.sign) << c.value;
    }

    // Round halves to even on the decimal digits as written: 2.675 to two places gives 2.68 and
    // 1.005 gives 1.0, each ending on an even digit.
    struct RoundCase {
        double value;
        int digits;
        double rounded;
    } rounds[] = {{2.5, 0, 2},
                  {3.5, 0, 4},
                  {-2.5, 0, -2},
                  {1.5, 0, 2},
                  {0.5, 0, 0},
                  {2.675, 2, 2.68},
                  {0.125, 2, 0.12},
                  {1.005, 2, 1.0},
                  {12.345, 1, 12.3},
                  {12.36, 1, 12.4},
                  {99.96, 1, 100},
                  {0.004, 2, 0},
                  {1234.5678, 20, 1234.5678}};
    for (const auto& c : rounds)
        EXPECT_DOUBLE_EQ(Round(c.value, c.digits), c.rounded) << c.value << " to " << c.digits;
    // Only 0 to 22 places are valid; anything else, including the int extremes, raises
    // InvalidCall.
    for (int digits : {-1, 23, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
        EXPECT_EQ(errorOf([&] { Round(1.5, digits); }), err::InvalidCall) << digits;
    EXPECT_DOUBLE_EQ(Round(1.25, 22), 1.25);
}

} // namespace
