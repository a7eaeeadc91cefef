#include "common/globals.h"

#include "testing.h"

#include <gtest/gtest.h>

TEST(Globals, FixedLengthTextsKeepTheirWidthWhoeverWritesThem) {
    const FreshGlobals fresh;
    EXPECT_EQ(GlbCatZapping, " ");
    EXPECT_EQ(GlbNomPlace, QString(25, ' '));
    GlbCatZapping = QStringLiteral("XY"); // as the settings dialog sets it
    GlbNumCaisse = QString();
    GlbNumTVA = QStringLiteral("CHE-123.456.789 TVA MWST");
    EXPECT_EQ(GlbCatZapping, "X");
    EXPECT_EQ(GlbNumCaisse, QString(20, ' '));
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
    EXPECT_EQ(GlbTypeArticle, QStringList(31));
    EXPECT_EQ(GlbCodeEnreg, QStringList(11));
    EXPECT_EQ(GlbNomPlace, QString(25, ' '));
}
