#include "platform/db/maintenance.h"

#include "fixture.h"
#include "platform/db/errors.h"
#include "platform/db/query/sqlfunctions.h"
#include "support/errorof.h"
#include "support/installroot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace db;

namespace VELLORA_TEST_FILE {

// A client table of `rows` rows, then most of them deleted again: the file holds free pages
// that a compaction gives back.
QString clientFile(const testsupport::TempDir& dir, int rows = 400, int kept = 40) {
    const QString path = dir.file("Locati.mdb");
    auto database = Database::create(path);
    database->createTable(dbtest::clientTable());
    database->ensureIndex("Client", {"Nom", "Prenom"});
    Transaction transaction(*database);
    Recordset clients = database->openRecordset("Client");
    for (int i = 0; i < rows; ++i) {
        clients.addNew();
        clients["Nom"] = QStringLiteral("Nom%1").arg(i);
        clients["Prenom"] = QStringLiteral("Prénom");
        clients["NPA"] = 1000 + i;
        clients["Remarque"] = QString(400, u'x');
        clients.update();
    }
    Recordset extra = database->openRecordset("Select * from Client where NPA >= " +
                                              QString::number(1000 + kept));
    while (!extra.eof()) {
        extra.remove();
        extra.moveNext();
    }
    transaction.commit();
    return path;
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList folderFiles(const testsupport::TempDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files, QDir::Name);
}

// Another workstation's connection to the file, outside this program's connections.
class OtherProgram {
public:
    explicit OtherProgram(const QString& path) {
        EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &handle_), SQLITE_OK);
        sqlite3_extended_result_codes(handle_, 1);
        sqlite3_busy_timeout(handle_, 0);
        registerSqlFunctions(handle_);
    }
    ~OtherProgram() { sqlite3_close(handle_); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    int exec(const char* sql) { return sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* handle_ = nullptr;
};

// What a reader sees of the file: its definitions and the client names in order.
struct Snapshot {
    QList<TableDef> tables;
    QStringList names;

    static Snapshot of(const QString& path) {
        auto database = Database::open(path);
        Snapshot s{database->tableDefs(), {}};
        for (Recordset rs = database->openRecordset("Select Nom from Client order by NPA");
             !rs.eof(); rs.moveNext())
            s.names << rs["Nom"].text();
        return s;
    }
};

void expectSameSnapshot(const Snapshot& a, const Snapshot& b) {
    EXPECT_EQ(a.names, b.names);
    ASSERT_EQ(a.tables.size(), b.tables.size());
    for (int t = 0; t < a.tables.size(); ++t) {
        EXPECT_EQ(a.tables[t].name, b.tables[t].name);
        ASSERT_EQ(a.tables[t].fields.size(), b.tables[t].fields.size());
        for (int f = 0; f < a.tables[t].fields.size(); ++f) {
            const FieldDef& x = a.tables[t].fields[f];
            const FieldDef& y = b.tables[t].fields[f];
            EXPECT_EQ(x.name, y.name);
            EXPECT_EQ(x.type, y.type);
            EXPECT_EQ(x.size, y.size);
            EXPECT_EQ(x.required, y.required);
            EXPECT_EQ(x.allowZeroLength, y.allowZeroLength);
            EXPECT_EQ(x.attributes, y.attributes);
        }
    }
}


TEST(CompactDatabase, ShrinksTheFileAndKeepsRowsDefinitionsAndCounters) {
    testsupport::TempDir dir;
    const QString path = clientFile(dir);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                    QFile::WriteGroup | QFile::ReadOther);
    const Snapshot before = Snapshot::of(path);
    ASSERT_EQ(before.names.size(), 40);
    const qint64 sizeBefore = QFileInfo(path).size();

    compactDatabase(path);

    EXPECT_LT(QFileInfo(path).size(), sizeBefore / 2);
    expectSameSnapshot(Snapshot::of(path), before);
    // The file before the compaction stays as the shop's copy.
    EXPECT_EQ(folderFiles(dir), (QStringList{"Locati.mdb", "Locati.mdb.bak"}));
    expectSameSnapshot(Snapshot::of(path + ".bak"), before);
    // Shared with the other workstations: the permissions stay those of the old file.
    EXPECT_EQ(QFile::permissions(path) & 0x0fff, QFile::ReadUser | QFile::WriteUser |
                                                     QFile::ReadGroup | QFile::WriteGroup |
                                                     QFile::ReadOther);
    // A counter goes on after the highest number ever given, deleted rows included.
    auto database = Database::open(path);
    Recordset clients = database->openRecordset("Client");
    clients.addNew();
    EXPECT_EQ(clients["Cle"].value().toInt(), 401);
}

TEST(CompactDatabase, AFailureLeavesTheFileAsItWasAndNoCopyBehind) {
    testsupport::TempDir dir;
    const QString path = clientFile(dir);
    const QByteArray before = bytesOf(path);
    int number;
    {
        // The disk fills up while the copy is written.
        testsupport::FileSizeLimit full(8192);
        number = errorOf([&] { compactDatabase(path); });
    }
    EXPECT_NE(number, 0);
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(folderFiles(dir), QStringList{"Locati.mdb"});
}

TEST(CompactDatabase, IsRefusedWhileTheFileIsInUse) {
    const struct {
        const char* what;
        std::function<std::function<void()>(const QString&)> use; // returns the end of the use
    } cases[] = {
        {"held open by this program",
         [](const QString& path) {
             auto held = Database::open(path);
             return [held] {};
         }},
        {"read by another program",
         [](const QString& path) {
             auto other = std::make_shared<OtherProgram>(path);
             EXPECT_EQ(other->exec("BEGIN; SELECT count(*) FROM Client"), SQLITE_OK);
             return [other] { other->exec("COMMIT"); };
         }},
        {"written by another program",
         [](const QString& path) {
             auto other = std::make_shared<OtherProgram>(path);
             EXPECT_EQ(other->exec("BEGIN IMMEDIATE; DELETE FROM Client WHERE NPA = 1000"),
                       SQLITE_OK);
             return [other] { other->exec("ROLLBACK"); };
         }},
    };
    for (const auto& c : cases) {
        testsupport::TempDir dir;
        const QString path = clientFile(dir);
        const QByteArray before = bytesOf(path);
        std::function<void()> end = c.use(path);

        EXPECT_EQ(errorOf([&] { compactDatabase(path); }), err::Locked) << c.what;

        end();
        end = nullptr;
        EXPECT_EQ(bytesOf(path), before) << c.what;
        EXPECT_EQ(folderFiles(dir), QStringList{"Locati.mdb"}) << c.what;
        // Once the file is free, the compaction runs.
        EXPECT_EQ(errorOf([&] { compactDatabase(path); }), 0) << c.what;
    }
}

// An idle connection holds no lock and cannot be seen; its next write must fail rather than
// land in the replaced file, where it would be lost.
TEST(CompactDatabase, AnIdleProgramCannotWriteIntoTheReplacedFile) {
    testsupport::TempDir dir;
    const QString path = clientFile(dir);
    OtherProgram idle(path);
    ASSERT_EQ(idle.exec("SELECT count(*) FROM Client"), SQLITE_OK);

    compactDatabase(path);

    EXPECT_EQ(idle.exec("DELETE FROM Client WHERE NPA = 1000"), SQLITE_READONLY_DBMOVED);
    EXPECT_EQ(Snapshot::of(path).names.size(), 40);
}

// A compaction killed before any of its steps: the file's name always holds a whole database
// with every row, and the next open clears what the run left.
TEST(CompactDatabase, AKillAtAnyStepLeavesTheDatabaseWhole) {
    const struct {
        CompactionStep step;
        QStringList filesAfterOpen;
    } cases[] = {
        {CompactionStep::Copy, {"Locati.mdb"}},
        {CompactionStep::Check, {"Locati.mdb"}},
        {CompactionStep::KeepPrevious, {"Locati.mdb"}},
        {CompactionStep::Replace, {"Locati.mdb", "Locati.mdb.bak"}},
    };
    for (const auto& c : cases) {
        const int at = int(c.step);
        testsupport::TempDir dir;
        const QString path = clientFile(dir);
        const Snapshot before = Snapshot::of(path);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            compactDatabase(path, [&](CompactionStep step) {
                if (step == c.step) raise(SIGKILL);
            });
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << at;
        ASSERT_EQ(WTERMSIG(status), SIGKILL) << at;

        expectSameSnapshot(Snapshot::of(path), before);
        EXPECT_EQ(folderFiles(dir), c.filesAfterOpen) << at;
        // The next compaction runs as usual.
        EXPECT_EQ(errorOf([&] { compactDatabase(path); }), 0) << at;
        expectSameSnapshot(Snapshot::of(path), before);
    }
}

// An earlier version renamed the file away before the copy took its name: a run stopped
// between the two left no file, only the old file and the checked copy.
TEST(CompactDatabase, TheNextOpenPutsBackAFileAnEarlierRunLeftAside) {
    testsupport::TempDir dir;
    const QString path = clientFile(dir);
    const Snapshot before = Snapshot::of(path);
    ASSERT_TRUE(QFile::copy(path, path + ".Zk31aQ.compact"));
    ASSERT_TRUE(QFile::rename(path, path + ".a8Xm2P.old"));
    EXPECT_EQ(compactionLeftovers(path).size(), 2);

    expectSameSnapshot(Snapshot::of(path), before);
    EXPECT_EQ(folderFiles(dir), QStringList{"Locati.mdb"});
    EXPECT_TRUE(compactionLeftovers(path).isEmpty());
}

// A copy is removed only once no compaction is writing it: while the file's write lock is
// held by another program, the copy stays.
TEST(CompactDatabase, ACopyInUseIsLeftAlone) {
    testsupport::TempDir dir;
    const QString path = clientFile(dir);
    ASSERT_TRUE(QFile::copy(path, path + ".compact"));
    {
        OtherProgram writer(path);
        ASSERT_EQ(writer.exec("BEGIN IMMEDIATE"), SQLITE_OK);
        recoverCompaction(path);
        EXPECT_EQ(compactionLeftovers(path), QStringList{path + ".compact"});
        writer.exec("ROLLBACK");
    }
    recoverCompaction(path);
    EXPECT_TRUE(compactionLeftovers(path).isEmpty());
}

TEST(CompactDatabase, AMissingFileIsReported) {
    testsupport::TempDir dir;
    EXPECT_EQ(errorOf([&] { compactDatabase(dir.file("absent.mdb")); }), err::CouldNotFindFile);
    EXPECT_TRUE(folderFiles(dir).isEmpty());
}

TEST(CopyDatabase, CopiesTheCommittedStateIntoANewOrAnExistingFile) {
    testsupport::TempDir dir;
    const QString source = clientFile(dir);
    const Snapshot original = Snapshot::of(source);
    const QString existing = dir.file("Test.mdb");
    Database::create(existing)->createTable({"Vieux", {dbtest::field("A", dbLong, 4)}});

    for (const QString& target : {dir.file("Nouveau.mdb"), existing}) {
        // Another program is halfway through a change: the copy has none of it.
        OtherProgram writer(source);
        ASSERT_EQ(writer.exec("BEGIN IMMEDIATE; DELETE FROM Client"), SQLITE_OK);

        copyDatabase(source, target);

        writer.exec("ROLLBACK");
        expectSameSnapshot(Snapshot::of(target), original);
        EXPECT_FALSE(Database::open(target)->hasTable("Vieux"));
    }
}

TEST(CopyDatabase, AFailedCopyLeavesTheTargetAsItWas) {
    testsupport::TempDir dir;
    const QString source = clientFile(dir);
    const QString target = dir.file("Test.mdb");
    Database::create(target)->createTable({"Vieux", {dbtest::field("A", dbLong, 4)}});
    const QByteArray before = bytesOf(target);
    int number;
    {
        testsupport::FileSizeLimit full(8192);
        number = errorOf([&] { copyDatabase(source, target); });
    }
    EXPECT_NE(number, 0);
    EXPECT_EQ(bytesOf(target), before);
    EXPECT_TRUE(Database::open(target)->hasTable("Vieux"));
}

TEST(CopyDatabase, RefusesAMissingSourceAndACopyOntoItself) {
    testsupport::TempDir dir;
    const QString source = clientFile(dir);
    const QByteArray before = bytesOf(source);
    EXPECT_EQ(errorOf([&] { copyDatabase(dir.file("absent.mdb"), dir.file("x.mdb")); }),
              err::CouldNotFindFile);
    EXPECT_FALSE(QFileInfo::exists(dir.file("x.mdb")));
    EXPECT_EQ(errorOf([&] { copyDatabase(source, dir.path() + "/./Locati.mdb"); }),
              basic::err::InvalidCall);
    EXPECT_EQ(bytesOf(source), before);
}

} // namespace
