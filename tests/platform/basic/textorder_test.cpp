#include "platform/basic/textorder.h"

#include <gtest/gtest.h>

namespace VELLORA_TEST_FILE {

int sign(int v) {
    return (v > 0) - (v < 0);
}

struct Order {
    const char* a;
    const char* b;
    int sign;
};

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

} // namespace
