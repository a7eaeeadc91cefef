/*
 * Tests the exchange dialog Zapping, opened from a rental line of the Location window: how it
 * prefills the new line from the old one and the clock, how + and - move its dates, how it prices
 * the remaining days from the tariff, how leaving the article box looks up or creates an article,
 * and how confirming closes the old line and writes the new one into the grid. Each test sets the
 * day and time with at(), builds a window around one line with withLine(), and checks the dialog
 * inside exchange(), which runs while the dialog is open. The globals set before a window opens
 * choose the change-over hours, the default category and the kind of rental.
 */
#include "linedialogs.h"

#include "rentallists/echange.h"
#include "support/casename.h"

namespace VELLORA_TEST_FILE {

using namespace linestest;

// --- The proposed line --------------------------------------------------------------------

struct Prefill {
    const char* name;
    // now is compared with the change-over hours to decide whether the new line starts on the 12th
    // or the 13th.
    QTime now; // on 12 January 2024
    // heureChgP as the dialog reads it; the cases use 800 and 1800, while GlbHeureChgS stays at
    // 1700.
    qint16 heureChgP;
    // The old line's first day, last day, elapsed days and amount as they stand in the grid.
    const char *du, *au, *avant, *montant; // the old line
    // GlbTypeLoc during the exchange: 0 daily, 1 season, as the case names call them.
    qint16 typeLoc;
    bool gratuit;
    const char* categorie; // GlbCatZapping
    // The dialog: start, end, elapsed, days, category, amount.
    const char *debut, *fin, *ecoules, *jours, *cat, *prix;
};

// Runs one check per Prefill row, named by its name field.
class Prefills : public LineDialogs, public ::testing::WithParamInterface<Prefill> {};

// Worked case: old line from 10.01 with 2 elapsed days, new start 12.01, gives 2 + 2 = 4 elapsed
// days, and 12 to 16 January counted inclusively gives 5 days.
TEST_P(Prefills, TheNewLineRunsToTheOldEndAndIsPricedAfterTheElapsedDays) {
    const Prefill& c = GetParam();
    at(12, c.now);
    GlbHeureChgP = c.heureChgP;
    GlbCatZapping = QLatin1String(c.categorie);
    Location& w = withLine({{ColDu, c.du},
                            {ColAu, c.au},
                            {ColArticle, "A100"},
                            {ColJoursAvant, c.avant},
                            {ColMontant, c.montant},
                            {ColLoueur, "Muster Tom"},
                            {ColConsigne, "Roth"}});
    // The free-rental box is ticked before the exchange, and the prefilled amount is then 0.00.
    if (c.gratuit) w.CheckLocMN->setValue(ui::vbTrue);
    GlbTypeLoc = c.typeLoc;
    // The rental window reads its own change-over hour when it opens.
    GlbHeureChgS = 1700;
    // The dialog also carries over the renter and the deposit note of the old line.
    exchange(w, [&](Zapping& d) {
        EXPECT_EQ((QStringList{d.MaskedEditDateD->Text(), d.MaskedEditDateF->Text(),
                               d.NbreJourText->Text(), d.JourTottext->Text(),
                               d.CategorieText->Text(), d.MontantText->Text()}),
                  (QStringList{c.debut, c.fin, c.ecoules, c.jours, c.cat, c.prix}));
        EXPECT_EQ(d.LoueurText->Text(), QStringLiteral("Muster Tom"));
        EXPECT_EQ(d.Consigne->Text(), QStringLiteral("Roth"));
    });
}

// Case notes: at 17:45, past GlbHeureChgS 1700, the start moves to the 13th unless heureChgP is
// 1800; an old line that started in the future shows 0 elapsed days; a season line keeps its old
// amount; a blank default category gives an empty category and 0.00.
INSTANTIATE_TEST_SUITE_P(
    Table, Prefills,
    ::testing::Values(
        Prefill{"before the evening change over today", QTime(16, 59), 800, "10.01.2024",
                "16.01.2024", "2", "70.00", 0, false, "A", "12.01.2024", "16.01.2024", "4", "5",
                "A", "50.00"},
        Prefill{"after it tomorrow", QTime(17, 45), 800, "10.01.2024", "16.01.2024", "2", "70.00",
                0, false, "A", "13.01.2024", "16.01.2024", "5", "4", "A", "40.00"},
        Prefill{"before the morning change over still today", QTime(17, 45), 1800, "10.01.2024",
                "16.01.2024", "2", "70.00", 0, false, "A", "12.01.2024", "16.01.2024", "4", "5",
                "A", "50.00"},
        Prefill{"an old line already ended gives one day", QTime(10, 0), 800, "05.01.2024",
                "10.01.2024", "0", "60.00", 0, false, "A", "12.01.2024", "12.01.2024", "7", "1",
                "A", "10.00"},
        Prefill{"negative elapsed days show 0", QTime(10, 0), 800, "14.01.2024", "20.01.2024", "0",
                "70.00", 0, false, "A", "12.01.2024", "20.01.2024", "0", "9", "A", "90.00"},
        Prefill{"lower case category", QTime(10, 0), 800, "10.01.2024", "16.01.2024", "2", "70.00",
                0, false, "b", "12.01.2024", "16.01.2024", "4", "5", "b", "100.00"},
        Prefill{"season keeps the old amount", QTime(10, 0), 800, "10.01.2024", "16.01.2024", "2",
                "120.00", 1, false, "A", "12.01.2024", "16.01.2024", "4", "5", "A", "120.00"},
        Prefill{"free rental stays at nothing", QTime(10, 0), 800, "10.01.2024", "16.01.2024", "2",
                "70.00", 0, true, "A", "12.01.2024", "16.01.2024", "4", "5", "A", "0.00"},
        Prefill{"no default category no price", QTime(10, 0), 800, "10.01.2024", "16.01.2024", "2",
                "70.00", 0, false, " ", "12.01.2024", "16.01.2024", "4", "5", "", "0.00"}),
    testsupport::CaseNames());

// With the whole history kept, the deposit note comes from GlbVendeurFiche instead of the line's
// own "Roth".
TEST_F(LineDialogs, TheSellerOfTheRecordTakesTheDepositNoteWhenTheHistoryIsKept) {
    at(12, QTime(10, 0));
    Location& w = withLine(ligneA100());
    GlbHistoriqueTotal = 1;
    GlbVendeurFiche = QStringLiteral("Favre");
    exchange(w, [](Zapping& d) { EXPECT_EQ(d.Consigne->Text(), QStringLiteral("Favre")); });
}

// Each case breaks one cell: an empty article, an empty start, or 31.02.2024, a day that does not
// exist.
TEST_F(LineDialogs, NoDialogOpensOnALineWithoutArticleOrDates) {
    at(12, QTime(10, 0));
    const struct {
        int col;
        const char* text;
        const char* message;
    } cases[] = {{ColArticle, "", "Aucun article n'a été saisi"},
                 {ColDu, "", "La date de début de location n'est pas valable"},
                 {ColAu, "31.02.2024", "La date de fin de location n'est pas valable"}};
    for (const auto& c : cases) {
        Location& w = withLine(ligneA100());
        w.Grid1->setTextMatrix(0, c.col, QString::fromUtf8(c.text));
        const QStringList avant = gridRows(*w.Grid1, {ColDu, ColAu, ColArticle, ColMontant});
        dialogs.answer(QString::fromUtf8(c.message), ui::vbOK);
        // F12 on the grid is the key that would open the dialog; here it shows the message, opens
        // nothing and leaves the grid as it was.
        press(w.Grid1, Qt::Key_F12);
        EXPECT_TRUE(dialogs.unused().isEmpty()) << c.message;
        EXPECT_EQ(ui::loadedForm(QStringLiteral("Zapping")), nullptr);
        EXPECT_EQ(gridRows(*w.Grid1, {ColDu, ColAu, ColArticle, ColMontant}), avant);
        w.Unload();
    }
}

// --- Dates and prices ---------------------------------------------------------------------

TEST_F(LineDialogs, PlusAndMinusMoveTheDatesAndTheElapsedDays) {
    const struct {
        const char* name;
        const char *debut, *fin, *ecoules; // before
        bool startField;
        char key;
        const char *debutApres, *finApres, *ecoulesApres, *jours;
    } cases[] = {
        {"start on, a one day line moves whole", "12.01.2024", "12.01.2024", "0", true, '+',
         "13.01.2024", "13.01.2024", "1", "1"},
        {"start on, a longer line shortens", "12.01.2024", "16.01.2024", "4", true, '+',
         "13.01.2024", "16.01.2024", "5", "4"},
        {"start back gives an elapsed day back", "12.01.2024", "16.01.2024", "2", true, '-',
         "11.01.2024", "16.01.2024", "1", "6"},
        {"start back without elapsed days", "12.01.2024", "16.01.2024", "0", true, '-',
         "12.01.2024", "16.01.2024", "0", "5"},
        {"end on", "12.01.2024", "16.01.2024", "0", false, '+', "12.01.2024", "17.01.2024", "0",
         "6"},
        {"end back", "12.01.2024", "16.01.2024", "0", false, '-', "12.01.2024", "15.01.2024", "0",
         "4"},
        {"end back on a one day line without elapsed days", "12.01.2024", "12.01.2024", "0", false,
         '-', "12.01.2024", "12.01.2024", "0", "5"},
        {"end back on a one day line with elapsed days moves both", "12.01.2024", "12.01.2024", "2",
         false, '-', "11.01.2024", "11.01.2024", "1", "1"},
        {"an invalid date moves nothing", "__.__.____", "16.01.2024", "2", true, '+', "__.__.____",
         "16.01.2024", "2", "5"},
    };
    // Cases in brief: + on the start moves a one-day line whole and otherwise shortens it by one
    // day with one elapsed day more; - on the end of a one-day line moves both dates only when
    // there are elapsed days to give back; an invalid date moves nothing and leaves the preset 5
    // days.
    at(12, QTime(10, 0));
    Location& w = withLine(ligneA100());
    exchange(w, [&](Zapping& d) {
        for (const auto& c : cases) {
            d.MaskedEditDateD->setText(QLatin1String(c.debut));
            d.MaskedEditDateF->setText(QLatin1String(c.fin));
            d.NbreJourText->setText(QLatin1String(c.ecoules));
            d.JourTottext->setText(QStringLiteral("5"));
            ui::MaskEdit* field = c.startField ? d.MaskedEditDateD : d.MaskedEditDateF;
            field->setFocus();
            QTest::keyClick(field, c.key);
            EXPECT_EQ((QStringList{d.MaskedEditDateD->Text(), d.MaskedEditDateF->Text(),
                                   d.NbreJourText->Text(), d.JourTottext->Text()}),
                      (QStringList{c.debutApres, c.finApres, c.ecoulesApres, c.jours}))
                << c.name;
        }
        // The last move repriced: 5 days after 2.
        EXPECT_EQ(d.MontantText->Text(), QStringLiteral("50.00"));
    });
}

// CalculPrixZapping is called directly with category, days and elapsed days; the category's case
// and surrounding spaces do not matter ("a", " B ").
TEST_F(LineDialogs, ThePriceIsTheTariffOfAllTheDaysLessThatOfTheElapsedOnes) {
    const struct {
        const char* categorie;
        int jours, ecoules;
        const char* prix;
    } cases[] = {
        {"A", 0, 0, "6.00"},  {"A", 1, 0, "10.00"},   {"A", 3, 2, "30.00"},
        {"a", 5, 0, "50.00"}, {"A", 40, 0, "310.00"}, {"A", 10, 25, "60.00"},
        {"A", 3, 35, "0.00"}, {"A", 0, 1, "0.00"},    {" B ", 2, 1, "40.00"},
    };
    at(12, QTime(10, 0));
    Location& w = withLine(ligneA100());
    exchange(w, [&](Zapping& d) {
        // For example 3 days after 2 elapsed costs 30.00, while 0 days after 1 costs 0.00, since
        // all the days then equal the elapsed ones.
        for (const auto& c : cases)
            EXPECT_EQ(d.CalculPrixZapping(QLatin1String(c.categorie), c.jours, c.ecoules),
                      QLatin1String(c.prix))
                << c.categorie << " " << c.jours << " after " << c.ecoules;
        // A category without tariff is told once for each price and priced 0.
        dialogs.answer(QStringLiteral("Il n'existe aucun tarif"), ui::vbOK);
        // An unknown category is told with an exclamation icon and priced 0.00.
        EXPECT_EQ(d.CalculPrixZapping(QStringLiteral("Z"), 3, 2), QStringLiteral("0.00"));
        EXPECT_EQ(dialogs.shown().last().buttons, ui::vbExclamation);
        // Typing a category reprices; a character that names none leaves the amount.
        d.CategorieText->setText(QStringLiteral("B"));
        EXPECT_EQ(d.MontantText->Text(), QStringLiteral("100.00"));
        d.CategorieText->setText(QStringLiteral("~"));
        EXPECT_EQ(d.MontantText->Text(), QStringLiteral("100.00"));
    });
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// --- The article ---------------------------------------------------------------------------

TEST_F(LineDialogs, LeavingTheArticleShowsItAndTakesItsCategory) {
    at(12, QTime(10, 0));
    Location& w = withLine(ligneA100());
    exchange(w, [&](Zapping& d) {
        d.Article->setFocus();
        // Tab out of the article box looks the article up and fills brand, size and category,
        // which triggers the repricing.
        QTest::keyClicks(d.Article, QStringLiteral("B200"));
        QTest::keyClick(d.Article, Qt::Key_Tab);
        EXPECT_EQ(d.Marque->text(), QStringLiteral("Rossi Hero"));
        EXPECT_EQ(d.Taille->text(), QStringLiteral("170"));
        EXPECT_EQ(d.CategorieText->Text(), QStringLiteral("B"));
        EXPECT_EQ(d.MontantText->Text(), QStringLiteral("100.00"));
        // -1 marks an article that was found.
        EXPECT_EQ(GlbArticleTrouve, -1);

        // An unknown number, its creation declined: what was shown stays.
        dialogs.answer(QStringLiteral("L'article no : X\"9 n'existe pas."), ui::vbNo);
        // A number holding a double quote, not found; declining to create it sets the flag to 0
        // and leaves the previous values showing.
        d.Article->setText(QStringLiteral("X\"9"));
        d.Article->setFocus();
        QTest::keyClick(d.Article, Qt::Key_Tab);
        EXPECT_EQ(GlbArticleTrouve, 0);
        EXPECT_EQ((QStringList{d.Marque->text(), d.Taille->text(), d.CategorieText->Text(),
                               d.MontantText->Text()}),
                  (QStringList{"Rossi Hero", "170", "B", "100.00"}));
    });
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(LineDialogs, AnUnknownArticleCreatedIsTakenWithItsCategoryAsStored) {
    at(12, QTime(10, 0));
    // Call mode 40 is expected to reach the article editor unchanged.
    GlbModeAppel = 40;
    // Stands in for the article editor: it checks the add mode and operator 0, then stores the new
    // number with brand Head and category "a".
    openers().ArticleED = [] {
        EXPECT_EQ(GlbModeArticle, 1);
        EXPECT_EQ(GlbOperateur1, 0);
        EXPECT_EQ(GlbModeAppel, 40);
        rentaltest::ajoute(
            QStringLiteral("Article"),
            {{"NumArticle", GlbNumArticleNouveau}, {"Marque", "Head"}, {"CatPrix", "a"}});
    };
    Location& w = withLine(ligneA100());
    exchange(w, [&](Zapping& d) {
        // Answering Yes opens the article editor, after which the new article is read back with
        // its lower-case category and priced 50.00.
        dialogs.answer(QStringLiteral("N7 n'existe pas"), ui::vbYes);
        d.Article->setText(QStringLiteral("N7"));
        d.Article->setFocus();
        QTest::keyClick(d.Article, Qt::Key_Tab);
        EXPECT_EQ(GlbArticleTrouve, -1);
        EXPECT_EQ(d.Marque->text(), QStringLiteral("Head "));
        EXPECT_EQ(d.CategorieText->Text(), QStringLiteral("a"));
        EXPECT_EQ(d.MontantText->Text(), QStringLiteral("50.00"));
    });
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// --- Confirming ----------------------------------------------------------------------------

TEST_F(LineDialogs, ConfirmingClosesTheOldLineAndWritesTheNewOneIntoTheEmptyRow) {
    at(12, QTime(10, 0));
    // GlbFlagCategorieZapping is set to 1 before the window opens.
    GlbFlagCategorieZapping = 1;
    Location& w = withLine(ligneA100());
    exchange(w, [&](Zapping& d) {
        d.Article->setText(QStringLiteral("B200"));
        // F9 in the dialog confirms, like its OK button.
        press(d.Article, Qt::Key_F9);
    });
    const std::initializer_list<int> cols{
        ColRendu, ColPaye, ColDu,      ColAu,  ColArticle, ColLoueur,     ColConsigne, ColAss,
        ColBat,   ColVend, ColMarques, ColCat, ColJours,   ColJoursAvant, ColMontant,  ColTotal};
    // The old line is marked returned and paid, ends on 11.01, the day before the new start, and
    // keeps 2 days for 20.00; the new line takes the article B200 from 12 to 16 January, 5 days
    // after 4 elapsed, for 100.00.
    EXPECT_EQ(gridRows(*w.Grid1, cols),
              (QStringList{GlbOui + "|" + GlbOui + "|10.01.2024|11.01.2024|A100|Muster Tom|Roth|" +
                               GlbNon + "|" + GlbNon + "|" + GlbNon + "|Atomic|A|2|2|20.00|20.00",
                           GlbNon + "|" + GlbNon + "|12.01.2024|16.01.2024|B200|Muster Tom|Roth|" +
                               GlbOui + "|" + GlbOui + "|" + GlbNon +
                               "|Rossi Hero|B|5|4|100.00|100.00"}));
    // The cursor moves to the new line's article cell.
    EXPECT_EQ(w.Grid1->Row(), 1);
    EXPECT_EQ(w.Grid1->Col(), ColArticle);
    // The gross total adds both lines: 20.00 + 100.00 = 120.00.
    EXPECT_EQ(w.TotalBrut->text(), QStringLiteral("120.00"));
}

// With true, withLine starts from a grid that the test name calls full; confirming must still
// leave exactly two rows.
TEST_F(LineDialogs, AFullGridGetsARowAndTheOldLineIsClosedByItsKindOfRecord) {
    const struct {
        const char* name;
        const char* du;
        bool gratuit;
        qint16 typeLoc;
        const char* old; // Au, Jours, Montant, Rendu of the old line
    } cases[] = {
        {"daily", "10.01.2024", false, 0, "11.01.2024|2|20.00|Oui"},
        {"season repriced from the tariff", "10.01.2024", false, 1, "11.01.2024|2|20.00|Oui"},
        {"free", "10.01.2024", true, 0, "11.01.2024|2|0.00|Oui"},
        {"on the old line's first day", "12.01.2024", false, 0, "11.01.2024|0|0.00|Oui"}};
    at(12, QTime(10, 0));
    for (const auto& c : cases) {
        auto cells = ligneA100();
        cells.emplace_back(ColDu, QLatin1String(c.du));
        Location& w = withLine(cells, true);
        if (c.gratuit) w.CheckLocMN->setValue(ui::vbTrue);
        GlbTypeLoc = c.typeLoc;
        exchange(w, [&](Zapping& d) {
            d.Article->setText(QStringLiteral("B200"));
            click(d.Command1);
        });
        // A season line is repriced from the tariff when closed, unlike the prefill, which keeps
        // its amount.
        EXPECT_EQ(w.Grid1->Rows(), 2) << c.name;
        EXPECT_EQ(gridRows(*w.Grid1, {ColAu, ColJours, ColMontant, ColRendu}).first(),
                  QLatin1String(c.old))
            << c.name;
        EXPECT_EQ(w.Grid1->TextMatrix(1, ColArticle), QStringLiteral("B200")) << c.name;
        w.Unload();
    }
}

TEST_F(LineDialogs, ConfirmingWithoutArticleOrCategoryChangesNothing) {
    at(12, QTime(10, 0));
    // A blank default category, so the category stays empty until one is typed or found.
    GlbCatZapping = QStringLiteral(" ");
    Location& w = withLine(ligneA100());
    const QStringList avant = gridRows(*w.Grid1, {ColAu, ColJours, ColMontant, ColRendu});
    exchange(w, [&](Zapping& d) {
        dialogs.answer(QStringLiteral("Aucun numéro d'article n'a été donné"), ui::vbOK);
        // Without an article number, F9 shows a message and the dialog stays open.
        press(d.MontantText, Qt::Key_F9);
        EXPECT_TRUE(d.isVisible());
        // A number that finds nothing leaves the category empty: a silent stop.
        dialogs.answer(QStringLiteral("n'existe pas"), ui::vbNo);
        d.Article->setText(QStringLiteral("X9"));
        press(d.MontantText, Qt::Key_F9);
        EXPECT_TRUE(d.isVisible());
        d.CategorieText->setText(QStringLiteral("A"));
        // With a category set, an empty start date is the next reason to refuse.
        d.MaskedEditDateD->setText(QStringLiteral("__.__.____"));
        dialogs.answer(QStringLiteral("La date de début de location n'est pas valable"), ui::vbOK);
        press(d.MontantText, Qt::Key_F9);
        EXPECT_TRUE(d.isVisible());
        // Escape closes the dialog, and the grid keeps both rows exactly as before.
        press(d.MontantText, Qt::Key_Escape);
    });
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(w.Grid1->Rows(), 2);
    EXPECT_EQ(gridRows(*w.Grid1, {ColAu, ColJours, ColMontant, ColRendu}), avant);
}

TEST_F(LineDialogs, AnExchangedLineIsSavedAndReloadedWithTheRecord) {
    // These globals are switched off before saving, and the Caisse opener does nothing, so F9
    // stores the record without opening any further window.
    GlbHistoriqueEnc = 0;
    GlbEncUnivers = 0;
    GlbOptionCaisse = 0;
    GlbClientRec = 0;
    GlbSuiviLog = 0;
    GlbControleCle = 0;
    openers().Caisse = [] {};
    at(12, QTime(10, 0));
    Location& w = withLine(ligneA100());
    w.Text1->setText(QStringLiteral("Dupont"));
    w.Text14->setText(QStringLiteral("50"));
    w.MaskedEditDateD->setText(QStringLiteral("10.01.2024"));
    w.MaskedEditDateF->setText(QStringLiteral("16.01.2024"));
    exchange(w, [&](Zapping& d) {
        d.Article->setText(QStringLiteral("B200"));
        d.CategorieText->setText(QStringLiteral("B"));
        press(d.Article, Qt::Key_F9);
    });
    const std::initializer_list<int> cols{ColRendu,   ColPaye,  ColDu,         ColAu,
                                          ColArticle, ColAss,   ColBat,        ColVend,
                                          ColCat,     ColJours, ColJoursAvant, ColMontant};
    const QStringList shown = gridRows(*w.Grid1, cols);
    // F9 in the rental window saves the record and closes it.
    press(w.Text1, Qt::Key_F9);
    ASSERT_EQ(ui::loadedForm(QStringLiteral("Location")), nullptr);

    // Mode 0 reopens the saved record, whose lines must match the grid as it was shown before
    // saving.
    GlbModeLocation = 0;
    Location& again = uitest::shown<Location>();
    QStringList reloaded = gridRows(*again.Grid1, cols);
    reloaded.removeLast(); // the empty line kept for typing
    EXPECT_EQ(reloaded, shown);
}

} // namespace
