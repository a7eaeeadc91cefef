#include "platform/db/maintenance.h"

#include "platform/db/database.h"
#include "platform/db/errors.h"
#include "platform/db/query/translator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace db {

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* handle, const QString& sql, const QString& what) {
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &s, nullptr);
    if (rc != SQLITE_OK) throwSqlite(handle, rc, what);
    return Statement(s, sqlite3_finalize);
}

void exec(sqlite3* handle, const char* sql, const QString& what) {
    const int rc = sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throwSqlite(handle, rc, what);
}

std::shared_ptr<Database> openExisting(const QString& path) {
    if (!QFileInfo(path).isFile())
        throw basic::Error(err::CouldNotFindFile,
                           QCoreApplication::translate("db", "Could not find file '%1'.")
                               .arg(basic::shownPath(path)));
    return Database::open(path);
}

[[noreturn]] void throwInUse(const QString& message) {
    throw basic::Error(err::Locked, message);
}

// A connection of its own that keeps other programs from writing to the file while it lives:
// it first makes sure that nobody reads or writes right now, without waiting, then holds the
// write lock. Readers may go on; writers wait, and fail once their busy time is over.
class WriteLock {
public:
    explicit WriteLock(const QString& path) : path_(path) {
        sqlite3* handle = nullptr;
        const int rc =
            sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
        handle_.reset(handle);
        if (rc != SQLITE_OK) throwSqlite(handle, rc, path);
        sqlite3_extended_result_codes(handle, 1);
        sqlite3_busy_timeout(handle, 0);
        begin("BEGIN EXCLUSIVE");
        exec(handle, "COMMIT", path);
        begin("BEGIN IMMEDIATE");
    }

private:
    // Also when the lock could not be taken: a connection left open would keep what it got.
    struct Release {
        void operator()(sqlite3* handle) const {
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close_v2(handle);
        }
    };

    void begin(const char* sql) {
        const int rc = sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr);
        if ((rc & 0xff) == SQLITE_BUSY)
            throwInUse(
                QCoreApplication::translate("db", "The database '%1' is in use by another program.")
                    .arg(basic::shownPath(path_)));
        if (rc != SQLITE_OK) throwSqlite(handle_.get(), rc, path_);
    }

    QString path_;
    std::unique_ptr<sqlite3, Release> handle_;
};

bool sameField(const FieldDef& a, const FieldDef& b) {
    return a.name == b.name && a.type == b.type && a.size == b.size && a.required == b.required &&
           a.allowZeroLength == b.allowZeroLength && a.attributes == b.attributes;
}

bool sameTable(const TableDef& a, const TableDef& b) {
    return a.name == b.name && std::equal(a.fields.begin(), a.fields.end(), b.fields.begin(),
                                          b.fields.end(), sameField);
}

// What must come through a compaction unchanged.
struct Contents {
    QList<TableDef> tables;
    QList<qint64> rows;

    static Contents of(Database& database) {
        Contents c;
        c.tables = database.tableDefs();
        for (const TableDef& table : std::as_const(c.tables)) {
            Statement count =
                prepare(database.handle(), "SELECT count(*) FROM " + quoteIdentifier(table.name),
                        database.path());
            const int rc = sqlite3_step(count.get());
            if (rc != SQLITE_ROW) throwSqlite(database.handle(), rc, database.path());
            c.rows << sqlite3_column_int64(count.get(), 0);
        }
        return c;
    }

    bool operator==(const Contents& other) const {
        return rows == other.rows && std::equal(tables.begin(), tables.end(), other.tables.begin(),
                                                other.tables.end(), sameTable);
    }
};

void checkCopy(const QString& copy, const Contents& expected) {
    const auto database = Database::open(copy);
    Statement check = prepare(database->handle(), "PRAGMA integrity_check", copy);
    const int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) throwSqlite(database->handle(), rc, copy);
    const QString verdict =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0)));
    if (verdict != u"ok")
        throw basic::Error(
            err::UnrecognizedFormat,
            QCoreApplication::translate("db", "The compacted copy '%1' is damaged: %2")
                .arg(basic::shownPath(copy), verdict));
    if (!(Contents::of(*database) == expected))
        throw basic::Error(err::UnrecognizedFormat,
                           QCoreApplication::translate(
                               "db", "The compacted copy '%1' differs from the database in its "
                                     "tables or rows.")
                               .arg(basic::shownPath(copy)));
}

// The renames are only safe once they are on the disk too.
void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Replaces `to` when it exists, in one step.
bool renameOver(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// `what` names the file with %1; the system's reason follows.
[[noreturn]] void throwFileError(const QString& what) {
    throw basic::Error(basic::err::FileAccess,
                       what + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno)));
}

void removeDatabaseFile(const QString& path) {
    QFile::remove(path + QStringLiteral("-journal"));
    QFile::remove(path);
}

// The file as it stands under a second name: a hard link costs nothing, a file system without
// them gets a copy (written aside and renamed by Qt, so never half there).
void keepPrevious(const QString& file, const QString& previous) {
    if (QFileInfo::exists(previous) && !QFile::remove(previous))
        throwFileError(QCoreApplication::translate("db", "Cannot remove '%1'")
                           .arg(basic::shownPath(previous)));
    if (::link(QFile::encodeName(file).constData(), QFile::encodeName(previous).constData()) == 0)
        return;
    if (!QFile::copy(file, previous))
        throwFileError(QCoreApplication::translate("db", "Cannot copy to '%1'")
                           .arg(basic::shownPath(previous)));
}

// Removes the copy it guards unless the copy has taken the file's place.
class CopyGuard {
public:
    explicit CopyGuard(QString path) : path_(std::move(path)) {}
    ~CopyGuard() {
        if (!path_.isEmpty()) removeDatabaseFile(path_);
    }
    CopyGuard(const CopyGuard&) = delete;
    CopyGuard& operator=(const CopyGuard&) = delete;
    void release() { path_.clear(); }

private:
    QString path_;
};

QString copyName(const QString& file) {
    return file + QStringLiteral(".compact");
}

QString previousName(const QString& file) {
    return file + QStringLiteral(".bak");
}

// The names an earlier version gave the old file and the copy: "<file>.XXXXXX.old" and
// "<file>.XXXXXX.compact".
QFileInfoList earlierRunFiles(const QString& file, const char* suffix) {
    const QFileInfo info(file);
    return info.absoluteDir().entryInfoList(
        {info.fileName() + QStringLiteral(".??????.") + QLatin1String(suffix)},
        QDir::Files | QDir::Hidden, QDir::Time);
}

// Whether no other connection writes to the file or compacts it; while it answers, the write
// lock is held, so `work` runs with nobody able to start a compaction.
template <typename F> void whileUnlocked(const QString& file, F work) {
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &handle, SQLITE_OPEN_READWRITE,
                        nullptr) == SQLITE_OK &&
        sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
        work();
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(handle);
}

} // namespace

void copyDatabase(const QString& from, const QString& to) {
    const auto source = openExisting(from);
    const QFileInfo target(to);
    if (target.exists() && target.canonicalFilePath() == QFileInfo(from).canonicalFilePath())
        throw basic::Error(
            basic::err::InvalidCall,
            QCoreApplication::translate("db", "The database '%1' cannot be copied onto itself.")
                .arg(basic::shownPath(from)));
    const auto destination = Database::create(to);
    sqlite3_backup* backup =
        sqlite3_backup_init(destination->handle(), "main", source->handle(), "main");
    if (!backup)
        throwSqlite(destination->handle(), sqlite3_errcode(destination->handle()),
                    QCoreApplication::translate("db", "Copy of '%1' to '%2'")
                        .arg(basic::shownPath(from), basic::shownPath(to)));
    const int stepped = sqlite3_backup_step(backup, -1);
    // A lock that did not come free is no lasting error: finish reports it as success.
    const int finished = sqlite3_backup_finish(backup);
    if (finished != SQLITE_OK)
        throwSqlite(destination->handle(), finished,
                    QCoreApplication::translate("db", "Copy of '%1' to '%2'")
                        .arg(basic::shownPath(from), basic::shownPath(to)));
    if (stepped != SQLITE_DONE)
        throwSqlite(nullptr, stepped,
                    QCoreApplication::translate("db", "Copy of '%1' to '%2'")
                        .arg(basic::shownPath(from), basic::shownPath(to)));
}

void compactDatabase(const QString& path, const std::function<void(CompactionStep)>& onStep) {
    const auto announce = [&](CompactionStep step) {
        if (onStep) onStep(step);
    };
    const QString file = QFileInfo(path).absoluteFilePath();
    // The layer shares one connection per file: another holder of it is this program's own.
    auto database = openExisting(file);
    if (database.use_count() > 1)
        throwInUse(QCoreApplication::translate("db", "The database '%1' is in use in this program.")
                       .arg(basic::shownPath(path)));
    const WriteLock lock(file);
    const Contents contents = Contents::of(*database);

    // VACUUM INTO writes into a missing or empty file: a copy left by a run that was stopped
    // goes first (nobody else can be compacting while the lock is held).
    const QString copy = copyName(file);
    removeDatabaseFile(copy);
    CopyGuard guard(copy);
    announce(CompactionStep::Copy);
    {
        Statement vacuum = prepare(database->handle(), QStringLiteral("VACUUM INTO ?"), path);
        const QByteArray target = copy.toUtf8();
        sqlite3_bind_text(vacuum.get(), 1, target.constData(), int(target.size()),
                          SQLITE_TRANSIENT);
        const int rc = sqlite3_step(vacuum.get());
        if (rc != SQLITE_DONE)
            throwSqlite(database->handle(), rc,
                        QCoreApplication::translate("db", "Compaction of '%1'")
                            .arg(basic::shownPath(path)));
    }
    // Our connection would go on reading the old file after the rename.
    database.reset();
    announce(CompactionStep::Check);
    checkCopy(copy, contents);
    if (!QFile::setPermissions(copy, QFile::permissions(file)))
        throw basic::Error(basic::err::FileAccess,
                           QCoreApplication::translate("db", "Cannot set the permissions of '%1'.")
                               .arg(basic::shownPath(copy)));

    announce(CompactionStep::KeepPrevious);
    keepPrevious(file, previousName(file));
    announce(CompactionStep::Replace);
    if (!renameOver(copy, file))
        throwFileError(QCoreApplication::translate("db", "Cannot rename '%1' to '%2'")
                           .arg(basic::shownPath(copy), basic::shownPath(file)));
    guard.release();
    syncFolder(QFileInfo(file).absolutePath());
}

void recoverCompaction(const QString& path) {
    const QString file = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo::exists(file)) {
        const QFileInfoList old = earlierRunFiles(file, "old");
        if (old.isEmpty() || !renameOver(old.first().absoluteFilePath(), file)) return;
        syncFolder(QFileInfo(file).absolutePath());
        for (const QFileInfo& copy : earlierRunFiles(file, "compact"))
            QFile::remove(copy.absoluteFilePath());
    }
    const QString copy = copyName(file);
    if (QFileInfo::exists(copy)) whileUnlocked(file, [&] { removeDatabaseFile(copy); });
}

QStringList compactionLeftovers(const QString& path) {
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList found;
    for (const QString& name : {previousName(file), copyName(file)})
        if (QFileInfo::exists(name)) found << name;
    for (const char* suffix : {"old", "compact"})
        for (const QFileInfo& info : earlierRunFiles(file, suffix))
            found << info.absoluteFilePath();
    return found;
}

} // namespace db
