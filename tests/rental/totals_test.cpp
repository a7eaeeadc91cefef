/*
 * Tests the totals of the rental window. CalculeTotauxFiche fills each grid line's insurance and
 * total columns and seven summary fields. It works from the line amounts and the rate, cash
 * discount, discount and cashed boxes. The table test checks figures to the cent. The other tests
 * check which field changes recompute the totals, that the computed labels ignore clicks and
 * typing, that Enter in the payment field adds to the amount cashed, and how focus selects and
 * colours the amount fields.
 */
#include "rental.h"

namespace VELLORA_TEST_FILE {

using namespace rental;

using Totals = rentaltest::Installed;

// One grid line: the texts written into its cells, plus the insurance and total columns expected
// after computing.
struct Line {
    const char* amount;
    bool insured;
    const char* category; // column 21
    bool test;
    bool paid;
    const char* insurance; // column 15 expected
    const char* total;     // column 16 expected
};

// One scenario: the four amount boxes, its lines, and the seven totals in the same order as the
// shown array below.
struct Case {
    const char* name;
    const char* rate;     // Text11
    const char* cashDisc; // Text12
    const char* discount; // Text13
    const char* cashed;   // Text14
    std::vector<Line> lines;
    // TotalBrut, TotalAssurance, TotalRabais, MontantNonEncaisse, TotalTest, Text17, Label18
    const char* totals[7];
};

// Example from the discount case: gross 200.00 less 10% gives a discount of 20.00. The test line's
// 100.00 goes to TotalTest, which leaves 80.00 to cash. The cashed 100 then leaves a rest of
// -20.00.
TEST_F(Totals, FiguresToTheCent) {
    // Half-cent case: 1.25 at 10% is 0.125, so each line shows 0.13 and totals 1.38. The insurance
    // total keeps 0.25, so 2.50 + 0.25 - 2.76 gives -0.01. Rest due: 100 - 50.375 = 49.625 rounds
    // to 49.62, and 49.875 rounds to 49.88. Last case: "x" as rate and "y" as category count 0, so
    // 10.00 - 0.125 = 9.875 shows as 9.88.
    const Case cases[] = {
        {"empty line",
         "10",
         "0",
         "0",
         "0",
         {{"", false, "", false, false, "0.00", "0.00"}},
         {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        {"insurance category wins over the rate",
         "10",
         "0",
         "0",
         "0",
         {{"40.00", true, "12.50", false, false, "12.50", "52.50"}},
         {"40.00", "12.50", "0.00", "52.50", "0.00", "52.50", "52.50"}},
        {"rate insurance, each column rounded on its own",
         "10",
         "0",
         "0",
         "0",
         {{"33.33", true, "", false, true, "3.33", "36.66"}},
         {"33.33", "3.33", "0.00", "0.00", "0.00", "36.66", "36.66"}},
        {"discount on the gross, test lines included, uninsured lines carry none",
         "10",
         "0",
         "10",
         "100",
         {{"100.00", false, "9.00", true, true, "0.00", "100.00"},
          {"100.00", false, "", false, true, "0.00", "100.00"}},
         {"200.00", "0.00", "20.00", "0.00", "100.00", "80.00", "-20.00"}},
        {"half cents: line columns away from zero, insurance total unrounded, test and "
         "not-cashed totals of the rounded line totals",
         "10",
         "0",
         "0",
         "0",
         {{"1.25", true, "", true, false, "0.13", "1.38"},
          {"1.25", true, "", true, false, "0.13", "1.38"}},
         {"2.50", "0.25", "0.00", "2.76", "2.76", "-0.01", "-0.01"}},
        {"rest due: half a cent to the even cent",
         "0",
         "0",
         "0",
         "50.375",
         {{"100.00", false, "", false, true, "0.00", "100.00"}},
         {"100.00", "0.00", "0.00", "0.00", "0.00", "100.00", "49.62"}},
        {"rest due: the other even neighbour",
         "0",
         "0",
         "0",
         "50.125",
         {{"100.00", false, "", false, true, "0.00", "100.00"}},
         {"100.00", "0.00", "0.00", "0.00", "0.00", "100.00", "49.88"}},
        {"cash discount as typed, texts without number count 0",
         "x",
         "0.125",
         "abc",
         "",
         {{"10", true, "y", false, false, "0.00", "10.00"},
          {"Rien", false, "", false, false, "0.00", "0.00"}},
         {"10.00", "0.00", "0.00", "10.00", "0.00", "9.88", "9.88"}},
    };
    GlbModeLocation = 1;
    Location& w = open(1);
    ui::FlexGrid& grid = *w.Grid1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.setRows(static_cast<int>(c.lines.size()));
        for (int row = 0; row < grid.Rows(); ++row) {
            const Line& line = c.lines[row];
            grid.setTextMatrix(row, ColMontant, QLatin1String(line.amount));
            grid.setTextMatrix(row, ColAss, line.insured ? GlbOui : GlbNon);
            grid.setTextMatrix(row, ColMontantCatAss, QLatin1String(line.category));
            grid.setTextMatrix(row, ColTest, line.test ? GlbOui : GlbNon);
            grid.setTextMatrix(row, ColPaye, line.paid ? GlbOui : GlbNon);
        }
        w.Text11->setText(QLatin1String(c.rate));
        w.Text12->setText(QLatin1String(c.cashDisc));
        w.Text13->setText(QLatin1String(c.discount));
        w.Text14->setText(QLatin1String(c.cashed));
        // The cursor is placed on the last row before computing, so the checks below show that
        // computing restores it and that GrilleRow and Active mirror it.
        grid.setRow(grid.Rows() - 1);
        grid.setCol(ColLoueur);
        w.CalculeTotauxFiche();

        for (int row = 0; row < grid.Rows(); ++row) {
            EXPECT_EQ(grid.TextMatrix(row, ColMontantAss), QLatin1String(c.lines[row].insurance));
            EXPECT_EQ(grid.TextMatrix(row, ColTotal), QLatin1String(c.lines[row].total));
        }
        const QString shown[] = {w.TotalBrut->text(),   w.TotalAssurance->text(),
                                 w.TotalRabais->text(), w.MontantNonEncaisse->text(),
                                 w.TotalTest->text(),   w.Text17->Text(),
                                 w.Label18->text()};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(shown[i], QLatin1String(c.totals[i])) << i;
        EXPECT_EQ(grid.Row(), grid.Rows() - 1);
        EXPECT_EQ(grid.Col(), ColLoueur);
        EXPECT_EQ(w.GrilleRow->text(), QString::number(grid.Rows() - 1));
        EXPECT_EQ(w.Active->text(), QString::number(ColLoueur));
    }
}

// The line is paid, so the cashed 20 lowers only the rest. The 10% discount gives 90.00 and the
// 0.5 cash discount 89.50, leaving 69.50. Text17 set to its own value "89.50" recomputes nothing.
// Set to "1.00", it is recomputed back to 89.50. Text18, Text20 and Text15 never recompute.
TEST_F(Totals, EachAmountFieldRecomputesAndTheAmountToCashRunsItOnceMore) {
    Location& w = open(1);
    w.Grid1->setTextMatrix(0, ColMontant, QStringLiteral("100.00"));
    w.Grid1->setTextMatrix(0, ColPaye, GlbOui);

    // A gross total left stale shows whether the change recomputed the totals.
    const QString stale = QStringLiteral("stale");
    const struct {
        ui::TextBox* field;
        const char* text;
        bool recomputes; // a changed amount to cash is put back by the totals
        const char* toCash;
    } cases[] = {{w.Text11, "5", true, "100.00"},   {w.Text13, "10", true, "90.00"},
                 {w.Text12, "0.5", true, "89.50"},  {w.Text14, "20", true, "89.50"},
                 {w.Text19, "20", true, "89.50"},   {w.Text17, "89.50", false, "89.50"},
                 {w.Text17, "1.00", true, "89.50"}, {w.Text18, "50", false, "89.50"},
                 {w.Text20, "7", false, "89.50"}};
    for (const auto& c : cases) {
        w.TotalBrut->setText(stale);
        c.field->setText(QLatin1String(c.text));
        EXPECT_EQ(w.TotalBrut->text() != stale, c.recomputes)
            << c.field->objectName().toStdString() << " " << c.text;
        EXPECT_EQ(w.Text17->Text(), QLatin1String(c.toCash)) << c.text;
    }
    EXPECT_EQ(w.Label18->text(), QStringLiteral("69.50"));
    w.TotalBrut->setText(stale);
    w.Text15->setText(QStringLiteral("Casque"));
    EXPECT_EQ(w.TotalBrut->text(), stale);
}

TEST_F(Totals, TheComputedTotalsTakeNeitherTheFocusNorTyping) {
    // Typing 999 or clicking a label must neither take the focus from Text14 nor change the label.
    // The totals stay 100.00 gross and 90.00 after the 10% discount.
    Location& w = open(1);
    w.Grid1->setTextMatrix(0, ColMontant, QStringLiteral("100.00"));
    w.Text13->setText(QStringLiteral("10"));
    w.Text14->setFocus();
    for (ui::Label* total :
         {w.TotalBrut, w.TotalAssurance, w.TotalRabais, w.MontantNonEncaisse, w.TotalTest}) {
        const QString shown = total->text();
        QTest::mouseClick(total, Qt::LeftButton);
        QTest::keyClicks(total, QStringLiteral("999"));
        EXPECT_TRUE(w.Text14->hasFocus()) << total->objectName().toStdString();
        EXPECT_EQ(total->text(), shown) << total->objectName().toStdString();
    }
    EXPECT_EQ(w.TotalBrut->text(), QStringLiteral("100.00"));
    EXPECT_EQ(w.Text17->Text(), QStringLiteral("90.00"));
    // The amount to cash stays a box: what is typed there is put back by the totals.
    w.Text17->setFocus();
    QTest::keyClicks(w.Text17, QStringLiteral("9"));
    EXPECT_EQ(w.Text17->Text(), QStringLiteral("90.00"));
}

TEST_F(Totals, EnterInThePaymentFieldAddsItToTheAmountCashed) {
    // Each Enter adds the payment to the cashed 20: 70.00 and then 120.00, with rests of 130.00
    // and 80.00. "abc" adds nothing. The payment text itself is left in place.
    Location& w = open(1);
    w.Grid1->setTextMatrix(0, ColMontant, QStringLiteral("200.00"));
    w.Text14->setText(QStringLiteral("20"));
    const struct {
        const char* payment;
        const char* cashed;
        const char* rest;
    } cases[] = {{"50", "70.00", "130.00"}, {"50", "120.00", "80.00"}, {"abc", "120.00", "80.00"}};
    for (const auto& c : cases) {
        w.Text20->setText(QLatin1String(c.payment));
        press(w.Text20, Qt::Key_Return);
        EXPECT_EQ(w.Text14->Text(), QLatin1String(c.cashed)) << c.payment;
        EXPECT_EQ(w.Label18->text(), QLatin1String(c.rest)) << c.payment;
        EXPECT_EQ(w.Text20->Text(), QLatin1String(c.payment));
    }
    // Other keys go to the window's dispatcher: F11 puts the cents into the cash discount.
    w.Grid1->setTextMatrix(0, ColMontant, QStringLiteral("200.35"));
    // With 200.35 to cash, F11 moves the 35 cents into the cash discount, so 200.00 remains to
    // cash and the window stays loaded.
    w.CalculeTotauxFiche();
    press(w.Text20, Qt::Key_F11);
    EXPECT_EQ(w.Text12->Text(), QStringLiteral("0.35"));
    EXPECT_EQ(w.Text17->Text(), QStringLiteral("200.00"));
    EXPECT_TRUE(w.isLoaded());
}

TEST_F(Totals, EnteringAnAmountSelectsItAndColoursTheField) {
    // Focus selects the whole five-character amount, so the typed 8 replaces it. The focused field
    // takes focusColour and goes back to unfocusedColour when the focus leaves it.
    Location& w = open(1);
    w.Text14->setText(QStringLiteral("20.00"));
    w.Text20->setText(QStringLiteral("50.00"));
    for (ui::TextBox* field : {w.Text14, w.Text20}) {
        field->setFocus();
        EXPECT_EQ(field->SelStart(), 0);
        EXPECT_EQ(field->SelLength(), 5) << field->objectName().toStdString();
        QTest::keyClicks(field, QStringLiteral("8"));
        EXPECT_EQ(field->Text(), QStringLiteral("8"));
    }
    EXPECT_EQ(w.Text20->BackColor(), ui::unfocusedColour());
    w.Text19->setFocus();
    EXPECT_EQ(w.Text19->BackColor(), ui::focusColour());
    w.Text18->setFocus();
    EXPECT_EQ(w.Text19->BackColor(), ui::unfocusedColour());
    EXPECT_EQ(w.Text18->BackColor(), ui::focusColour());
}

} // namespace
