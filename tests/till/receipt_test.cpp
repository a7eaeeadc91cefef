// The lines of the till's tickets: amounts ending in column 33, and what a value too long for its
// column does.
#include "support/qtprint.h"
#include "till/receipt.h"

#include <gtest/gtest.h>

using namespace till;

// Every line ends in column 33: "Total      :" is 12 characters, so 16 spaces and "12.50" reach
// 33, and "  7.00 " is trimmed to four characters, leaving 17 spaces. A value too long for its
// column is written whole straight after its label, as the 24-digit rest and the 11-digit prices
// show.
TEST(TicketLines, AlignedToColumn33) {
    const struct {
        QString ligne;
        QString attendu;
    } cases[] = {
        {ligneTotal(LibelleTotal, "12.50"), "Total      :" + QString(16, u' ') + "12.50"},
        {ligneTotal(LibelleRecu, "  7.00 "), "Total recu :" + QString(17, u' ') + "7.00"},
        {ligneTotal(LibelleResteDu, "123456789012345678901234"),
         "Reste du   :123456789012345678901234"},
        {lignePrix("7.5", "15"), "   Prix Pce : 7.50" + QString(10, u' ') + "15.00"},
        {lignePrix("12345678901", "12345678901"), "   Prix Pce : 12345678901.0012345678901.00"},
        {ligneArticle("02 Ski service          19.90  10    35.80"),
         "02 Ski service" + QString(10, u' ')},
        {ligneAcompte("01 Acompte               20.00   0    20.00", "20.00"),
         "01 Acompte" + QString(14, u' ') + QString(4, u' ') + "20.00"},
        {ligneAcompte("01 Acompte", "1234567890"), "01 Acompte1234567890"},
        {ligneDescription("Salomon, X"), "   Salomon, X"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.ligne, c.attendu);
    // The full rule spans all 33 columns, while the short and double rules cover only the amount
    // column: its last 13 characters, after 20 spaces.
    EXPECT_EQ(RegleComplete, QString(33, u'-'));
    EXPECT_EQ(RegleCourte, QString(20, u' ') + QString(13, u'-'));
    EXPECT_EQ(RegleDouble, QString(20, u' ') + QString(13, u'='));
}
