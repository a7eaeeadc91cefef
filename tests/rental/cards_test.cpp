/*
 * Tests that a card code typed into the rental grid becomes one line per article on that card,
 * each priced by its article's price category. They also check that an unreadable card database or
 * a too-short article number leaves the grid as it was. The fixture installs two tariffs and three
 * articles, then writes card rows into the Articlez table of the card database. record() opens a
 * three-day window focused on the first grid line, and lines() reads back article, start date,
 * days and amount for each row. Each parameter case types a code ended by a carriage return and
 * compares the whole grid.
 */
#include "tariff.h"

#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

namespace VELLORA_TEST_FILE {

using namespace rental;

// The rental window with its services, on a shop whose card 12 holds a pair of skis, boots and
// an article number too short to be one, and card 0 a snowboard.
class Cards : public rentaltest::Installed {
protected:
    void SetUp() override {
        rentaltest::Installed::SetUp();
        GlbPrefixeArticle.clear();
        // The cases read each tariff by day count: three days cost 50.00 at A and 30.00 at B, and
        // a line with no days costs 8.00 at A.
        rentaltest::tarif("A", {8, 20, 36, 50});
        rentaltest::tarif("B", {5, 15, 25, 30});
        for (const auto& [numero, marque, categorie] :
             {std::tuple{"S100", "Atomic", "A"}, {"C200", "Lange", "B"}, {"B300", "Burton", "A"}})
            rentaltest::ajoute("Article", {{"NumArticle", numero},
                                           {"Type", "Divers"},
                                           {"Marque", marque},
                                           {"CatPrix", categorie}});
        // Card rows go into the card database at the Linux form of GlbBaseArticleZ, the same path
        // the unreadable-database test later points elsewhere.
        const auto cartes = db::Database::open(sys::toLinuxPath(GlbBaseArticleZ));
        db::Recordset carte = cartes->openRecordset("Articlez");
        // Card 12 holds S100, X9 and C200 in that order; X9 is too short and is passed over, so
        // card 12 yields two lines. Card 13's B300 must not show up for card 12, and card 0 holds
        // only B300.
        for (const auto& [fiche, numero] :
             {std::pair{12, "S100"}, {13, "B300"}, {12, "X9"}, {12, "C200"}, {0, "B300"}}) {
            carte.addNew();
            carte["Numfiche"] = fiche;
            carte["NumArticle"] = numero;
            carte.update();
        }
    }

    // A new daily record of three days, its grid focused on the article of its first line.
    Location& record(int lines = 1) {
        Location& window = open(1);
        window.MaskedEditDateD->setText("05.03.2024");
        window.MaskedEditDateF->setText("07.03.2024");
        // Three days, matching the dates 05 to 07 March; the empty line added after a card carries
        // these days.
        window.Label9->setText("3");
        window.Grid1->setRows(lines);
        // Focus and cursor go to row 0, article column, so the typed keys land in that cell.
        window.Grid1->setFocus();
        window.Grid1->setRow(0);
        window.Grid1->setCol(ColArticle);
        return window;
    }

    // Article, days and price of each line.
    static std::vector<QStringList> lines(const Location& window) {
        std::vector<QStringList> shown;
        for (int row = 0; row < window.Grid1->Rows(); ++row)
            shown.push_back({window.Grid1->TextMatrix(row, ColArticle),
                             window.Grid1->TextMatrix(row, ColDu),
                             window.Grid1->TextMatrix(row, ColJours),
                             window.Grid1->TextMatrix(row, ColMontant)});
        return shown;
    }
};

const QString Du = "05.03.2024";
// The empty line left after a card's articles keeps the record's start date and days but has no
// article or price.
const QStringList Vide{"", Du, "3", ""};

struct CardCase {
    const char* name;
    const char* code;
    int lines; // lines of the grid when the code is typed on the first
    bool test; // the "Test" box: a free rental
    std::vector<QStringList> after;
};

// Makes the test output name a failing case by its name instead of dumping its fields.
void PrintTo(const CardCase& c, std::ostream* out) {
    *out << c.name;
}

class CardCode : public Cards, public ::testing::WithParamInterface<CardCase> {};

TEST_P(CardCode, TypedIntoALineAddsALineForEachArticleOfTheCard) {
    const CardCase& c = GetParam();
    Location& window = record(c.lines);
    window.CheckLocMN->setValue(c.test ? ui::vbChecked : ui::vbUnchecked);
    type(window, QLatin1String(c.code) + u'\r');
    EXPECT_EQ(lines(window), c.after);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The lower-case "wX12" gives the same lines as "WX12", and letters after WX select card 0. A card
// with no rows leaves the typed code on its line, with no price and no empty line added.
INSTANTIATE_TEST_SUITE_P(
    Cards, CardCode,
    ::testing::Values(
        CardCase{"OnTheLastLine",
                 "WX12",
                 1,
                 false,
                 {{"S100", Du, "3", "50.00"}, {"C200", Du, "3", "30.00"}, Vide}},
        CardCase{"InAnyCase",
                 "wX12",
                 1,
                 false,
                 {{"S100", Du, "3", "50.00"}, {"C200", Du, "3", "30.00"}, Vide}},
        // The last line keeps its own (empty) days.
        CardCase{
            "OnALineAboveTheLast",
            "WX12",
            2,
            false,
            {{"WX12", "", "", ""}, {"S100", "", "", "8.00"}, {"C200", Du, "3", "30.00"}, Vide}},
        CardCase{"FreeRental",
                 "WX12",
                 1,
                 true,
                 {{"S100", Du, "3", "0.00"}, {"C200", Du, "3", "0.00"}, Vide}},
        CardCase{"LettersAreCardZero", "WXab", 1, false, {{"B300", Du, "3", "50.00"}, Vide}},
        CardCase{"CardWithoutArticles", "WX99", 1, false, {{"WX99", Du, "3", ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cards, AnUnreadableCardDatabaseIsShownAndTheLinesStay) {
    // A missing database file and an empty path; each must raise a message containing its text,
    // which answer() matches.
    const std::pair<QString, QString> bases[] = {
        {"c:\\userdat\\magasin\\location\\Absente.mdb", "Absente.mdb"},
        {"", "(empty path)"},
    };
    for (const auto& [base, message] : bases) {
        GlbBaseArticleZ = base;
        dialogs.answer(message, ui::vbOK);
        Location& window = record();
        type(window, "WX12\r");
        EXPECT_EQ(lines(window), (std::vector<QStringList>{{"WX12", Du, "3", ""}}))
            << base.toStdString();
        EXPECT_TRUE(dialogs.unused().isEmpty()) << base.toStdString();
        // Unloaded so the next round's record() opens a fresh window.
        window.Unload();
    }
}

TEST_F(Cards, AShortArticleNumberIsPassedOver) {
    Location& window = record();
    // "S1" adds nothing; "C200" then adds its priced line plus the empty line.
    window.AjouteArticle("S1");
    EXPECT_EQ(window.Grid1->Rows(), 1);
    window.AjouteArticle("C200");
    EXPECT_EQ(lines(window), (std::vector<QStringList>{{"C200", Du, "3", "30.00"}, Vide}));
}

} // namespace
