/*
 * Injects row-write failures into SQLite files for tests. BEFORE INSERT/UPDATE/DELETE triggers on
 * every table call a registered SQL function. That function reads and updates the process-wide
 * `count` and returns 1 from the armed write on, so the trigger aborts that write with
 * WriteFailureText. failEachWrite places the triggers and, for n = 1, 2, ..., snapshots the
 * watched files, arms the counter to fail write n, runs the save, disarms, and compares the files
 * after each failed run. It stops at the first run with no failure and then drops the triggers.
 * Every connection the save writes through needs registerWriteFailure first, or the triggers call
 * an unknown function.
 */
#include "support/writefailures.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testsupport {

namespace {

// The writes counted since the run began, and the first that fails (0: none fails).
struct Count {
    int writes = 0;
    int failAt = 0;
    bool failed = false;
    // When set, writes on a connection in autocommit mode, outside BEGIN ... COMMIT, are neither
    // counted nor failed.
    bool transactionWritesOnly = false;
} count;

// Returns 1 to fail the write and 0 to let it pass. With failAt 3, the first two counted writes
// return 0, and the third and each later one return 1, because `writes` keeps rising past failAt.
// failAt 0, the state between runs, counts nothing.
void countWrite(sqlite3_context* context, int, sqlite3_value**) {
    const bool counted =
        count.failAt > 0 && !(count.transactionWritesOnly &&
                              sqlite3_get_autocommit(sqlite3_context_db_handle(context)));
    const bool fail = counted && ++count.writes >= count.failAt;
    count.failed = count.failed || fail;
    sqlite3_result_int(context, fail);
}

// Doubles inner double quotes and wraps the name in them, so any table name yields a valid
// identifier in the trigger script.
QString quoted(QString name) {
    return '"' + name.replace(u'"', QStringLiteral("\"\"")) + '"';
}

// Places (or with `place` false removes) the counting triggers on every table of the file, in
// one transaction.
void placeTriggers(const QString& file, bool place) {
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &handle, SQLITE_OPEN_READWRITE,
                              nullptr),
              SQLITE_OK)
        << file.toStdString();
    QStringList tables;
    sqlite3_stmt* list = nullptr;
    // Lists user tables only; the escape makes the underscore after sqlite literal, since `_` is a
    // LIKE wildcard.
    sqlite3_prepare_v2(handle,
                       "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                       "'sqlite\\_%' ESCAPE '\\'",
                       -1, &list, nullptr);
    while (sqlite3_step(list) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    QString script = QStringLiteral("BEGIN IMMEDIATE;");
    for (const QString& table : tables) {
        for (const char* what : {"INSERT", "UPDATE", "DELETE"}) {
            const QString trigger =
                quoted(QStringLiteral("vellora_write_failure_%1_%2").arg(what, table));
            script += place ? QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT "
                                             "RAISE(ABORT, '%4') WHERE vellora_write_failure(); "
                                             "END;")
                                  .arg(trigger, what, quoted(table), WriteFailureText)
                            : QStringLiteral("DROP TRIGGER IF EXISTS %1;").arg(trigger);
        }
    }
    script += QStringLiteral("COMMIT;");
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(handle, script.toUtf8().constData(), nullptr, nullptr, &error),
              SQLITE_OK)
        << file.toStdString() << ": " << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(handle);
}

using Snapshot = QMap<QString, QByteArray>;

// Maps each watched file, and each file found below a watched folder (hidden ones included), to
// its bytes. A path that cannot be opened maps to a marker, so a file missing both before and
// after compares equal, while one created by the run shows as changed.
Snapshot snapshot(const QStringList& watched) {
    Snapshot files;
    const auto add = [&](const QString& path) {
        QFile file(path);
        files[path] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unread>");
    };
    for (const QString& place : watched) {
        if (!QFileInfo(place).isDir()) {
            add(place);
            continue;
        }
        for (QDirIterator it(place, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();)
            add(it.next());
    }
    return files;
}

// Reports every removed, changed and added path as a separate non-fatal failure, so one failed run
// lists all its differences.
void expectSame(const Snapshot& before, const Snapshot& after) {
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key()))
            ADD_FAILURE() << it.key().toStdString() << " was removed";
        else if (after[it.key()] != it.value())
            ADD_FAILURE() << it.key().toStdString() << " changed";
    }
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key())) ADD_FAILURE() << it.key().toStdString() << " was added";
    }
}

} // namespace

// The function takes no arguments and no user data; the innocuous flag lets SQLite run it from
// trigger bodies even under stricter schema settings.
void registerWriteFailure(sqlite3* connection) {
    sqlite3_create_function_v2(connection, "vellora_write_failure", 0,
                               SQLITE_UTF8 | SQLITE_INNOCUOUS, nullptr, countWrite, nullptr,
                               nullptr, nullptr);
}

// Same loop with no `prepare` and every write counted.
int failEachWrite(const QStringList& databases, const QStringList& watched,
                  const std::function<void()>& save, const std::function<void()>& afterFailure,
                  int limit) {
    return failEachWrite(WriteLoop{databases, watched, {}, save, afterFailure, false, limit});
}

int failEachWrite(const WriteLoop& loop) {
    for (const QString& file : loop.databases)
        placeTriggers(file, true);
    // -1 means no run has succeeded yet; the loop ends at the first success or after `limit` runs.
    int writes = -1;
    for (int n = 1; n <= loop.limit && writes < 0; ++n) {
        SCOPED_TRACE(QStringLiteral("write %1 fails").arg(n).toStdString());
        if (loop.prepare) loop.prepare();
        const Snapshot before = snapshot(loop.watched);
        // Armed only after `prepare` and the snapshot, so the writes those make are never counted
        // or failed.
        count = {0, n, false, loop.transactionWritesOnly};
        loop.save();
        const bool failed = count.failed;
        const int made = count.writes;
        // Disarmed before the checks and `afterFailure`, so writes they cause pass uncounted.
        count = {};
        if (!failed) {
            writes = made;
            // Failing at write n - 1 showed the save makes at least n - 1 writes, and passing at n
            // shows it makes fewer than n. For example, a save of 6 writes first succeeds at n =
            // 7.
            EXPECT_EQ(writes, n - 1) << "the run that succeeded wrote another number of rows";
            break;
        }
        expectSame(before, snapshot(loop.watched));
        if (loop.afterFailure) loop.afterFailure();
    }
    EXPECT_GE(writes, 0) << "no run succeeded in " << loop.limit;
    // Runs even when no run succeeded, so the files never keep the triggers.
    for (const QString& file : loop.databases)
        placeTriggers(file, false);
    return writes;
}

} // namespace testsupport
