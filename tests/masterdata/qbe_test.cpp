/*
 * Checks the query-by-example helpers against tables of inputs. comparaison turns a kind, a state
 * and one or two typed values into a WHERE fragment. etat folds a click counter into one of five
 * states, and the operator pictures and the range flag follow from that state. refusValeur rejects
 * number and date text that cannot be compared, and compteur returns the operator global of a row
 * position. The tests share only those globals, and the last test sets them back to zero.
 */
#include "common/globals.h"
#include "masterdata/qbe.h"

#include <gtest/gtest.h>

namespace VELLORA_TEST_FILE {

using namespace masterdata::qbe;

// The comparison of each state for each kind, with the values as typed.
struct ComparisonCase {
    Genre genre;
    int etat;
    const char* premier;
    // Second value, given only for Entre and HorsDe; the single-value states get an empty string
    // here.
    const char* second;
    const char* texte;
};

TEST(Qbe, EachStateAndKindWritesItsComparison) {
    // Every fragment starts and ends with a blank, and range states put two blanks before AND, so
    // the expected strings must match the spacing exactly; 29.12.1899 giving -1 places day 0 on
    // the following day.
    const ComparisonCase cases[] = {
        {Genre::Texte, Egal, "Ski", "", " = \"Ski\" "},
        {Genre::Texte, Plus, "Ski", "", " > \"Ski\" "},
        {Genre::Texte, Moins, "Ski", "", " < \"Ski\" "},
        {Genre::Texte, Entre, "A", "K", " BETWEEN \"A\"  AND \"K\" "},
        {Genre::Texte, HorsDe, "A", "K", " NOT BETWEEN \"A\"  AND \"K\" "},
        // A typed quote is doubled: the query keeps its shape.
        {Genre::Texte, Egal, "O\"Neil", "", " = \"O\"\"Neil\" "},
        {Genre::Nombre, Egal, "160", "", " = 160 "},
        {Genre::Nombre, Plus, "160", "", " > 160 "},
        {Genre::Nombre, Moins, "1.5", "", " < 1.5 "},
        {Genre::Nombre, Entre, "150", "170", " BETWEEN 150  AND 170 "},
        {Genre::Nombre, HorsDe, "150", "170", " NOT BETWEEN 150  AND 170 "},
        // Dates as day numbers with a blank before them.
        {Genre::Date, Egal, "05.03.2024", "", " =  45356 "},
        {Genre::Date, Entre, "1.1.2020", "31.12.2023", " BETWEEN  43831  AND  45291 "},
        {Genre::Date, HorsDe, "01.01.2020", "31.12.2023", " NOT BETWEEN  43831  AND  45291 "},
        {Genre::Date, Moins, "29.12.1899", "", " < -1 "},
    };
    // Streaming the expected text puts the failing case into the test message.
    for (const ComparisonCase& c : cases)
        EXPECT_EQ(
            comparaison(c.genre, c.etat, QString::fromUtf8(c.premier), QString::fromUtf8(c.second)),
            QString::fromUtf8(c.texte))
            << c.texte;
}

// The counter may pass four or go below zero: 5 wraps to Egal, 13 gives Entre and -1 gives HorsDe,
// so a negative counter still lands on one of the five states.
TEST(Qbe, TheStateIsTheCounterModuloFiveWithItsPictures) {
    const std::tuple<qint16, int, const char*, const char*> cases[] = {
        {0, Egal, "EGAL.BMP", ""},
        {1, Plus, "PETIT.BMP", ""},
        {2, Moins, "GRAND.BMP", ""},
        {3, Entre, "PETIT.BMP", "GRAND.BMP"},
        {4, HorsDe, "GRAND.BMP", "PETIT.BMP"},
        {5, Egal, "EGAL.BMP", ""},
        {13, Entre, "PETIT.BMP", "GRAND.BMP"},
        {-1, HorsDe, "GRAND.BMP", "PETIT.BMP"},
    };
    // seconde is the picture of the second operator box; it is empty for the single-value states.
    for (const auto& [compteur, attendu, operateur, seconde] : cases) {
        EXPECT_EQ(etat(compteur), attendu) << compteur;
        EXPECT_EQ(imageOperateur(etat(compteur)), QLatin1String(operateur)) << compteur;
        EXPECT_EQ(imageSeconde(etat(compteur)), QLatin1String(seconde)) << compteur;
        // plage must be true exactly when a second picture exists, that is for Entre and HorsDe
        // only.
        EXPECT_EQ(plage(etat(compteur)), *seconde != 0) << compteur;
    }
}

TEST(Qbe, NumberAndDateRowsRefuseWhatTheyCannotCompare) {
    // Number and date rows must parse whole, so trailing letters, inner blanks, an injected clause
    // or an impossible day such as 31.02 are refused; a text row accepts even a quote-laden value,
    // whose quotes the text comparison doubles.
    const std::tuple<Genre, const char*, bool> cases[] = {
        {Genre::Nombre, "160", true},          {Genre::Nombre, " 1.5 ", true},
        {Genre::Nombre, "-3", true},           {Genre::Nombre, "12a", false},
        {Genre::Nombre, "1 2", false},         {Genre::Nombre, "5 or 1=1", false},
        {Genre::Date, "05.03.2024", true},     {Genre::Date, "5/3/24", true},
        {Genre::Date, "31.02.2024", false},    {Genre::Date, "demain", false},
        {Genre::Texte, "\" or \"\"=\"", true},
    };
    // An empty refusal string means the value is accepted.
    for (const auto& [genre, valeur, accepte] : cases)
        EXPECT_EQ(refusValeur(genre, QString::fromUtf8(valeur)).isEmpty(), accepte) << valeur;
}

TEST(Qbe, TheCountersAreTheOperatorGlobalsOfTheirPositions) {
    // compteur returns a reference, so writing through positions 1 and 10 must land in
    // GlbOperateur1 and GlbOperateur10.
    compteur(1) = 3;
    compteur(10) = 4;
    EXPECT_EQ(GlbOperateur1, 3);
    EXPECT_EQ(GlbOperateur10, 4);
    // Counter 0 is the Egal state, so later tests start from the plain comparison.
    GlbOperateur1 = 0;
    GlbOperateur10 = 0;
}

} // namespace
