/*
 * Wraps one SQLite connection per database file: opening shares one connection per file through a
 * process-wide map of weak pointers keyed by absolute path, configures it, and reindexes the text
 * collation when the stored text order version differs. Table definitions come from the MSysFields
 * catalogue, falling back to declared column types, and are kept until the schema version changes.
 * Prepared statements are cached by their SQL text, with the least recently used dropped past a
 * limit. Transactions nest as savepoints inside one BEGIN IMMEDIATE; counter values handed out
 * inside them stay in memory until the outermost commit writes them. SQLite failures go through
 * throwSqlite, which turns result codes into the program's numbered errors.
 */
#include "platform/db/database.h"

#include "platform/basic/textorder.h"
#include "platform/db/errors.h"
#include "platform/db/maintenance.h"
#include "platform/db/query/sqlfunctions.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <sqlite3.h>

namespace db {

namespace {

// How long a statement waits on another connection's lock before failing as busy, which
// throwSqlite reports as Locked.
constexpr int BusyTimeoutMs = 8000;
// A soft limit: dropLeastRecentlyUsedStatement may find nothing it can drop, and the cache then
// grows past it.
constexpr int StatementCacheLimit = 256;

// Each entry's %1 takes the schema prefix passed to ensureCatalogue; IF NOT EXISTS makes running
// them again on a file that has them harmless.
const char* const CatalogueDdl[] = {
    "CREATE TABLE IF NOT EXISTS %1MSysFields (TableName TEXT NOT NULL COLLATE NOCASE,"
    " FieldName TEXT NOT NULL COLLATE NOCASE, Type INTEGER NOT NULL, Size INTEGER NOT NULL,"
    " Required INTEGER NOT NULL, AllowZeroLength INTEGER NOT NULL, Attributes INTEGER NOT NULL,"
    " PRIMARY KEY (TableName, FieldName))",
    "CREATE TABLE IF NOT EXISTS %1MSysCounters (TableName TEXT NOT NULL COLLATE NOCASE,"
    " FieldName TEXT NOT NULL COLLATE NOCASE, NextValue INTEGER NOT NULL,"
    " PRIMARY KEY (TableName, FieldName))",
    // Facts about the file as a whole: the version of the text order its indexes were built in.
    "CREATE TABLE IF NOT EXISTS %1MSysInfo (Name TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,"
    " Value INTEGER NOT NULL)",
};

// Name of the MSysInfo row that holds basic::TextOrderVersion.
constexpr const char* TextOrderKey = "TextOrder";

// "alias.Table" → schema prefix "\"alias\"." and the bare table name.
std::pair<QString, QString> splitSchema(const QString& name) {
    // Only the first dot splits: "a.b.c" gives schema a and table "b.c".
    const int dot = name.indexOf('.');
    if (dot < 0) return {QString(), name};
    return {quoteIdentifier(name.left(dot)) + '.', name.mid(dot + 1)};
}

// Booleans, integers and longs are stored as INTEGER, doubles and dates as REAL, and every other
// type as text with the VNOCASE collation.
QString sqliteType(const FieldDef& f) {
    switch (f.type) {
    case dbBoolean:
    case dbInteger:
    case dbLong:
        return "INTEGER";
    case dbDouble:
    case dbDate:
        return "REAL";
    default:
        return "TEXT COLLATE VNOCASE";
    }
}

QString columnDdl(const FieldDef& f) {
    QString ddl = quoteIdentifier(f.name) + ' ' + sqliteType(f);
    // Booleans are never Null: new rows and appended columns get False.
    if (f.type == dbBoolean) ddl += " NOT NULL DEFAULT 0";
    return ddl;
}

// Type code of a column that our catalogue does not know (a file made by other tools).
FieldDef fieldFromDeclaredType(const QString& name, const QString& declared) {
    // The checks run in this order and the first match wins: "BOOLEAN" gives a Boolean, "DATETIME"
    // a date, "BIGINT" a long, "DECIMAL(10,2)" a double, an empty type a memo, and "VARCHAR(50)"
    // falls through to 255-character text.
    const QString t = declared.toUpper();
    FieldDef f;
    f.name = name;
    if (t.contains("BOOL")) {
        f.type = dbBoolean, f.size = 1, f.attributes = dbFixedField;
    } else if (t.contains("DATE") || t.contains("TIME")) {
        f.type = dbDate, f.size = 8, f.attributes = dbFixedField;
    } else if (t.contains("INT")) {
        f.type = dbLong, f.size = 4, f.attributes = dbFixedField;
    } else if (t.contains("REAL") || t.contains("FLOA") || t.contains("DOUB") ||
               t.contains("NUM") || t.contains("DEC")) {
        f.type = dbDouble, f.size = 8, f.attributes = dbFixedField;
    } else if (t.contains("BLOB") || t.contains("MEMO") || t.isEmpty()) {
        f.type = dbMemo, f.size = 0, f.attributes = dbVariableField;
        f.allowZeroLength = true;
    } else {
        f.type = dbText, f.size = 255, f.attributes = dbVariableField;
        f.allowZeroLength = true;
    }
    return f;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is freed when this returns; on failure
// the message shows at most the first 40 characters of the value.
void bindText(sqlite3_stmt* s, int i, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const int rc = sqlite3_bind_text(s, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        throwSqlite(sqlite3_db_handle(s), rc,
                    QCoreApplication::translate("db", "value '%1'").arg(text.left(40)));
}

// The text is fetched before its byte count so the count is that of the UTF-8 form; using the
// count keeps text with embedded zero characters whole.
QString columnText(sqlite3_stmt* s, int i) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)),
                             sqlite3_column_bytes(s, i));
}

// For table Orders and fields A and B this gives MSysIdx_Orders_A_B; ensureIndex quotes it.
QString indexName(const QString& table, const QStringList& fields) {
    return "MSysIdx_" + table + '_' + fields.join('_');
}

} // namespace

// Case-insensitive, matching how the rest of this file looks up tables and fields; -1 when no
// field has the name.
int TableDef::indexOf(const QString& field) const {
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(field, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

[[noreturn]] void throwSqlite(sqlite3* handle, int rc, const QString& what) {
    // Where it failed: the file as the settings name it, unless `what` names it already.
    QString where = what;
    const QString file =
        handle ? QString::fromUtf8(sqlite3_db_filename(handle, "main")) : QString();
    if (!file.isEmpty() && what.contains(file))
        where.replace(file, basic::shownPath(file));
    else if (!file.isEmpty())
        where = QCoreApplication::translate("db", "%1 in %2").arg(what, basic::shownPath(file));
    // An error recorded for this handle, when takeFunctionError yields one, is thrown in place of
    // SQLite's own number and message, with the location appended.
    if (const auto inFunction = takeFunctionError(handle))
        throw basic::Error(inFunction->number(), inFunction->description() + " (" + where + ')');
    // Without a handle only the generic text for the code is available.
    QString message =
        handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(rc));
    // Extended codes keep the primary code in their low byte: SQLITE_CONSTRAINT_UNIQUE (2067)
    // gives SQLITE_CONSTRAINT (19). Unique and primary-key violations are matched by full extended
    // code, most others by primary code, and the last two cases by the start of SQLite's message.
    const int primary = rc & 0xff;
    int number = 3001;
    if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY)
        number = err::DuplicateKey;
    else if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        number = err::Locked;
    else if (primary == SQLITE_READONLY || primary == SQLITE_PERM)
        number = err::CannotOpenFile;
    else if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        number = err::UnrecognizedFormat;
    else if (primary == SQLITE_CANTOPEN)
        number = err::NotAValidPath;
    else if (message.startsWith("no such table"))
        number = err::TableNotFound;
    else if (message.startsWith("no such column"))
        number = err::TooFewParameters;
    // What a user meets and can act on is said in the program's language.
    if (number == err::Locked)
        message = QCoreApplication::translate("db", "the database is in use by another user");
    else if (primary == SQLITE_READONLY)
        message = QCoreApplication::translate("db", "the database file cannot be written");
    else if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        message = QCoreApplication::translate("db", "the file is not a database or is damaged");
    else if (primary == SQLITE_FULL)
        message = QCoreApplication::translate("db", "the disk is full");
    else if (primary == SQLITE_IOERR)
        message = QCoreApplication::translate("db", "the file cannot be read or written");
    throw basic::Error(number, where + ": " + message);
}

// ---- opening -------------------------------------------------------------------------------

namespace {
// Never destroyed: a database held in a static may close after every other static is gone.
QMap<QString, std::weak_ptr<Database>>& openDatabases() {
    static auto* map = new QMap<QString, std::weak_ptr<Database>>;
    return *map;
}
} // namespace

// Takes ownership of an open handle; path_ is the absolute path that also keys the map of open
// databases.
Database::Database(QString path, sqlite3* handle) : path_(std::move(path)), handle_(handle) {}

Database::~Database() {
    // Statements are finalized first; sqlite3_close_v2 still defers the real close while a holder
    // outside the cache keeps one.
    forgetStatements();
    sqlite3_close_v2(handle_);
    // Removing a key that was never inserted, as after a failed open, does nothing.
    openDatabases().remove(path_);
}

std::shared_ptr<Database> Database::open(const QString& path) {
    return openFile(path, false);
}

// Unlike open, a missing file is created, as long as its folder exists.
std::shared_ptr<Database> Database::create(const QString& path) {
    return openFile(path, true);
}

std::shared_ptr<Database> Database::openFile(const QString& path, bool create) {
    // Callers open the same file by the same full path again and again: found as it is given.
    if (auto existing = openDatabases().value(path).lock()) return existing;
    const QFileInfo info(path);
    const QString key = info.absoluteFilePath();
    // A second try with the absolute path, so different spellings of one file share one
    // connection.
    if (auto existing = openDatabases().value(key).lock()) return existing;

    recoverCompaction(key);
    // A missing file is an error for open, and for create only when its folder is missing; a
    // folder at the path is refused either way.
    if (!QFileInfo::exists(key)) {
        if (!create)
            throw basic::Error(err::CouldNotFindFile,
                               QCoreApplication::translate("db", "Could not find file '%1'.")
                                   .arg(basic::shownPath(path)));
        if (!info.absoluteDir().exists())
            throw basic::Error(err::NotAValidPath,
                               QCoreApplication::translate("db", "'%1' is not a valid path.")
                                   .arg(basic::shownPath(path)));
    } else if (info.isDir()) {
        throw basic::Error(err::NotAValidPath, QCoreApplication::translate(
                                                   "db", "'%1' is a folder, not a database file.")
                                                   .arg(basic::shownPath(path)));
    }

    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(key.toUtf8().constData(), &handle, flags, nullptr);
    // SQLite may hand back a handle even on failure; its message is read first, then the handle is
    // closed.
    if (rc != SQLITE_OK) {
        const QString message = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString();
        sqlite3_close_v2(handle);
        throw basic::Error(err::CannotOpenFile,
                           QCoreApplication::translate("db", "Cannot open '%1': %2")
                               .arg(basic::shownPath(path), message));
    }
    // Wrapped before configuring, so any throw below closes the handle through the destructor.
    std::shared_ptr<Database> database(new Database(key, handle));
    // Identifiers are always quoted: an unknown name must be an error, never a string.
    for (const int configured : {sqlite3_extended_result_codes(handle, 1),
                                 sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr),
                                 sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr),
                                 sqlite3_busy_timeout(handle, BusyTimeoutMs)}) {
        // Any setting that fails aborts the open, reported against the path as the caller gave it.
        if (configured != SQLITE_OK) throwSqlite(handle, configured, path);
    }
    registerSqlFunctions(handle);
    registerRowCollector(handle);
    try {
        // Reading the schema is the first thing that fails on a file that is no database.
        database->exec("PRAGMA journal_mode=DELETE");
        database->exec("PRAGMA synchronous=FULL");
        // A season's main database is some tens of megabytes: the lists read it whole and
        // would otherwise go to the file for every page beyond SQLite's default 2 MB. No memory
        // mapping: the file may sit on a shared drive, where mapped pages need not see another
        // workstation's writes.
        database->exec("PRAGMA cache_size=-65536");
        // Definitions are read before checkTextOrder, which looks for MSysFields and MSysInfo
        // through findTable.
        database->refreshDefinitions();
        database->checkTextOrder();
    } catch (const basic::Error& e) {
        // Only the format error is reworded to name the file; every other error passes through
        // unchanged.
        if (e.number() == err::UnrecognizedFormat)
            throw basic::Error(
                err::UnrecognizedFormat,
                QCoreApplication::translate("db", "Unrecognized database format '%1'.")
                    .arg(basic::shownPath(path)));
        throw;
    }
    // Registered only once fully set up, so a failed open leaves nothing in the map.
    openDatabases().insert(key, database);
    return database;
}

// For statements that return no rows: resetting before the check leaves the cached statement
// reusable even after a failure, and a returned row also counts as failure.
void Database::step(sqlite3_stmt* s, const QString& what) {
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    if (rc != SQLITE_DONE) throwSqlite(handle_, rc, what);
}

// Runs one or more statements without caching them; SQLite's message is discarded, and the
// extended code lets throwSqlite tell a duplicate key from other constraint failures.
void Database::exec(const QString& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(handle_, sql.toUtf8().constData(), nullptr, nullptr, &message);
    sqlite3_free(message);
    if (rc != SQLITE_OK) throwSqlite(handle_, sqlite3_extended_errcode(handle_), path_);
}

// Keyed by the exact SQL text. A hit is reset and unbound so the caller starts fresh, and lastUse
// takes the next value of one counter shared by all entries, which orders them for eviction.
HeldStatement Database::prepare(const QString& sql) {
    const auto it = statements_.find(sql);
    if (it != statements_.end()) {
        it->lastUse = ++statementUses_;
        sqlite3_reset(it->stmt.get());
        sqlite3_clear_bindings(it->stmt.get());
        return HeldStatement(it->stmt);
    }
    // Eviction runs before preparing, so the statement about to be added is never the one dropped.
    if (statements_.size() >= StatementCacheLimit) dropLeastRecentlyUsedStatement();
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(handle_, utf8.constData(), int(utf8.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) throwSqlite(handle_, rc, path_);
    // The cache and every HeldStatement share ownership; sqlite3_finalize runs when the last of
    // them lets go.
    std::shared_ptr<sqlite3_stmt> shared(stmt, sqlite3_finalize);
    statements_.insert(sql, {shared, ++statementUses_});
    return HeldStatement(std::move(shared));
}

// A statement still held (a record set reading it, one that adds rows) stays; when every one is
// held the cache grows past its limit until they are released.
void Database::dropLeastRecentlyUsedStatement() {
    // A use count of 1 means only the cache holds the statement; among those, the smallest lastUse
    // goes.
    auto oldest = statements_.end();
    for (auto it = statements_.begin(); it != statements_.end(); ++it) {
        if (it->stmt.use_count() == 1 &&
            (oldest == statements_.end() || it->lastUse < oldest->lastUse))
            oldest = it;
    }
    if (oldest != statements_.end()) statements_.erase(oldest);
}

// ---- table definitions -----------------------------------------------------------------------

void Database::ensureCatalogue(const QString& schema) {
    for (const char* ddl : CatalogueDdl)
        exec(QString::fromLatin1(ddl).arg(schema));
    // INSERT OR IGNORE keeps an existing version row, so a file built in an older text order keeps
    // its number until checkTextOrder updates it.
    const HeldStatement s = prepare("INSERT OR IGNORE INTO " + schema + "MSysInfo VALUES (?, ?)");
    bindText(s, 1, TextOrderKey);
    sqlite3_bind_int(s, 2, basic::TextOrderVersion);
    step(s, path_);
}

// An index on text keeps the order it was built in: a file whose indexes were built in another
// version of the text order gets them built again. A file the program cannot write is used as
// it is, and brought up to date at a later opening.
void Database::checkTextOrder() {
    if (!findTable("MSysFields")) return; // no file of ours: made by another program
    int version = 0;
    // A catalogue without MSysInfo counts as version 0, so such a file is reindexed once.
    if (findTable("MSysInfo")) {
        const HeldStatement s = prepare("SELECT Value FROM MSysInfo WHERE Name = ?");
        bindText(s, 1, TextOrderKey);
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) version = sqlite3_column_int(s, 0);
        sqlite3_reset(s);
        // A missing row ends in SQLITE_DONE and leaves version 0.
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) throwSqlite(handle_, rc, path_);
    }
    if (version == basic::TextOrderVersion) return;
    // All in one transaction: if REINDEX or the update fails, the transaction's destructor rolls
    // back and the stored version stays as it was.
    try {
        Transaction transaction(*this);
        // Creates MSysInfo and its row when missing; the UPDATE below then sets the version
        // whether the row is new or old.
        ensureCatalogue(QString());
        exec(QStringLiteral("REINDEX ") + TextCollation);
        const HeldStatement s = prepare("UPDATE MSysInfo SET Value = ? WHERE Name = ?");
        sqlite3_bind_int(s, 1, basic::TextOrderVersion);
        bindText(s, 2, TextOrderKey);
        step(s, path_);
        transaction.commit();
    } catch (const basic::Error& e) {
        // A read-only file maps to CannotOpenFile and a busy one to Locked; both leave the old
        // indexes in use, while any other error ends the open.
        if (e.number() != err::CannotOpenFile && e.number() != err::Locked) throw;
    }
}

// Another workstation changes tables only while the updater runs: looking for it once in a
// while is enough, and spares every query the extra round to the file. Our own changes
// reset schemaVersion_ and are seen at once.
constexpr qint64 SchemaCheckIntervalMs = 2000;

// A statement still held is finalized when its holder lets it go.
void Database::forgetStatements() {
    statements_.clear();
    shapes_.clear();
}

void Database::refreshDefinitions() {
    // A schemaVersion_ below zero forces a check; otherwise the file is asked at most once per
    // SchemaCheckIntervalMs.
    if (schemaVersion_ >= 0 && schemaChecked_.isValid() &&
        schemaChecked_.elapsed() < SchemaCheckIntervalMs)
        return;
    // The timer restarts before the check, so a check that throws is not repeated within the
    // interval.
    schemaChecked_.start();
    const HeldStatement version = prepare("PRAGMA schema_version");
    const int rc = sqlite3_step(version);
    // Read before the reset, while the row is current; the value is used only when rc is
    // SQLITE_ROW.
    const int current = sqlite3_column_int(version, 0);
    sqlite3_reset(version);
    if (rc != SQLITE_ROW) throwSqlite(handle_, rc, path_);
    if (current == schemaVersion_) return;
    // Prepared statements describe the columns as they were: a changed table needs new ones.
    forgetStatements();
    // Only the connection's own file is cached here; attached files are read through
    // attachedTable.
    definitions_ = readDefinitions("main");
    schemaVersion_ = current;
}

QList<TableDef> Database::readDefinitions(const QString& schema, const QString& only) {
    const QString prefix = quoteIdentifier(schema) + '.';
    // The tables wanted, and the catalogue whether it is one of them or not.
    const HeldStatement tables = prepare(
        "SELECT name FROM " + prefix +
        "sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'" +
        (only.isEmpty() ? QString()
                        : QStringLiteral(" AND (name = ? COLLATE NOCASE OR name = 'MSysFields')")) +
        " ORDER BY rowid");
    // Bound only when the filter clause is present, as its parameter 1.
    if (!only.isEmpty()) bindText(tables, 1, only);
    QStringList names;
    bool catalogued = false;
    int rc;
    while ((rc = sqlite3_step(tables)) == SQLITE_ROW) {
        const QString name = columnText(tables, 0);
        // MSysFields is noted even when filtered out of names, to know whether a catalogue exists.
        catalogued = catalogued || name == "MSysFields";
        if (only.isEmpty() || name.compare(only, Qt::CaseInsensitive) == 0) names << name;
    }
    sqlite3_reset(tables);
    if (rc != SQLITE_DONE) throwSqlite(handle_, rc, path_);
    // No table found gives an empty list, which attachedTable stores as a missing table.
    if (names.isEmpty()) return {};

    // Keys are upper-cased table and field names, matching the case-insensitive lookups below.
    QHash<QString, QHash<QString, FieldDef>> catalogue;
    if (catalogued) {
        const HeldStatement q = prepare(
            "SELECT TableName, FieldName, Type, Size, Required, AllowZeroLength, Attributes FROM " +
            prefix + "MSysFields" + (only.isEmpty() ? QString() : " WHERE TableName = ?"));
        // names.first() is the table's name as stored, which selects its catalogue rows.
        if (!only.isEmpty()) bindText(q, 1, names.first());
        while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
            FieldDef f;
            f.name = columnText(q, 1);
            f.type = sqlite3_column_int(q, 2);
            f.size = sqlite3_column_int(q, 3);
            f.required = sqlite3_column_int(q, 4) != 0;
            f.allowZeroLength = sqlite3_column_int(q, 5) != 0;
            f.attributes = sqlite3_column_int(q, 6);
            catalogue[columnText(q, 0).toUpper()].insert(f.name.toUpper(), f);
        }
        sqlite3_reset(q);
        if (rc != SQLITE_DONE) throwSqlite(handle_, rc, path_);
    }

    QList<TableDef> defs;
    for (const QString& name : std::as_const(names)) {
        TableDef def;
        def.name = name;
        const auto known = catalogue.value(name.toUpper());
        const HeldStatement info = prepare("SELECT name, type FROM pragma_table_info(?, ?)");
        bindText(info, 1, name);
        bindText(info, 2, schema);
        while ((rc = sqlite3_step(info)) == SQLITE_ROW) {
            const QString column = columnText(info, 0);
            const auto it = known.find(column.toUpper());
            def.fields << (it != known.end() ? *it
                                             : fieldFromDeclaredType(column, columnText(info, 1)));
        }
        sqlite3_reset(info);
        if (rc != SQLITE_DONE) throwSqlite(handle_, rc, path_);
        defs << def;
    }
    return defs;
}

// Returns a copy of the list as it stands after the refresh.
QList<TableDef> Database::tableDefs() {
    refreshDefinitions();
    return definitions_;
}

QStringList Database::tableNames() {
    QStringList names;
    // MSys tables belong to the catalogue and are left out.
    for (const TableDef& t : tableDefs())
        if (!t.name.startsWith("MSys")) names << t.name;
    return names;
}

// A task opens record sets on an attached file's tables again and again, and many a task
// attaches its file anew: a table is read when first asked for, once for each version of the
// file's schema.
std::optional<TableDef> Database::attachedTable(const QString& alias, const QString& table) {
    // The alias is part of the SQL, so each alias gets its own cached statement.
    const HeldStatement version = prepare("PRAGMA " + quoteIdentifier(alias) + ".schema_version");
    const int rc = sqlite3_step(version);
    const int current = sqlite3_column_int(version, 0);
    sqlite3_reset(version);
    if (rc != SQLITE_ROW) throwSqlite(handle_, rc, path_);
    // Keyed by the attached file's name, not the alias, so a file attached again under any alias
    // reuses what was read while its schema version holds.
    AttachedDefinitions& known =
        attached_[QString::fromUtf8(sqlite3_db_filename(handle_, alias.toUtf8().constData()))];
    if (known.version != current) {
        known.tables.clear();
        known.version = current;
    }
    const QString key = table.toUpper();
    auto it = known.tables.constFind(key);
    // Read only on the first request per schema version; a miss is stored as none and then
    // answered from the cache.
    if (it == known.tables.cend()) {
        const QList<TableDef> read = readDefinitions(alias, table);
        it = known.tables.insert(key, read.isEmpty() ? std::nullopt
                                                     : std::optional<TableDef>(read.first()));
    }
    return *it;
}

std::optional<TableDef> Database::findTable(const QString& name) {
    // A dot after the first character means alias.table; a name beginning with a dot is looked for
    // in the main file as given.
    const int dot = name.indexOf('.');
    if (dot > 0) return attachedTable(name.left(dot), name.mid(dot + 1));
    refreshDefinitions();
    for (const TableDef& t : std::as_const(definitions_))
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return t;
    return std::nullopt;
}

bool Database::hasTable(const QString& name) {
    return findTable(name).has_value();
}

TableDef Database::tableDef(const QString& name) {
    if (const auto t = findTable(name)) return *t;
    throw basic::Error(
        err::ItemNotFound,
        QCoreApplication::translate("db", "Item not found in this collection: table '%1' in %2")
            .arg(name, basic::shownPath(path_)));
}

// INSERT OR REPLACE on the primary key (TableName, FieldName, both NOCASE) replaces an existing
// row whatever the case of its names.
void Database::writeCatalogue(const QString& table, const FieldDef& f) {
    const HeldStatement s =
        prepare("INSERT OR REPLACE INTO MSysFields VALUES (?, ?, ?, ?, ?, ?, ?)");
    bindText(s, 1, table);
    bindText(s, 2, f.name);
    sqlite3_bind_int(s, 3, f.type);
    sqlite3_bind_int(s, 4, f.size);
    sqlite3_bind_int(s, 5, f.required);
    sqlite3_bind_int(s, 6, f.allowZeroLength);
    sqlite3_bind_int(s, 7, f.attributes);
    step(s, table + '.' + f.name);
}

void Database::createTable(const TableDef& table) {
    // Checked before the transaction starts; the error names the table as the caller spelled it.
    if (findTable(table.name))
        throw basic::Error(
            err::TableExists,
            QCoreApplication::translate("db", "Table '%1' already exists.").arg(table.name));
    Transaction transaction(*this);
    // Inside the transaction, so a catalogue created here is rolled back with a failed creation.
    ensureCatalogue(QString());
    QStringList columns;
    for (const FieldDef& f : table.fields)
        columns << columnDdl(f);
    exec("CREATE TABLE " + quoteIdentifier(table.name) + " (" + columns.join(", ") + ')');
    // Forces the next refreshDefinitions to read the file again, so the new table is seen at once.
    schemaVersion_ = -1;
    for (const FieldDef& f : table.fields) {
        writeCatalogue(table.name, f);
        if (f.isCounter()) {
            // A new counter starts at 1; the unique index keeps the field's values distinct.
            const HeldStatement c = prepare("INSERT OR REPLACE INTO MSysCounters VALUES (?, ?, 1)");
            bindText(c, 1, table.name);
            bindText(c, 2, f.name);
            step(c, table.name + '.' + f.name);
            ensureIndex(table.name, {f.name}, true);
        }
    }
    transaction.commit();
}

void Database::appendField(const QString& tableName, const FieldDef& field) {
    const auto table = findTable(tableName);
    if (!table)
        throw basic::Error(
            err::TableNotFound,
            QCoreApplication::translate("db", "The table '%1' does not exist.").arg(tableName));
    if (table->indexOf(field.name) >= 0)
        throw basic::Error(
            err::FieldExists,
            QCoreApplication::translate("db", "The field '%1' already exists in table '%2'.")
                .arg(field.name, table->name));
    // The catalogue's spelling is used from here on, since catalogue and counter rows are written
    // with it.
    const QString name = table->name;
    Transaction transaction(*this);
    ensureCatalogue(QString());
    // Existing rows get the column's default: Null, or False for Booleans as columnDdl declares.
    exec("ALTER TABLE " + quoteIdentifier(name) + " ADD COLUMN " + columnDdl(field));
    schemaVersion_ = -1;
    writeCatalogue(name, field);
    if (field.isCounter()) {
        // Existing rows are numbered in insertion order, as the engine did.
        exec("UPDATE " + quoteIdentifier(name) + " SET " + quoteIdentifier(field.name) +
             " = (SELECT COUNT(*) FROM " + quoteIdentifier(name) +
             " AS t WHERE t.rowid <= " + quoteIdentifier(name) + ".rowid)");
        // The counter continues after the rows just numbered: rowids 3, 5 and 9 become 1, 2 and 3,
        // and NextValue is 4.
        const HeldStatement c = prepare("INSERT OR REPLACE INTO MSysCounters VALUES (?, ?,"
                                        " (SELECT COUNT(*) + 1 FROM " +
                                        quoteIdentifier(name) + "))");
        bindText(c, 1, name);
        bindText(c, 2, field.name);
        step(c, name + '.' + field.name);
        ensureIndex(name, {field.name}, true);
    }
    transaction.commit();
}

void Database::setAllowZeroLength(const QString& tableName, const QString& fieldName, bool allow) {
    // tableDef throws ItemNotFound for an unknown table.
    const TableDef def = tableDef(tableName);
    const int i = def.indexOf(fieldName);
    if (i < 0)
        throw basic::Error(err::ItemNotFound,
                           QCoreApplication::translate(
                               "db", "Item not found in this collection: field '%1' of table '%2'.")
                               .arg(fieldName, def.name));
    FieldDef f = def.fields[i];
    f.allowZeroLength = allow;
    Transaction transaction(*this);
    ensureCatalogue(QString());
    writeCatalogue(def.name, f);
    transaction.commit();
    schemaVersion_ = -1; // the catalogue changed without a schema change
}

// The index name is derived from table and fields, and IF NOT EXISTS makes asking again for that
// name do nothing.
void Database::ensureIndex(const QString& table, const QStringList& fields, bool unique) {
    QStringList columns;
    for (const QString& f : fields)
        columns << quoteIdentifier(f);
    exec(QString("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
             .arg(unique ? "UNIQUE " : "", quoteIdentifier(indexName(table, fields)),
                  quoteIdentifier(table), columns.join(", ")));
}

// Only existence is checked here; SQLite opens the file when the ATTACH statement runs.
void Database::attach(const QString& path, const QString& alias) {
    if (!QFileInfo::exists(path))
        throw basic::Error(err::CouldNotFindFile,
                           QCoreApplication::translate("db", "Could not find file '%1'.")
                               .arg(basic::shownPath(path)));
    const QString sql = "ATTACH DATABASE ? AS " + quoteIdentifier(alias);
    const HeldStatement s = prepare(sql);
    // The statement names the alias; it is not worth caching.
    statements_.remove(sql);
    // The held statement outlives its removal from the cache, so binding and stepping still work,
    // and it is finalized when s goes out of scope.
    bindText(s, 1, QFileInfo(path).absoluteFilePath());
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    // Errors name the path as the caller gave it.
    if (rc != SQLITE_DONE) throwSqlite(handle_, rc, path);
}

void Database::detach(const QString& alias) {
    exec("DETACH DATABASE " + quoteIdentifier(alias));
}

// ---- counters --------------------------------------------------------------------------------

// Counters are kept by the table's and field's names as the catalogue spells them.
qint64 Database::reserveCounter(const QString& table, const QString& field) {
    if (inTransaction()) {
        // The write lock is ours until commit: hand out numbers from memory, write once.
        auto it = counters_.find({table, field});
        // The first use in this transaction reads the stored value; later uses only touch memory.
        if (it == counters_.end()) {
            const auto [schema, bare] = splitSchema(table);
            const HeldStatement s = prepare("SELECT NextValue FROM " + schema +
                                            "MSysCounters WHERE TableName = ? AND FieldName = ?");
            bindText(s, 1, bare);
            bindText(s, 2, field);
            Counter c;
            const int rc = sqlite3_step(s);
            if (rc == SQLITE_ROW) c.next = sqlite3_column_int64(s, 0);
            sqlite3_reset(s);
            if (rc != SQLITE_ROW && rc != SQLITE_DONE) throwSqlite(handle_, rc, table);
            it = counters_.insert({table, field}, c);
        }
        // Marked dirty so flushCounters writes it at the outermost commit.
        it->dirty = true;
        // Post-increment: the returned number is taken and next moves past it.
        return it->next++;
    }
    // Outside a transaction one statement both reserves and returns: a stored NextValue of 7
    // returns 7 and leaves 8.
    const auto [schema, bare] = splitSchema(table);
    const HeldStatement s =
        prepare("UPDATE " + schema +
                "MSysCounters SET NextValue = NextValue + 1 WHERE TableName = ? AND"
                " FieldName = ? RETURNING NextValue - 1");
    bindText(s, 1, bare);
    bindText(s, 2, field);
    const int rc = sqlite3_step(s);
    const qint64 value = rc == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
    sqlite3_reset(s);
    if (rc != SQLITE_ROW) throwSqlite(handle_, sqlite3_extended_errcode(handle_), table);
    return value;
}

qint64 Database::nextCounterValue(const QString& table, const QString& field) {
    // Inside a transaction the numbers handed out are in memory only; any letter case names them.
    for (auto it = counters_.cbegin(); it != counters_.cend(); ++it)
        if (it.key().first.compare(table, Qt::CaseInsensitive) == 0 &&
            it.key().second.compare(field, Qt::CaseInsensitive) == 0)
            return it->next;
    // With no counter row, 1 is reported, the value a new counter starts at.
    const auto [schema, bare] = splitSchema(table);
    const HeldStatement s = prepare("SELECT NextValue FROM " + schema +
                                    "MSysCounters WHERE TableName = ? AND FieldName = ?");
    bindText(s, 1, bare);
    bindText(s, 2, field);
    const int rc = sqlite3_step(s);
    const qint64 value = rc == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 1;
    sqlite3_reset(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) throwSqlite(handle_, rc, table);
    return value;
}

void Database::noteExplicitCounter(const QString& table, const QString& field, qint64 value) {
    if (inTransaction()) {
        auto it = counters_.find({table, field});
        // reserveCounter loads the stored value and takes one number; the decrement gives that
        // number back, while the entry stays marked dirty.
        if (it == counters_.end()) {
            reserveCounter(table, field); // loads the stored value
            it = counters_.find({table, field});
            --it->next;
        }
        // Only ever raises next: an explicit 50 with next at 10 makes next 51, while an explicit 5
        // changes nothing.
        if (value >= it->next) it->next = value + 1, it->dirty = true;
        return;
    }
    // Outside a transaction the same rule is applied in SQL with max.
    const auto [schema, bare] = splitSchema(table);
    const HeldStatement s = prepare("UPDATE " + schema +
                                    "MSysCounters SET NextValue = max(NextValue, ? + 1)"
                                    " WHERE TableName = ? AND FieldName = ?");
    sqlite3_bind_int64(s, 1, value);
    bindText(s, 2, bare);
    bindText(s, 3, field);
    step(s, table);
}

// max never lowers a stored value; afterwards the in-memory counters are dropped, so the next
// transaction reads them from the file again.
void Database::flushCounters() {
    for (auto it = counters_.cbegin(); it != counters_.cend(); ++it) {
        if (!it->dirty) continue;
        const auto& [table, field] = it.key();
        const auto [schema, bare] = splitSchema(table);
        const HeldStatement s = prepare("UPDATE " + schema +
                                        "MSysCounters SET NextValue = max(NextValue, ?)"
                                        " WHERE TableName = ? AND FieldName = ?");
        sqlite3_bind_int64(s, 1, it->next);
        bindText(s, 2, bare);
        bindText(s, 3, field);
        step(s, table);
    }
    counters_.clear();
}

// ---- transactions ----------------------------------------------------------------------------

void Database::beginTransaction() {
    // Depth 0 starts a real transaction, and IMMEDIATE takes the write lock at once, which the
    // in-memory counters rely on. Nested levels are savepoints named by the depth before the
    // increment: sp1 for the second level, sp2 for the third.
    if (transactionDepth_ == 0)
        exec("BEGIN IMMEDIATE");
    else
        exec(QString("SAVEPOINT sp%1").arg(transactionDepth_));
    ++transactionDepth_;
    // Each level gets its own list of rollback watchers.
    rollbackWatchers_.emplace_back();
    // Counts every begin, at any depth.
    ++transactionSerial_;
}

void Database::commitTransaction() {
    // Counters are written just before COMMIT, so they become part of it.
    if (transactionDepth_ == 1) {
        flushCounters();
        exec("COMMIT");
    } else {
        // At depth 2 this releases sp1, the name beginTransaction gave at depth 1.
        exec(QString("RELEASE sp%1").arg(transactionDepth_ - 1));
        // What the savepoint held now belongs to the level around it.
        auto inner = std::move(rollbackWatchers_.back());
        rollbackWatchers_.pop_back();
        rollbackWatchers_.back().insert(rollbackWatchers_.back().end(), inner.begin(), inner.end());
    }
    // After the outermost commit nothing can be rolled back, so no watcher is kept.
    if (transactionDepth_ == 1) rollbackWatchers_.clear();
    --transactionDepth_;
}

void Database::rollbackTransaction() {
    // Decremented first, so the name matches the savepoint begun at that depth: leaving depth 2
    // rolls back to sp1. The RELEASE then ends the savepoint, which ROLLBACK TO alone keeps open.
    --transactionDepth_;
    QByteArray sql = "ROLLBACK";
    if (transactionDepth_ == 0) {
        // Counter numbers handed out from memory are discarded with the transaction.
        counters_.clear();
    } else {
        const QByteArray sp = QString("sp%1").arg(transactionDepth_).toUtf8();
        sql = "ROLLBACK TO " + sp + "; RELEASE " + sp;
    }
    // Rolling back happens while an error unwinds: a failure is reported, not thrown over it.
    // SQLite may have rolled back already after a failed write, which leaves nothing open.
    if (sqlite3_exec(handle_, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK &&
        !sqlite3_get_autocommit(handle_))
        qWarning("Rollback failed in %s: %s", qUtf8Printable(path_), sqlite3_errmsg(handle_));
    schemaVersion_ = -1; // a rolled-back table creation must not stay in the definitions
    // Every watcher of the level being undone, including those passed up from committed inner
    // levels, is set to true if it still lives.
    for (const auto& watcher : rollbackWatchers_.back())
        if (const auto undone = watcher.lock()) *undone = true;
    rollbackWatchers_.pop_back();
}

// Begins on construction; without commit, the destructor rolls back, so an exception leaving the
// scope undoes the work.
Transaction::Transaction(Database& database) : database_(database) {
    database_.beginTransaction();
}

Transaction::~Transaction() {
    if (!done_) database_.rollbackTransaction();
}

// done_ is set only once commitTransaction returns; if it throws, the destructor rolls back.
void Transaction::commit() {
    database_.commitTransaction();
    done_ = true;
}

// Attaches in the constructor and detaches in the destructor, so the alias lasts as long as the
// object.
Attachment::Attachment(Database& database, const QString& path, const QString& alias)
    : database_(database), alias_(alias) {
    database_.attach(path, alias_);
}

Attachment::~Attachment() {
    try {
        database_.detach(alias_);
    } catch (const basic::Error& e) {
        // Only a connection that is closing fails here; the attachment goes with it.
        qWarning("%s", qPrintable(e.description()));
    }
}

} // namespace db
