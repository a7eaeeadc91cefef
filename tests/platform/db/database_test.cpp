/*
 * Exercises the Database and Recordset layer over SQLite files. It covers table definitions and
 * type codes, counters, errors for bad, read-only or locked files, nested transactions, attached
 * files, killed saves and concurrent writers, statement caching, errors raised inside queries, and
 * rebuilding indexes after a change of text order. Each test works in its own temporary directory
 * and checks results through SQL counts. Several tests open the same file through the raw sqlite3
 * API to set up states such as a held read, refusing triggers or a different collation. Failures
 * arrive as basic::Error, carrying a number and a description that names the file.
 */
#include "fixture.h"
#include "platform/basic/serialdate.h"

#include "platform/db/errors.h"
#include "support/errorof.h"
#include "support/killmidway.h"

#include <QFile>
#include <gtest/gtest.h>

#include <malloc.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace db;
using dbtest::field;

namespace VELLORA_TEST_FILE {

// Opens or creates the file and returns the number of the error it raises, or 0 when none is
// raised. Any error must also name the path in its description. A database that opens is discarded
// at once.
int openError(const QString& path, bool create) {
    try {
        create ? Database::create(path) : Database::open(path);
    } catch (const basic::Error& e) {
        EXPECT_TRUE(e.description().contains(path)) << e.description().toStdString();
        return e.number();
    }
    return 0;
}

// Reads the first field of the first row as an int, for use with count(*) queries.
int rowCount(Database& database, const QString& query) {
    return database.openRecordset(query).field(0).value().toInt();
}

TEST(Database, TableDefinitionsKeepTypeCodesSizesAndFlags) {
    testsupport::TempDir dir;
    QFile(dir.file("empty.mdb")).open(QIODevice::WriteOnly); // an empty file is a database
    auto database = Database::open(dir.file("empty.mdb"));
    EXPECT_TRUE(database->tableNames().isEmpty());

    database->createTable(dbtest::clientTable());
    database->ensureIndex("Client", {"Nom", "Prenom"});
    FieldDef flag = field("Actif", dbBoolean, 1);
    // Table names match regardless of case: the field goes into Client although it is given as
    // client, and tableDef below asks for CLIENT.
    database->appendField("client", flag);
    database->setAllowZeroLength("Client", "Nom", false);

    EXPECT_EQ(database->tableNames(), QStringList{"Client"});
    bool catalogueListed = false;
    // tableNames lists user tables only, while tableDefs also returns the catalogue tables whose
    // names start with MSys.
    for (const TableDef& t : database->tableDefs())
        catalogueListed |= t.name.startsWith("MSys");
    EXPECT_TRUE(catalogueListed);

    const TableDef def = database->tableDef("CLIENT");
    const auto expected = dbtest::clientTable().fields;
    ASSERT_EQ(def.fields.size(), expected.size() + 1); // indexes are no fields
    // Each declared field comes back in declaration order with the same type code, size and
    // attribute flags, and the appended field comes last.
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(def.fields[i].name, expected[i].name);
        EXPECT_EQ(def.fields[i].type, expected[i].type);
        EXPECT_EQ(def.fields[i].size, expected[i].size);
        EXPECT_EQ(def.fields[i].attributes, expected[i].attributes);
    }
    EXPECT_FALSE(def.fields[1].allowZeroLength);
    EXPECT_EQ(def.fields.last().name, "Actif");

    int error = 0;
    try {
        // Appending the same field a second time raises FieldExists.
        database->appendField("Client", flag);
    } catch (const basic::Error& e) {
        error = e.number();
    }
    EXPECT_EQ(error, err::FieldExists);
}

TEST(Database, AppendedCounterNumbersExistingRowsAndBooleansStartFalse) {
    testsupport::TempDir dir;
    auto database = Database::create(dir.file("a.mdb"));
    // Three rows exist before the counter field is added, so the counter has to number rows that
    // are already present.
    database->createTable({"Tarif", {field("Nom", dbText, 10)}});
    Recordset rs = database->openRecordset("Tarif");
    for (const char* n : {"A", "B", "C"}) {
        rs.addNew();
        rs["Nom"] = n;
        rs.update();
    }
    // Cle is appended with attributes 17 and is the counter here. The boolean added after it must
    // read false on the old rows, not null.
    database->appendField("Tarif", field("Cle", dbLong, 4, 17));
    database->appendField("Tarif", field("Actif", dbBoolean, 1));
    Recordset back = database->openRecordset("Select Cle, Actif from Tarif order by Nom");
    // The old rows read back as 1, 2, 3 in order of Nom, which is also the order in which they
    // were inserted.
    for (int expected = 1; !back.eof(); ++expected, back.moveNext()) {
        EXPECT_EQ(back["Cle"].value().toInt(), expected);
        EXPECT_EQ(back["Actif"].value(), QVariant(false));
    }
    Recordset after = database->openRecordset("Tarif");
    // addNew already shows the next counter value, 4, before update is called.
    after.addNew();
    EXPECT_EQ(after["Cle"].value().toInt(), 4);
}

TEST(Database, FileMadeByOtherToolsOpensWithTypeCodesFromDeclaredTypes) {
    testsupport::TempDir dir;
    sqlite3* raw = nullptr;
    // Built with plain sqlite3 calls, so the columns carry only declared SQL types, and the last
    // column has none.
    sqlite3_open(dir.file("other.db").toUtf8().constData(), &raw);
    sqlite3_exec(raw,
                 "CREATE TABLE Liste (n INTEGER, x REAL, t VARCHAR(40), d DATETIME, b BOOLEAN, m);"
                 "INSERT INTO Liste VALUES (1, 2.5, 'x', 45000.5, 1, NULL);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(raw);

    auto database = Database::open(dir.file("other.db"));
    const TableDef def = database->tableDef("Liste");
    // Expected mapping: INTEGER gives dbLong, REAL dbDouble, VARCHAR dbText, DATETIME dbDate,
    // BOOLEAN dbBoolean, and a column with no declared type dbMemo.
    const int types[] = {dbLong, dbDouble, dbText, dbDate, dbBoolean, dbMemo};
    ASSERT_EQ(def.fields.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(def.fields[i].type, types[i]) << i;
    Recordset rs = database->openRecordset("Liste");
    // The stored 45000.5 is read as a serial date: 2023-03-15 at noon.
    EXPECT_EQ(rs["d"].value().toDateTime(), basic::dateTime(QDate(2023, 3, 15), QTime(12, 0)));
}

TEST(Database, BadFilesGiveClearErrors) {
    testsupport::TempDir dir;
    QFile junk(dir.file("junk.mdb"));
    junk.open(QIODevice::WriteOnly);
    // The empty file in the first test opens as a database, but 4096 bytes of junk do not; they
    // give UnrecognizedFormat.
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    EXPECT_EQ(openError(dir.file("junk.mdb"), false), err::UnrecognizedFormat);
    EXPECT_EQ(openError(dir.file("missing.mdb"), false), err::CouldNotFindFile);
    // A folder that does not exist, or a directory opened as a file, gives NotAValidPath rather
    // than CouldNotFindFile.
    EXPECT_EQ(openError(dir.file("nofolder/new.mdb"), true), err::NotAValidPath);
    EXPECT_EQ(openError(dir.path(), false), err::NotAValidPath);
}

TEST(Database, ReadOnlyFileRefusesWritesAndKeepsItsRows) {
    // Root gets past the permission bits, so the write would not be refused.
    if (geteuid() == 0) GTEST_SKIP() << "root writes through file permissions";
    testsupport::TempDir dir;
    const QString path = dir.file("ro.mdb");
    {
        // Created in its own scope, so this database object is gone before the file's permissions
        // change.
        auto database = Database::create(path);
        database->createTable(dbtest::clientTable());
    }
    QFile::setPermissions(path, QFile::ReadOwner);
    // Opening the read-only file, addNew and assigning a field all succeed. The refusal comes at
    // update, as CannotOpenFile.
    auto database = Database::open(path);
    Recordset rs = database->openRecordset("Client");
    rs.addNew();
    rs["Nom"] = "x";
    int error = 0;
    try {
        rs.update();
    } catch (const basic::Error& e) {
        error = e.number();
    }
    EXPECT_EQ(error, err::CannotOpenFile);
}

// Another program reading the file past the wait: the save's rows are written, then the commit
// cannot take the file. A clear error, and no row of the save stays.
TEST(Database, LockedFileGivesAnErrorAndNoPartOfTheSave) {
    testsupport::TempDir dir;
    const QString path = dir.file("locked.mdb");
    auto database = Database::create(path);
    database->createTable(dbtest::clientTable());
    sqlite3* other = nullptr;
    sqlite3_open(path.toUtf8().constData(), &other);
    // BEGIN is deferred in SQLite, so it is the SELECT that makes the other connection take a read
    // on the file. It keeps that read until the ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN; SELECT count(*) FROM Client", nullptr, nullptr, nullptr),
              SQLITE_OK);
    Recordset rs = database->openRecordset("Client");
    int error = 0;
    int added = 0;
    // The five rows are written inside the transaction without error. Commit is the step that
    // needs the file, so commit is what fails with Locked.
    try {
        Transaction transaction(*database);
        for (; added < 5; ++added)
            dbtest::addClient(rs, QString("Client %1").arg(added), "A", added, 0);
        transaction.commit();
    } catch (const basic::Error& e) {
        error = e.number();
        EXPECT_TRUE(e.description().contains(path)) << e.description().toStdString();
    }
    EXPECT_EQ(error, err::Locked);
    EXPECT_EQ(added, 5) << "the rows were written before the commit failed";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // After the failed commit, none of the five rows remains and no transaction is left open, so a
    // new one can begin below.
    EXPECT_EQ(rowCount(*database, "Select count(*) from Client"), 0);
    EXPECT_FALSE(database->inTransaction());
    // The same save once the file is free lands whole.
    Recordset again = database->openRecordset("Client");
    Transaction transaction(*database);
    for (int i = 0; i < 5; ++i)
        dbtest::addClient(again, QString("Client %1").arg(i), "A", i, 0);
    transaction.commit();
    EXPECT_EQ(rowCount(*database, "Select count(*) from Client"), 5);
}

TEST(Database, TransactionLandsWholeOrNotAtAll) {
    testsupport::TempDir dir;
    auto database = Database::create(dir.file("t.mdb"));
    database->createTable(dbtest::clientTable());
    Recordset rs = database->openRecordset("Client");
    try {
        // Transactions nest. One that leaves scope without commit rolls back its own work, and
        // here the exception skips the outer commit.
        Transaction transaction(*database);
        dbtest::addClient(rs, "Eins", "A", 1, 0);
        {
            Transaction inner(*database); // rolled back alone
            dbtest::addClient(rs, "Innen", "B", 2, 0);
        }
        dbtest::addClient(rs, "Zwei", "C", 3, 0);
        // A text too long for Nom raises FieldTooSmall before commit is reached, so the outer
        // transaction's destructor takes back Eins and Zwei as well.
        rs.addNew();
        rs["Nom"] = QString(50, 'z'); // fails halfway through the action
        transaction.commit();
    } catch (const basic::Error& e) {
        EXPECT_EQ(e.number(), err::FieldTooSmall);
    }
    EXPECT_EQ(rowCount(*database, "Select count(*) from Client"), 0);

    {
        // Again the inner transaction rolls back alone, and the outer commit keeps Eins, leaving
        // one row.
        Transaction transaction(*database);
        dbtest::addClient(rs, "Eins", "A", 1, 0);
        {
            Transaction inner(*database);
            dbtest::addClient(rs, "Innen", "B", 2, 0);
        }
        transaction.commit();
    }
    EXPECT_EQ(rowCount(*database, "Select count(*) from Client"), 1);
}

TEST(Database, OneTransactionMovesRowsBetweenTwoFiles) {
    testsupport::TempDir dir;
    {
        // The archive is created and released before the main file attaches it as arch. Its tables
        // are then named arch.Client.
        auto archive = Database::create(dir.file("2024.mdb"));
        archive->createTable(dbtest::clientTable());
    }
    auto database = Database::create(dir.file("main.mdb"));
    database->createTable(dbtest::clientTable());
    Recordset live = database->openRecordset("Client");
    dbtest::addClient(live, "Alt", "A", 1, 0);
    dbtest::addClient(live, "Neu", "B", 2, 0);

    database->attach(dir.file("2024.mdb"), "arch");
    {
        Transaction transaction(*database);
        // Both record sets take part in one transaction, so the copy into the archive and the
        // delete from the main file commit together.
        Recordset from = database->openRecordset("Select * from Client where Nom = 'Alt'");
        Recordset to = database->openRecordset("arch.Client");
        to.addNew();
        // Alt holds counter value 1, so its archived key is 30001. The archive's counter then
        // continues past that explicit value, giving 30002.
        to["Cle"] = from["Cle"].value().toInt() + 30000;
        to["Nom"] = from["Nom"].value();
        to.update();
        from.remove();
        transaction.commit();
    }
    database->detach("arch");
    EXPECT_EQ(rowCount(*database, "Select count(*) from Client"), 1);
    auto archive = Database::open(dir.file("2024.mdb"));
    Recordset moved = archive->openRecordset("Client");
    ASSERT_EQ(moved.recordCount(), 1);
    EXPECT_EQ(moved["Cle"].value().toInt(), 30001);
    moved.addNew(); // the archive's counter moved past the explicit number
    EXPECT_EQ(moved["Cle"].value().toInt(), 30002);
}

// A save killed at any point leaves each batch of rows whole or absent.
TEST(Database, KilledSaveLeavesAllRowsOrNone) {
    testsupport::TempDir dir;
    const QString path = dir.file("kill.mdb");
    // The object returned by create lives only for this statement, so the test holds no connection
    // during the rounds.
    Database::create(path)->createTable(
        {"Ligne",
         {field("Cle", dbLong, 4, 17), field("Lot", dbLong, 4), field("Texte", dbText, 50)}});
    const int batch = 20;
    for (int round = 0; round < 12; ++round) {
        // The save loops batch after batch with no exit of its own. firstDone is called once,
        // after the first batch has committed.
        EXPECT_TRUE(testsupport::killMidway([&](const std::function<void()>& firstDone) {
            auto database = Database::open(path);
            Recordset rs = database->openRecordset("Ligne");
            // Lots start at round * 100000, for example 300000 in round 3, so batches from
            // different rounds never share a Lot.
            for (int lot = round * 100000;; ++lot) {
                Transaction transaction(*database);
                for (int i = 0; i < batch; ++i) {
                    rs.addNew();
                    rs["Lot"] = lot;
                    rs["Texte"] = QString("Zeile %1").arg(i);
                    rs.update();
                }
                transaction.commit();
                if (lot == round * 100000) firstDone();
            }
        })) << "round "
            << round;
        auto database = Database::open(path);
        // A Lot whose row count differs from 20, the batch size, would be a partly saved batch;
        // none may exist.
        Recordset lots = database->openRecordset(
            "Select Lot, count(*) as n from Ligne group by Lot having count(*) <> 20");
        EXPECT_EQ(lots.recordCount(), 0) << "round " << round;
    }
    auto database = Database::open(path);
    // Committed batches pile up across the rounds, so the total must be positive and a multiple of
    // 20.
    EXPECT_GT(rowCount(*database, "Select count(*) from Ligne"), 0);
    EXPECT_EQ(rowCount(*database, "Select count(*) from Ligne") % batch, 0);
}

// Two workstations writing into one file wait for each other; nothing is lost. The second
// starts writing while the first holds a save open (each tells the other through a pipe).
TEST(Database, TwoProcessesWritingAtOnceKeepEveryRow) {
    testsupport::TempDir dir;
    const QString path = dir.file("shared.mdb");
    Database::create(path)->createTable(
        {"Ligne", {field("Cle", dbLong, 4, 17), field("Poste", dbLong, 4)}});
    const int perProcess = 150;
    // holding carries child 0's signal that it has a save open with one row. starting carries
    // child 1's reply that it has begun.
    int holding[2], starting[2];
    ASSERT_EQ(pipe(holding), 0);
    ASSERT_EQ(pipe(starting), 0);
    pid_t children[2];
    for (int p = 0; p < 2; ++p) {
        children[p] = fork();
        ASSERT_GE(children[p], 0);
        // Each child leaves through _exit so that it never returns into the test runner. The
        // status is 0 on success, 1 on any exception and 2 on a pipe failure.
        if (children[p] == 0) {
            char signal = 0;
            int first = 0;
            try {
                auto database = Database::open(path);
                Recordset rs = database->openRecordset("Ligne");
                // Child 1 skips this block. It waits for child 0's signal, answers on starting,
                // and goes straight to the loop below with first still 0.
                if (p == 0) {
                    // Holds the write lock with a row written, lets the other one start, and
                    // goes on writing in the same save.
                    Transaction transaction(*database);
                    // Twenty rows go into this save, so child 0 resumes the loop below at first =
                    // 20.
                    for (; first < 20; ++first) {
                        rs.addNew();
                        rs["Poste"] = p;
                        rs.update();
                        if (first == 0 &&
                            (write(holding[1], "h", 1) != 1 || read(starting[0], &signal, 1) != 1))
                            _exit(2);
                    }
                    transaction.commit();
                } else if (read(holding[0], &signal, 1) != 1 || write(starting[1], "s", 1) != 1) {
                    _exit(2);
                }
                // Both children go on to 150 rows each. Every third row gets its own transaction
                // and the others are written without one.
                for (int i = first; i < perProcess; ++i) {
                    if (i % 3 == 0) {
                        Transaction transaction(*database);
                        rs.addNew();
                        rs["Poste"] = p;
                        rs.update();
                        transaction.commit();
                    } else {
                        rs.addNew();
                        rs["Poste"] = p;
                        rs.update();
                    }
                }
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
    }
    // Every child must exit normally with status 0.
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    auto database = Database::open(path);
    // There must be 300 rows in all, and no counter value may be handed out twice.
    EXPECT_EQ(rowCount(*database, "Select count(*) from Ligne"), 2 * perProcess);
    EXPECT_EQ(database->openRecordset("Select Cle from Ligne group by Cle having count(*) > 1")
                  .recordCount(),
              0);
}

// An attached file's tables are read once for each version of its schema: a table another
// connection adds is seen, and another file attached under the same alias brings its own even
// at the same schema version.
TEST(Database, AnAttachedFilesTablesFollowItsSchemaAndTheFileAttached) {
    testsupport::TempDir dir;
    // Changes a file through its own raw connection, outside the Database object.
    const auto rawFile = [&](const QString& name, const char* sql) {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(dir.file(name).toUtf8().constData(), &h), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(h);
    };
    rawFile("a.mdb", "CREATE TABLE Client (Nom TEXT)");
    rawFile("b.mdb", "CREATE TABLE Stock (numero TEXT)");
    auto database = Database::create(dir.file("main.mdb"));

    // Attached under x, the file's tables are looked up as x.Client.
    database->attach(dir.file("a.mdb"), "x");
    EXPECT_TRUE(database->hasTable("x.Client"));
    EXPECT_FALSE(database->hasTable("x.Extra"));
    // A table created by another connection changes the attached file's schema, and the next
    // hasTable must see it.
    rawFile("a.mdb", "CREATE TABLE Extra (Nom TEXT)");
    EXPECT_TRUE(database->hasTable("x.Extra"));
    database->detach("x");

    // b.mdb gets a second table so that, like a.mdb, it has had two tables created. Its tables
    // must still come from b.mdb, not from what was read for a.mdb under the same alias.
    rawFile("b.mdb", "CREATE TABLE Other (Nom TEXT)");
    database->attach(dir.file("b.mdb"), "x");
    EXPECT_TRUE(database->hasTable("x.Stock"));
    EXPECT_FALSE(database->hasTable("x.Client"));
}

// Describing a query on an attached file reads that file's tables; however full the statement
// cache is at that moment, neither the statement being described nor the one a record set adds
// rows with is dropped.
TEST(Database, AFullStatementCacheKeepsTheStatementsInUse) {
    testsupport::TempDir dir;
    {
        // other.mdb holds a single client, Ailleurs, and is closed before the main file attaches
        // it.
        auto other = Database::create(dir.file("other.mdb"));
        other->createTable(dbtest::clientTable());
        Recordset rs = other->openRecordset("Client");
        dbtest::addClient(rs, "Ailleurs", "A", 1000, 0);
    }
    auto database = Database::create(dir.file("main.mdb"));
    database->createTable(dbtest::clientTable());
    // adding stays open through all rounds, and its insert must still work at the end.
    Recordset adding = database->openRecordset("Client");
    dbtest::addClient(adding, "Ici", "B", 1, 0);
    // Freed memory is overwritten at once, so that a statement used after it was finalized fails
    // here rather than under valgrind only.
    mallopt(M_PERTURB, 0xA5);
    // Each round describes a query on a newly attached file, which reads that file's tables
    // while the query's own statement is held: now and then the cache fills up meanwhile.
    for (int i = 0; i < 300; ++i) {
        // A new alias each round means a new query text and a newly attached schema to read, so
        // the cache keeps taking in statements.
        const QString alias = QString("o%1").arg(i);
        database->attach(dir.file("other.mdb"), alias);
        Recordset rs = database->openRecordset("Select distinct Nom from " + alias + ".Client");
        ASSERT_EQ(rs["Nom"].value().toString(), "Ailleurs") << "round " << i;
        rs.close();
        database->detach(alias);
    }
    // This second insert through adding reuses its statement after 300 rounds. Had that statement
    // been dropped and freed, the perturbed memory would make this call fail.
    dbtest::addClient(adding, "Ici", "C", 2, 0);
    mallopt(M_PERTURB, 0);
    EXPECT_EQ(rowCount(*database, "Select count(*) from Client where Nom = 'Ici'"), 2);
}

// An error inside a function of a query keeps the runtime's number and text, and says where.
TEST(Database, ErrorsInsideAQueryKeepTheirNumber) {
    testsupport::TempDir dir;
    const QString path = dir.file("f.mdb");
    auto database = Database::create(path);
    database->createTable(dbtest::clientTable());
    Recordset rs = database->openRecordset("Client");
    // The row's values make each query below fail; for example, NPA - 1000 must be zero for the
    // integer division case.
    dbtest::addClient(rs, "Eins", "A", 1000, 40000);
    // Each case gives the expected error number and a piece of text the description must contain.
    // Space of Solde * 50000 asks for more string space than is allowed.
    const struct {
        const char* query;
        int number;
        const char* text;
    } cases[] = {
        {"Select CInt(Solde) from Client", basic::err::Overflow, "Overflow"},
        {"Select Year(Solde * 1e300) from Client", basic::err::Overflow, "Overflow"},
        {"Select Round(Solde, 2147483647) from Client", basic::err::InvalidCall, "Round"},
        {"Select Space(Solde * 50000) from Client", basic::err::OutOfStringSpace, "string space"},
        {"Select 1 \\ (NPA - 1000) from Client", 11, "Division by zero"},
    };
    for (const auto& c : cases) {
        try {
            // moveFirst makes sure a row is evaluated, so the failing function inside the query
            // has run before the checks.
            database->openRecordset(c.query).moveFirst();
            ADD_FAILURE() << "no error for " << c.query;
        } catch (const basic::Error& e) {
            EXPECT_EQ(e.number(), c.number) << c.query << ": " << qPrintable(e.description());
            // Besides the runtime's own text, the description must quote the query that failed.
            EXPECT_TRUE(e.description().contains(c.text)) << qPrintable(e.description());
            EXPECT_TRUE(e.description().contains(c.query)) << qPrintable(e.description());
        }
    }
}

// An error SQLite gives that has no number of the engine names SQLite's message and the file.
TEST(Database, AnErrorWithoutEngineNumberNamesSqlitesMessageAndTheFile) {
    testsupport::TempDir dir;
    const QString path = dir.file("main.mdb");
    auto database = Database::create(path);
    // Creates other.mdb and discards the object; only the file is needed.
    Database::create(dir.file("other.mdb"));
    try {
        // SQLite caps how many files one connection may attach. Twenty aliases go past that cap,
        // and the error that results carries no engine number.
        for (int i = 0; i < 20; ++i)
            database->attach(dir.file("other.mdb"), QString("a%1").arg(i));
        ADD_FAILURE() << "no limit on attached files";
    } catch (const basic::Error& e) {
        EXPECT_TRUE(e.description().contains("too many attached databases"))
            << qPrintable(e.description());
        EXPECT_TRUE(e.description().contains(path)) << qPrintable(e.description());
    }
}

// The catalogue's counter rows are written or the whole change fails: a counter that was not
// recorded would hand out its numbers again.
TEST(Database, AFailedCounterWriteFailsTheChange) {
    testsupport::TempDir dir;
    const QString path = dir.file("c.mdb");
    auto database = Database::create(path);
    // Autre is created first so that the catalogue table MSysCounters exists for the triggers to
    // be placed on.
    database->createTable({"Autre", {field("Nom", dbText, 10)}}); // makes the catalogue
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    // Triggers on a second connection abort every insert into and update of MSysCounters, so no
    // counter row can be written.
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TRIGGER NoCounter BEFORE INSERT ON MSysCounters"
                           " BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                           "CREATE TRIGGER NoStep BEFORE UPDATE ON MSysCounters"
                           " BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Creating Client must fail as a whole and leave no table behind.
    EXPECT_NE(errorOf([&] { database->createTable(dbtest::clientTable()); }), 0);
    EXPECT_FALSE(database->hasTable("Client"));
    // Appending a counter to Autre fails as well and leaves it with its single field.
    EXPECT_NE(errorOf([&] { database->appendField("Autre", field("Cle", dbLong, 4, 17)); }), 0);
    EXPECT_EQ(database->tableDef("Autre").fields.size(), 1);
    sqlite3_close(other);
}

// Indexes built in an older text order are built again when the file is next opened.
TEST(Database, IndexesBuiltInAnotherTextOrderAreBuiltAgain) {
    testsupport::TempDir dir;
    const QString path = dir.file("order.mdb");
    {
        auto database = Database::create(path);
        database->createTable(dbtest::clientTable());
        database->ensureIndex("Client", {"Nom"});
        Recordset rs = database->openRecordset("Client");
        // The names mix case, accents, leading punctuation and a leading digit, so the rebuilt
        // index order can be checked below.
        for (const char* nom : {"Berne", "arni", "Éluard", "Zoé", "Dupont", "_Divers", "9 ski"})
            dbtest::addClient(rs, QString::fromUtf8(nom), "", 1000, 0);
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    // Another order under the same name, as an older program might have had.
    sqlite3_create_collation(other, "VNOCASE", SQLITE_UTF8, nullptr,
                             [](void*, int n1, const void* s1, int n2, const void* s2) {
                                 // Registers, under the same name, a collation that reverses the
                                 // byte comparison.
                                 return -QByteArray(static_cast<const char*>(s1), n1)
                                             .compare(QByteArray(static_cast<const char*>(s2), n2));
                             });
    // REINDEX rewrites every index that uses VNOCASE in that reversed order, and the update sets
    // each Value in MSysInfo to 0.
    ASSERT_EQ(sqlite3_exec(other, "REINDEX VNOCASE; UPDATE MSysInfo SET Value = 0", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);

    auto database = Database::open(path);
    QString check;
    // integrity_check reports ok only when every index agrees with the collation of the connection
    // that runs it, so an index left in the reversed order would show up here.
    sqlite3_exec(
        database->handle(), "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<QString*>(out) += QString::fromUtf8(values[0]);
            return 0;
        },
        &check, nullptr);
    EXPECT_EQ(check, "ok");
    // Equality folds case and accents, so eluard finds Éluard. Between 'A' and 'c' takes arni and
    // Berne: _Divers and 9 ski sort before A, and Dupont, Éluard and Zoé sort after c.
    EXPECT_EQ(rowCount(*database, "Select count(*) from Client where Nom = 'eluard'"), 1);
    EXPECT_EQ(rowCount(*database, "Select count(*) from Client where Nom between 'A' and 'c'"), 2);
}

} // namespace VELLORA_TEST_FILE
