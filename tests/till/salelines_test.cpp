// The texts of a sale line, and the one reader that takes them apart.
#include "common/saleline.h"
#include "platform/basic/conversion.h"
#include "support/qtprint.h"
#include "till/salelines.h"

#include <gtest/gtest.h>

using namespace till;

namespace VELLORA_TEST_FILE {

// The result is one character wider than the given width: "5" with 3 becomes four characters and
// "123.45" with 7 becomes eight. A value already that wide or wider comes back unchanged, and an
// empty one becomes all spaces.
TEST(AligneDroite, PadsToTheColumnAndLeavesLongerValues) {
    EXPECT_EQ(AligneDroite("5", 3), "   5");
    EXPECT_EQ(AligneDroite("123.45", 7), "  123.45");
    EXPECT_EQ(AligneDroite("12345.67", 7), "12345.67");
    EXPECT_EQ(AligneDroite("123456.78", 7), "123456.78");
    EXPECT_EQ(AligneDroite("", 7), "        ");
}

// Commas count as thousands separators only in groups of three digits, so "1,234,567.00" gives
// 1234567. "12,50" stops at the comma and gives 12, and "1,2345.00" gives 1. Text that is not a
// number gives 0.
TEST(ValeurChamp, ReadsTheTillsOwnGroupsWhole) {
    const std::pair<const char*, double> cases[] = {{"1,234.50", 1234.5}, {"1,234,567.00", 1234567},
                                                    {"-1,000.00", -1000}, {"12,50", 12},
                                                    {"12.5", 12.5},       {".50", 0.5},
                                                    {"1,2345.00", 1},     {"abc", 0}};
    for (const auto& [texte, valeur] : cases)
        EXPECT_DOUBLE_EQ(valeurChamp(texte), valeur) << texte;
}

// One entry, the line it must produce, and the values lireLigne must read back from that line. The
// name becomes the instance's suffix.
struct TexteCase {
    const char* name;
    SaisieLigne saisie;
    ColonneRabais colonne;
    const char* detail; // the shown line
    double quantite, prix, rabais, total;
    bool colonnesDeLaLigne; // whether the fixed positions read it too
};

// Builds an entry in SaisieLigne's field order. The fields after the total take fixed values,
// among them the buyer "Muster Hans-Peter" and the date "14.02.2024" that TheHiddenListsOfALine
// reads back.
SaisieLigne saisie(const char* q, const char* rubrique, const char* prix, const char* rabais,
                   const char* total) {
    return {q, rubrique, prix, rabais, total, "Muster Hans-Peter", "2", "", "", "14.02.2024"};
}

// The shown line is 45 characters: the quantity in two digits, then the department cut to 20
// characters from column 3, the price in columns 24 to 32, the discount in 34 and 35, and the
// total from 37. A three-digit discount or a sign before the quantity shifts the later fields, so
// those cases set colonnesDeLaLigne false, yet lireLigne still reads them. Texte shows the
// discount as typed ("5x", or blank), while Valeur shows its number.
const TexteCase TexteCases[] = {
    {"Plain", saisie("1", "Ski service", "12.5", "10", "11.25"), ColonneRabais::Valeur,
     "01 Ski service             12.50  10    11.25", 1, 12.5, 10, 11.25, true},
    {"LongDepartment", saisie("12", "Réparation et entretien des skis de fond", "8", "0", "96"),
     ColonneRabais::Valeur, "12 Réparation et entret     8.00   0    96.00", 12, 8, 0, 96, true},
    {"EmptyDepartment", saisie("2", "", "5", "0", "10"), ColonneRabais::Valeur,
     "02                          5.00   0    10.00", 2, 5, 0, 10, true},
    {"EmptyDiscountByValue", saisie("1", "Ski", "5", "", "5"), ColonneRabais::Valeur,
     "01 Ski                      5.00   0     5.00", 1, 5, 0, 5, true},
    {"EmptyDiscountAsTyped", saisie("1", "Ski", "5", "", "5"), ColonneRabais::Texte,
     "01 Ski                      5.00         5.00", 1, 5, 0, 5, true},
    {"DiscountTypedWithLetters", saisie("1", "Ski", "5", "5x", "4.75"), ColonneRabais::Texte,
     "01 Ski                      5.00  5x     4.75", 1, 5, 5, 4.75, true},
    {"WidestAmounts", saisie("99", "Ski", "99999.99", "-9", "12345.67"), ColonneRabais::Valeur,
     "99 Ski                  99999.99  -9 12345.67", 99, 99999.99, -9, 12345.67, true},
    {"FullDiscount", saisie("1", "Ski", "10", "100", "0"), ColonneRabais::Valeur,
     "01 Ski                     10.00 100     0.00", 1, 10, 100, 0, false},
    {"Return", saisie("-1", "Ski", "9.9", "0", "-9.9"), ColonneRabais::Valeur,
     "-01 Ski                      9.90   0    -9.90", -1, 9.9, 0, -9.9, false},
    {"GroupedTotal", saisie("2", "Ski", "650", "5", "1,235.00"), ColonneRabais::Valeur,
     "02 Ski                    650.00   5  1235.00", 2, 650, 5, 1235, true},
};

class Textes : public ::testing::TestWithParam<TexteCase> {};

TEST_P(Textes, AreWrittenInTheirColumnsAndReadBack) {
    const TexteCase& c = GetParam();
    const TextesLigne t = textesLigne(c.saisie, c.colonne);
    EXPECT_EQ(t.Ligne, QString::fromUtf8(c.detail));
    // Every case stays within its columns, so refusColonnes returns no refusal text.
    EXPECT_TRUE(refusColonnes(c.saisie, c.colonne).isEmpty());

    const common::LigneLue lue = common::lireLigne(t.Ligne);
    EXPECT_DOUBLE_EQ(lue.quantite, c.quantite);
    EXPECT_DOUBLE_EQ(lue.prix, c.prix);
    EXPECT_DOUBLE_EQ(lue.rabais, c.rabais);
    EXPECT_DOUBLE_EQ(lue.total, c.total);
    // The hidden twin holds the department in 50 characters and the discount's value.
    EXPECT_EQ(t.LigneComplete.size(), t.Ligne.size() + 30);
    // The twin is 30 characters longer because its department field is 50 wide instead of 20. Read
    // with RubriqueComplete, it gives back the department's first 48 characters, trimmed.
    const common::LigneLue complete = common::lireLigne(t.LigneComplete, common::RubriqueComplete);
    EXPECT_EQ(complete.rubrique, c.saisie.Rayon.left(48).trimmed());
    // In the twin the discount is the typed text's value, even for Texte, so "5x" reads as 5 and
    // an empty discount reads as 0.
    EXPECT_DOUBLE_EQ(complete.rabais, basic::Val(c.saisie.RabaisPourcent));
    EXPECT_DOUBLE_EQ(complete.total, c.total);

    if (c.colonnesDeLaLigne) {
        // A line that keeps its columns reads the same by the fixed positions.
        const QString& d = t.Ligne;
        EXPECT_EQ(d.size(), 45);
        EXPECT_DOUBLE_EQ(lue.quantite, basic::Val(d.left(2)));
        EXPECT_DOUBLE_EQ(lue.prix, basic::Val(d.mid(24, 9).trimmed()));
        EXPECT_DOUBLE_EQ(lue.rabais, basic::Val(d.mid(34, 2)));
        EXPECT_DOUBLE_EQ(lue.total, basic::Val(d.mid(37).trimmed()));
        EXPECT_EQ(complete.rubrique, t.LigneComplete.mid(2, 49).trimmed());
    }
}

INSTANTIATE_TEST_SUITE_P(Till, Textes, ::testing::ValuesIn(TexteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The hidden lists come from the same entry. An empty department type becomes "0", and the buyer
// is cut to 15 characters. The discount amount is quantity times price less the total: 3 × 40 −
// 100 = 20.00.
TEST(Textes, TheHiddenListsOfALine) {
    SaisieLigne s = saisie("3", "Ski", "40", "15", "100");
    s.CodeStock = "310123456702";
    s.Description = "Atomic, Redster";
    s.TypeRayon = "";
    const TextesLigne t = textesLigne(s, ColonneRabais::Valeur);
    EXPECT_EQ(t.TypeRayon, "0");
    EXPECT_EQ(t.Acheteur, "Muster Hans-Pet");
    EXPECT_EQ(t.Date, "14.02.2024");
    EXPECT_EQ(t.RabaisFr, "20.00");
    EXPECT_EQ(t.PrixTotalPce, "100.00");
    EXPECT_EQ(t.Prixpce, "40.00");
    EXPECT_EQ(t.CodeStock, "310123456702");
    EXPECT_EQ(t.Description, "Atomic, Redster");
    // A total above the price times the quantity leaves a negative discount amount.
    EXPECT_EQ(textesLigne(saisie("1", "Ski", "10", "0", "12"), ColonneRabais::Valeur).RabaisFr,
              "-2.00");
}

// Lines whose fields would outgrow their columns are refused, those at the edge are not.
TEST(Textes, AreRefusedBeyondTheirColumns) {
    // The quantity must be whole and at most two digits with an optional sign. The price may be at
    // most 99999.99 and the total at least −9999.99. The typed discount may be three characters at
    // most: "999" passes, but "1000" and "-100" do not, and "5 %" is refused even though it is
    // three characters.
    const std::pair<SaisieLigne, bool> cases[] = {
        {saisie("99", "Ski", "1", "0", "99"), false},
        {saisie("-99", "Ski", "1", "0", "-99"), false},
        {saisie("100", "Ski", "1", "0", "100"), true},
        {saisie("-100", "Ski", "1", "0", "-100"), true},
        {saisie("2.5", "Ski", "1", "0", "2.5"), true},
        {saisie("1", "Ski", "100000", "0", "1"), true},
        {saisie("1", "Ski", "1", "0", "-10000"), true},
        {saisie("1", "Ski", "1", "0", "-9999.99"), false},
        {saisie("1", "Ski", "1", "999", "0"), false},
        {saisie("1", "Ski", "1", "1000", "0"), true},
        {saisie("1", "Ski", "1", "-100", "2"), true},
        {saisie("1", "Ski", "1", "5 %", "1"), true},
    };
    for (const auto& [s, refus] : cases) {
        EXPECT_EQ(!refusColonnes(s, ColonneRabais::Texte).isEmpty(), refus)
            << s.Quantite.toStdString() << ' ' << s.Prixpce.toStdString() << ' '
            << s.RabaisPourcent.toStdString() << ' ' << s.PrixTotalPce.toStdString();
    }
}

} // namespace VELLORA_TEST_FILE
