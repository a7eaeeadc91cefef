// A stock article looked up by its number and shop in a stock database made by the
// installation: what it puts into the till's entry row.
#include "stockdb.h"
#include "support/casename.h"

#include "common/language.h"
#include "platform/basic/datetime.h"
#include "till/stock.h"

#include <QDateTime>

using namespace till;
using tilltest::Values;

namespace VELLORA_TEST_FILE {

// One parameterized lookup: the fields put on the stock row of article 5 in shop 1, the quantity
// asked for, and the discount and line total texts the found article must carry.
struct LookupCase {
    const char* label;
    Values row; // besides numero 5, numMagasin 1; dates as days from today
    // Passed as the quantity to ChercheArticleStock. The expected line total covers the whole
    // quantity, not one unit.
    qint16 quantite;
    // Compared as an exact string, so the format counts. A discount that applies shows as given
    // ("20", "12.5"). A period that does not apply shows "0.00". A row with no discount field
    // shows "0".
    const char* rabais;
    // Exact text of PrixTotalPce. It has two decimals, a comma between thousands ("2,469.00") and
    // no zero before the point below one (".50").
    const char* encaisse;
};

// Lets googletest print a failing case by its label instead of its raw bytes.
void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.label;
}

// The period is inclusive at both ends: DateDu 0 or DateAu 0 still gives 50 less 20% = 40.00. A
// period that ended yesterday gives no discount, and the fixed discount on the same row is not
// used either. For 9.99 less 10%, the unit price is 8.991. The expected 27.00 shows it taken to
// 9.00 before being multiplied by 3, since 3 × 8.991 = 26.973.
const LookupCase LookupCases[] = {
    {"period starting today",
     {{"PrixVente", 50.0}, {"SoldePeriode", 20.0}, {"DateDu", 0}, {"DateAu", 10}},
     1,
     "20",
     "40.00"},
    {"period ending today",
     {{"PrixVente", 50.0}, {"SoldePeriode", 20.0}, {"DateDu", -10}, {"DateAu", 0}},
     1,
     "20",
     "40.00"},
    {"period ended yesterday, fixed discount ignored",
     {{"PrixVente", 50.0},
      {"SoldePeriode", 20.0},
      {"DateDu", -10},
      {"DateAu", -1},
      {"SoldeFixe", 15.0}},
     1,
     "0.00",
     "50.00"},
    {"period not begun",
     {{"PrixVente", 50.0}, {"SoldePeriode", 20.0}, {"DateDu", 1}, {"DateAu", 10}},
     1,
     "0.00",
     "50.00"},
    {"period without a last day",
     {{"PrixVente", 50.0}, {"SoldePeriode", 20.0}, {"DateDu", -10}},
     1,
     "0.00",
     "50.00"},
    {"fixed discount", {{"PrixVente", 50.0}, {"SoldeFixe", 15.0}}, 1, "15", "42.50"},
    {"unit price rounded before the quantity",
     {{"PrixVente", 9.99}, {"SoldeFixe", 10.0}},
     3,
     "10",
     "27.00"},
    {"fractional period discount",
     {{"PrixVente", 10.0}, {"SoldePeriode", 12.5}, {"DateDu", 0}, {"DateAu", 0}},
     1,
     "12.5",
     "8.75"},
    {"below one", {{"PrixVente", 0.5}}, 1, "0", ".50"},
    {"no price", {}, 2, "0", ".00"},
    {"thousands", {{"PrixVente", 1234.5}}, 2, "0", "2,469.00"},
};

// Each case gets a stock database installed fresh by StockInstalled.
class Lookup : public tilltest::StockInstalled, public ::testing::WithParamInterface<LookupCase> {};

class LookupRow : public tilltest::StockInstalled {};

TEST_P(Lookup, DiscountAndLineTotal) {
    const LookupCase& c = GetParam();
    // The row is created with only its keys. The case's fields are then written through a
    // recordset, because the date fields need converting first.
    addRow("Stock", {{"numero", 5}, {"numMagasin", 1}});
    db::Recordset stock = stockDatabase()->openRecordset(QStringLiteral("Stock"));
    stock.edit();
    // Fields starting with "Date" hold a day offset. It becomes midnight of basic::Date() plus
    // that many days, the same basic::Date() the lookup is given, so the cases do not depend on
    // the day the test runs.
    for (const auto& [field, value] : c.row)
        stock[field] = QByteArray(field).startsWith("Date")
                           ? QVariant(QDateTime(basic::Date().addDays(value.toInt()), QTime(0, 0)))
                           : value;
    stock.update();

    // Article 5 in shop 1, priced for the case's quantity on the same day the dates were built
    // from.
    const auto article = ChercheArticleStock(5, 1, c.quantite, basic::Date());
    ASSERT_TRUE(article);
    EXPECT_EQ(article->RabaisPourcent, QString::fromUtf8(c.rabais));
    EXPECT_EQ(article->PrixTotalPce, QString::fromUtf8(c.encaisse));
}

INSTANTIATE_TEST_SUITE_P(Cases, Lookup, ::testing::ValuesIn(LookupCases),
                         [](const auto& info) { return testsupport::caseName(info.param.label); });

TEST_F(LookupRow, FillsEveryFieldOfTheEntryRowWithoutWriting) {
    // Brand and model become the description joined by ", ". Cat3 becomes the department. Article
    // 6 has only its keys, to show what empty fields turn into.
    addRow("Stock", {{"numero", 5},
                     {"numMagasin", 1},
                     {"Marques", "Rossignol"},
                     {"Modele", "Hero"},
                     {"Cat3", "Skis alpins"},
                     {"PrixVente", 9.9},
                     {"TypeRayon", 3}});
    addRow("Stock", {{"numero", 6}, {"numMagasin", 1}});
    // The database file's bytes are kept here so the last check proves the lookups changed nothing
    // on disk.
    const QByteArray before = bytes(GlbBaseDonneeStock);

    // Description, TypeRayon, Montant, Rabais, Encaisse and the department, as the row gets them.
    const auto entryRow = [](qint32 numero) {
        // Quantity 1, so Encaisse is the unit price after discount. An article that is not found
        // gives an empty list.
        const auto a = ChercheArticleStock(numero, 1, 1, basic::Date());
        return a ? QStringList{a->Description,    a->TypeRayon,    a->Prixpce,
                               a->RabaisPourcent, a->PrixTotalPce, a->rubrique}
                 : QStringList();
    };
    // Prixpce keeps the stored value's text ("9.9"), while PrixTotalPce is formatted with two
    // decimals ("9.90").
    EXPECT_EQ(entryRow(5),
              (QStringList{"Rossignol, Hero", "3", "9.9", "0", "9.90", "Skis alpins"}));
    // With no brand or model the separator still stands alone. With no Cat3 the department is
    // "Accessoires". A missing price shows as "0" and ".00".
    EXPECT_EQ(entryRow(6), (QStringList{", ", "0", "0", "0", ".00", "Accessoires"}));
    // A found article shows no message.
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(bytes(GlbBaseDonneeStock), before);
}

// The same number in another shop, and a number no shop has, are not in the stock.
TEST_F(LookupRow, AbsentArticleShowsText59InTheLanguage) {
    // Only article 5 of shop 1 exists, so shop 2's article 5 and any shop's article 7 are both
    // absent.
    addRow("Stock", {{"numero", 5}, {"numMagasin", 1}});
    // GlbLangue chooses the text table: 1000 gives the German message, 2000 the English one. The
    // queued answers name the text each message must carry.
    GlbLangue = 1000;
    dialogs.answer("Dieser Artikel existiert im Lager nicht", ui::vbOK);
    EXPECT_FALSE(ChercheArticleStock(5, 2, 1, basic::Date()));
    GlbLangue = 2000;
    dialogs.answer("The article is not in the current stock", ui::vbOK);
    EXPECT_FALSE(ChercheArticleStock(7, 1, 1, basic::Date()));
    ASSERT_EQ(dialogs.shown().size(), 2);
    // The English message is titled "Error" and uses the critical icon.
    EXPECT_EQ(dialogs.shown()[1].title, "Error");
    EXPECT_EQ(dialogs.shown()[1].buttons, ui::vbCritical);
    // Both queued answers were used, so each failed lookup showed exactly the expected message.
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(LookupRow, UnreadableDatabaseIsAMessage) {
    // Points the stock database at a file that does not exist. The lookup must fail with a message
    // naming the file, not throw or stop.
    GlbBaseDonneeStock = QStringLiteral("c:\\userdat\\magasin\\stock\\absent.mdb");
    dialogs.answer("absent.mdb", ui::vbOK);
    EXPECT_FALSE(ChercheArticleStock(5, 1, 1, basic::Date()));
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// The English table has no text 544: the French one is shown rather than an empty box.
TEST(Texts, EnglishScanWarningIsTheFrenchOne) {
    // In the English table, text 2544 falls back to the French text 544.
    EXPECT_EQ(common::LoadResString(2544), common::LoadResString(544));
    EXPECT_EQ(common::LoadResString(544),
              QStringLiteral("Attention le numéro n'est pas correct 13 chiffres"));
}

} // namespace VELLORA_TEST_FILE
