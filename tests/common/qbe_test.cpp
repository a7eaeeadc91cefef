/*
 * Checks the query-by-example helpers that turn a typed value, its kind and a comparison state
 * into SQL condition text. A click counter picks the state modulo five, and the state picks the
 * operator pictures and whether a second value is needed. refusValeur screens numbers and dates
 * that cannot be compared. conditions joins the criteria and empties the text when one is refused.
 */
#include "common/globals.h"
#include "common/qbe.h"

#include <gtest/gtest.h>

namespace VELLORA_TEST_FILE {

using namespace common::qbe;

// The comparison of each state for each kind, with the values as typed.
struct ComparisonCase {
    Genre genre;
    int etat;
    const char* premier;
    // Read only by the two range states; the others pass an empty text.
    const char* second;
    const char* texte;
};

// Expected texts keep every blank: one before and after each comparison, two before AND, and one
// more before each date number. The date case before the first day expects -1, which puts day zero
// on the day after it.
TEST(Qbe, EachStateAndKindWritesItsComparison) {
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
        // A number is written from its value, not as typed.
        {Genre::Nombre, Egal, " .5", "", " = 0.5 "},
        {Genre::Entier, Plus, "-0012", "", " > -12 "},
        {Genre::Long, Egal, "+7.50", "", " = 7.5 "},
        // Dates as day numbers with a blank before them.
        {Genre::Date, Egal, "05.03.2024", "", " =  45356 "},
        {Genre::Date, Entre, "1.1.2020", "31.12.2023", " BETWEEN  43831  AND  45291 "},
        {Genre::Date, HorsDe, "01.01.2020", "31.12.2023", " NOT BETWEEN  43831  AND  45291 "},
        {Genre::Date, Moins, "29.12.1899", "", " < -1 "},
    };
    for (const ComparisonCase& c : cases)
        EXPECT_EQ(
            comparaison(c.genre, c.etat, QString::fromUtf8(c.premier), QString::fromUtf8(c.second)),
            QString::fromUtf8(c.texte))
            << c.texte;
}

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
    for (const auto& [compteur, attendu, operateur, seconde] : cases) {
        // The counter wraps both ways: 13 gives 3, Entre, and -1 gives 4, HorsDe.
        EXPECT_EQ(etat(compteur), attendu) << compteur;
        EXPECT_EQ(imageOperateur(etat(compteur)), QLatin1String(operateur)) << compteur;
        EXPECT_EQ(imageSeconde(etat(compteur)), QLatin1String(seconde)) << compteur;
        // A range is expected exactly where a second picture is named.
        EXPECT_EQ(plage(etat(compteur)), *seconde != 0) << compteur;
    }
}

// Numbers accept only plain decimals with outer blanks. Inner blanks, letters, either exponent
// letter and &H are refused. A 1 with 308 zeros still fits a double, but with 309 zeros it does
// not. The Entier and Long bounds are the 16-bit and 32-bit ranges.
TEST(Qbe, NumberAndDateRowsRefuseWhatTheyCannotCompare) {
    const std::tuple<Genre, QString, bool> cases[] = {
        {Genre::Nombre, "160", true},
        {Genre::Nombre, " 1.5 ", true},
        {Genre::Nombre, "-3", true},
        {Genre::Nombre, "12a", false},
        {Genre::Nombre, "1 2", false},
        {Genre::Nombre, "5 or 1=1", false},
        {Genre::Nombre, "1d5", false},
        {Genre::Nombre, "1e308", false},
        {Genre::Nombre, "&H10", false},
        {Genre::Nombre, "1" + QString(308, u'0'), true},
        {Genre::Nombre, "1" + QString(309, u'0'), false},
        {Genre::Entier, "32767", true},
        {Genre::Entier, "-32768", true},
        {Genre::Entier, "32768", false},
        {Genre::Entier, "99999", false},
        {Genre::Long, "2147483647", true},
        {Genre::Long, "2147483648", false},
        {Genre::Date, "05.03.2024", true},
        {Genre::Date, "5/3/24", true},
        {Genre::Date, "31.02.2024", false},
        {Genre::Date, "00.00.0000", false},
        {Genre::Date, "demain", false},
        {Genre::Texte, "\" or \"\"=\"", true},
    };
    // The refusal text is empty exactly when the value is accepted; the label keeps the first 20
    // characters so the 309-digit input stays readable.
    for (const auto& [genre, valeur, accepte] : cases)
        EXPECT_EQ(refusValeur(genre, valeur).isEmpty(), accepte) << valeur.left(20).toStdString();
}

// The patterns wrap the typed text in quotes: starts-with adds a final *, and contains adds one at
// each end. The two plain patterns bracket ?, #, [ and * so they match themselves, while the star
// variant leaves a typed * as a wildcard. % and _ pass unchanged and quotes are doubled.
TEST(Qbe, TypedTextsStandForThemselvesInPatternsAndConditions) {
    const struct {
        QString tape, debut, contenu, debutEtoile;
    } cases[] = {
        {"Dupont", "\"Dupont*\"", "\"*Dupont*\"", "\"Dupont*\""},
        {"D?p#[x]*", "\"D[?]p[#][[]x][*]*\"", "\"*D[?]p[#][[]x][*]*\"", "\"D[?]p[#][[]x]**\""},
        {"*", "\"[*]*\"", "\"*[*]*\"", "\"**\""},
        {"O\"Neil", "\"O\"\"Neil*\"", "\"*O\"\"Neil*\"", "\"O\"\"Neil*\""},
        {"100%_", "\"100%_*\"", "\"*100%_*\"", "\"100%_*\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(motifDebut(c.tape), c.debut) << c.tape.toStdString();
        EXPECT_EQ(motifContenu(c.tape), c.contenu) << c.tape.toStdString();
        EXPECT_EQ(motifDebutEtoile(c.tape), c.debutEtoile) << c.tape.toStdString();
    }
}

TEST(Qbe, CriteriaJoinInOrderAndARefusalNamesItsBox) {
    const std::vector<Critere> criteres{
        {"Nom", " where Nom", " and Nom", Genre::Texte, Egal, "Rey", ""},
        {"Vide", " where Vide", " and Vide", Genre::Texte, Egal, "", ""},
        {"Plage", " where Age", " and Age", Genre::Entier, Entre, "10", ""},
        {"Age", " where Age", " and Age", Genre::Entier, Entre, "10", " 20"},
    };
    // Criteria join in list order: the first one written uses its where prefix and later ones
    // their and prefix. Vide, with no value, and Plage, a range with no second value, add nothing.
    const Conditions c = conditions(criteres);
    EXPECT_EQ(c.texte, " where Nom = \"Rey\"  and Age BETWEEN 10  AND 20 ");
    EXPECT_EQ(c.refus, "");
    const Conditions refus =
        conditions({criteres[0], {"Rabais", " where R", " and R", Genre::Entier, Egal, "1d5", ""}});
    EXPECT_EQ(refus.texte, "");
    EXPECT_EQ(refus.refus, "Rabais: \"1d5\" is not a number.");
}

TEST(Qbe, TheCountersAreTheOperatorGlobalsOfTheirPositions) {
    // compteur returns a reference to the global of its position, so assigning through it changes
    // GlbOperateur1 and GlbOperateur10.
    compteur(1) = 3;
    compteur(10) = 4;
    EXPECT_EQ(GlbOperateur1, 3);
    EXPECT_EQ(GlbOperateur10, 4);
    // Put back to zero so later tests start from fresh counters.
    GlbOperateur1 = 0;
    GlbOperateur10 = 0;
}

} // namespace VELLORA_TEST_FILE
