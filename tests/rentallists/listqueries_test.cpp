/*
 * Checks, for each list kind and occasion, the exact text that rentallists::listQuery gives, and
 * that SQLite's plan for the queries the list runs on the installation's main database goes
 * through the TypeLoc index. It also checks readingOnly, which narrows a "select *" to named
 * fields. The ListQuery cases are fixed strings. The ListPlan cases take their text from listQuery
 * itself, so they plan whatever text ListQuery has pinned down. readingOnly and translateQuery are
 * run in the same order the list uses before SQLite sees the query.
 */
#include "rentallists/listqueries.h"

#include "lists.h"
#include "platform/db/database.h"
#include "platform/db/query/translator.h"
#include "platform/sys/paths.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <ostream>

namespace VELLORA_TEST_FILE {

using rentallists::ListKind;
using rentallists::listQuery;
using rentallists::Occasion;

// 10 January 2000 is day 36535.
const QDate Today(2000, 1, 10);
// The season filter is TypeLoc = -1 with a start day within one day of Today: 36534 to 36536 is 9
// to 11 January. The double spaces belong to the expected text, because the comparisons are exact
// string equality.
const QString Window =
    "Select * from Location where TypeLoc = -1 and dateD between  36534 and  36536";
// The daily list's base text after an edit or a reset reads open records only. The lower-case
// "select" and "etatloc" must match exactly.
const QString Daily = "select * from Location where TypeLoc = 0 and etatloc = False";

// One list kind and occasion with the text expected. The same struct feeds both suites, and `name`
// becomes the test's name.
struct QueryCase {
    const char* name;
    ListKind kind;
    Occasion occasion;
    std::optional<QString> query; // nullopt: the list keeps its query
};

// gtest prints a parameter with this in failure messages, so a failing case shows its name instead
// of a dump of its bytes.
void PrintTo(const QueryCase& c, std::ostream* out) {
    *out << c.name;
}

// Needs no installed database, since only the returned text is compared.
class ListQuery : public ::testing::TestWithParam<QueryCase> {};

TEST_P(ListQuery, IsTheShopsTextOfTheOccasion) {
    // Both sides are optionals. A nullopt case expects no query at all, while a QString() case
    // expects an engaged optional holding empty text.
    EXPECT_EQ(listQuery(GetParam().kind, GetParam().occasion, Today), GetParam().query);
}

// SQLite's plan of the query as the list runs it, one step a line.
class ListPlan : public liststest::Installed, public ::testing::WithParamInterface<QueryCase> {
protected:
    // The query reading `fields`, by default the 40 the list's grid keeps.
    QStringList plan(const QString& query, QStringList fields = {}) {
        // A fresh handle per call, opened on the Linux form of the installation path and released
        // when `base` goes out of scope at the end of plan.
        auto base = db::Database::open(sys::toLinuxPath(liststest::Base));
        // With no fields given, this takes the first 40 fields of Location in the table
        // definition's order. mid(0, 40) keeps all of them if there are fewer.
        if (fields.isEmpty()) {
            for (const db::FieldDef& field : base->tableDef("Location").fields)
                fields << field.name;
            fields = fields.mid(0, 40);
        }
        // readingOnly first replaces "select *" by the field list, the way the list reads;
        // translateQuery then gives the SQL the database runs.
        const db::Translation sql =
            db::translateQuery(rentallists::readingOnly(query, "Location", fields));
        sqlite3_stmt* s = nullptr;
        // With the EXPLAIN QUERY PLAN prefix, SQLite returns one row per plan step instead of
        // running the query.
        const QByteArray text = ("EXPLAIN QUERY PLAN " + sql.sql).toUtf8();
        // If preparing fails, `s` stays null. sqlite3_step then returns no row and finalize
        // ignores the null, so `steps` comes back empty and the index checks fail as well.
        EXPECT_EQ(sqlite3_prepare_v2(base->handle(), text.constData(), -1, &s, nullptr), SQLITE_OK)
            << sqlite3_errmsg(base->handle());
        QStringList steps;
        // Column 3 of a plan row is its detail text, such as "SEARCH Location USING INDEX ...".
        while (sqlite3_step(s) == SQLITE_ROW)
            steps << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 3)));
        sqlite3_finalize(s);
        return steps;
    }
};

// The list's filter is looked up in an index, and a daily list's order comes from it: no row is
// read only to be dropped or sorted afterwards; the keys the list reads first come from the
// index alone. The season lists sort the few days' records.
TEST_P(ListPlan, TheIndexServesTheFilterAndTheDailyOrder) {
    const QueryCase& c = GetParam();
    // Archive cases have empty text and DailyAdded has none at all, so there is nothing to plan.
    // GTEST_SKIP ends the test here.
    if (!c.query || c.query->isEmpty()) GTEST_SKIP() << "no query of its own";
    // The steps are joined so that a single contains() covers every step of the plan.
    const QString steps = plan(*c.query).join(" | ");
    EXPECT_TRUE(steps.contains("USING INDEX MSysIdx_Location_TypeLoc")) << qPrintable(steps);
    // Season lists are exempt from the sort checks: their window of a few days is sorted after
    // reading.
    if (!c.kind.season()) {
        EXPECT_FALSE(steps.contains("TEMP B-TREE")) << qPrintable(steps);
        // Planning a read of only rowid, the keys the list reads first, must need no table row at
        // all (a covering index) and no sort.
        const QString keys = plan(*c.query, {"rowid"}).join(" | ");
        EXPECT_TRUE(keys.contains("USING COVERING INDEX MSysIdx_Location_TypeLoc"))
            << qPrintable(keys);
        EXPECT_FALSE(keys.contains("TEMP B-TREE")) << qPrintable(keys);
    }
}

// The three values are the type, the exchange flag and the archive flag. The expectations bear
// this out: type 2 shows up as TypeLoc = 2, the second value chooses ZappingFlag -1 over 0, and
// the third empties the query.
constexpr ListKind Season{1, false, false};
constexpr ListKind SeasonExchange{1, true, false};
constexpr ListKind Day{0, false, false};
constexpr ListKind DayExchange{0, true, false};
constexpr ListKind SeasonArchive{1, false, true};
// Exchange is set here on purpose: the archive case still gives empty text, so the archive flag
// wins over the others.
constexpr ListKind DayArchive{0, true, true};

// The last argument names each instance after its case's name.
INSTANTIATE_TEST_SUITE_P(
    RentalList, ListQuery,
    ::testing::Values(
        QueryCase{"SeasonOpening", Season, Occasion::Opening,
                  Window + " and ZappingFlag = 0 order by nom, prenom"},
        QueryCase{"SeasonExchangeOpening", SeasonExchange, Occasion::Opening,
                  Window + " and ZappingFlag = -1 order by nom, prenom"},
        QueryCase{"DailyOpening", Day, Occasion::Opening,
                  "Select * from Location where TypeLoc = 0 and ZappingFlag = 0 order by nom, "
                  "prenom"},
        QueryCase{"DailyExchangeOpening", DayExchange, Occasion::Opening,
                  "Select * from Location where TypeLoc = 0 and ZappingFlag = -1 order by nom, "
                  "prenom"},
        QueryCase{"SeasonEdited", Season, Occasion::Edited,
                  Window + " and zappingflag = 0 order by nom,prenom"},
        QueryCase{"SeasonExchangeEdited", SeasonExchange, Occasion::Edited,
                  Window + " and zappingflag = -1  order by nom,prenom"},
        QueryCase{"DailyEdited", Day, Occasion::Edited,
                  Daily + " and zappingflag = 0  order by nom,prenom"},
        QueryCase{"DailyExchangeEdited", DayExchange, Occasion::Edited,
                  Daily + " and zappingflag = -1  order by nom,prenom"},
        QueryCase{"SeasonAdded", Season, Occasion::Added, Window},
        QueryCase{"SeasonExchangeAdded", SeasonExchange, Occasion::Added, Window},
        QueryCase{"DailyAdded", Day, Occasion::Added, std::nullopt},
        QueryCase{"SeasonReset", Season, Occasion::Reset,
                  "Select * from Location where TypeLoc = -1  order by nom,prenom"},
        QueryCase{"SeasonExchangeReset", SeasonExchange, Occasion::Reset,
                  Window + " and zappingflag = -1  order by nom,prenom"},
        QueryCase{"DailyReset", Day, Occasion::Reset, Daily + "  order by nom,prenom"},
        QueryCase{"DailyExchangeReset", DayExchange, Occasion::Reset,
                  Daily + " and zappingflag = -1  order by nom,prenom"},
        // The daily list writes the kind it was given, whatever it is.
        QueryCase{"OtherKindEdited", ListKind{2, false, false}, Occasion::Edited,
                  "select * from Location where TypeLoc = 2 and etatloc = False and "
                  "zappingflag = 0  order by nom,prenom"},
        // The archive list is filled by a search only.
        QueryCase{"ArchiveOpening", SeasonArchive, Occasion::Opening, QString()},
        QueryCase{"ArchiveEdited", DayArchive, Occasion::Edited, QString()},
        QueryCase{"ArchiveAdded", DayArchive, Occasion::Added, QString()},
        QueryCase{"ArchiveReset", SeasonArchive, Occasion::Reset, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

// Only kinds that have a query of their own are planned; the exchange and archive lists and
// DailyAdded are not among them.
INSTANTIATE_TEST_SUITE_P(
    RentalList, ListPlan,
    ::testing::Values(
        QueryCase{"DailyOpening", Day, Occasion::Opening, listQuery(Day, Occasion::Opening, Today)},
        QueryCase{"DailyEdited", Day, Occasion::Edited, listQuery(Day, Occasion::Edited, Today)},
        QueryCase{"DailyExchangeEdited", DayExchange, Occasion::Edited,
                  listQuery(DayExchange, Occasion::Edited, Today)},
        QueryCase{"DailyReset", Day, Occasion::Reset, listQuery(Day, Occasion::Reset, Today)},
        QueryCase{"SeasonOpening", Season, Occasion::Opening,
                  listQuery(Season, Occasion::Opening, Today)},
        QueryCase{"SeasonAdded", Season, Occasion::Added,
                  listQuery(Season, Occasion::Added, Today)},
        QueryCase{"SeasonReset", Season, Occasion::Reset,
                  listQuery(Season, Occasion::Reset, Today)}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a query of every field of the table named reads fewer fields.
TEST(ReadingOnly, NarrowsAQueryOfEveryFieldOfTheTable) {
    // Narrowed only when the list is "*", a single table follows "from" (bracketed or in any case)
    // and it is the table named. An empty table name narrows any single table, as the Client case
    // shows.
    const QStringList fields{"Cle", "Nom"};
    const struct {
        QString query, table, run;
    } cases[] = {
        {"Select * from Location where TypeLoc = 0 order by nom", "Location",
         "Select [Cle], [Nom] from Location where TypeLoc = 0 order by nom"},
        {"  select  *  from  [location]", "Location", "  select  [Cle], [Nom]  from  [location]"},
        {"Select * from Client", "", "Select [Cle], [Nom] from Client"},
        {"Select * from Client", "Location", "Select * from Client"},
        {"Select location.* from Location, DetaiLoc where Cle = CleLoc", "Location",
         "Select location.* from Location, DetaiLoc where Cle = CleLoc"},
        {"Select * from Location, DetaiLoc", "Location", "Select * from Location, DetaiLoc"},
        {"Select Nom from Location", "Location", "Select Nom from Location"},
    };
    // qPrintable(c.query) names the failing case in the message.
    for (const auto& c : cases)
        EXPECT_EQ(rentallists::readingOnly(c.query, c.table, fields), c.run) << qPrintable(c.query);
}

} // namespace
