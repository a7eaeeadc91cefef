// The write-failure loop of the tests, tried on saves whose writes are known.
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "support/tempdir.h"
#include "support/writefailures.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <optional>

namespace VELLORA_TEST_FILE {

class WriteFailures : public ::testing::Test {
protected:
    void SetUp() override {
        database = db::Database::create(dir.file("save.db"));
        database->createTable({"Ligne", {{"Texte", db::dbText, 20}}});
    }

    // Three rows, in one transaction or each on its own; an error ends the save, as a window's
    // handler ends it with its message.
    void save(bool together) {
        ++runs;
        try {
            std::optional<db::Transaction> transaction;
            if (together) transaction.emplace(*database);
            for (const char* texte : {"un", "deux", "trois"}) {
                db::Recordset ligne = database->openRecordset(QStringLiteral("Ligne"));
                ligne.addNew();
                ligne["Texte"] = QLatin1String(texte);
                ligne.update();
            }
            if (transaction) transaction->commit();
        } catch (const std::exception& error) {
            messages << QString::fromUtf8(error.what());
        }
    }

    testsupport::TempDir dir;
    std::shared_ptr<db::Database> database;
    int runs = 0;
    QStringList messages;
};

TEST_F(WriteFailures, ReachEveryWriteAndStopAtTheSaveThatSucceeds) {
    int failures = 0;
    const int writes = testsupport::failEachWrite(
        {database->path()}, {dir.path()}, [&] { save(true); },
        [&] {
            ++failures;
            ASSERT_EQ(messages.size(), failures);
            EXPECT_TRUE(messages.last().contains(testsupport::WriteFailureText))
                << messages.last().toStdString();
        });
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(database->openRecordset(QStringLiteral("Select count(*) from Ligne")).value(0), 3);
    // the counting triggers are gone with the loop
    EXPECT_EQ(database
                  ->openRecordset(QStringLiteral("Select count(*) from sqlite_master where "
                                                 "type = 'trigger'"))
                  .value(0),
              0);
}

// A window's save between an opening and a closing that each write a row on their own: the
// loop counts and fails only the three writes of the save's transaction.
TEST_F(WriteFailures, CountOnlyTheWritesOfTheSavesTransactionWhenAsked) {
    const auto flag = [&](const char* texte) {
        db::Recordset ligne = database->openRecordset(QStringLiteral("Ligne"));
        ligne.addNew();
        ligne["Texte"] = QLatin1String(texte);
        ligne.update();
    };
    testsupport::WriteLoop loop;
    loop.databases = {database->path()};
    loop.watched = {dir.path()};
    loop.transactionWritesOnly = true;
    loop.prepare = [&] { flag("ouvert"); };
    loop.save = [&] {
        save(true);
        if (messages.isEmpty()) flag("ferme");
    };
    loop.afterFailure = [&] { messages.clear(); };
    EXPECT_EQ(testsupport::failEachWrite(loop), 3);
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(database->openRecordset(QStringLiteral("Select count(*) from Ligne")).value(0), 8);
}

// A save that commits row by row leaves its first rows when a later one fails: the loop says so.
TEST_F(WriteFailures, FindASaveThatLeavesHalfItsRows) {
    ::testing::TestPartResultArray faults;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &faults);
        testsupport::failEachWrite({database->path()}, {dir.path()}, [&] { save(false); });
    }
    ASSERT_GE(faults.size(), 1);
    EXPECT_THAT(faults.GetTestPartResult(0).message(), ::testing::HasSubstr("save.db changed"));
}

} // namespace
