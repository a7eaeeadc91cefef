/*
 * Checks the runtime's string functions: trimming, one-based substrings and search positions, case
 * and character codes within a single-byte code page, and repeated characters. Bad counts,
 * positions or empty arguments raise basic error numbers such as InvalidCall and OutOfStringSpace.
 */
#include "platform/basic/strings.h"

#include "support/errorof.h"

#include <gtest/gtest.h>

using namespace basic;

TEST(Strings, TrimOnlyBlanks) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(LTrim("  a "), "a ");
    EXPECT_EQ(RTrim("  a "), "  a");
    // Only spaces are trimmed. Tabs, carriage returns and line feeds stay, even at the ends.
    EXPECT_EQ(Trim("\ta\r\n"), "\ta\r\n");
    EXPECT_EQ(Trim("   "), "");
}

TEST(Strings, PartsByOneBasedPosition) {
    const QString s = "Skischule";
    struct Case {
        QString result, expected;
    } cases[] = {
        {Left(s, 3), "Ski"},     {Left(s, 0), ""},    {Left(s, 99), s},
        {Right(s, 6), "schule"}, {Right(s, 99), s},   {Mid(s, 4), "schule"},
        {Mid(s, 4, 3), "sch"},   {Mid(s, 9, 5), "e"}, {Mid(s, 20), ""},
    };
    // Counts past the end are clipped. Mid(s, 9, 5) starts at the ninth and last letter and gives
    // one letter, and a start past the end gives an empty text.
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected);
    EXPECT_EQ(errorOf([&] { Left(s, -1); }), err::InvalidCall);
    EXPECT_EQ(errorOf([&] { Right(s, -1); }), err::InvalidCall);
    EXPECT_EQ(errorOf([&] { Mid(s, 0); }), err::InvalidCall);
    EXPECT_EQ(Len(s), 9);
    EXPECT_EQ(Len(""), 0);
}

TEST(Strings, InStr) {
    struct Case {
        int start;
        const char *text, *find;
        int position;
    } cases[] = {
        {1, "WHERE x ORDER BY y", "ORDER", 9},
        {10, "WHERE x ORDER BY y", "ORDER", 0},
        {1, "abcabc", "c", 3},
        {4, "abcabc", "c", 6},
        {1, "abc", "", 1},
        {2, "abc", "", 2},
        {4, "abc", "c", 0},
        {1, "", "a", 0},
        {1, "abc", "C", 0},
    };
    // Positions count from 1 and 0 means not found. An empty search text is found at the start
    // position itself, and without Qt::CaseInsensitive the search is case-sensitive.
    for (const auto& c : cases)
        EXPECT_EQ(InStr(c.start, c.text, c.find), c.position) << c.text << ' ' << c.find;
    EXPECT_EQ(InStr("abc", "C", Qt::CaseInsensitive), 3);
    EXPECT_EQ(errorOf([] { InStr(0, "abc", "a"); }), err::InvalidCall);
}

TEST(Strings, CaseWithinTheCodePage) {
    EXPECT_EQ(UCase("zoé œuvre škoda ÿ"), "ZOÉ ŒUVRE ŠKODA Ÿ");
    EXPECT_EQ(LCase("ZOÉ ŒUVRE ŠKODA Ÿ"), "zoé œuvre škoda ÿ");
    // No capital in the code page: unchanged, and never longer ("ß" is not "SS").
    EXPECT_EQ(UCase("straße µm"), "STRAßE µM");
}

TEST(Strings, CharacterCodes) {
    struct Case {
        int code;
        QString character;
    } cases[] = {{65, "A"}, {13, "\r"}, {128, "€"}, {233, "é"}, {156, "œ"}, {255, "ÿ"}};
    // Codes above 127 map through the code page in both directions; for example, 128 is the euro
    // sign.
    for (const auto& c : cases) {
        EXPECT_EQ(Chr(c.code), c.character) << c.code;
        EXPECT_EQ(Asc(c.character), c.code) << c.code;
    }
    // Asc reads only the first character of its text.
    EXPECT_EQ(Asc("Ab"), 65);
    // A character that the code page lacks gives 63.
    EXPECT_EQ(Asc("Ł"), 63);
    EXPECT_EQ(errorOf([] { Chr(256); }), err::InvalidCall);
    EXPECT_EQ(errorOf([] { Chr(-1); }), err::InvalidCall);
    EXPECT_EQ(errorOf([] { Asc(""); }), err::InvalidCall);
}

TEST(Strings, RepeatedCharacters) {
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(Space(0), "");
    // String repeats only the first character of a text argument; a code argument is turned into
    // its character first.
    EXPECT_EQ(String(3, "*-"), "***");
    EXPECT_EQ(String(2, 128), "€€");
    EXPECT_EQ(errorOf([] { Space(-1); }), err::InvalidCall);
    EXPECT_EQ(errorOf([] { String(2, ""); }), err::InvalidCall);
    // A count from a damaged file takes no gigabytes.
    EXPECT_EQ(errorOf([] { Space(2000000000); }), err::OutOfStringSpace);
    EXPECT_EQ(errorOf([] { String(1000000000, "x"); }), err::OutOfStringSpace);
    // 2^20 characters are still allowed, so the limit lies between that count and a billion.
    EXPECT_EQ(String(1 << 20, 65).size(), 1 << 20);
}
