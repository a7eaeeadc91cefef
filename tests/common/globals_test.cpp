/*
 * Checks the program-wide globals: fixed-length texts pad or cut whatever is assigned to them, and
 * resetGlobals puts every global back to its start value. The last test reads the GLOBAL list in
 * common/globals.inc twice. The first pass changes each global with the changed overload for its
 * type; the second, after the reset, compares it with the type built from its start arguments.
 */
#include "common/globals.h"

#include "testing.h"

#include <gtest/gtest.h>

namespace VELLORA_TEST_FILE {

// A value other than the given one, for each kind of global.
qint16 changed(qint16 value) {
    return value + 7;
}
qint32 changed(qint32 value) {
    return value + 70000;
}
double changed(double value) {
    return value + 0.5;
}
QString changed(const QString& value) {
    return value + u'x';
}
QStringList changed(QStringList value) {
    return value << QStringLiteral("x");
}
// Returns N 'Z's, which differs from a blank-padded start value of width N.
template <int N> FixedText<N> changed(const FixedText<N>&) {
    return QString(N, u'Z');
}
// Changes every element, so an array differs from its start value in each slot.
template <class T, std::size_t N> std::array<T, N> changed(std::array<T, N> value) {
    for (T& entry : value)
        entry = changed(entry);
    return value;
}


TEST(Globals, FixedLengthTextsKeepTheirWidthWhoeverWritesThem) {
    const FreshGlobals fresh;
    EXPECT_EQ(GlbCatZapping, " ");
    EXPECT_EQ(GlbNomPlace, QString(25, ' '));
    // Cut to the field's single character.
    GlbCatZapping = QStringLiteral("XY"); // as the settings dialog sets it
    // An empty assignment is padded to the full 20 blanks.
    GlbNumCaisse = QString();
    GlbNumTVA = QStringLiteral("CHE-123.456.789 TVA MWST");
    EXPECT_EQ(GlbCatZapping, "X");
    EXPECT_EQ(GlbNumCaisse, QString(20, ' '));
    // Cut at 20 characters; the trailing blank is kept.
    EXPECT_EQ(GlbNumTVA.text(), "CHE-123.456.789 TVA ");
    EXPECT_EQ(QString(GlbNumTVA).size(), 20);
}

TEST(Globals, ResetGivesTheValuesOfAFreshProgram) {
    GlbLangue = 2000;
    GlbCleLocation = 123456;
    GlbDateFicheCours = 45678.5;
    GlbRequeteArticle = QStringLiteral("D");
    GlbCoursDevise[3] = 1.2;
    GlbTypeArticle = QStringList{"", "Ski"};
    GlbCodeEnreg.clear();
    GlbNomPlace = QStringLiteral("Shop");
    resetGlobals();
    EXPECT_EQ(GlbLangue, 0);
    EXPECT_EQ(GlbCleLocation, 0);
    EXPECT_EQ(GlbDateFicheCours, 0);
    EXPECT_EQ(GlbRequeteArticle, "");
    EXPECT_EQ(GlbCoursDevise[3], 0);
    // The list globals go back to their start sizes, 31 and 11 empty entries, not to empty lists.
    EXPECT_EQ(GlbTypeArticle, QStringList(31));
    EXPECT_EQ(GlbCodeEnreg, QStringList(11));
    EXPECT_EQ(GlbNomPlace, QString(25, ' '));
}

TEST(Globals, ResetPutsBackEveryOne) {
    const FreshGlobals fresh;
// Each entry gives type, name and start arguments. The ASSERT proves changed really changed the
// global, so the reset below is tested on every one.
#define GLOBAL(type, name, ...)                                                                    \
    name = changed(name);                                                                          \
    ASSERT_FALSE(name == type(__VA_ARGS__)) << #name;
#include "common/globals.inc"
#undef GLOBAL

    resetGlobals();

#define GLOBAL(type, name, ...) EXPECT_TRUE(name == type(__VA_ARGS__)) << #name;
#include "common/globals.inc"
#undef GLOBAL
}

} // namespace
