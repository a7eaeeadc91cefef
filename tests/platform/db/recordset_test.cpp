/*
 * Tests of Recordset and Database against a SQLite file: each test gets a fresh shop.db holding a
 * Client table with three rows. Each test opens sets on a table name or on a Select text and
 * checks navigation, typed reads and write checks, counters, finds and bookmarks, transactions and
 * savepoints, and bulk deletes and copies. OtherWorkstation opens a second sqlite3 connection to
 * the same file, so it can change rows behind a set's back. The names() helper and the writes
 * table are shared by the tests on rows changed elsewhere. Tests that install a sqlite3_trace_v2
 * callback remove it before returning, because the callback points at a local counter.
 */
#include "fixture.h"
#include "platform/basic/serialdate.h"

#include "platform/db/datacontrol.h"
#include "platform/db/errors.h"
#include "support/errorof.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

using namespace db;
using dbtest::addClient;

namespace VELLORA_TEST_FILE {

// Fixture: every test starts from its own directory and a new shop.db, so the keys 1, 2 and 3 of
// the three rows and the next counter value 4 hold in every test.
class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = Database::create(dir.file("shop.db"));
        database->createTable(dbtest::clientTable());
        Recordset rs = database->openRecordset("Client");
        // Rows as addClient(set, Nom, Prenom, NPA, Solde): Muster NPA 3000, Solde 12.5; Ébel 1950,
        // 0; zurbriggen 3920, -4.25. The later tests select on NPA > 2000 (Muster, zurbriggen) and
        // Solde < 0 (zurbriggen).
        addClient(rs, "Muster", "Hans", 3000, 12.5);
        addClient(rs, "Ébel", "Anne", 1950, 0);
        addClient(rs, "zurbriggen", "Pirmin", 3920, -4.25);
    }

    // dir is declared before database, so database is destroyed first, before the directory
    // holding its file.
    testsupport::TempDir dir;
    std::shared_ptr<Database> database;
};

// A fresh set sits on its first row, so it is not at bof. Running past the end, or three steps
// back from the last row, leaves no current row. A set with no rows is at eof and bof together.
TEST_F(RecordsetTest, NavigatesInInsertionOrderWithEofAndBof) {
    Recordset rs = database->openRecordset("Client");
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_FALSE(rs.bof());
    QStringList names;
    for (; !rs.eof(); rs.moveNext())
        names << rs["nom"].text(); // any letter case
    EXPECT_EQ(names, QStringList({"Muster", "Ébel", "zurbriggen"}));
    // errorOf gives the code of the error its lambda raises, and 0 when none is raised. Past eof,
    // both moving and reading a field raise NoCurrentRecord.
    EXPECT_EQ(errorOf([&] { rs.moveNext(); }), err::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs["Nom"].value(); }), err::NoCurrentRecord);
    rs.moveLast();
    EXPECT_EQ(rs["Nom"].text(), "zurbriggen");
    rs.movePrevious();
    rs.movePrevious();
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());

    // openRecordset takes either a table name or a Select text.
    Recordset empty = database->openRecordset("Select * from Client where NPA = 9999");
    EXPECT_TRUE(empty.eof());
    EXPECT_TRUE(empty.bof());
    EXPECT_EQ(empty.recordCount(), 0);
    EXPECT_EQ(errorOf([&] { empty.moveFirst(); }), err::NoCurrentRecord);
}

// The key is handed out at addNew, before update: 4, the value after the fixture's three rows. The
// date text is read as day.month.year hour:minute.
TEST_F(RecordsetTest, ValuesComeBackTyped) {
    Recordset rs = database->openRecordset("Client");
    rs.addNew();
    const int key = rs["Cle"].value().toInt(); // known before Update
    rs["Nom"] = "Typed";
    rs["DateNaissance"] = "31.12.2001 14:30";
    rs["VIP"] = true;
    // 72.5 lies halfway, so it is rounded to the even neighbour 72, not up to 73.
    rs["NPA"] = 72.5; // halves to even, as the engine rounds
    rs["Remarque"] = QString(5000, 'x');
    rs.update();
    EXPECT_EQ(key, 4);

    Recordset back = database->openRecordset("Select * from Client where Cle = 4");
    EXPECT_EQ(back["DateNaissance"].value().toDateTime(),
              basic::dateTime(QDate(2001, 12, 31), QTime(14, 30)));
    EXPECT_EQ(back["VIP"].value(), QVariant(true));
    EXPECT_EQ(back["NPA"].value(), QVariant(72));
    EXPECT_EQ(back["Remarque"].text().size(), 5000);
    // Solde was never assigned on the new row, so it stays Null.
    EXPECT_TRUE(back["Solde"].isNull());

    // Booleans are stored -1/0 and never Null.
    Recordset raw = database->openRecordset("Select count(*) from Client where VIP = 0");
    // The new row is the one VIP row, so the three fixture rows must hold 0, not Null, for the
    // count to reach 3.
    EXPECT_EQ(raw.field(0).value().toInt(), 3);
}

// Each case assigns one value inside the same addNew and expects an error code, 0 for a success.
// The cases show Nom holds at most 20 characters and NPA only -32768..32767. Cle is a counter: it
// takes an explicit value during addNew (see CountersAreNeverReused) but refuses one during edit.
TEST_F(RecordsetTest, WritesAreCheckedAgainstTheField) {
    Recordset rs = database->openRecordset("Client");
    rs.addNew();
    struct Case {
        const char* field;
        QVariant value;
        int error;
    } cases[] = {
        {"Nom", QString(21, 'a'), err::FieldTooSmall},
        {"Nom", QString(20, 'a'), 0},
        {"NPA", 32767, 0},
        {"NPA", 32768, err::Overflow},
        {"NPA", -32769, err::Overflow},
        {"Cle", 3000000000.0, err::Overflow},
        {"Solde", "abc", err::ConversionError},
        {"DateNaissance", "31.02.2001", err::ConversionError},
        {"Inconnu", 1, err::ItemNotFound},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf([&] { rs[c.field] = c.value; }), c.error) << c.field;
    // cancelUpdate ends the addNew, so the update that follows has no edit to write.
    rs.cancelUpdate();
    EXPECT_EQ(errorOf([&] { rs.update(); }), err::UpdateWithoutEdit);
    rs.moveFirst();
    EXPECT_EQ(errorOf([&] { rs["Nom"] = "x"; }), err::UpdateWithoutEdit);
    rs.edit();
    EXPECT_EQ(errorOf([&] { rs["Cle"] = 99; }), err::FieldCannotBeUpdated);
}

// A date-time key stored with 15 digits comes back as the same double, where the date value
// keeps only milliseconds.
TEST_F(RecordsetTest, RowTextsGiveADatesStoredSerialExactly) {
    // The serial carries 15 significant digits. rowTexts keeps the stored double, while a
    // QDateTime holds only milliseconds, so turning it back into a serial differs from cle.
    const double cle = 45356.6511689815;
    Recordset rs = database->openRecordset("Client");
    rs.addNew();
    rs["Nom"] = "Key";
    rs["DateNaissance"] = cle;
    rs.update();
    const RowTexts rows =
        database->openRecordset("Select NPA, DateNaissance from Client order by Cle").rowTexts();
    // The rows are ordered by Cle, so row 3 is the row just added. Column 1 is DateNaissance.
    EXPECT_EQ(rows.serial(3, 1), QVariant(cle));
    EXPECT_NE(basic::toSerial(rows.value(3, 1).toDateTime()), cle);
    // Muster's date was never set, so its serial is Null. serial on the NPA column gives its plain
    // number, 3000.
    EXPECT_TRUE(rows.serial(0, 1).isNull());
    EXPECT_EQ(rows.serial(0, 0), QVariant(3000));
}

TEST_F(RecordsetTest, EditAndDeleteThroughAQueryOverOneTable) {
    // Only some fields selected, the key not among them.
    Recordset rs = database->openRecordset("Select Solde from Client where Nom = 'MUSTER'");
    ASSERT_EQ(rs.recordCount(), 1);
    rs.edit();
    rs["Solde"] = 99.75;
    rs.update();
    EXPECT_DOUBLE_EQ(rs["Solde"].value().toDouble(), 99.75);

    Recordset walk = database->openRecordset("Select * from Client order by Nom");
    while (!walk.eof()) {
        // Rows by Nom: Ébel 1950 stays, while Muster 3000 and zurbriggen 3920 are removed.
        // moveNext after each remove goes on to the following row.
        if (walk["NPA"].value().toInt() > 2000) walk.remove();
        walk.moveNext(); // walking on after a delete
    }
    // Removed rows leave the count, so one of the three rows remains.
    EXPECT_EQ(walk.recordCount(), 1);

    Recordset check = database->openRecordset("Client");
    ASSERT_EQ(check.recordCount(), 1);
    EXPECT_EQ(check["Nom"].text(), "Ébel");
    check.remove();
    // Reading the current row after remove raises RecordDeleted, not NoCurrentRecord.
    EXPECT_EQ(errorOf([&] { check["Nom"].value(); }), err::RecordDeleted);
}

TEST_F(RecordsetTest, DeleteRowsDeletesWhatTheQuerySelectsInOneStatement) {
    // deleteRows returns the number of rows deleted, 0 when the query selects none.
    EXPECT_EQ(database->deleteRows("Select * from Client where Nom = 'nobody'"), 0);
    // Literals bound, letter case ignored as in the query, a subquery on the same table.
    EXPECT_EQ(database->deleteRows("Select Nom from Client where Nom = 'MUSTER' or Cle in "
                                   "(Select Cle from Client where Solde < 0) order by Nom"),
              2);
    Recordset rest = database->openRecordset("Client");
    ASSERT_EQ(rest.recordCount(), 1);
    EXPECT_EQ(rest["Nom"].text(), "Ébel");
    // A grouped query has no single table rows to delete. It raises 3027, the same code addNew on
    // a grouped set raises, and the count that follows shows nothing was deleted.
    EXPECT_EQ(
        errorOf([&] { database->deleteRows("Select NPA, count(*) from Client group by NPA"); }),
        3027);
    EXPECT_EQ(database->openRecordset("Client").recordCount(), 1);
}

// The rows a query selects copied into another file's table in one statement: whole rows
// whatever fields the query names, each field by its name and as stored (a date-time kept to
// its last digit), the key kept and that table's counter going on above it; a field the other
// table lacks is left out, one only it has stays empty. Inside a transaction rolled back, none.
TEST_F(RecordsetTest, CopyRowsCopiesWholeRowsByFieldName) {
    {
        // other.db is built in its own scope, so this Database object is gone before the file is
        // attached. Its Client table lacks Remarque and adds Extra.
        auto other = Database::create(dir.file("other.db"));
        TableDef copie = dbtest::clientTable();
        copie.fields.removeIf([](const FieldDef& f) { return f.name == "Remarque"; });
        copie.fields << dbtest::field("Extra", dbText, 10);
        other->createTable(copie);
    }
    const double moment = 45356.6511689815;
    Recordset rs = database->openRecordset("Select * from Client where Nom = 'zurbriggen'");
    rs.edit();
    rs["DateNaissance"] = moment;
    rs["Remarque"] = "only here";
    rs["VIP"] = true;
    rs.update();
    // While attache lives, other.db's tables are reached with the prefix "x.".
    const Attachment attache(*database, dir.file("other.db"), "x");

    EXPECT_EQ(
        database->copyRows("Select Nom from Client where NPA > 2000 order by Nom", "x.Client"), 2);
    const RowTexts copies =
        database->openRecordset("Select Cle, Nom, Solde, DateNaissance, VIP, Extra from x.Client")
            .rowTexts();
    ASSERT_EQ(copies.rows(), 2);
    EXPECT_EQ(copies.value(0, 0), QVariant(1));
    EXPECT_EQ(copies.text(0, 1), "Muster");
    EXPECT_EQ(copies.value(0, 2), QVariant(12.5));
    EXPECT_EQ(copies.value(1, 0), QVariant(3));
    EXPECT_EQ(copies.serial(1, 3), QVariant(moment));
    EXPECT_EQ(copies.value(1, 4), QVariant(true));
    // Extra exists only in the copy's table, so it stays Null. Remarque is not there, so "only
    // here" is dropped.
    EXPECT_TRUE(copies.value(1, 5).isNull());
    Recordset suivant = database->openRecordset("x.Client");
    suivant.addNew();
    // The copied keys reach 3, so the copy table's counter goes on at 4.
    EXPECT_EQ(suivant["Cle"].value().toInt(), 4);
    suivant.cancelUpdate();

    {
        // The transaction ends without commit, so the copy of Ébel (Cle 2) is taken back. The
        // check at 210 relies on that.
        Transaction transaction(*database);
        EXPECT_EQ(database->copyRows("Select * from Client where Nom = 'Ébel'", "x.Client"), 1);
    }
    EXPECT_TRUE(database->openRecordset("Select * from x.Client where Cle = 2").eof());
    EXPECT_EQ(errorOf([&] {
                  database->copyRows("Select NPA, count(*) from Client group by NPA", "x.Client");
              }),
              3027);
}

// The last row, Cle 3, is removed first. The next value stays 4, where the highest stored key plus
// one would give 3. Table and field names are matched without regard to letter case.
TEST_F(RecordsetTest, CountersAreNeverReused) {
    {
        Recordset rs = database->openRecordset("Client");
        rs.moveLast();
        rs.remove();
        // The next number is read without using it, and is not the highest stored plus one.
        EXPECT_EQ(database->nextCounterValue("client", "cle"), 4);
        EXPECT_EQ(database->nextCounterValue("Client", "Cle"), 4);
        addClient(rs, "Neu", "A", 1000, 0);
        rs.moveLast();
        EXPECT_EQ(rs["Cle"].value().toInt(), 4);
        EXPECT_EQ(database->nextCounterValue("Client", "Cle"), 5);
        {
            // Inside a transaction, the numbers it has handed out count.
            Transaction transaction(*database);
            // addNew inside the transaction takes 5, so the next value reads 6 until the
            // transaction ends.
            rs.addNew();
            EXPECT_EQ(database->nextCounterValue("Client", "Cle"), 6);
            rs.cancelUpdate();
        }
        // An explicit number moves the counter past it.
        rs.addNew();
        // An explicit key is accepted during addNew and moves the counter on: the next row added
        // gets 30005.
        rs["Cle"] = 30004;
        rs["Nom"] = "Archiv";
        rs.update();
        addClient(rs, "Danach", "B", 1000, 0);
        rs.moveLast();
        EXPECT_EQ(rs["Cle"].value().toInt(), 30005);
    }
    Recordset rs = database->openRecordset("Client");
    rs.addNew();
    rs["Cle"] = 30005;
    rs["Nom"] = "Doppelt";
    // 30005 is already used, so the update of a second row with that key raises DuplicateKey.
    EXPECT_EQ(errorOf([&] { rs.update(); }), err::DuplicateKey);
}

// By Nom the rows are Ébel, Muster, zurbriggen. NPA > 2000 first matches Muster, then zurbriggen.
// A third findNext finds nothing and keeps the position. In like, '*' is the wildcard: Prenom Hans
// matches 'h*'. The last row with Solde <= 0 is zurbriggen (-4.25) rather than Ébel (0).
TEST_F(RecordsetTest, FindsBookmarksAndRequery) {
    Recordset rs = database->openRecordset("Select * from Client order by Nom");
    rs.findFirst("NPA > 2000");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs["Nom"].text(), "Muster");
    const qint64 mark = rs.bookmark();
    rs.findNext("NPA > 2000");
    EXPECT_EQ(rs["Nom"].text(), "zurbriggen");
    rs.findNext("NPA > 2000");
    EXPECT_TRUE(rs.noMatch());
    EXPECT_EQ(rs["Nom"].text(), "zurbriggen"); // the position stays
    rs.findPrevious("Prenom like 'h*'");
    EXPECT_EQ(rs["Nom"].text(), "Muster");
    rs.findLast("Solde <= 0");
    EXPECT_EQ(rs["Nom"].text(), "zurbriggen");
    rs.setBookmark(mark);
    EXPECT_EQ(rs["Nom"].text(), "Muster");

    Recordset joined = database->openRecordset(
        "Select c.Nom, d.Nom from Client as c, Client as d where c.Cle = d.Cle order by c.Nom");
    // Find criteria refer to the result's columns. NPA is not selected here, so the criterion
    // raises TooFewParameters. A qualified name in brackets addresses one of the two Nom columns.
    EXPECT_EQ(errorOf([&] { joined.findFirst("NPA = 1950"); }), // not a column of the result
              err::TooFewParameters);
    joined.findFirst("[d.Nom] = 'ébel'");
    EXPECT_FALSE(joined.noMatch());

    Recordset other = database->openRecordset("Client");
    addClient(other, "Later", "X", 1, 0);
    // A row added through another set is not seen until requery reads the source again.
    EXPECT_EQ(rs.recordCount(), 3);
    rs.requery();
    EXPECT_EQ(rs.recordCount(), 4);
}

// A default-constructed set is not open. A grouped set refuses addNew with 3027. A closed set
// raises ObjectClosed. An unknown table gives TableNotFound, whether named alone or in a query,
// and an unknown column gives TooFewParameters.
TEST_F(RecordsetTest, UnopenedOrClosedOrReadOnlySetsRefuse) {
    Recordset none;
    EXPECT_EQ(errorOf([&] { none.eof(); }), err::NotOpened);
    Recordset grouped = database->openRecordset("Select NPA, count(*) from Client group by NPA");
    EXPECT_EQ(errorOf([&] { grouped.addNew(); }), 3027);
    grouped.close();
    EXPECT_EQ(errorOf([&] { grouped.eof(); }), err::ObjectClosed);
    EXPECT_EQ(errorOf([&] { database->openRecordset("Select * from Nowhere"); }),
              err::TableNotFound);
    EXPECT_EQ(errorOf([&] { database->openRecordset("Nowhere"); }), err::TableNotFound);
    EXPECT_EQ(errorOf([&] { database->openRecordset("Select Unknown from Client"); }),
              err::TooFewParameters);
}

// A set keeps the statements of its edits and deletes: each row still gets its own values,
// whatever fields an edit changes, and another set on the table writing in between.
TEST_F(RecordsetTest, EditsRowAfterRowWriteEachRowsOwnFields) {
    // By NPA, rs holds Ébel, Muster, zurbriggen. other holds only Muster and sets Solde 7 and
    // Prenom Heidi between rs's edits.
    Recordset rs = database->openRecordset("Select * from Client order by NPA");
    Recordset other = database->openRecordset("Select * from Client where Nom = 'Muster'");
    const auto edit = [](Recordset& set,
                         std::initializer_list<std::pair<const char*, QVariant>> values) {
        set.edit();
        for (const auto& [name, value] : values)
            set[name] = value;
        set.update();
    };
    edit(rs, {{"Solde", 1.5}});
    edit(other, {{"Solde", 7.0}, {"Prenom", "Heidi"}});
    rs.moveNext();
    // Only Prenom changed here, so Muster keeps the Solde 7 written by other, while Urs replaces
    // Heidi. A statement with every field would have written rs's stale Solde 12.5 back.
    edit(rs, {{"Prenom", "Urs"}});
    rs.moveNext();
    edit(rs, {{"Solde", 2.5}});
    // An edit with no change, then the first row (Ébel) is removed. That leaves "Muster Urs 7" and
    // "zurbriggen Pirmin 2.5", with Solde 7 shown without decimals.
    edit(rs, {});
    rs.moveFirst();
    rs.remove();

    QStringList rows;
    for (Recordset check = database->openRecordset("Select * from Client order by NPA");
         !check.eof(); check.moveNext())
        rows << check["Nom"].text() + ' ' + check["Prenom"].text() + ' ' + check["Solde"].text();
    EXPECT_EQ(rows, (QStringList{"Muster Urs 7", "zurbriggen Pirmin 2.5"}));
    // rs still stands on the removed Ébel, so edit raises RecordDeleted.
    EXPECT_EQ(errorOf([&] { edit(rs, {{"Solde", 1.0}}); }), err::RecordDeleted);
}

// Names are remembered by where their text lies: many texts naming the same fields, more than
// the set remembers, each still find their column.
TEST_F(RecordsetTest, FieldsNamedByManyTextsFindTheirColumns) {
    // 300 separate QString objects cycle through five lower-case names: i = 7 gives "npa". Each
    // lookup is compared with one by the written name, in two passes.
    Recordset rs = database->openRecordset("Select * from Client order by NPA");
    const QStringList fields{"Nom", "Prenom", "NPA", "Solde", "Cle"};
    std::vector<QString> names;
    for (int i = 0; i < 300; ++i)
        names.push_back(fields[i % fields.size()].toLower()); // a text of its own each
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < names.size(); ++i)
            ASSERT_EQ(rs[names[i]].value(), rs[fields[qsizetype(i) % fields.size()]].value())
                << names[i].toStdString() << " pass " << pass;
}

TEST_F(RecordsetTest, SameNamedColumnsReadByQualifiedName) {
    // In the Location table, the first row added gets Cle 1, so the join pairs it with Muster.
    database->createTable(
        {"Location", {dbtest::field("Cle", dbLong, 4, 17), dbtest::field("Nom", dbText, 30)}});
    Recordset loc = database->openRecordset("Location");
    loc.addNew();
    loc["Nom"] = "Fiche";
    loc.update();
    Recordset rs =
        database->openRecordset("Select * from Location, Client where Location.Cle = Client.Cle");
    ASSERT_EQ(rs.recordCount(), 1);
    // Both tables have Nom. The table prefix chooses the column.
    EXPECT_EQ(rs["Location.Nom"].text(), "Fiche");
    EXPECT_EQ(rs["Client.Nom"].text(), "Muster");
}

// recordset() before any refresh raises NotOpened. A refresh with only databaseName set opens the
// database. A refresh with recordSource set also opens the set on its first row: by Nom
// descending, zurbriggen.
TEST_F(RecordsetTest, DataControlOpensItsSourceOnRefresh) {
    DataControl data;
    EXPECT_EQ(errorOf([&] { data.recordset(); }), err::NotOpened);
    data.databaseName = dir.file("shop.db");
    data.refresh(); // no record source: the database alone
    EXPECT_TRUE(data.database().hasTable("client"));
    data.recordSource = "Select Nom from Client order by Nom desc";
    data.refresh();
    EXPECT_EQ(data.recordset()["Nom"].text(), "zurbriggen");
}

// Another workstation: its own connection to the file.
class OtherWorkstation {
public:
    // A separate sqlite3 connection to the same file. Changes made through it reach the file
    // without passing through the Database object under test.
    explicit OtherWorkstation(const QString& path) {
        sqlite3_open(path.toUtf8().constData(), &handle_);
    }
    ~OtherWorkstation() { sqlite3_close(handle_); }
    void run(const QByteArray& sql) {
        // Any result but SQLITE_OK fails the test and prints the statement. ASSERT here returns
        // only from run, not from the calling test.
        ASSERT_EQ(sqlite3_exec(handle_, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sql.constData();
    }

private:
    sqlite3* handle_ = nullptr;
};

// Rewinds only when rows exist, since moveFirst on an empty set raises NoCurrentRecord. Leaves the
// set at eof.
QStringList names(Recordset& rs) {
    QStringList result;
    if (rs.recordCount() > 0) rs.moveFirst();
    for (; !rs.eof(); rs.moveNext())
        result << rs["Nom"].text();
    return result;
}

// The writes that name the current row.
const std::pair<const char*, std::function<void(Recordset&)>> writes[] = {
    {"update of a changed field",
     [](Recordset& rs) {
         // Three writes that each name the current row: an update with a change, an update with
         // none, and a delete. Each must notice when the row is gone.
         rs.edit();
         rs["Solde"] = 1;
         rs.update();
     }},
    {"update without a change",
     [](Recordset& rs) {
         rs.edit();
         rs.update();
     }},
    {"delete", [](Recordset& rs) { rs.remove(); }},
};

// Ébel is first by Nom. The other connection deletes it by key before the write.
TEST_F(RecordsetTest, WriteToARowDeletedElsewhereIsAnErrorAndDropsTheRow) {
    for (const auto& [what, write] : writes) {
        Recordset rs = database->openRecordset("Select * from Client order by Nom");
        ASSERT_EQ(rs["Nom"].text(), "Ébel");
        const QByteArray key = rs["Cle"].text().toUtf8();
        OtherWorkstation(dir.file("shop.db")).run("DELETE FROM Client WHERE Cle = " + key);
        EXPECT_EQ(errorOf([&] { write(rs); }), err::RecordDeleted) << what;
        // The failed write ends edit mode and drops the row from the set, so two rows remain.
        EXPECT_EQ(rs.editMode(), dbEditNone) << what;
        EXPECT_EQ(rs.recordCount(), 2) << what;
        EXPECT_EQ(names(rs), QStringList({"Muster", "zurbriggen"})) << what;
        // Ébel is added again, under a new key, so the next write kind again finds it first.
        addClient(rs, "Ébel", "Anne", 1950, 0);
    }
}

TEST_F(RecordsetTest, WriteToARowWhoseRowidWasGivenToANewRowLeavesTheNewRow) {
    // SQLite numbers a row added after the last one was deleted with that row's rowid.
    const char* sources[] = {"Client", "Select * from Client", "Select Nom, Solde from Client",
                             "Select C.Solde from Client AS C where C.NPA > 0 or C.NPA is null"};
    // Each of the 12 rounds (4 sources times 3 writes) inserts a fresh key: 4, 5, up to 15.
    int next = 4;
    for (const char* source : sources) {
        for (const auto& [what, write] : writes) {
            Recordset rs = database->openRecordset(source);
            rs.moveLast();
            const QByteArray added = QByteArray::number(next++);
            OtherWorkstation other(dir.file("shop.db"));
            // The row at the highest rowid is deleted and a new row inserted. The new row takes
            // that rowid, so the set's row and the new row share a rowid but differ in key.
            other.run("DELETE FROM Client WHERE rowid = (SELECT max(rowid) FROM Client)");
            other.run("INSERT INTO Client (Cle, Nom, Solde, VIP) VALUES (" + added +
                      ", 'Neu', 5, 0)");
            // The write must fail with RecordDeleted and leave the new row's Solde at 5.
            EXPECT_EQ(errorOf([&] { write(rs); }), err::RecordDeleted) << source << ", " << what;
            Recordset back = database->openRecordset("Select * from Client where Cle = " + added);
            EXPECT_EQ(back.recordCount(), 1) << source << ", " << what;
            EXPECT_EQ(back["Solde"].value().toDouble(), 5) << source << ", " << what;
        }
    }
}

// The other connection changes Prenom and Solde after rs has read the row. rs writes only the
// field it changed, so Fritz stays and Solde becomes 99.
TEST_F(RecordsetTest, RowChangedElsewhereTakesTheLastWritersFields) {
    Recordset rs = database->openRecordset("Select * from Client where Nom = 'Muster'");
    OtherWorkstation(dir.file("shop.db"))
        .run("UPDATE Client SET Prenom = 'Fritz', Solde = 7 WHERE Cle = 1");
    rs.edit();
    rs["Solde"] = 99;
    rs.update();
    Recordset back = database->openRecordset("Select * from Client where Nom = 'Muster'");
    EXPECT_EQ(back["Prenom"].text(), "Fritz");
    EXPECT_EQ(back["Solde"].value().toDouble(), 99);
}

TEST_F(RecordsetTest, RolledBackChangesLeaveTheSetsThatHeldThem) {
    Recordset rs = database->openRecordset("Select * from Client order by Nom");
    const QStringList before = names(rs);
    Recordset inside;
    {
        Transaction transaction(*database);
        // Inside the transaction: one row added, the first renamed, the last removed. inside
        // opened here counts 3 rows.
        addClient(rs, "Phantom", "P", 1, 0);
        rs.moveFirst();
        rs.edit();
        rs["Nom"] = "Changed";
        rs.update();
        rs.moveLast();
        rs.remove();
        // Read inside the transaction: it holds the rows that are taken back.
        inside = database->openRecordset("Client");
        EXPECT_EQ(inside.recordCount(), 3);
    }
    // After rollback, rs shows the names it had before. inside shows the original three in table
    // order.
    EXPECT_EQ(names(rs), before);
    EXPECT_EQ(names(inside), QStringList({"Muster", "Ébel", "zurbriggen"}));
    rs.moveFirst();
    rs.edit();
    rs["Solde"] = 5;
    // Writing after the rollback reaches the original first row, Ébel, by its restored name.
    rs.update();
    EXPECT_EQ(database->openRecordset("Select * from Client where Solde = 5")["Nom"].text(),
              before.first());

    // A savepoint taken back leaves the rows of the transaction around it.
    {
        Transaction outer(*database);
        addClient(rs, "Kept", "K", 1, 0);
        {
            // The inner Transaction ends uncommitted, so only Dropped is taken back. outer's
            // commit keeps Kept.
            Transaction inner(*database);
            addClient(rs, "Dropped", "D", 1, 0);
        }
        outer.commit();
    }
    EXPECT_EQ(names(rs), QStringList({"Ébel", "Kept", "Muster", "zurbriggen"}));
}

TEST_F(RecordsetTest, FindKeepsItsMatchesUntilTheSetChanges) {
    int finds = 0;
    // The callback counts the statements that contain WHERE, through the pointer to finds.
    sqlite3_trace_v2(
        database->handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* count, void* stmt, void*) {
            if (QByteArray(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt))).contains("WHERE"))
                ++*static_cast<int*>(count);
            return 0;
        },
        &finds);
    Recordset rs = database->openRecordset("Client");
    QStringList found;
    for (rs.findFirst("NPA > 2000"); !rs.noMatch(); rs.findNext("NPA > 2000"))
        found << rs["Nom"].text();
    EXPECT_EQ(found, QStringList({"Muster", "zurbriggen"}));
    // One statement serves the whole findFirst and findNext loop, so the matches are kept between
    // calls.
    EXPECT_EQ(finds, 1);

    rs.moveFirst();
    rs.edit();
    rs["NPA"] = 1000;
    rs.update();
    // Muster's NPA is now 1000. The set changed, so the matches are found again and zurbriggen
    // comes first.
    rs.findFirst("NPA > 2000");
    EXPECT_EQ(rs["Nom"].text(), "zurbriggen");
    // The trace is removed before finds leaves scope.
    sqlite3_trace_v2(database->handle(), 0, nullptr, nullptr);
}

// Files made by other tools may hold any kind of value in any column.
TEST_F(RecordsetTest, CellsOfEveryKindReadBackAsStored) {
    {
        // Columns with declared types get values of other kinds: 5000000000 in INTEGER, 'abc' in
        // REAL, 42 in TEXT (kept as the text '42' by TEXT affinity), a blob in row 3.
        OtherWorkstation other(dir.file("fremd.db"));
        other.run("CREATE TABLE Fremd (Zahl INTEGER, Betrag REAL, Wort TEXT)");
        other.run("INSERT INTO Fremd VALUES (1, 2.5, 'a'), (NULL, NULL, NULL),"
                  " (5000000000, 'abc', 42), (-7, 3, x'0102')");
        // Lang has 20000 rows: 5 in the first, 5000000000 in the last, and NULL in all others,
        // since the CASE has no ELSE.
        other.run("CREATE TABLE Lang (Zahl INTEGER)");
        other.run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)"
                  " INSERT INTO Lang SELECT CASE WHEN i = 1 THEN 5 WHEN i = 20000 THEN 5000000000"
                  " END FROM n");
    }
    const QString longText = QString(200, QChar(0xE9)); // its length takes two bytes
    Recordset rs = Database::open(dir.file("fremd.db"))->openRecordset("Fremd");
    struct Cell {
        int row;
        int column;
        QVariant value;
        QString text;
    } cells[] = {
        {0, 0, 1, "1"},
        {0, 1, 2.5, "2.5"},
        {0, 2, "a", "a"},
        {1, 0, QVariant(), ""},
        {1, 1, QVariant(), ""},
        {1, 2, QVariant(), ""},
        {2, 0, QVariant(), "5000000000"},
        {2, 1, QVariant(), "abc"},
        {2, 2, "42", "42"},
        {3, 0, -7, "-7"},
        {3, 1, 3.0, "3"},
    };
    for (const Cell& c : cells) {
        // Bookmarks 0 to 3 here stand for the rows in table order.
        rs.setBookmark(c.row);
        // A value is compared when one is expected, or when both value and text are empty, as for
        // Nulls. For 5000000000 and 'abc' only the text is checked.
        if (c.value.isValid() || c.text.isEmpty()) {
            EXPECT_EQ(rs.value(c.column), c.value) << c.row << ',' << c.column;
        }
        EXPECT_EQ(rs.text(c.column), c.text) << c.row << ',' << c.column;
    }
    // Fremd has three columns, so index 3 raises ItemNotFound.
    EXPECT_EQ(errorOf([&] { rs.value(3); }), err::ItemNotFound);

    // Changed cells take any kind in place.
    rs.setBookmark(1);
    // Row 1 held only Nulls. It gets an integer and a 200-character text in place.
    rs.edit();
    rs.field(0) = 7;
    rs.field(2) = longText;
    rs.update();
    rs.setBookmark(0);
    rs.edit();
    rs.field(2) = QVariant();
    rs.field(1) = QVariant();
    rs.update();
    rs.setBookmark(1);
    EXPECT_EQ(rs.value(0), QVariant(7));
    EXPECT_EQ(rs.text(2), longText);
    rs.setBookmark(0);
    EXPECT_EQ(rs.text(0), "1");
    EXPECT_TRUE(rs.value(1).isNull());
    EXPECT_TRUE(rs.value(2).isNull());
    rs.setBookmark(3);
    // Row 3 was never edited and still reads -7.
    EXPECT_EQ(rs.text(0), "-7");

    // Small numbers, then more empty rows than a block holds, then one that needs 8 bytes.
    Recordset gaps = Database::open(dir.file("fremd.db"))->openRecordset("Select * from Lang");
    EXPECT_EQ(gaps.text(0), "5");
    gaps.moveLast();
    EXPECT_EQ(gaps.text(0), "5000000000");
    // One step back from the last row reaches row 19999, which is NULL.
    gaps.movePrevious();
    EXPECT_TRUE(gaps.value(0).isNull());
}

// The column stores grow from a few rows to many: every row reads back whatever the size of
// the set, texts longer than a store's block included.
TEST_F(RecordsetTest, EveryRowReadsBackAsTheSetGrows) {
    {
        // Row i holds Zahl i*1000 and Wort of i%300+1 'w's, except row 9000, which holds 70000
        // 'x's.
        OtherWorkstation other(dir.file("gross.db"));
        other.run("CREATE TABLE Gross (Zahl INTEGER, Wort TEXT)");
        other.run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)"
                  " INSERT INTO Gross SELECT i * 1000, CASE WHEN i = 9000 THEN"
                  " printf('%.70000c', 'x') ELSE printf('%.*c', i % 300 + 1, 'w') END FROM n");
    }
    // Each size selects its rows by Zahl <= rows*1000: for 17 rows, Zahl <= 17000 gives rows 1 to
    // 17.
    for (const int rows : {1, 17, 300, 8193, 20000}) {
        Recordset rs = Database::open(dir.file("gross.db"))
                           ->openRecordset("Select * from Gross where Zahl <= " +
                                           QString::number(rows * 1000) + " order by Zahl");
        int row = 0;
        for (; !rs.eof(); rs.moveNext()) {
            ++row;
            ASSERT_EQ(rs.value(0).toLongLong(), row * 1000LL) << rows << ": " << row;
            // Example: row 300 gives 300 % 300 + 1 = 1 character. Row 9000 takes the long text.
            const qsizetype length = row == 9000 ? 70000 : row % 300 + 1;
            ASSERT_EQ(rs.text(1), QString(length, row == 9000 ? u'x' : u'w'))
                << rows << ": " << row;
        }
        EXPECT_EQ(row, rows);
    }
}

// Rows are taken from SQLite as the arguments of a call, in the order the query gives them,
// sorted, grouped or joined; where the columns cannot all be named or passed, the set reads them
// column by column.
TEST_F(RecordsetTest, RowsComeInTheQuerysOrderHoweverSqliteMakesThem) {
    int collected = 0;
    sqlite3_trace_v2(
        database->handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* count, void* stmt, void*) {
            // Counts the statements through which the set collects rows with vrow.
            if (QByteArray(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)))
                    .startsWith("SELECT vrow("))
                ++*static_cast<int*>(count);
            return 0;
        },
        &collected);
    const struct {
        const char* source;
        const char* names;
        bool collected; // through the call
    } cases[] = {
        {"Client", "Muster;Ébel;zurbriggen", true},
        {"Select Nom, Solde from Client where NPA > 1000", "Muster;Ébel;zurbriggen", true},
        {"Select * from Client order by Nom", "Ébel;Muster;zurbriggen", true},
        {"Select top 2 Nom from Client order by NPA", "Ébel;Muster", true},
        {"Select Nom, count(*) AS Fois from Client group by Nom", "Ébel;Muster;zurbriggen", true},
        {"Select Nom from Client where NPA > 3000 union all select Prenom AS Nom from Client"
         " where NPA < 2000",
         "zurbriggen;Anne", true},
        {"Select C.Nom, B.Prenom from Client AS C, Client AS B where C.Cle = B.Cle"
         " order by B.NPA",
         "Ébel;Muster;zurbriggen", true},
        // Two columns of one name: the outer query could not tell them apart.
        {"Select Nom, nom from Client where Cle > 0", "Muster;Ébel;zurbriggen", false},
    };
    for (const auto& c : cases) {
        collected = 0;
        Recordset rs = database->openRecordset(QString::fromUtf8(c.source));
        EXPECT_EQ(names(rs).join(';'), QString::fromUtf8(c.names)) << c.source;
        EXPECT_EQ(collected, c.collected ? 1 : 0) << c.source;
    }

    // More columns than a call of SQLite takes arguments.
    db::TableDef wide{"Breit", {}};
    // 130 columns are more than one call takes as arguments, so these rows are read column by
    // column and collected stays 0.
    for (int i = 0; i < 130; ++i)
        wide.fields << dbtest::field(QStringLiteral("F%1").arg(i), db::dbLong, 4);
    database->createTable(wide);
    Recordset rows = database->openRecordset("Breit");
    rows.addNew();
    rows["F129"] = 129;
    rows.update();
    collected = 0;
    Recordset again = database->openRecordset("Select * from Breit");
    EXPECT_EQ(again["F129"].value(), QVariant(129));
    EXPECT_EQ(collected, 0);
    sqlite3_trace_v2(database->handle(), 0, nullptr, nullptr);
}

// What a query reads through is made again when its table gains a field.
TEST_F(RecordsetTest, AQueryReadAgainAfterAFieldIsAppendedReadsItToo) {
    const QString query = "Select * from Client where NPA > 0";
    // The same query text is opened before and after the change, so whatever serves it must be
    // built again.
    const int before = database->openRecordset(query).fieldCount();
    EXPECT_EQ(database->openRecordset(query)["Nom"].text(), "Muster");
    database->appendField("Client", dbtest::field("Extra", db::dbText, 10));
    // Extra is filled through another connection, on Cle 1 (Muster).
    OtherWorkstation(dir.file("shop.db")).run("UPDATE Client SET Extra = 'neu' WHERE Cle = 1");
    Recordset rs = database->openRecordset(query);
    // The reopened query has one more field and reads the new value.
    EXPECT_EQ(rs.fieldCount(), before + 1);
    EXPECT_EQ(rs["Extra"].text(), "neu");
    EXPECT_EQ(rs["Nom"].text(), "Muster");
}

} // namespace VELLORA_TEST_FILE
