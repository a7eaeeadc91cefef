/*
 * Tests the generator that fills an installation with a shop. A plan gives a seed, a number of
 * seasons and a number of records per season. The same seed must write the same rows, and the main
 * database, each season archive, the reservations and the credit slips must hold the asked counts.
 * A second fill must not write over a shop that is already there. Most tests lay out an
 * installation, fill it, and read the files back with count queries or a full row dump. The demo
 * tests then drive the rental list, rental window and client search on the filled data, so the
 * fill must come before any form is shown.
 */
#include "shop/shop.h"

#include "common/helpers.h"
#include "platform/basic/error.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "rental/rental.h"
#include "rentallists/locationss.h"
#include "rentallists/locclient.h"
#include "rentallists/registration.h"
#include "support/installroot.h"

#include <QTimer>

#include <map>

#include <ostream>

#include <gtest/gtest.h>

namespace VELLORA_TEST_FILE {

// A fixed day handed to every plan and layout, so the generated rows do not depend on the clock;
// the seed test compares two runs and relies on this.
const QDate Today(2024, 3, 5);
// Relative path of the main database under the install root; root.path turns it into a real file
// path.
const QString Main = "c/userdat/magasin/location/Locati.MDB";

// Path of the season archive named by a year; for example, archive(2022) gives
// .../Archive/2022.mdb.
QString archive(int year) {
    return QStringLiteral("c/userdat/magasin/location/Archive/%1.mdb").arg(year);
}

// The records argument is the number of rental records per season, and shop::seasonOf derives the
// season's other counts from it; the Counts test calls the same function to get its expected
// numbers.
shop::Plan plan(quint64 seed, int seasons, int records) {
    shop::Plan p;
    p.seed = seed;
    p.seasons = seasons;
    p.season = shop::seasonOf(records);
    p.today = Today;
    return p;
}

// Every row of every table of a database file, field by field, as text.
QStringList rowsOf(const QString& file) {
    QStringList rows;
    const auto database = db::Database::open(file);
    // Tables come in the order tableNames gives and rows in recordset order, so two dumps compare
    // equal only when both content and order match.
    for (const QString& table : database->tableNames()) {
        for (db::Recordset rs = database->openRecordset(table); !rs.eof(); rs.moveNext()) {
            QStringList fields;
            for (int i = 0; i < rs.fieldCount(); ++i)
                fields << rs.text(i);
            // Each row becomes "Table:field|field|...", for example "Client:1|..." for a client
            // row.
            rows << table + u':' + fields.join(u'|');
        }
    }
    return rows;
}

// Reads the first field of the first row as an integer, which suits the count, Sum and Min queries
// of these tests.
int count(const QString& file, const QString& query) {
    db::Recordset rs = db::Database::open(file)->openRecordset(query);
    return rs.value(0).toInt();
}

// An installation filled with a plan; its databases' rows.
struct Made {
    QStringList main;
    QStringList archived;
};

// Each call makes its own InstallRoot, lays out the installation, fills it with p, and dumps the
// main database and the 2022 archive.
Made make(const shop::Plan& p) {
    testsupport::InstallRoot root;
    install::layOut(Today);
    shop::fill(p);
    // Both dumps are read while root is still alive, before it is destroyed at return.
    return {rowsOf(root.path(Main)), rowsOf(root.path(archive(2022)))};
}

// Plan(7, 2, 12) has two seasons, so the earlier one goes to archive(2023 - 2 + 1) = 2022. The
// size guards make sure the equality checks compare real content and not two empty lists.
TEST(Shop, TheSameSeedGivesTheSameRowsAndAnotherSeedOthers) {
    const Made first = make(plan(7, 2, 12));
    const Made again = make(plan(7, 2, 12));
    const Made other = make(plan(8, 2, 12));
    ASSERT_GT(first.main.size(), 100);
    ASSERT_GT(first.archived.size(), 40);
    EXPECT_EQ(first.main, again.main);
    EXPECT_EQ(first.archived, again.archived);
    EXPECT_NE(first.main, other.main);
    EXPECT_NE(first.archived, other.archived);
}

struct CountCase {
    int seasons;
    int records;
};

// The root is a fixture member, so it lives for the whole test and root.path stays valid across
// all the queries.
class Counts : public ::testing::TestWithParam<CountCase> {
protected:
    testsupport::InstallRoot root;
};

// The current season is in the main database, each earlier one in the archive of its first
// year with the live record numbers plus 30000; the master data and the till journal hold
// every season's rows.
TEST_P(Counts, EverySeasonHoldsTheAskedRows) {
    const auto [seasons, records] = GetParam();
    install::layOut(Today);
    shop::fill(plan(3, seasons, records));
    // This is the same derivation the plan used, so the expected article, client and till-row
    // counts follow any change to seasonOf.
    const shop::Counts season = shop::seasonOf(records);
    const QString main = root.path(Main);

    // Each record has three lines and NbreArtL counts them. With 9 records there are 27 DetaiLoc
    // rows, and the sum of NbreArtL is also 27.
    EXPECT_EQ(count(main, "Select count(*) from Location"), records);
    EXPECT_EQ(count(main, "Select count(*) from DetaiLoc"), 3 * records);
    EXPECT_EQ(count(main, "Select Sum(NbreArtL) from Location"), 3 * records);
    EXPECT_EQ(count(main, "Select count(*) from Article"), season.articles);
    // Clients and till rows build up over the seasons, so 3 seasons give three times one season's
    // count, while the articles stay at one season's fleet.
    EXPECT_EQ(count(main, "Select count(*) from Client"), seasons * season.clients);
    EXPECT_EQ(count(main, "Select count(*) from Caisse"), seasons * season.tillRows);
    // A reservation for every tenth article of the fleet, within the current winter.
    const QString reservations = root.path("c/userdat/magasin/location/resarti.mdb");
    // The count is rounded up: 24 articles give (24 + 9) / 10 = 3 reservations.
    EXPECT_EQ(count(reservations, "Select count(*) from ResArticle"), (season.articles + 9) / 10);
    // No reservation may start before December 2023, end after 26 April 2024, or end before it
    // starts.
    EXPECT_EQ(count(reservations, "Select count(*) from ResArticle where DateDu < #12/01/2023# "
                                  "or DateAu > #04/26/2024# or DateAu < DateDu"),
              0);
    // The main database holds only the current season, whose keys follow those of the earlier
    // seasons. With 3 seasons of 6 records the keys are 13 to 18, so the minimum is 1 + 2 * 6 =
    // 13.
    EXPECT_EQ(count(main, "Select Min(Cle) from Location"), 1 + (seasons - 1) * records);
    // The joins count only lines whose record and article both exist, so a line pointing at a
    // missing record or article would lower the count.
    EXPECT_EQ(count(main, "Select count(*) from DetaiLoc, Location where CleLoc = Location.Cle"),
              3 * records);
    EXPECT_EQ(count(main, "Select count(*) from DetaiLoc, Article where DetaiLoc.Article = "
                          "Article.NumArticle"),
              3 * records);
    // A course sheet for every fourth record of the current season, every second one the
    // course of its record's first line.
    int courses = 0;
    int linked = 0;
    // Replays the rule on the current season's keys. For keys 13 to 18, only 16 is a multiple of 4
    // and it is also a multiple of 8, so one sheet and one linked line are expected. For keys 1 to
    // 9 the result is 2 sheets and 1 linked line.
    for (int key = 1 + (seasons - 1) * records; key <= seasons * records; ++key) {
        courses += key % 4 == 0;
        linked += key % 8 == 0;
    }
    EXPECT_EQ(count(main, "Select count(*) from FichesCours"), courses);
    EXPECT_EQ(count(main, "Select count(*) from DetaiLoc, FichesCours where "
                          "DetaiLoc.DateFicheCours = FichesCours.DateFiche"),
              linked);
    // Earlier seasons go to archives of consecutive years ending at 2022. With 3 seasons, s = 0
    // and 1 give 2021 and 2022, whose keys start at 30001 and 30007.
    for (int s = 0; s + 1 < seasons; ++s) {
        const QString file = root.path(archive(2023 - seasons + 1 + s));
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(count(file, "Select count(*) from Location"), records);
        EXPECT_EQ(count(file, "Select count(*) from DetaiLoc"), 3 * records);
        EXPECT_EQ(count(file, "Select Min(Cle) from Location"), 30001 + s * records);
        // In every archived record, the returned count NbreArtR equals the rented count NbreArtL.
        EXPECT_EQ(count(file, "Select count(*) from Location where NbreArtR <> NbreArtL"), 0);
    }
    // The 2023 archive must hold no record, because the current season stays in the main database.
    EXPECT_EQ(count(root.path(archive(2023)), "Select count(*) from Location"), 0);
}

// The cases are a single season, where the archive loop does not run, and three seasons of six
// records.
INSTANTIATE_TEST_SUITE_P(Shop, Counts, ::testing::Values(CountCase{1, 9}, CountCase{3, 6}),
                         [](const auto& info) {
                             // Gives readable test names such as Seasons3Records6.
                             return QStringLiteral("Seasons%1Records%2")
                                 .arg(info.param.seasons)
                                 .arg(info.param.records)
                                 .toStdString();
                         });

TEST(Shop, AnInstallationThatHoldsAShopIsLeftAsItIs) {
    testsupport::InstallRoot root;
    install::layOut(Today);
    EXPECT_TRUE(shop::isEmpty());
    shop::fill(plan(1, 2, 5));
    EXPECT_FALSE(shop::isEmpty());
    const QStringList before = rowsOf(root.path(Main));
    // The second fill must throw; reaching the next line means it wrote without complaint.
    try {
        shop::fill(plan(2, 2, 5));
        ADD_FAILURE() << "a second shop was written over the first";
    } catch (const basic::Error& e) {
        EXPECT_EQ(e.number(), basic::err::FileAlreadyExists);
        // The message must name the main database file that already exists.
        EXPECT_TRUE(e.description().contains("Locati.MDB")) << e.description().toStdString();
    }
    EXPECT_EQ(rowsOf(root.path(Main)), before);
}

// The demo shop as the program finds it: the rental list of the day shows its records, and a
// daily record opens in the rental window.
class Demo : public rentaltest::Installed {
protected:
    // The demo shop is filled after the base fixture has set up its installation, so every Demo
    // test starts on the demo data.
    void SetUp() override {
        rentaltest::Installed::SetUp();
        shop::fill(shop::demo(Today));
    }
};

TEST_F(Demo, TheDailyListShowsItsRecordsAndOneOpensInTheRentalWindow) {
    const QString main = root.path(Main);
    // The records with TypeLoc 0 are those the daily list query below selects, and their count is
    // later matched against the grid.
    const int daily = count(main, "Select count(*) from Location where TypeLoc = 0");
    ASSERT_GT(daily, 5);
    // The demo must also hold records of type -1, records fully returned and records with nothing
    // returned yet.
    EXPECT_GT(count(main, "Select count(*) from Location where TypeLoc = -1"), 0);
    EXPECT_GT(count(main, "Select count(*) from Location where NbreArtR = NbreArtL"), 0);
    EXPECT_GT(count(main, "Select count(*) from Location where NbreArtR = 0"), 0);
    for (const char* type : {"SKI", "SNOWBOARD", "CHAUSSURES", "BATONS", "CASQUE"})
        EXPECT_GE(count(main, QStringLiteral("Select count(*) from Article where Type = '%1'")
                                  .arg(QLatin1String(type))),
                  24)
            << type;
    EXPECT_EQ(count(main, "Select count(*) from Hotel where MontantNull = True"), 1);
    EXPECT_EQ(count(main, "Select count(*) from TypePaiement where Pourcent > 0"), 1);

    // These are set before the list is shown, and they use the same TypeLoc 0 filter as the count
    // above.
    GlbRequeteLocJour =
        "Select * from Location where TypeLoc = 0 and ZappingFlag = 0 order by nom, prenom";
    GlbTypeLoc = 0;
    GlbZapping = 0;
    locationSS& list = ui::form<locationSS>();
    list.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    // One grid row is the header, so the grid has the daily count plus one rows.
    ASSERT_EQ(list.Grid1->Rows(), daily + 1);

    // Row 2 is selected before editing, and its column 4 is kept to compare with the record that
    // opens.
    list.Grid1->setRow(2);
    const QString name = list.Grid1->TextMatrix(2, 4);
    qint32 opened = 0;
    // The click on Editer only returns after the rental window closes, so the check is queued on a
    // timer first. It records the key of the opened record and then closes the window with Escape.
    QTimer::singleShot(0, [&] {
        auto* window = static_cast<Location*>(ui::loadedForm(QStringLiteral("Location")));
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        opened = GlbCleLocation;
        press(window->Grid1, Qt::Key_Escape);
    });
    list.Editer->click();
    EXPECT_EQ(GlbModeLocation, 0);
    // The key taken from the window must point to the selected row's name and to a daily record.
    db::Recordset record = db::Database::open(main)->openRecordset(
        QStringLiteral("Select Nom, TypeLoc from Location where Cle = %1").arg(opened));
    ASSERT_FALSE(record.eof());
    EXPECT_EQ(record.text(0), name);
    EXPECT_FALSE(record.value(1).toBool());
}

// A demo ski that is in the shop, typed into a new daily record of two days, is priced from the
// demo tariff of its category and insured from the insurance tariff that names.
TEST_F(Demo, ASkiInTheShopIsPricedFromItsTariffAndInsured) {
    GlbPrefixeArticle.clear();
    const QString main = root.path(Main);
    QString numero;
    // Walks the generator's article numbers from 0 until one is a ski in the Article table and
    // appears in no unreturned line, so it can be rented.
    for (int i = 0; numero.isEmpty(); ++i) {
        const QString candidate = shop::articleNumber(i);
        if (count(main, "Select count(*) from Article where Type = 'SKI' and NumArticle = '" +
                            candidate + "'") == 1 &&
            count(main, "Select count(*) from DetaiLoc where Rendu = False and Article = '" +
                            candidate + "'") == 0)
            numero = candidate;
    }
    // The ski's price category gives its two-day price and the name of its insurance category.
    // That name is then looked up as a tariff row flagged CatAssurance = 1.
    db::Recordset tariff = db::Database::open(main)->openRecordset(
        "Select Tarif.TextCatAssurance, Tarif.[2jours] from Article, Tarif where NumArticle = '" +
        numero + "' and Tarif.CategoriePrix = Article.CatPrix");
    ASSERT_FALSE(tariff.eof());
    const QString insurance = tariff.text(0);
    ASSERT_FALSE(insurance.isEmpty());
    db::Recordset insuranceTariff = db::Database::open(main)->openRecordset(
        "Select [2jours] from Tarif where CatAssurance = 1 and CategoriePrix = '" + insurance +
        "'");
    ASSERT_FALSE(insuranceTariff.eof());

    Location& window = open(1);
    window.Grid1->setFocus();
    // The day count is set to 2 before the article is typed, so the expected amounts come from the
    // 2jours columns.
    window.Grid1->setTextMatrix(0, rental::ColJours, QStringLiteral("2"));
    window.Grid1->setCol(rental::ColArticle);
    // The number is typed followed by Enter into the article cell, as a clerk would type it.
    type(window, numero + u'\r');

    EXPECT_EQ(window.Grid1->TextMatrix(0, rental::ColArticle), numero);
    EXPECT_EQ(window.Grid1->TextMatrix(0, rental::ColMontant),
              FormatMontant(tariff.value(1).toDouble()));
    EXPECT_EQ(window.Grid1->TextMatrix(0, rental::ColCatAss), insurance);
    EXPECT_EQ(window.Grid1->TextMatrix(0, rental::ColMontantCatAss),
              FormatMontant(insuranceTariff.value(0).toDouble()));
    // A zero price would let the amount check pass with nothing priced, so the tariff must be
    // positive.
    EXPECT_GT(tariff.value(1).toDouble(), 0);
}

struct SearchCase {
    const char* name;
    shop::Plan plan;
};

// Prints only the case name, so gtest does not dump the raw bytes of the plan.
void PrintTo(const SearchCase& c, std::ostream* out) {
    *out << c.name;
}

class ClientSearch : public rentaltest::Installed,
                     public ::testing::WithParamInterface<SearchCase> {};

// F6 in the address of a new rental record without a surname lists every client of the shop,
// read from the client-search copy that the settings name.
TEST_P(ClientSearch, F6WithoutASurnameListsTheShopsClients) {
    shop::fill(GetParam().plan);
    registerRentalListsOpeners();
    // Client search must read its own copy under this installation, not the main database.
    ASSERT_EQ(sys::toLinuxPath(GlbBaseClientRecherche),
              root.path("c/userdat/magasin/location/ClientRecherche.mdb"));
    const int clients = count(root.path(Main), "Select count(*) from Client");
    ASSERT_GT(clients, 0);

    Location& window = open(1);
    ASSERT_TRUE(window.Text1->Text().isEmpty());
    // The value stays -1 if the list never opens, which fails the final comparison.
    int listed = -1;
    QTimer::singleShot(0, [&listed] {
        auto* list = dynamic_cast<LocClient*>(ui::loadedForm(QStringLiteral("LocClient")));
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(list));
        // The grid has a header row, so the number of listed clients is the row count minus one.
        listed = list->Grid1->Rows() - 1;
        QTest::keyClick(list->Grid1, Qt::Key_Escape);
    });
    press(window.Text3, Qt::Key_F6);

    EXPECT_EQ(listed, clients);
}

// Runs the search on the demo shop and on a generated plan of two seasons of six records.
INSTANTIATE_TEST_SUITE_P(Shop, ClientSearch,
                         ::testing::Values(SearchCase{"Demo", shop::demo(Today)},
                                           SearchCase{"Generated", plan(5, 2, 6)}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace VELLORA_TEST_FILE

namespace VELLORA_TEST_FILE {

// Half as many credit slips as records every season, each of three to five lines whose goods
// carry 12-character stock codes and whose totals add up as the till sums them: a fifth open,
// a few written off, the others settled and closed.
TEST(Shop, CreditSlipsOfEverySeason) {
    testsupport::InstallRoot root;
    install::layOut(Today);
    shop::fill(plan(3, 2, 20));
    const QString credit = root.path("c/userdat/magasin/location/Pret.MDB");
    // Two seasons of 20 records give 2 * 20 / 2 = 20 slips.
    EXPECT_EQ(count(credit, "Select count(*) from PretClient"), 20);
    // A fifth of 20 is 4 open slips not written off. One is written off while still active, and
    // the remaining 15 are closed and settled.
    EXPECT_EQ(count(credit, "Select count(*) from PretClient where Actif = -1 and "
                            "TotalFrs <> TotalAcompte and PerteDeb = 0"),
              4);
    EXPECT_EQ(count(credit, "Select count(*) from PretClient where PerteDeb = -1 and Actif = -1 "
                            "and TotalFrs <> TotalAcompte"),
              1);
    EXPECT_EQ(count(credit, "Select count(*) from PretClient where Actif = 0 and "
                            "TotalFrs = TotalAcompte and PerteDeb = 0"),
              15);
    // Deposit lines carry no stock code; every other line's code must be 12 characters long.
    EXPECT_EQ(count(credit, "Select count(*) from DetailPretClient where DetailMarqMod <> "
                            "'Acompte' and Len(ListStock) <> 12"),
              0);

    // Sums per slip key over the lines: first the goods, second the deposits. A line counts as a
    // deposit when DetailMarqMod is "Acompte".
    std::map<qint32, std::pair<double, double>> sums; // goods, deposits
    std::map<qint32, int> lines;
    const auto base = db::Database::open(credit);
    for (db::Recordset rs = base->openRecordset(QStringLiteral("DetailPretClient")); !rs.eof();
         rs.moveNext()) {
        const qint32 key = rs.value("CleClient").toInt();
        // DetailPrixNet is a text field, so it is read as a string and converted to a number.
        const double amount = rs.value("DetailPrixNet").toString().toDouble();
        (rs.value("DetailMarqMod").toString() == "Acompte" ? sums[key].second : sums[key].first) +=
            amount;
        ++lines[key];
    }
    // Twenty keys in the line map means every slip has at least one line.
    ASSERT_EQ(lines.size(), 20u);
    for (db::Recordset rs = base->openRecordset(QStringLiteral("PretClient")); !rs.eof();
         rs.moveNext()) {
        const qint32 key = rs.value("Cle").toInt();
        SCOPED_TRACE(key);
        EXPECT_GE(lines[key], 3);
        EXPECT_LE(lines[key], 5);
        // A half-cent tolerance absorbs the rounding of the stored totals.
        EXPECT_NEAR(rs.value("TotalFrs").toDouble(), sums[key].first, 0.005);
        EXPECT_NEAR(rs.value("TotalAcompte").toDouble(), sums[key].second, 0.005);
    }
}

} // namespace VELLORA_TEST_FILE
