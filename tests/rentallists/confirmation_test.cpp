/*
 * Checks the line-flags rule of the rental lists and the Confirmation dialog that applies it, and
 * the captions of both line dialogs. The first test calls appliqueDrapeaux directly on a table of
 * lines and ticked boxes and compares the returned line and cashed amount. The Confirm fixture
 * opens the dialog on a one-line rental window, types letters on its default button and presses
 * Return, so the same rule is checked through the grid and the cashed box. The last tests switch
 * the language and compare the captions and layout of Confirmation and Zapping.
 */
#include "linedialogs.h"

#include "support/casename.h"
#include "support/layoutcheck.h"

namespace VELLORA_TEST_FILE {

using namespace linestest;

// --- The rule ------------------------------------------------------------------------------

TEST(Flags, InsurancePolesAndPaidMoveTheLineAndTheAmountCashed) {
    // The expected lines spell their flags with these words, so the globals must hold them before
    // any case runs.
    GlbOui = QStringLiteral("Oui");
    GlbNon = QStringLiteral("Non");
    using rentallists::DrapeauxLigne;
    // The fields run paid, insured, sticks, amount, insurance, total, fixed category insurance.
    // assure is an unpaid insured line: 30.00 plus 3.00 insurance gives 33.00. nu is paid,
    // uninsured, with sticks, and carries figures that do not add up, to show they are left alone.
    const DrapeauxLigne assure{"Non", "Oui", "Non", "30.00", "3.00", "33.00", ""};
    const DrapeauxLigne nu{"Oui", "Non", "Oui", "30.00", "9.99", "9.99", ""};
    // Each case gives the line before, the three ticked boxes, the insurance rate as text, the
    // line expected after, and the cashed amount expected when 50 was cashed before.
    const struct {
        const char* name;
        DrapeauxLigne ligne;
        bool ass, bat, paye;
        const char* taux;
        DrapeauxLigne apres;
        const char* encaisse;
    } cases[] = {
        {"unchanged insured line", assure, true, false, false, "10", assure, "50"},
        {"insurance removed",
         assure,
         false,
         false,
         false,
         "10",
         {"Non", "Non", "Non", "30.00", "0.00", "30.00", ""},
         "50"},
        {"not insured before keeps its figures", nu, false, true, true, "10", nu, "50"},
        {"paid with the rate's insurance",
         assure,
         true,
         true,
         true,
         "10",
         {"Oui", "Oui", "Oui", "30.00", "3.00", "33.00", ""},
         "83.00"},
        {"paid with the category's fixed insurance",
         {"Non", "Non", "Non", "30.00", "", "", "4.50"},
         true,
         false,
         true,
         "10",
         {"Oui", "Oui", "Non", "30.00", "4.50", "34.50", "4.50"},
         "84.50"},
        {"unpaid goes below nothing",
         {"Oui", "Oui", "Oui", "30.00", "3.00", "33.00", ""},
         true,
         true,
         false,
         "10",
         {"Non", "Oui", "Oui", "30.00", "3.00", "33.00", ""},
         "17.00"},
        {"a rate that is no number counts 0",
         assure,
         true,
         false,
         true,
         "abc",
         {"Oui", "Oui", "Non", "30.00", "0.00", "30.00", ""},
         "80.00"},
    };
    // Worked cases: rate 10 on 30.00 gives 3.00, so a newly paid line adds 33.00 and 50 becomes
    // 83.00. A fixed 4.50 wins over the rate and gives 84.50. Unpaying removes 33.00 and gives
    // 17.00. A rate of "abc" counts as 0 and gives 80.00. When the paid state does not change, the
    // cashed text comes back as given ("50", not "50.00").
    for (const auto& c : cases) {
        const auto r = rentallists::appliqueDrapeaux(c.ligne, c.ass, c.bat, c.paye,
                                                     QLatin1String(c.taux), QStringLiteral("50"));
        EXPECT_EQ(r.ligne, c.apres) << c.name;
        EXPECT_EQ(r.encaisse, QLatin1String(c.encaisse)) << c.name;
    }
    // Unpaying a 33.00 line when only 10.00 was cashed gives 10 - 33 = -23.00: the amount may go
    // below zero.
    EXPECT_EQ(rentallists::appliqueDrapeaux({"Oui", "Oui", "Non", "30.00", "3.00", "33.00", ""},
                                            true, false, false, "10", "10.00")
                  .encaisse,
              QStringLiteral("-23.00"));
}

// --- The dialog over the rental window -----------------------------------------------------

class Confirm : public LineDialogs {
protected:
    // The flags dialog on a line of 30.00, with `keys` pressed on its button, then Return.
    Location& confirm(bool paye, const char* fixe, const QString& keys) {
        // The line is insured and 30.00, and its paid flag and fixed category insurance come from
        // the case. The insurance amount is left for the dialog to fill in.
        Location& w = withLine({{ColArticle, "A100"},
                                {ColMontant, "30.00"},
                                {ColAss, GlbOui},
                                {ColPaye, paye ? GlbOui : GlbNon},
                                {ColMontantCatAss, QLatin1String(fixe)}});
        // Text11 is set to 10, which the cases expect as 3.00 insurance on 30.00. Text14 starts at
        // 10.00 as the amount cashed.
        w.Text11->setText(QStringLiteral("10"));
        w.Text14->setText(QStringLiteral("10.00"));
        during<Confirmation>(
            "Confirmation", [&w] { w.DialogueLigne(openers().Confirmation); },
            [&](Confirmation& d) {
                // The dialog must open with the focus on its button, insurance ticked from the
                // line, sticks unticked and paid matching the line. Only then do the typed letters
                // act on the expected state.
                EXPECT_TRUE(d.Command1->hasFocus());
                EXPECT_EQ(d.Check1->Value(), ui::vbChecked);
                EXPECT_EQ(d.CheckBatons->Value(), ui::vbUnchecked);
                EXPECT_EQ(d.CheckPaye->Value(), paye ? ui::vbChecked : ui::vbUnchecked);
                QTest::keyClicks(d.Command1, keys);
                QTest::keyClick(d.Command1, Qt::Key_Return);
            });
        return w;
    }
};

// A toggles insurance, B sticks and P paid. A letter typed twice cancels out, and any other letter
// is ignored. "AP" with a fixed 4.50 drops the insurance to 0.00 and cashes 10 + 30 = 40.00. "P"
// on a paid line unpays it, giving 10 - 33 = -23.00.
TEST_F(Confirm, LettersOnTheButtonToggleTheFlagsAndReturnAppliesThem) {
    const struct {
        const char* keys;
        bool paye;
        const char* fixe;
        const char* flags;   // Ass, Bat, Payé
        const char* figures; // insurance, total after the window's totals
        const char* encaisse;
    } cases[] = {
        {"", false, "", "Oui|Non|Non", "3.00|33.00", "10.00"},
        {"P", false, "", "Oui|Non|Oui", "3.00|33.00", "43.00"},
        {"P", false, "4.50", "Oui|Non|Oui", "4.50|34.50", "44.50"},
        {"AP", false, "4.50", "Non|Non|Oui", "0.00|30.00", "40.00"},
        {"P", true, "", "Oui|Non|Non", "3.00|33.00", "-23.00"},
        {"BB", true, "", "Oui|Non|Oui", "3.00|33.00", "10.00"},
        {"B", true, "", "Oui|Oui|Oui", "3.00|33.00", "10.00"},
        {"AAx", false, "", "Oui|Non|Non", "3.00|33.00", "10.00"},
    };
    for (const auto& c : cases) {
        Location& w = confirm(c.paye, c.fixe, QLatin1String(c.keys));
        EXPECT_EQ(gridRows(*w.Grid1, {ColAss, ColBat, ColPaye}).first(), QLatin1String(c.flags))
            << c.keys << " " << c.paye << " " << c.fixe;
        EXPECT_EQ(gridRows(*w.Grid1, {ColMontantAss, ColTotal}).first(), QLatin1String(c.figures))
            << c.keys;
        EXPECT_EQ(w.Text14->Text(), QLatin1String(c.encaisse)) << c.keys << " " << c.paye;
        // Each case opens a new window, so the previous one is unloaded first.
        w.Unload();
    }
}

// With GlbConfirm at 1, typing an article number and Return opens the dialog by itself. The record
// starts with nothing cashed.
TEST_F(Confirm, TheDialogFollowsEachArticleTypedWhenTheSettingAsksForIt) {
    GlbConfirm = 1;
    rentaltest::ajoute(QStringLiteral("Article"), {{"NumArticle", "C300"}, {"CatPrix", "A"}});
    Location& w = open(1);
    // The days are set before the article is typed, so the priced line gets a total above zero.
    w.Grid1->setTextMatrix(0, ColJours, QStringLiteral("3"));
    w.Grid1->setCol(ColArticle);
    w.Grid1->setFocus();
    during<Confirmation>(
        "Confirmation", [&] { type(w, QStringLiteral("C300\r")); },
        [](Confirmation& d) {
            QTest::keyClick(d.Command1, Qt::Key_P);
            QTest::keyClick(d.Command1, Qt::Key_Return);
        });
    // The line's total is what the record has cashed, and all it has to cash.
    EXPECT_EQ(w.Grid1->TextMatrix(0, ColPaye), GlbOui);
    EXPECT_GT(w.Grid1->TextMatrix(0, ColTotal).toDouble(), 0);
    EXPECT_EQ(w.Text14->Text(), w.Grid1->TextMatrix(0, ColTotal));
    // Text17 is expected to follow the cashed box once the paid line is applied.
    EXPECT_EQ(w.Text17->Text(), w.Text14->Text());
}

// --- Both dialogs in each language ---------------------------------------------------------

class LineDialogScreens : public LineDialogs, public ::testing::WithParamInterface<qint16> {};

// Runs in languages 1, 2 and 3. Zapping keeps its fixed title while its label comes from resource
// 23. Each dialog must report no layout faults, and its picture is stored under the language
// number.
TEST_P(LineDialogScreens, BothDialogsShowEveryCaptionWhole) {
    common::selectLanguage(GetParam());
    AppliqueLangue([](const QString&, const QString&) {});
    at(12, QTime(10, 0));
    Location& w = withLine(ligneA100());
    const QString langue = QString::number(GetParam());
    exchange(w, [&](Zapping& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Zapping"));
        EXPECT_EQ(d.Label1->text(), common::resourceText(23));
        EXPECT_EQ(uitest::layoutFaults(&d), QStringList());
        uitest::pictureOf(&d, QStringLiteral("Zapping-") + langue);
    });
    during<Confirmation>(
        "Confirmation", [&w] { w.DialogueLigne(openers().Confirmation); },
        [&](Confirmation& d) {
            EXPECT_EQ(d.CheckPaye->text(), common::resourceText(265));
            EXPECT_EQ(uitest::layoutFaults(&d), QStringList());
            uitest::pictureOf(&d, QStringLiteral("Confirmation-") + langue);
        });
}

INSTANTIATE_TEST_SUITE_P(Languages, LineDialogScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

// The forms are loaded without being shown, just to read their captions, and unloaded on each pass
// so the next language builds them again.
TEST_F(LineDialogs, TheCaptionsFollowTheLanguage) {
    const std::pair<qint16, QStringList> langues[] = {
        {1, {"Nbre de jours écoulés", "Taille", "Bâtons", "Payé"}},
        {2, {"Verstr.Tage", "Grösse", "Stock", "Bez."}},
        {3, {"Nbre of days", "Size", "Sticks", "Paid"}}};
    for (const auto& [langue, textes] : langues) {
        common::selectLanguage(langue);
        Zapping& z = ui::form<Zapping>();
        Confirmation& c = ui::form<Confirmation>();
        EXPECT_EQ((QStringList{z.Label3->text(), z.Label8->text(), c.CheckBatons->text(),
                               c.CheckPaye->text()}),
                  textes);
        z.Unload();
        c.Unload();
    }
}

} // namespace VELLORA_TEST_FILE
