/*
 * Checks the program's text order and its Like pattern matcher on UTF-8 byte views. The order
 * folds case and accents, compares ß and œ as two letters, and puts punctuation before digits and
 * digits before letters. Each expected order is checked in both directions, so the comparison must
 * be antisymmetric. The last test links the two: textAfterPrefix gives an exclusive upper bound,
 * and every text that the prefix's Like pattern matches must lie from the prefix up to that bound.
 */
#include "platform/basic/textorder.h"

#include <gtest/gtest.h>

#include <optional>

namespace VELLORA_TEST_FILE {

// Reduces a comparison result to -1, 0 or 1 so that only its sign is compared.
int sign(int v) {
    return (v > 0) - (v < 0);
}

struct Order {
    const char* a;
    const char* b;
    int sign;
};

// Each row gives the expected sign of compareText(a, b). A trailing space and a longer text both
// sort after their prefix, and the euro sign sorts after z.
const Order Orders[] = {
    {"abc", "ABC", 0},
    {"é", "E", 0},
    {"Ärni", "arni", 0},
    {"Zoé", "ZOE", 0},
    {"Šimon", "simon", 0},
    {"straße", "STRASSE", 0},
    {"Œuvre", "oeuvre", 0},
    {"Ÿ", "y", 0},
    {"a", "b", -1},
    {"B", "a", 1},
    {"Dupont", "dupré", -1},
    {"ab", "abc", -1},
    {"", "a", -1},
    {"a ", "a", 1},
    {"Dupont", "Dupont Jean", -1},
    {"-", "0", -1}, // punctuation, then digits, then letters
    {"9", "a", -1},
    {"`", "a", -1}, // the lower bound of a name range below "a..."
    {"_", "A", -1},
    {"Bek", "bellevue", -1},
    {"Bellevue", "Bem", -1},
    {"é", "f", -1},
    {"z", "€", -1},
    {"\xff", "\xff", 0}, // not UTF-8: compared, never read past the end
    {"a\xc3", "a\xc3", 0},
};

TEST(TextOrder, IgnoresCaseAndAccentsAndSortsLettersAfterDigits) {
    for (const Order& o : Orders) {
        EXPECT_EQ(sign(basic::compareText(QByteArrayView(o.a), QByteArrayView(o.b))), o.sign)
            << o.a << " / " << o.b;
        EXPECT_EQ(sign(basic::compareText(QByteArrayView(o.b), QByteArrayView(o.a))), -o.sign)
            << o.b << " / " << o.a;
    }
}

struct Like {
    const char* text;
    const char* pattern;
    bool matches;
};

// Wildcards: * matches any run, ? one character, # one digit, and [..] a set or range, with ! to
// negate it. % and _ are plain characters, an empty [] stands for no character, and case and
// accents fold as in the text order.
const Like Likes[] = {
    {"Dupont", "dup*", true},    {"dupré", "DUPRE", true}, {"straße", "STRASSE", true},
    {"abc", "a?c", true},        {"ac", "a?c", false},     {"a1", "a#", true},
    {"ab", "a#", false},         {"b", "[a-c]", true},     {"d", "[a-c]", false},
    {"d", "[!a-c]", true},       {"É", "[e]", true},       {"a*b", "a[*]b", true},
    {"axb", "a[*]b", false},     {"x[y", "x[y", true}, // "[" without "]" is a plain character
    {"50%", "50%", true},        {"500", "50%", false},    {"a_c", "a_c", true},
    {"abc", "a_c", false},       {"", "*", true},          {"", "?", false},
    {"aXbXc", "*X*X*", true},    {"ab", "*b*b", false},    {"ab", "a[]b", true},
    {"Bellevue", "*LEV*", true},
};

TEST(LikePattern, MatchesTheDialectsWildcards) {
    for (const Like& l : Likes)
        EXPECT_EQ(basic::LikePattern(QByteArrayView(l.pattern)).matches(QByteArrayView(l.text)),
                  l.matches)
            << l.text << " like " << l.pattern;
}

// Every text a prefix's Like pattern matches lies from the prefix up to the text after it.
TEST(TextOrder, TheTextAfterAPrefixClosesTheRangeOfItsTexts) {
    // Candidate texts around the prefixes: exact, case and accent variants, near neighbours above
    // and below, invalid UTF-8, and characters beyond Latin-1.
    const char* const texts[] = {
        "Dupont",  "dupont", "DUPONTEL",   "Dupönt",  "Duponu", "Dupon", "Dupo", "Dupont ",
        "Dupontz", "Duponŧ", "Dupont\xc3", "Dupontß", "Dupons", "Dupp",  "Z",    "zz",
        "Zé",      "Ä",      "b",          "ß",       "ss",     "st",    "ŧ",    "ŧa",
        "Ƶ",       "9",      "90",         "a",       "",       "€",     "€1",   "₭"};
    // The bound raises the last character to one that weighs more. "ß" weighs as "ss", so its
    // bound is "T". A last character of U+10FFFF cannot be raised, so it is dropped and the one
    // before it is raised, turning "a" into "B". With nothing left, or with an empty prefix, there
    // is no bound.
    const struct {
        const char* prefix;
        std::optional<QString> after;
    } cases[] = {
        {"Dupont", "DuponU"}, {"dupönt", "dupönU"}, {"Z", "\u0100"},
        {"9", "\u0100"},      {"ß", "T"},           {"ŧ", "Ũ"}, // U+0167: the next code weighs more
        {"€", "₭"},           {"a\U0010FFFF", "B"}, {"\U0010FFFF", std::nullopt},
        {"", std::nullopt}};
    for (const auto& c : cases) {
        const QString prefix = QString::fromUtf8(c.prefix);
        const std::optional<QString> after = basic::textAfterPrefix(prefix);
        EXPECT_EQ(after, c.after) << c.prefix;
        if (!after) continue;
        const basic::LikePattern like(QByteArrayView(QByteArray(c.prefix) + '*'));
        for (const char* text : texts) {
            const QByteArrayView t(text);
            const bool inRange = basic::compareText(t, QByteArrayView(c.prefix)) >= 0 &&
                                 basic::compareText(QString::fromUtf8(text), *after) < 0;
            // Only one direction is required: a text may be in range without matching, but it must
            // never match outside the range. A bound looser than the tightest one would therefore
            // still pass.
            EXPECT_TRUE(inRange || !like.matches(t)) << text << " begins with " << c.prefix;
        }
    }
}

} // namespace VELLORA_TEST_FILE
