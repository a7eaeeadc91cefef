/*
 * Checks how the till window turns the sale lines in its parallel lists into its totals, the
 * payment type's surcharge, the total in another currency, the deposits and the rest due, and how
 * the change and a single line's total follow what is typed. Most cases load the window through
 * till(), fill its lists with Totals::line, set the surcharge percent and the current rate, then
 * call CalculeTotauxCaisse before reading the labels. Expected values are kept as label texts, so
 * a case fails on formatting as well as on arithmetic. The currency and payment-type cases rely on
 * the names, rates and payment types that tilltest::Installed sets up.
 */
#include "till.h"

#include "support/casename.h"

namespace VELLORA_TEST_FILE {

// Adds to the till fixture a helper that fills the window's sale lists directly, without going
// through line entry.
class Totals : public tilltest::Installed {
protected:
    // A sale line in the ten lists: its line text starts with the quantity.
    static void line(Caisse& till, const char* quantity, const char* net, const char* rabais,
                     const char* total, const char* description = "") {
        // Each call adds one entry to every list, so one index names the same sale line in all
        // ten; leaving a list out would put the lines out of step.
        till.DetailArticle->AddItem(QLatin1String(quantity) + QStringLiteral(" Ski service"));
        till.DetailArticle2->AddItem(QLatin1String(quantity));
        till.DetailTypeRayon->AddItem(QStringLiteral("1"));
        till.ListAcheteur->AddItem({});
        till.LstDate->AddItem(QStringLiteral("05.03.2024"));
        till.Listrabais->AddItem(QLatin1String(rabais));
        // The net is per piece: in Discounted, quantity 02 times net 10.00 gives the net total
        // 20.00, while the discount 2.00 and the line total 18.00 are summed as they stand.
        till.ListNet->AddItem(QLatin1String(net));
        till.Totaux->AddItem(QLatin1String(total));
        till.StockList->AddItem({});
        // Only the exact description "Acompte" makes the line a deposit; see the Deposit cases.
        till.ListDesc->AddItem(QLatin1String(description));
    }
};

struct Line {
    const char* quantity;
    const char* net;
    const char* rabais;
    const char* total;
    const char* description;
};

// A set of sale lines with the payment type's surcharge and the currency rate, and the totals
// the window then shows.
struct TotalsCase {
    const char* name;
    std::vector<Line> lines;
    // Text put into LabelPourcent as the payment type's surcharge percent; both "3.00" and "2" are
    // read as numbers.
    const char* percent;
    // Stored in GlbCoursActuel; the currency total is the total times this rate, so 100.00 at 0.62
    // gives 62.00.
    double rate;
    // This field and the seven after it are the expected texts of TotalNet, TotalRabais,
    // TotalAEncaisser, ValeurEncaisse, LabelFraisCaisse, TotalEuro, MontantAcompteDirect and
    // AcompteResteDu, in that order.
    const char* net;
    const char* rabais;
    const char* total;
    // The total rounded to a step of 0.05: 10.02 goes down to 10.00, 10.03 goes up to 10.05, and
    // 10.05 and 10.15 stay as they are.
    const char* rounded;
    const char* surcharge;
    const char* currency;
    const char* deposits;
    const char* rest;
};

class LineSets : public Totals, public ::testing::WithParamInterface<TotalsCase> {};

TEST_P(LineSets, TotalsSurchargeAndCurrency) {
    const TotalsCase& c = GetParam();
    Caisse& till = this->till();
    for (const Line& l : c.lines)
        line(till, l.quantity, l.net, l.rabais, l.total, l.description);
    // The percent is set on the label before the totals, just as choosing a payment type leaves
    // it.
    till.LabelPourcent->setText(QLatin1String(c.percent));
    GlbCoursActuel = c.rate;
    // Computes from the ten lists and the two values above, and writes all eight labels checked
    // below.
    till.CalculeTotauxCaisse();
    EXPECT_EQ(till.TotalNet->text(), QLatin1String(c.net));
    EXPECT_EQ(till.TotalRabais->text(), QLatin1String(c.rabais));
    EXPECT_EQ(till.TotalAEncaisser->text(), QLatin1String(c.total));
    EXPECT_EQ(till.ValeurEncaisse->text(), QLatin1String(c.rounded));
    EXPECT_EQ(till.LabelFraisCaisse->text(), QLatin1String(c.surcharge));
    EXPECT_EQ(till.TotalEuro->text(), QLatin1String(c.currency));
    EXPECT_EQ(till.MontantAcompteDirect->text(), QLatin1String(c.deposits));
    EXPECT_EQ(till.AcompteResteDu->text(), QLatin1String(c.rest));
}

// In Deposit, the 50.00 Acompte line stays out of net and total (120.00), shows as deposits, and
// leaves 70.00 due. In HalfQuantities, 2.5 rounds to 2 and 3.5 to 4, so the net is 2 × 10.00 + 4 ×
// 1.00 = 24.00, while the total sums the given 25.00 and 3.50. In Return, a negative line gets a
// negative surcharge: 2 % of -40.00 is -0.80.
INSTANTIATE_TEST_SUITE_P(
    Till, LineSets,
    ::testing::Values(TotalsCase{"NoLines",
                                 {},
                                 "3.00",
                                 1,
                                 "0.00",
                                 "0.00",
                                 "0.00",
                                 "0.00",
                                 "0.00",
                                 "0.00",
                                 "0.00",
                                 "0.00"},
                      // 3 % of 18.00 is 0.54, rounded to 0.55.
                      TotalsCase{"Discounted",
                                 {{"02", "10.00", "2.00", "18.00", ""}},
                                 "3.00",
                                 1,
                                 "20.00",
                                 "2.00",
                                 "18.00",
                                 "18.00",
                                 "0.55",
                                 "18.00",
                                 "0.00",
                                 "18.00"},
                      TotalsCase{"OnAStep",
                                 {{"01", "10.05", "0.00", "10.05", ""}},
                                 "0",
                                 1,
                                 "10.05",
                                 "0.00",
                                 "10.05",
                                 "10.05",
                                 "0.00",
                                 "10.05",
                                 "0.00",
                                 "10.05"},
                      TotalsCase{"OnAnotherStep",
                                 {{"01", "10.15", "0.00", "10.15", ""}},
                                 "0",
                                 1,
                                 "10.15",
                                 "0.00",
                                 "10.15",
                                 "10.15",
                                 "0.00",
                                 "10.15",
                                 "0.00",
                                 "10.15"},
                      TotalsCase{"JustAboveAStep",
                                 {{"01", "10.02", "0.00", "10.02", ""}},
                                 "0",
                                 1,
                                 "10.02",
                                 "0.00",
                                 "10.02",
                                 "10.00",
                                 "0.00",
                                 "10.02",
                                 "0.00",
                                 "10.02"},
                      TotalsCase{"JustBelowAStep",
                                 {{"01", "10.03", "0.00", "10.03", ""}},
                                 "0",
                                 1,
                                 "10.03",
                                 "0.00",
                                 "10.03",
                                 "10.05",
                                 "0.00",
                                 "10.03",
                                 "0.00",
                                 "10.03"},
                      TotalsCase{"Deposit",
                                 {{"01", "120.00", "0.00", "120.00", ""},
                                  {"01", "50.00", "0.00", "50.00", "Acompte"}},
                                 "0",
                                 1,
                                 "120.00",
                                 "0.00",
                                 "120.00",
                                 "120.00",
                                 "0.00",
                                 "120.00",
                                 "50.00",
                                 "70.00"},
                      // Only the exact text marks a deposit.
                      TotalsCase{"DepositInOtherCase",
                                 {{"01", "120.00", "0.00", "120.00", ""},
                                  {"01", "50.00", "0.00", "50.00", "acompte"}},
                                 "0",
                                 1,
                                 "170.00",
                                 "0.00",
                                 "170.00",
                                 "170.00",
                                 "0.00",
                                 "170.00",
                                 "0.00",
                                 "170.00"},
                      // The quantity of three characters, halves to the even neighbour.
                      TotalsCase{"HalfQuantities",
                                 {{"2.5", "10.00", "0.00", "25.00", ""},
                                  {"3.5", "1.00", "0.00", "3.50", ""}},
                                 "0",
                                 1,
                                 "24.00",
                                 "0.00",
                                 "28.50",
                                 "28.50",
                                 "0.00",
                                 "28.50",
                                 "0.00",
                                 "28.50"},
                      TotalsCase{"Currency",
                                 {{"01", "100.00", "0.00", "100.00", ""}},
                                 "0",
                                 0.62,
                                 "100.00",
                                 "0.00",
                                 "100.00",
                                 "100.00",
                                 "0.00",
                                 "62.00",
                                 "0.00",
                                 "100.00"},
                      TotalsCase{"Return",
                                 {{"-1", "40.00", "0.00", "-40.00", ""}},
                                 "2",
                                 1,
                                 "-40.00",
                                 "0.00",
                                 "-40.00",
                                 "-40.00",
                                 "-0.80",
                                 "-40.00",
                                 "0.00",
                                 "-40.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// The change after an amount received, in the chosen currency.
struct ChangeCase {
    const char* name;
    double rate;
    // The text typed into MontantRecu, taken in the chosen currency; change is the expected
    // ARendre text.
    const char* received;
    const char* change;
};

class Change : public Totals, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(Change, FollowsTheAmountReceived) {
    const ChangeCase& c = GetParam();
    GlbCoursDevise[2] = c.rate;
    Caisse& till = this->till();
    line(till, "01", "100.00", "0.00", "100.00");
    till.CalculeTotauxCaisse();
    // Selecting the third currency option makes its rate the current one for the amount received.
    till.CheckDevise[2]->click();
    till.MontantRecu->setText(QLatin1String(c.received));
    // The received amount is converted back by the rate: 70 / 0.62 = 112.90, less the total
    // 100.00, leaves 12.90.
    EXPECT_EQ(till.ARendre->text(), QLatin1String(c.change));
}

// Exact and TooLittle show that change of zero or less leaves ARendre empty rather than 0.00;
// RateZero also leaves it empty.
INSTANTIATE_TEST_SUITE_P(Till, Change,
                         ::testing::Values(ChangeCase{"Converted", 0.62, "70", "12.90"},
                                           ChangeCase{"Exact", 0.62, "62", ""},
                                           ChangeCase{"TooLittle", 0.62, "50", ""},
                                           ChangeCase{"RateZero", 0, "10", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Totals, CurrencyMovesTheTotalAtOnceAndTheChangeAtTheNextAmount) {
    GlbCoursDevise[2] = 0.62;
    GlbNomDevise[2] = QStringLiteral("EUR");
    Caisse& till = this->till();
    // Before any click, the label names currency 0, and each option carries the name the fixture
    // gave it.
    EXPECT_EQ(till.Label22->text(), QStringLiteral("Devise0"));
    EXPECT_EQ(till.CheckDevise[3]->text(), QStringLiteral("Devise3"));
    line(till, "01", "100.00", "0.00", "100.00");
    till.CalculeTotauxCaisse();
    EXPECT_EQ(till.TotalEuro->text(), QStringLiteral("100.00"));
    till.MontantRecu->setText(QStringLiteral("150"));
    // Still at the starting rate, where TotalEuro equals the total: 150 less 100.00 leaves 50.00.
    EXPECT_EQ(till.ARendre->text(), QStringLiteral("50.00"));

    // On the option's round button.
    QTest::mouseClick(till.CheckDevise[2], Qt::LeftButton, {},
                      QPoint(6, till.CheckDevise[2]->height() / 2));
    // The mouse press on the option moves the currency total at once: 100.00 × 0.62 = 62.00.
    EXPECT_EQ(till.TotalEuro->text(), QStringLiteral("62.00"));
    EXPECT_EQ(till.Label22->text(), QStringLiteral("EUR"));
    EXPECT_DOUBLE_EQ(GlbCoursActuel, 0.62);
    // The option alone does not recompute the change; it keeps the 50.00 from the amount typed
    // before.
    EXPECT_EQ(till.ARendre->text(), QStringLiteral("50.00"));
    till.MontantRecu->setText(QStringLiteral("70"));
    // The next amount typed uses the new rate: 70 / 0.62 - 100.00 = 12.90.
    EXPECT_EQ(till.ARendre->text(), QStringLiteral("12.90"));
}

TEST_F(Totals, PaymentTypeClickSetsItsSurcharge) {
    Caisse& till = this->till();
    line(till, "02", "10.00", "2.00", "18.00");
    till.CalculeTotauxCaisse();
    EXPECT_EQ(till.LabelFraisCaisse->text(), QStringLiteral("0.00"));
    // Index 1 is Carte at 3 percent, the second payment type the fixture appends. Choosing it
    // fills LabelPourcent and the surcharge without another CalculeTotauxCaisse.
    till.TypePaiement->setListIndex(1);
    EXPECT_EQ(till.LabelPourcent->text(), QStringLiteral("3.00"));
    EXPECT_EQ(till.LabelFraisCaisse->text(), QStringLiteral("0.55"));
    till.TypePaiement->setListIndex(0);
    EXPECT_EQ(till.LabelFraisCaisse->text(), QStringLiteral("0.00"));
}

TEST_F(Totals, TypedDepositAddsToTheSlipsStoredDeposits) {
    Caisse& till = this->till();
    // With this non-numeric text in the stored-deposits label, the typed 30 below still sums to
    // 30.00, so the text adds nothing.
    EXPECT_EQ(till.MontantAcompte->text(), QStringLiteral("Montant DB"));
    line(till, "01", "100.00", "0.00", "100.00");
    till.CalculeTotauxCaisse();
    till.TextAcompte->setText(QStringLiteral("30"));
    EXPECT_EQ(till.MontantAcompteDirect->text(), QStringLiteral("30.00"));
    EXPECT_EQ(till.AcompteResteDu->text(), QStringLiteral("70.00"));
    // Stored deposits of 20.00 add to the typed 30.0, giving 50.00 in deposits and 50.00 due on
    // the 100.00 total.
    till.MontantAcompte->setText(QStringLiteral("20.00"));
    // A new text for the same amount, so the typed deposit is summed again, this time together
    // with the stored 20.00.
    till.TextAcompte->setText(QStringLiteral("30.0"));
    EXPECT_EQ(till.MontantAcompteDirect->text(), QStringLiteral("50.00"));
    EXPECT_EQ(till.AcompteResteDu->text(), QStringLiteral("50.00"));
}

// The line total follows every change of the discount, with the quantity rounded half to even.
struct LineTotalCase {
    const char* name;
    const char* price;
    const char* quantity;
    const char* discount;
    const char* total;
};

class LineTotal : public Totals, public ::testing::WithParamInterface<LineTotalCase> {};

TEST_P(LineTotal, FollowsTheDiscount) {
    const LineTotalCase& c = GetParam();
    Caisse& till = this->till();
    // Price, quantity and discount are typed in that order, and the total is checked only after
    // the last of them.
    till.Montant->setText(QLatin1String(c.price));
    till.Element->setText(QLatin1String(c.quantity));
    till.Rabais->setText(QLatin1String(c.discount));
    // Price times quantity less the discount percent: 40 × 2 = 80.00, and 15 % off leaves 68.00.
    EXPECT_EQ(till.Encaisse->Text(), QLatin1String(c.total));
}

// Three pieces at 9.95 make 29.85, and 10 % off gives 26.865, shown as 26.85. A zero total, from
// the whole price off or from a price that is no number, shows as ".00", while 120 % off goes
// below zero to -2.00. Quantities 2.5 and 3.5 become 2 and 4 before they multiply the price.
INSTANTIATE_TEST_SUITE_P(
    Till, LineTotal,
    ::testing::Values(LineTotalCase{"fifteen percent off two", "40", "2", "15", "68.00"},
                      LineTotalCase{"one percent off two", "40", "2", "1", "79.20"},
                      LineTotalCase{"ten percent off three with cents", "9.95", "3", "10", "26.85"},
                      LineTotalCase{"the whole price off", "10", "1", "100", ".00"},
                      LineTotalCase{"more than the price off", "10", "1", "120", "-2.00"},
                      LineTotalCase{"half a piece rounded down to even", "10", "2.5", "0", "20.00"},
                      LineTotalCase{"half a piece rounded up to even", "10", "3.5", "0", "40.00"},
                      LineTotalCase{"a price that is no number", "x", "1", "5", ".00"}),
    testsupport::CaseNames());

} // namespace
