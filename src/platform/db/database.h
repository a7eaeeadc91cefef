#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// Field type codes of the database engine, kept as they are in every table definition.
enum FieldType {
    dbBoolean = 1,
    dbInteger = 3,
    dbLong = 4,
    dbDouble = 7,
    dbDate = 8,
    dbText = 10,
    dbMemo = 12,
};

// Field attribute bits.
enum FieldAttribute {
    dbFixedField = 1,
    dbVariableField = 2,
    dbAutoIncrField = 16,
};

struct FieldDef {
    QString name;
    int type = dbText;
    int size = 0;
    bool required = false;
    bool allowZeroLength = false;
    int attributes = 0;

    bool isCounter() const { return attributes & dbAutoIncrField; }
};

struct TableDef {
    QString name;
    QList<FieldDef> fields;

    // Index of the field by name in any letter case, -1 when absent.
    int indexOf(const QString& field) const;
};

class Recordset;
struct RecordsetShape;

// A prepared statement of a connection's cache, held while this handle lives: the cache never
// finalizes a statement that someone holds, so a caller may prepare others while it reads one.
class HeldStatement {
public:
    HeldStatement() = default;
    sqlite3_stmt* get() const { return stmt_.get(); }
    operator sqlite3_stmt*() const { return stmt_.get(); }

private:
    friend class Database;
    explicit HeldStatement(std::shared_ptr<sqlite3_stmt> stmt) : stmt_(std::move(stmt)) {}
    std::shared_ptr<sqlite3_stmt> stmt_;
};

// One database file. Connections are cached: every open() of the same file in this process
// shares one connection while any holder keeps it. Rollback journal and BEGIN IMMEDIATE, so that
// workstations sharing the file on a network drive queue for each other.
class Database : public std::enable_shared_from_this<Database> {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing file (3024 when missing, 3343 when it is no database; an empty file is
    // a valid empty database).
    static std::shared_ptr<Database> open(const QString& path);
    // Creates the file when it does not exist, then opens it (3044 when the folder is missing).
    static std::shared_ptr<Database> create(const QString& path);

    QString path() const { return path_; }
    sqlite3* handle() const { return handle_; }

    // Table definitions in creation order, the catalogue tables (names beginning with "MSys")
    // included as the engine listed its system tables.
    QList<TableDef> tableDefs();
    // The user tables only (no "MSys" tables).
    QStringList tableNames();
    bool hasTable(const QString& name);
    // 3265 when the table does not exist (looked up in any letter case).
    TableDef tableDef(const QString& name);

    // Creates a table with its fields (3010 when it exists in any letter case).
    void createTable(const TableDef& table);
    // Appends a field to an existing table; a counter field numbers the existing rows.
    void appendField(const QString& table, const FieldDef& field);
    void setAllowZeroLength(const QString& table, const QString& field, bool allow);
    // One of our own indexes (not part of the table definitions); text fields compare without
    // regard to letter case and accents. Does nothing when it exists.
    void ensureIndex(const QString& table, const QStringList& fields, bool unique = false);

    // A record set on a table name (rows in insertion order) or on a query text.
    Recordset openRecordset(const QString& source);
    // Deletes in one statement every row that an updatable query (one table, as a record set on
    // it could change) selects; how many went. 3027 for any other query.
    int deleteRows(const QString& query);
    // Adds to `table` (another file's as "alias.Table") a copy of every row that an updatable
    // query selects, in one statement: each field of `table` takes the field of the same name of
    // the query's table, whatever fields the query names; a field the query's table lacks stays
    // empty. A counter keeps its value, and the table's counter goes on above it. How many rows
    // were added; 3027 for any other query.
    int copyRows(const QString& query, const QString& table);

    // Makes another database file reachable under alias in queries and record sets
    // ("alias.Table"), so that one transaction can move rows between the two files.
    void attach(const QString& path, const QString& alias);
    void detach(const QString& alias);

    bool inTransaction() const { return transactionDepth_ > 0; }

    // The number the counter field of a table gives the next row added, read without using it
    // (numbers are never reused, so it is not the highest stored one plus one once the last row
    // was deleted); 1 for a counter that never gave one.
    qint64 nextCounterValue(const QString& table, const QString& field);

private:
    friend class Recordset;
    friend class BlockRows;
    friend class Transaction;

    Database(QString path, sqlite3* handle);
    static std::shared_ptr<Database> openFile(const QString& path, bool create);
    // The function through which record sets read their rows (with the record sets).
    static void registerRowCollector(sqlite3* handle);

    struct Counter {
        qint64 next = 1;
        bool dirty = false;
    };

    struct CachedStatement {
        std::shared_ptr<sqlite3_stmt> stmt;
        quint64 lastUse = 0;
    };

    void exec(const QString& sql);
    // Runs a statement that returns no rows; `what` names it in an error.
    void step(sqlite3_stmt* s, const QString& what);
    // A statement of the cache, reset and without bindings.
    HeldStatement prepare(const QString& sql);
    void dropLeastRecentlyUsedStatement();
    void ensureCatalogue(const QString& schema);
    void checkTextOrder();
    void writeCatalogue(const QString& table, const FieldDef& field);
    void refreshDefinitions();
    void forgetStatements();
    // Every table of `schema`, or the one named `only` in any letter case (none when missing).
    QList<TableDef> readDefinitions(const QString& schema, const QString& only = {});
    std::optional<TableDef> attachedTable(const QString& alias, const QString& table);
    std::optional<TableDef> findTable(const QString& name);
    qint64 reserveCounter(const QString& table, const QString& field);
    void noteExplicitCounter(const QString& table, const QString& field, qint64 value);
    void flushCounters();
    void beginTransaction();
    void commitTransaction();
    void rollbackTransaction();

    QString path_;
    sqlite3* handle_ = nullptr;
    QList<TableDef> definitions_;
    int schemaVersion_ = -1; // -1: read the definitions again
    QElapsedTimer schemaChecked_;
    // An attached file's tables by the file's absolute path, each read when first asked for (by
    // its name in upper case; none for a table the file lacks), with the schema version they were
    // read at: a file attached anew for each task is not read again.
    struct AttachedDefinitions {
        int version = -1;
        QHash<QString, std::optional<TableDef>> tables;
    };
    QHash<QString, AttachedDefinitions> attached_;
    QHash<QString, CachedStatement> statements_;
    quint64 statementUses_ = 0;
    QHash<QString, std::shared_ptr<RecordsetShape>> shapes_; // by SQL text
    QHash<std::pair<QString, QString>, Counter> counters_;   // while a transaction is open
    int transactionDepth_ = 0;
    // Record sets that read or wrote rows in the open transaction, by nesting level: a rollback
    // raises their flag, and they read the file again when next used.
    std::vector<std::vector<std::weak_ptr<bool>>> rollbackWatchers_;
    quint64 transactionSerial_ = 0; // counts the transactions and savepoints begun
};

// All the writes between its construction and commit() land together or not at all; a guard
// destroyed without commit() rolls back. Guards nest (an inner guard is a savepoint).
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& database_;
    bool done_ = false;
};

// Another database file attached to a connection for a task's lifetime (see
// Database::attach); made before the task's transaction begins, so that the file joins it.
class Attachment {
public:
    Attachment(Database& database, const QString& path, const QString& alias);
    ~Attachment();
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

private:
    Database& database_;
    QString alias_;
};

} // namespace db
