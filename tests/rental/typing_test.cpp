/*
 * Checks how keys typed into the rental window's grid change its cells, the cursor and the number
 * of lines. A table of Case values drives one parameterised test. Each case fills the first line
 * with a fixed article line, lays its own before cells over it, types keys into one column, and
 * then checks the after cells, the cursor and that no line was added. Three fixture tests cover
 * things the table cannot: the paid flag moving the line into the cashed total, Enter on an
 * article adding the next line, and the message for a reserved article. Dialog answers are queued
 * on `dialogs` before the keys that raise them.
 */
#include "tariff.h"

#include <ostream>
#include <utility>
#include <vector>

namespace VELLORA_TEST_FILE {

using namespace rental;
using Cells = std::vector<std::pair<int, QString>>;

// Adds nothing to rentaltest::Installed; it names the suite of the TEST_F tests below and is the
// base of the parameterised table.
class Typing : public rentaltest::Installed {};

// One key sequence typed into one column of the first line of a new daily record, whose line
// holds the article 123 of category A from 10.01.2024 to 10.01.2024 (1 day).
struct Case {
    // Printed for failures by PrintTo, and turned into the test's name by the generator at the end
    // of the instantiation.
    const char* name;
    // The grid column set as current before the keys are typed.
    int column;
    // Written after the fixed line, so a case can replace or blank any of its cells, for example
    // both dates.
    Cells before;
    // Passed as they stand to type(); "\r" is Enter, "\b" is backspace, "\x01" is a control
    // character.
    QString keys;
    // Only these cells are compared; any other cell the keys change goes unchecked.
    Cells after;
    int cursor; // the column the cursor stands on afterwards
};

// Lets GoogleTest show a failing case by its name.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Combines the fixture with WithParamInterface so that GetParam() yields the current Case.
class TypingTable : public Typing, public ::testing::WithParamInterface<Case> {};

TEST_P(TypingTable, KeysBuildTheCell) {
    const Case& c = GetParam();
    // Puts article 123 in stock, the article that the fixed line names.
    rentaltest::stock({QStringLiteral("123")});
    Location& window = open(1);
    window.Grid1->setFocus();
    const Cells line{{ColDu, "10.01.2024"},
                     {ColAu, "10.01.2024"},
                     {ColJours, "1"},
                     {ColArticle, "123"},
                     {ColCat, "A"}};
    // The fixed line goes in first and the case's before cells second, so that the case's values
    // win.
    for (const auto& [col, text] : line)
        window.Grid1->setTextMatrix(0, col, text);
    for (const auto& [col, text] : c.before)
        window.Grid1->setTextMatrix(0, col, text);
    // Only the column is set; the row stays 0.
    window.Grid1->setCol(c.column);
    type(window, c.keys);
    for (const auto& [col, text] : c.after)
        EXPECT_EQ(window.Grid1->TextMatrix(0, col), text) << "column " << col;
    EXPECT_EQ(window.Grid1->Row(), 0);
    EXPECT_EQ(window.Grid1->Col(), c.cursor);
    EXPECT_EQ(window.Grid1->Rows(), 1);
}

// Worked numbers for the date cases: typing 2 after days 1 gives 12, so the end moves from the
// 10th to the 21st. Minus on the start with the end on the 12th moves the start to the 9th, giving
// 4 days, from the 9th to the 12th inclusive. Days 3276 followed by 8 would be 32768, one past the
// largest signed 16-bit value 32767, so the 8 is dropped.
INSTANTIATE_TEST_SUITE_P(
    Columns, TypingTable,
    ::testing::Values(
        Case{
            "renter takes letters, no blank", ColLoueur, {}, "a Z", {{ColLoueur, "aZ"}}, ColLoueur},
        Case{"seller backspace",
             ColConsigne,
             {{ColConsigne, "AB"}},
             "\b",
             {{ColConsigne, "A"}},
             ColConsigne},
        Case{"amount formatted on Enter",
             ColMontant,
             {},
             "12.5\r",
             {{ColMontant, "12.50"}},
             ColMontant},
        Case{"amount keeps its leading number",
             ColMontant,
             {},
             "7.5.1\r",
             {{ColMontant, "7.50"}},
             ColMontant},
        Case{"empty amount", ColMontant, {}, "\r", {{ColMontant, "0.00"}}, ColMontant},
        Case{"letter in amount ignored",
             ColMontant,
             {{ColMontant, "12"}},
             "x",
             {{ColMontant, "12"}},
             ColMontant},
        Case{"backspace in amount takes one character",
             ColMontant,
             {{ColMontant, "12.5"}},
             "\b",
             {{ColMontant, "12."}},
             ColMontant},
        Case{"sale price stays in its column", ColPVL, {}, "3\r", {{ColPVL, "3.00"}}, ColPVL},
        Case{"backspace empties the days",
             ColJours,
             {{ColJours, "12"}},
             "\b",
             {{ColJours, ""}, {ColAu, "10.01.2024"}},
             ColJours},
        Case{"digits append to the days",
             ColJours,
             {},
             "2",
             {{ColJours, "12"}, {ColAu, "21.01.2024"}},
             ColJours},
        Case{"minus lowers the days",
             ColJours,
             {},
             "-",
             {{ColJours, "0"}, {ColAu, "09.01.2024"}},
             ColJours},
        Case{"days stay at 0", ColJours, {{ColJours, "0"}}, "-", {{ColJours, "0"}}, ColJours},
        Case{"days beyond 16 bits refused",
             ColJours,
             {{ColJours, "3276"}},
             "8",
             {{ColJours, "3276"}},
             ColJours},
        Case{"days before", ColJoursAvant, {}, "3", {{ColJoursAvant, "3"}}, ColJoursAvant},
        Case{"category upper-cased", ColCat, {{ColCat, "A"}}, "b", {{ColCat, "B"}}, ColCat},
        Case{"description takes nothing",
             ColMarques,
             {{ColMarques, "SK Atomic"}},
             "a\r",
             {{ColMarques, "SK Atomic"}},
             ColMarques},
        Case{"start plus moves the end",
             ColDu,
             {},
             "+",
             {{ColDu, "11.01.2024"}, {ColAu, "11.01.2024"}, {ColJours, "1"}},
             ColDu},
        Case{"start minus adds a day",
             ColDu,
             {{ColAu, "12.01.2024"}},
             "-",
             {{ColDu, "09.01.2024"}, {ColJours, "4"}},
             ColDu},
        Case{"end plus on empty dates starts today",
             ColAu,
             {{ColDu, ""}, {ColAu, ""}},
             "+",
             {{ColDu, "05.03.2024"}, {ColAu, "06.03.2024"}, {ColJours, "2"}},
             ColAu},
        Case{"end minus",
             ColAu,
             {{ColAu, "12.01.2024"}},
             "-",
             {{ColAu, "11.01.2024"}, {ColJours, "2"}},
             ColAu},
        Case{"returned flag back to no lands on the article",
             ColRendu,
             {{ColRendu, "Oui"}},
             "x",
             {{ColRendu, "Non"}},
             ColArticle},
        Case{"insured flips", ColAss, {{ColAss, "Non"}}, "x", {{ColAss, "Oui"}}, ColAss},
        Case{"control character flips nothing",
             ColAss,
             {{ColAss, "Non"}},
             "\x01",
             {{ColAss, "Non"}},
             ColAss},
        Case{"Enter flips sold", ColVend, {{ColVend, "Non"}}, "\r", {{ColVend, "Oui"}}, ColVend},
        Case{"Enter does not flip poles",
             ColBat,
             {{ColBat, "Oui"}},
             "\r",
             {{ColBat, "Oui"}},
             ColBat},
        Case{"poles flip", ColBat, {{ColBat, ""}}, "x", {{ColBat, "Non"}}, ColBat},
        Case{"test flips", ColTest, {{ColTest, "Non"}}, "x", {{ColTest, "Oui"}}, ColTest},
        Case{"Enter ignored in test",
             ColTest,
             {{ColTest, "Non"}},
             "\r",
             {{ColTest, "Non"}},
             ColTest}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // GoogleTest accepts only letters, digits and underscores in test names. Each other
        // character becomes "_", so "renter takes letters, no blank" becomes
        // "renter_takes_letters__no_blank".
        QString name = QString::fromUtf8(info.param.name);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
        return name.toStdString();
    });

// Toggling the paid flag on raises the cashed total in Text14, and toggling it off brings back
// exactly the 20.00 it held before. The line's amount and its insurance amounts feed the raised
// value.
TEST_F(Typing, PaidMovesTheLineIntoTheAmountCashed) {
    Location& window = open(1);
    window.Grid1->setFocus();
    window.Text13->setText(QStringLiteral("10"));
    window.Text14->setText(QStringLiteral("20.00"));
    window.Grid1->setTextMatrix(0, ColMontant, QStringLiteral("100.00"));
    // Insured for 5.00 by its insurance category, which the totals keep.
    window.Grid1->setTextMatrix(0, ColAss, QStringLiteral("Oui"));
    window.Grid1->setTextMatrix(0, ColMontantCatAss, QStringLiteral("5.00"));
    window.Grid1->setTextMatrix(0, ColMontantAss, QStringLiteral("5.00"));
    window.Grid1->setCol(ColPaye);
    type(window, QStringLiteral("x"));
    EXPECT_EQ(window.Grid1->TextMatrix(0, ColPaye), QStringLiteral("Oui"));
    EXPECT_EQ(window.Text14->Text(), QStringLiteral("115.00"));
    // A second toggle undoes the first, so this also checks that the move into the cashed total is
    // reversible.
    type(window, QStringLiteral("x"));
    EXPECT_EQ(window.Grid1->TextMatrix(0, ColPaye), QStringLiteral("Non"));
    EXPECT_EQ(window.Text14->Text(), QStringLiteral("20.00"));
    // A test line changes its flag only.
    window.Grid1->setTextMatrix(0, ColTest, QStringLiteral("Oui"));
    type(window, QStringLiteral("x"));
    EXPECT_EQ(window.Text14->Text(), QStringLiteral("20.00"));
    // The cursor stays on the paid column through all three toggles.
    EXPECT_EQ(window.Grid1->Col(), ColPaye);
}

TEST_F(Typing, EnterOnAnArticleAddsTheNextLine) {
    rentaltest::stock({QStringLiteral("123")});
    Location& window = open(1);
    window.Grid1->setFocus();
    type(window, QStringLiteral("i00123\r"));
    ASSERT_EQ(window.Grid1->Rows(), 2);
    EXPECT_EQ(window.Grid1->TextMatrix(0, ColArticle), QStringLiteral("123"));
    EXPECT_EQ(window.Grid1->Row(), 1);
    EXPECT_EQ(window.Grid1->Col(), ColArticle);
    // The new line of a new record takes the record's dates and days; it has poles.
    EXPECT_EQ(window.Grid1->TextMatrix(1, ColDu), window.MaskedEditDateD->Text());
    EXPECT_EQ(window.Grid1->TextMatrix(1, ColAu), window.MaskedEditDateF->Text());
    EXPECT_EQ(window.Grid1->TextMatrix(1, ColJours), window.Label9->Text());
    EXPECT_EQ(window.Grid1->TextMatrix(1, ColBat), QStringLiteral("Oui"));
    EXPECT_EQ(window.Grid1->TextMatrix(0, ColBat), QStringLiteral("Non"));

    // An article the clerk does not create adds no line.
    dialogs.answer(QStringLiteral("n'existe pas"), ui::vbNo);
    type(window, QStringLiteral("999\r"));
    EXPECT_EQ(window.Grid1->Rows(), 2);
    EXPECT_EQ(window.Grid1->Row(), 1);
}

// Both the article number and the renter's name contain an apostrophe. The reservation lookup and
// the message must therefore carry quotes through unchanged.
TEST_F(Typing, ReservedArticleIsReportedAndEnteredAllTheSame) {
    {
        // The braces end the base's and the recordset's lifetimes before the window opens.
        const auto base = db::Database::open(sys::toLinuxPath(GlbBaseDonneeRes));
        db::Recordset reservation = base->openRecordset(QStringLiteral("ResArticle"));
        reservation.addNew();
        reservation["Article1"] = QStringLiteral("A'1");
        reservation["DateDu"] = basic::dateTime(QDate(2024, 3, 1));
        reservation["DateAu"] = basic::dateTime(QDate(2024, 3, 10));
        reservation["Nom"] = QStringLiteral("d'Artagnan");
        reservation.update();
    }
    rentaltest::stock({QStringLiteral("A'1")});
    Location& window = open(1);
    window.Grid1->setFocus();
    dialogs.answer(QStringLiteral("est reserve"), ui::vbOK);
    type(window, QStringLiteral("A'1\r"));
    // The reservation message appears exactly once for the single Enter.
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("L'article n° A'1 est reserve du 01.03.2024 "
                                                      "au 10.03.2024 en faveur de : d'Artagnan"));
    EXPECT_EQ(dialogs.shown()[0].title, QStringLiteral("Reservation"));
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::vbOKOnly + ui::vbCritical);
    // The message only reports the reservation: the article is still entered and a next line is
    // added.
    EXPECT_EQ(window.Grid1->TextMatrix(0, ColArticle), QStringLiteral("A'1"));
    EXPECT_EQ(window.Grid1->Rows(), 2);
}

} // namespace
