// Enter in the till's department field: what each kind of text leads to.
#include "support/casename.h"
#include "till/codeentry.h"
#include "till/stock.h"

#include <gtest/gtest.h>

using namespace till;
using Suite = SaisieRubrique::Suite;
using Champ = SaisieRubrique::Champ;

namespace VELLORA_TEST_FILE {

// Thirteen departments, so that positions of two digits exist.
QStringList departements() {
    // "Textile (12)" and "Location (12)" both carry 12, so code "12" has to pick the first of
    // them, index 1.
    QStringList noms = {"Ski service", "Textile (12)", "Chaussures (34)", "Location (12)", "ab"};
    // This adds Rayon 5 to Rayon 12, so valid positions run from 0 to 12 and ";13:" falls outside.
    for (int i = 5; i < 13; ++i)
        noms << QStringLiteral("Rayon %1").arg(i);
    return noms;
}

// The defaults describe a plain result: no stock code, no article or shop, no text 544, no
// refusal, and the key passed on.
struct EntryCase {
    const char* texte;
    Suite suite;
    int index = -1;
    Champ focus = Champ::Montant;
    const char* codeStock = "";
    qint32 article = 0;
    qint16 magasin = 0;
    bool texte544 = false;
    bool refus = false;
    bool passeTouche = true;
};

// Failure messages show the case as its quoted text rather than its bytes.
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << '"' << c.texte << '"';
}

// For twelve characters, the first is the shop and the next nine are the article: "310123456702"
// gives shop 3, article 101234567. Thirteen digits keep characters 3 to 12 and add "01".
const EntryCase EntryCases[] = {
    // Two-digit codes: the first name with those digits before its last character.
    {"12", Suite::Rubrique, 1, Champ::Montant, "", 0, 0, false, false, false},
    {"34", Suite::Rubrique, 2, Champ::Montant, "", 0, 0, false, false, false},
    {"99", Suite::Rien},
    {"00", Suite::Rien},
    {"ab", Suite::Rien},
    // Four digits: article of shop 0, size 01.
    {"1234", Suite::ArticleStock, -1, Champ::Montant, "000000123401", 1234, 0},
    {"0000", Suite::Rien},
    // Twelve characters taken as they are.
    {"310123456702", Suite::ArticleStock, -1, Champ::Montant, "310123456702", 101234567, 3},
    {"1234567890ab", Suite::ArticleStock, -1, Champ::Montant, "1234567890ab", 234567890, 1},
    {"000000000000", Suite::Prix},
    {"12345678901)", Suite::Prix},
    {"abcdefghijkl", Suite::Prix},
    {"12345678901", Suite::Prix},
    // Thirteen: text 544, then characters 3 to 12 and "01".
    {"7620123456789", Suite::ArticleStock, -1, Champ::Montant, "201234567801", 12345678, 2, true},
    // Beyond the journal's 32-bit article number: refused.
    {"0099999999999", Suite::Rien, -1, Champ::Montant, "", 0, 0, true, true},
    {"199999999999", Suite::Rien, -1, Champ::Montant, "", 0, 0, false, true},
    {"122147483647", Suite::ArticleStock, -1, Champ::Montant, "122147483647", 221474836, 1},
    {"122147483648", Suite::Rien, -1, Champ::Montant, "", 0, 0, false, true},
    // Positions: within the list, to the discount.
    {";0:", Suite::Rubrique, 0, Champ::Rabais},
    {";12:", Suite::Rubrique, 12, Champ::Rabais},
    {";13:", Suite::Rien},
    {";-1:", Suite::Rien},
    // Anything else moves to the price.
    {"Ski service", Suite::Prix},
    {"Textile", Suite::Prix},
    {"", Suite::Prix},
};

class DepartmentField : public ::testing::TestWithParam<EntryCase> {};


// Index and focus are compared only for Rubrique, article and shop only for ArticleStock; the
// stock code is compared every time.
TEST_P(DepartmentField, EnterDecodesTheText) {
    const EntryCase& c = GetParam();
    const SaisieRubrique s = decodeRubrique(QString::fromUtf8(c.texte), departements());
    EXPECT_EQ(s.suite, c.suite);
    EXPECT_EQ(s.texte544, c.texte544);
    EXPECT_EQ(!s.refus.isEmpty(), c.refus) << s.refus.toStdString();
    EXPECT_EQ(s.passeTouche, c.passeTouche);
    if (c.suite == Suite::Rubrique) {
        EXPECT_EQ(s.index, c.index);
        EXPECT_EQ(s.focus, c.focus);
    }
    EXPECT_EQ(s.codeStock, QString::fromUtf8(c.codeStock));
    if (c.suite == Suite::ArticleStock) {
        EXPECT_EQ(s.article, c.article);
        EXPECT_EQ(s.magasin, c.magasin);
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, DepartmentField, ::testing::ValuesIn(EntryCases),
                         [](const auto& info) {
                             // The numeric prefix keeps names unique when texts share a case name,
                             // such as the empty text.
                             return std::to_string(info.index) + "_" +
                                    testsupport::caseName(info.param.texte);
                         });

TEST(AllNumerique, TellsCodesFromNames) {
    // Twelve characters with at least one non-zero digit count as a code, even with letters at the
    // end or spaces in front; eleven digits, twelve zeros or a sign do not.
    const std::pair<const char*, bool> cases[] = {
        {"123456789012", true},  {"12345678901", false},  {"12345678901)", false},
        {"000000000000", false}, {"1234567890ab", true},  {"abcdefghijkl", false},
        {"  1234567890", true},  {"-12345678901", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(AllNumerique(QString::fromUtf8(text)), expected) << text;
}

} // namespace
