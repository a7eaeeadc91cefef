#pragma once

#include "platform/db/database.h"

#include <QAnyStringView>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace db {

class Recordset;

// A field of the current record (or of the record being added or edited).
// Values read back typed by the field: Boolean as bool, Integer and Long as int, Double as
// double, Date/Time as QDateTime, Text and Memo as QString, Null as an invalid QVariant.
class Field {
public:
    QString name() const;
    int type() const;
    int size() const;

    inline QVariant value() const;
    void setValue(const QVariant& value);
    Field& operator=(const QVariant& value) {
        setValue(value);
        return *this;
    }

    bool isNull() const { return value().isNull(); }
    // The value as text, as the original converted it ("True", "12.5", "05.03.2001 14:30:00");
    // Null gives "".
    QString text() const;

private:
    friend class Recordset;
    Field(Recordset* owner, int index) : owner_(owner), index_(index) {}
    Recordset* owner_;
    int index_;
};

enum EditMode { dbEditNone = 0, dbEditInProgress = 1, dbEditAdd = 2 };

class RowTexts;

// A record set on a table (rows in insertion order) or on a query. Its rows are read at once
// when it is first used and no lock is held afterwards, so that other workstations can write
// while a list is on screen. A record set on a query over one table, or on a table, is
// updatable. Copies share the same record set, as object references did.
class Recordset {
public:
    Recordset() = default; // not opened: every use is error 91

    bool isOpen() const { return static_cast<bool>(d_); }
    void close();

    bool eof() const;
    bool bof() const;
    int recordCount() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();

    int fieldCount() const;
    // The current record's value and text of a field by its position, for loops over many
    // records (3265 for a position outside the fields).
    QVariant value(int index) const;
    QString text(int index) const;
    Field field(int index);
    // By name in any letter case, or "Table.Field" where two tables share a name.
    Field field(QAnyStringView name) { return Field(this, columnIndex(name)); }
    Field operator[](QAnyStringView name) { return field(name); }
    QVariant value(QAnyStringView name) const { return value(columnIndex(name)); }

    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    void remove();
    EditMode editMode() const;

    // A row that another workstation deleted meanwhile gives 3167 on update() or remove() and
    // leaves the set; a row it changed is overwritten field by field (the last writer wins).
    // A set that read or wrote rows inside a Transaction rolled back reads the file again
    // when next used.

    // Criteria in the query dialect ("Nom = 'Muster' and NPA > 3000"); the position stays when
    // nothing matches and noMatch() says so. The rows that match are kept until the set
    // changes, so that a loop of findNext reads the file once.
    void findFirst(const QString& criteria);
    void findLast(const QString& criteria);
    void findNext(const QString& criteria);
    void findPrevious(const QString& criteria);
    bool noMatch() const;

    qint64 bookmark() const;
    void setBookmark(qint64 bookmark);
    // The record added or changed last.
    qint64 lastModified() const;

    void requery();

    // Its records (the set read first when it was not) for a grid that makes a cell's text
    // only when it is shown.
    RowTexts rowTexts() const;

    // The source it was opened on and its table when it is updatable.
    QString source() const;
    QString baseTable() const;

private:
    friend class Database;
    friend class Field;
    friend class RowTexts;
    friend class BlockRows;
    struct Data;

    explicit Recordset(std::shared_ptr<Data> d) : d_(std::move(d)) {}
    inline Data& data() const;
    inline void load() const;
    Q_NEVER_INLINE void read() const;
    qint64 readCollected() const;
    qint64 readByColumn() const;
    void requireCurrent() const;
    void watchRollback() const;
    int columnIndex(QAnyStringView name) const;
    Q_NEVER_INLINE int learnColumn(QAnyStringView name, size_t first, qsizetype bytes) const;
    int findColumn(QAnyStringView name) const;
    void checkIndex(int column) const;
    Q_NEVER_INLINE QVariant valueOffRow(int column) const;
    [[noreturn]] Q_DECL_COLD_FUNCTION void noSuchField(int column) const;
    void setFieldValue(int column, const QVariant& value);
    [[noreturn]] void deletedElsewhere(qint64 row);
    void find(const QString& criteria, bool forward, qint64 from);

    std::shared_ptr<Data> d_;
};

// The records of a set, in its order, and each field's text as Field::text gives it, read
// without moving the set's current record. It keeps the rows alive after the set is closed or
// dropped; a set read again or changed afterwards shows its new rows.
class RowTexts {
public:
    RowTexts() = default;
    int rows() const { return int(positions_.size()); }
    int columns() const;
    QString text(int row, int column) const;
    // The field's typed value, as Field::value gives it.
    QVariant value(int row, int column) const;
    // A date field's serial day number as stored, which value() rounds to the millisecond of
    // its QDateTime: a date-time key read back to the same double. Null stays Null; any other
    // field as value() gives it.
    QVariant serial(int row, int column) const;

private:
    friend class Recordset;
    friend class BlockRows;
    static QVariant serialOf(const Recordset::Data& d, qint64 at, int column);
    std::shared_ptr<Recordset::Data> d_;
    std::vector<qint64> positions_; // of the records, deleted ones left out
};

// The records of a list read in blocks as they are shown or read, so that a long list shows
// at once: the rowids of its records at once, in its order, through the index that serves its
// criteria and order, then their fields by rowid a block at a time. Each read is a statement
// run to its end: no read stays open on the file, where it would hold off other
// workstations' writes. A record deleted elsewhere between the two reads shows as an empty row
// and the rows around it keep their places; a record changed meanwhile shows as its block
// found it. Copies share the rows read.
class BlockRows {
public:
    static constexpr int BlockSize = 256;

    // The order of the records: as the keys' query reads them, or by rowid, the table's own
    // order, for a whole table.
    enum class Order { AsRead, ByRowid };

    BlockRows() = default;
    // `keys`: the list's query of one table reading no field the table's index would not hold
    // ("Select rowid from T where … order by …"); its rowids are read now. In rowid order it
    // reads a whole table ("Select rowid from T"): the table's records are counted now and
    // their rowids read as the rows are reached, a chunk after the last read, so that a table
    // of any size shows at once; a record deleted before its chunk is read leaves the last row
    // empty, one added is not shown. `fields`: the fields shown of that table, without criteria
    // or order ("Select a, b from T").
    BlockRows(Database& database, const QString& keys, const QString& fields,
              Order order = Order::AsRead);

    int rows() const;
    int columns() const;
    QString name(int column) const;
    // As RowTexts gives them; "" and Null for a record gone. The row's block is read first
    // when it was not.
    QString text(int row, int column) const;
    QVariant value(int row, int column) const;
    // As RowTexts::serial gives it.
    QVariant serial(int row, int column) const;
    // Reads the next block not read yet; false once every block is read.
    bool readAhead() const;

private:
    struct Data;
    struct Block;
    const Block& block(int row) const;
    std::shared_ptr<Data> d_;
};

// Loops read fields by name row after row: straight to the set.
QVariant Field::value() const {
    return owner_->value(index_);
}

} // namespace db
