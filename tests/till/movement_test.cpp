// The stock movement of a sold line: the counts in the stock database, moved inside the
// caller's transaction on its own connection, then the units in the day's file.
#include "stockdb.h"
#include "support/casename.h"

#include "platform/basic/datetime.h"
#include "till/stock.h"
#include "till/stockunits.h"

using namespace till;
using tilltest::Values;

namespace VELLORA_TEST_FILE {

// An invalid QVariant. It equals what a NULL field reads back as, so cases can state empty fields.
const QVariant Null;

// Article 4711, size 3, sold in shop 1: "1" + "000004711" + "03".
constexpr char Code[] = "100000471103";

struct MovementCase {
    const char* label;
    // Written as two zero-padded digits in front of the line text, e.g. 2 becomes "02 Ski", from
    // which ligneStock reads the quantity back.
    qint16 quantite;
    // The line amount. PrixMoyenVente becomes (QuantiteVendue × PrixMoyenVente + total) / new
    // QuantiteVendue, e.g. (3 × 40 + 60) / 4 = 45. A return bringing QuantiteVendue to 0 leaves
    // 0.0.
    double total;
    QVariantList stockBefore;  // QuantiteVendue, PrixMoyenVente, Stock1
    // The same three fields after the movement.
    QVariantList stockAfter;   //
    QVariantList detailBefore; // Stock, mag1, mag2, mag3, QV; empty: no row
    QVariantList detailAfter;
};

void PrintTo(const MovementCase& c, std::ostream* os) {
    *os << c.label;
}

// The size row loses the quantity from the first count above zero, in the order Stock, mag1, mag2,
// mag3. The whole quantity comes off that count, even below zero (mag1 1 − 3 = −2). If no count is
// above zero, the size row is left alone, QV included, while Stock1 still drops. A return goes
// back onto Stock. A NULL QV stays NULL.
const MovementCase MovementCases[] = {
    {"one unit from the stock",
     1,
     60,
     {3, 40.0, 10},
     {4, 45.0, 9},
     {2, 0, 0, 0, 5},
     {1, 0, 0, 0, 6}},
    {"first sale of an article",
     2,
     90,
     {Null, Null, Null},
     {2, 45.0, Null},
     {3, Null, Null, Null, Null},
     {1, Null, Null, Null, Null}},
    {"from mag1", 1, 10, {0, 0.0, 5}, {1, 10.0, 4}, {0, 4, 0, 0, 0}, {0, 3, 0, 0, 1}},
    {"from mag2", 1, 10, {0, 0.0, 5}, {1, 10.0, 4}, {0, 0, 5, 0, 0}, {0, 0, 4, 0, 1}},
    {"from mag3", 1, 10, {0, 0.0, 5}, {1, 10.0, 4}, {Null, -1, Null, 2, 0}, {Null, -1, Null, 1, 1}},
    {"the whole quantity from one count",
     3,
     30,
     {0, 0.0, 5},
     {3, 10.0, 2},
     {0, 1, 9, 0, 0},
     {0, -2, 9, 0, 3}},
    {"no count left", 1, 10, {0, 0.0, 0}, {1, 10.0, -1}, {0, Null, -2, 0, 4}, {0, Null, -2, 0, 4}},
    {"no row of the size", 1, 10, {0, 0.0, 5}, {1, 10.0, 4}, {}, {}},
    {"a returned unit", -1, -50, {1, 50.0, 0}, {0, 0.0, 1}, {2, 0, 0, 0, 1}, {3, 0, 0, 0, 0}},
};

class Movement : public tilltest::StockInstalled,
                 public ::testing::WithParamInterface<MovementCase> {};

// Runs the movement directly, without case parameters.
class MovementRun : public tilltest::StockInstalled {
protected:
    // Bytes of the units file for a fixed day. The tests expect it to be empty when no unit was
    // written.
    QByteArray unitsFile() { return bytes(fichierVentesStock(QStringLiteral("05.03.2024"))); }
};

// Selects by article number only, in whatever shop the row belongs to.
QVariantList stockRow() {
    return tilltest::StockInstalled::fields(
        QStringLiteral("Select * from Stock where numero = 4711"),
        {"QuantiteVendue", "PrixMoyenVente", "Stock1"});
}

// Selects by shop only. The rows in these tests for that shop are the article's size row, with the
// fields in the order the cases use.
QVariantList detailRow(int magasin) {
    return tilltest::StockInstalled::fields(
        QStringLiteral("Select * from DetailStock where numMagasin = %1").arg(magasin),
        {"Stock", "mag1", "mag2", "mag3", "QV"});
}


TEST_P(Movement, CountsOfTheArticleAndItsSize) {
    const MovementCase& c = GetParam();
    // The article's row belongs to another shop: the movement finds it by number alone.
    addRow("Stock", {{"numero", 4711},
                     {"numMagasin", 2},
                     {"QuantiteVendue", c.stockBefore[0]},
                     {"PrixMoyenVente", c.stockBefore[1]},
                     {"Stock1", c.stockBefore[2]}});
    // A size row of the same article and size in shop 2. The last check shows that only the
    // selling shop's size row moves.
    const Values other = {
        {"Proprietaire", 4711}, {"NoTaille", 3}, {"numMagasin", 2}, {"Stock", 7}, {"QV", 0}};
    addRow("DetailStock", other);
    // An empty detailBefore means shop 1 has no row for the size.
    if (!c.detailBefore.isEmpty())
        addRow("DetailStock", {{"Proprietaire", 4711},
                               {"NoTaille", 3},
                               {"numMagasin", 1},
                               {"Stock", c.detailBefore[0]},
                               {"mag1", c.detailBefore[1]},
                               {"mag2", c.detailBefore[2]},
                               {"mag3", c.detailBefore[3]},
                               {"QV", c.detailBefore[4]}});

    const auto base = common::mainDatabase();
    {
        // The movement is made before the transaction it then writes in, with the test's fixed
        // time.
        MouvementStock stock(*base, testsupport::testNow());
        db::Transaction transaction(*base);
        // Builds the sold line from the code, the amount text and "NN Ski" carrying the quantity.
        const auto ligne = ligneStock(Code, QString::number(c.total),
                                      QStringLiteral("%1 Ski").arg(c.quantite, 2, 10, QChar(u'0')));
        ASSERT_TRUE(ligne);
        stock.MajStockVente(*ligne);
        // Committed before the block ends, so the counts read below are the stored ones.
        transaction.commit();
        // Article 4711 has a stock row, so nothing is reported missing.
        EXPECT_TRUE(stock.absents().isEmpty());
    }
    EXPECT_EQ(stockRow(), c.stockAfter);
    EXPECT_EQ(detailRow(1), c.detailAfter);
    // Shop 2's size row is unchanged.
    EXPECT_EQ(detailRow(2), (QVariantList{7, Null, Null, Null, 0}));
}

INSTANTIATE_TEST_SUITE_P(Cases, Movement, ::testing::ValuesIn(MovementCases),
                         [](const auto& info) { return testsupport::caseName(info.param.label); });

// Lines without a stock code carry no article; the others are cut into shop, article, size,
// amount and quantity.
TEST(LigneStock, CutFromTheLineTexts) {
    // A code of "0", an empty code and a code of the wrong length all mean a line with no article.
    EXPECT_FALSE(ligneStock("0", "12.00", "01 Ski service"));
    EXPECT_FALSE(ligneStock("", "12.00", "01 Ski service"));
    EXPECT_FALSE(ligneStock("  12345  ", "12.00", "01 Ski service"));
    // "1" is the shop, "000004711" the article, "03" the size. The amount text gives the total and
    // the leading digits of the description the quantity.
    const auto ligne = ligneStock(Code, "27.00", "03 Skis alpins");
    ASSERT_TRUE(ligne);
    EXPECT_EQ(ligne->code, Code);
    EXPECT_EQ(ligne->article.magasin, 1);
    EXPECT_EQ(ligne->article.article, 4711);
    EXPECT_EQ(ligne->article.taille, 3);
    EXPECT_EQ(ligne->total, 27.0);
    EXPECT_EQ(ligne->quantite, 3);
    // A leading minus on the description makes a return of one unit.
    EXPECT_EQ(ligneStock(Code, "-9.90", "-01 Skis")->quantite, -1);
}

// A sale that is not committed moves no count and writes no unit.
TEST_F(MovementRun, RolledBackSaleMovesNothing) {
    addRow("Stock", {{"numero", 4711}, {"numMagasin", 1}, {"QuantiteVendue", 1}, {"Stock1", 5}});
    const auto base = common::mainDatabase();
    {
        MouvementStock stock(*base, testsupport::testNow());
        {
            // The block is left without commit(), so the sale is rolled back.
            db::Transaction transaction(*base);
            stock.MajStockVente(*ligneStock(Code, "10.00", "02 Ski"));
        }
    }
    // PrixMoyenVente stays NULL and Stock1 stays at 5: nothing was moved.
    EXPECT_EQ(stockRow(), (QVariantList{1, Null, 5}));
    EXPECT_TRUE(unitsFile().isEmpty());
}

// An article the stock program removed moves nothing, writes no unit and is named once.
TEST_F(MovementRun, ArticleWithoutStockRowIsNamed) {
    addRow("Stock", {{"numero", 4711}, {"numMagasin", 1}, {"Stock1", 5}});
    // A size row exists only for article 4712, which has no stock row, so that sale is reported
    // missing.
    addRow("DetailStock",
           {{"Proprietaire", 4712}, {"NoTaille", 3}, {"numMagasin", 1}, {"Stock", 2}, {"QV", 0}});
    const auto base = common::mainDatabase();
    MouvementStock stock(*base, testsupport::testNow());
    {
        db::Transaction transaction(*base);
        // Code for article 4712, shop 1, size 3.
        stock.MajStockVente(*ligneStock("100000471203", "10.00", "01 Ski"));
        stock.MajStockVente(*ligneStock(Code, "20.00", "02 Ski"));
        transaction.commit();
    }
    // Writes the units held back until after the commit into the day's file.
    ecritVentesEnAttente(*base);
    EXPECT_EQ(stock.absents(), QStringList{"100000471203"});
    EXPECT_TRUE(messageAbsents(stock.absents()).contains("100000471203"));
    // The size row of the missing article is left as it was.
    EXPECT_EQ(fields(QStringLiteral("Select * from DetailStock"), {"Stock", "QV"}),
              (QVariantList{2, 0}));
    // Two units of 4711 at 20.00: QuantiteVendue goes from NULL to 2, the average to 10.0, and
    // Stock1 from 5 to 3.
    EXPECT_EQ(stockRow(), (QVariantList{2, 10.0, 3}));
    // Only the two units of the article that is there.
    EXPECT_EQ(unitsFile().size(), 36);
}

} // namespace
