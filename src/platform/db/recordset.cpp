#include "platform/db/recordset.h"

#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/serialdate.h"
#include "platform/db/errors.h"
#include "platform/db/query/translator.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <type_traits>

namespace db {

namespace {

struct Column {
    QString name;      // as the result names it
    QString qualified; // "Table.Field" when it comes straight from a table
    int type = 0;      // field type code; 0 for a computed column
    int base = -1;     // index of the field in the updatable table, -1 when read-only
};

// "alias.Table" or "Table" as SQL names it.
QString sqlName(const QString& table) {
    const int dot = table.indexOf('.');
    if (dot < 0) return quoteIdentifier(table);
    return quoteIdentifier(table.left(dot)) + '.' + quoteIdentifier(table.mid(dot + 1));
}

QString utf8Text(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

// Values in blocks of a fixed size: growing never copies them nor leaves freed buffers behind,
// so a loaded set takes little more memory than its values. The first block starts small and
// doubles up to the fixed size, so that the many sets of a row or two (a look-up by key) cost a
// few bytes a column, not a whole block.
template <typename T> class Blocks {
public:
    static constexpr size_t Shift = 13;
    static constexpr size_t Size = size_t(1) << Shift;
    static constexpr size_t FirstSize = 16;

    T operator[](qint64 row) const {
        return blocks_[size_t(row) >> Shift][size_t(row) & (Size - 1)];
    }
    size_t size() const { return capacity_; }
    void place(qint64 row, T value) {
        if (size_t(row) >= capacity_) [[unlikely]]
            grow(size_t(row));
        blocks_[size_t(row) >> Shift][size_t(row) & (Size - 1)] = value;
    }
    void clear() {
        blocks_.clear();
        first_ = 0;
        capacity_ = 0;
    }

private:
    // Out of the loop that fills a column, which then stays small.
    Q_NEVER_INLINE void grow(size_t row) {
        if (first_ < Size) {
            size_t capacity = std::max(FirstSize, first_ * 2);
            while (capacity <= row && capacity < Size)
                capacity *= 2;
            auto first = std::make_unique<T[]>(capacity);
            if (first_ > 0) std::copy_n(blocks_[0].get(), first_, first.get());
            if (blocks_.empty())
                blocks_.push_back(std::move(first));
            else
                blocks_[0] = std::move(first);
            first_ = capacity_ = capacity;
        }
        while (row >= capacity_) {
            blocks_.push_back(std::make_unique<T[]>(Size));
            capacity_ = blocks_.size() * Size;
        }
    }

    std::vector<std::unique_ptr<T[]>> blocks_;
    size_t first_ = 0;    // rows the first block holds
    size_t capacity_ = 0; // rows all blocks hold
};

// One column of a loaded record set. The storage class of the cells is kept once while they
// all share one (the usual case), and the values of each class in blocks of their own: whole
// numbers in the fewest bytes that hold every one so far, texts as UTF-8 one after the other.
// A row costs about what it costs in the file.
class ColumnStore {
public:
    enum Kind : quint8 { Null, Integer, Real, Text, Blob };

    Kind kind(qint64 row) const { return kinds_.size() == 0 ? uniform_ : Kind(kinds_[row]); }
    qint64 integer(qint64 row) const {
        switch (width_) {
        case 1:
            return ints8_[row];
        case 2:
            return ints16_[row];
        case 4:
            return ints32_[row];
        default:
            return ints64_[row];
        }
    }
    double real(qint64 row) const { return reals_[row]; }
    QByteArrayView bytes(qint64 row) const {
        const quint32 ref = starts_[row];
        const char* at = pool_[ref >> 16].get() + (ref & 0xffff);
        qsizetype length = 0;
        for (int shift = 0;; shift += 7) {
            const auto b = static_cast<unsigned char>(*at++);
            length |= qsizetype(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        return QByteArrayView(at, length);
    }
    QString text(qint64 row) const { return QString::fromUtf8(bytes(row)); }

    // As SQLite gives it: whole number, double, text, bytes or Null.
    QVariant stored(qint64 row) const {
        switch (kind(row)) {
        case Integer:
            return QVariant(qlonglong(integer(row)));
        case Real:
            return QVariant(real(row));
        case Text:
            return QVariant(text(row));
        case Blob:
            return QVariant(bytes(row).toByteArray());
        default:
            return QVariant();
        }
    }

    void append(sqlite3_stmt* s, int c) {
        // The value's own accessors, unlike the statement's, take no lock.
        append(sqlite3_column_value(s, c));
    }
    void append(sqlite3_value* v) {
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            putInteger(count_, sqlite3_value_int64(v));
            break;
        case SQLITE_FLOAT:
            putReal(count_, sqlite3_value_double(v));
            break;
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
            putBytes(count_, Text, text, sqlite3_value_bytes(v));
            break;
        }
        case SQLITE_BLOB: {
            const auto* blob = static_cast<const char*>(sqlite3_value_blob(v));
            putBytes(count_, Blob, blob, sqlite3_value_bytes(v));
            break;
        }
        default:
            setKind(count_, Null);
        }
        ++count_;
    }
    void append(const QVariant& stored) {
        put(count_, stored);
        ++count_;
    }
    // A stored value (as toStorage gives it) into a row that exists or the row after the last.
    void put(qint64 row, const QVariant& stored) {
        switch (stored.typeId()) {
        case QMetaType::UnknownType:
            setKind(row, Null);
            break;
        case QMetaType::Double:
            putReal(row, stored.toDouble());
            break;
        case QMetaType::QString: {
            const QByteArray utf8 = stored.toString().toUtf8();
            putBytes(row, Text, utf8.constData(), utf8.size());
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray blob = stored.toByteArray();
            putBytes(row, Blob, blob.constData(), blob.size());
            break;
        }
        default:
            if (stored.isNull())
                setKind(row, Null);
            else
                putInteger(row, stored.toLongLong());
        }
    }

private:
    void setKind(qint64 row, Kind k) {
        if (kinds_.size() == 0 && (uniform_ == k || count_ == 0)) [[likely]] {
            uniform_ = k;
            return;
        }
        setKindByRow(row, k);
    }
    // The first cell of another kind gives every row its own.
    Q_NEVER_INLINE void setKindByRow(qint64 row, Kind k) {
        if (kinds_.size() == 0) {
            for (qint64 r = 0; r < count_; ++r)
                kinds_.place(r, quint8(uniform_));
        }
        kinds_.place(row, quint8(k));
    }

    template <typename From, typename To>
    static void widen(Blocks<From>& from, Blocks<To>& to, qint64 count) {
        for (qint64 r = 0; r < count && size_t(r) < from.size(); ++r)
            to.place(r, from[r]);
        from.clear();
    }

    void putInteger(qint64 row, qint64 value) {
        setKind(row, Integer);
        const int needed = value == qint8(value)    ? 1
                           : value == qint16(value) ? 2
                           : value == qint32(value) ? 4
                                                    : 8;
        if (width_ < needed) [[unlikely]]
            widenTo(needed, row);
        switch (width_) {
        case 1:
            return ints8_.place(row, qint8(value));
        case 2:
            return ints16_.place(row, qint16(value));
        case 4:
            return ints32_.place(row, qint32(value));
        default:
            return ints64_.place(row, value);
        }
    }

    Q_NEVER_INLINE void widenTo(int needed, qint64 row) {
        // Rows of other kinds in between hold leftovers, read as numbers by nobody.
        const qint64 filled = std::max(row, count_);
        while (width_ < needed) {
            if (width_ == 1) widen(ints8_, ints16_, filled);
            if (width_ == 2) widen(ints16_, ints32_, filled);
            if (width_ == 4) widen(ints32_, ints64_, filled);
            width_ *= 2;
        }
    }

    void putReal(qint64 row, double value) {
        setKind(row, Real);
        reals_.place(row, value);
    }

    static constexpr size_t BlockSize = 0x10000;

    // Each text is its length (7 bits a byte) and its bytes, within one block of the pool; a
    // changed text is written anew.
    void putBytes(qint64 row, Kind k, const char* data, qsizetype size) {
        const size_t needed = size_t(size) + 10;
        if (pool_.empty() || used_ + needed > std::min(capacity_, BlockSize)) [[unlikely]]
            makeRoom(needed);
        setKind(row, k);
        char* at = pool_.back().get() + used_;
        const auto ref = quint32((pool_.size() - 1) << 16 | used_);
        for (auto length = size_t(size);; length >>= 7) {
            *at++ = char((length & 0x7f) | (length > 0x7f ? 0x80 : 0));
            if (length <= 0x7f) break;
        }
        std::memcpy(at, data, size_t(size));
        at += size;
        // A text longer than a block has one of its own: the next text starts a new block.
        used_ = needed > BlockSize ? BlockSize : size_t(at - pool_.back().get());
        starts_.place(row, ref);
    }

    // The pool's last block cannot take `needed` more bytes.
    Q_NEVER_INLINE void makeRoom(size_t needed) {
        constexpr size_t FirstSize = 256;
        if (pool_.size() == 1 && capacity_ < BlockSize && used_ + needed <= BlockSize) {
            // The first block doubles as the column fills, keeping its offsets.
            size_t grown = capacity_ * 2;
            while (grown < used_ + needed)
                grown *= 2;
            grown = std::min(grown, BlockSize);
            auto first = std::make_unique_for_overwrite<char[]>(grown);
            std::memcpy(first.get(), pool_[0].get(), used_);
            pool_[0] = std::move(first);
            capacity_ = grown;
            return;
        }
        if (pool_.size() > 0xffff)
            throw basic::Error(
                7, QCoreApplication::translate(
                       "db", "Out of memory: a column of the record set holds too much text."));
        capacity_ = std::max(needed, pool_.empty() ? FirstSize : BlockSize);
        pool_.push_back(std::make_unique_for_overwrite<char[]>(capacity_));
        used_ = 0;
    }

    qint64 count_ = 0;
    Kind uniform_ = Null;
    Blocks<quint8> kinds_; // by row, once the column holds more than one kind
    int width_ = 1;
    Blocks<qint8> ints8_;
    Blocks<qint16> ints16_;
    Blocks<qint32> ints32_;
    Blocks<qint64> ints64_;
    Blocks<double> reals_;
    Blocks<quint32> starts_;
    std::vector<std::unique_ptr<char[]>> pool_;
    size_t used_ = 0;     // bytes of the last block of the pool
    size_t capacity_ = 0; // size of the last block of the pool
};

// Texts are bound as UTF-8, the file's encoding, which SQLite then takes as it is; `held` keeps
// the bytes until the statement has run, where the caller has a place for them.
void bindValue(sqlite3_stmt* s, int i, const QVariant& v, QByteArray* held = nullptr) {
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        sqlite3_bind_null(s, i);
        break;
    case QMetaType::Bool:
        sqlite3_bind_int(s, i, v.toBool() ? -1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
        sqlite3_bind_int64(s, i, v.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(s, i, v.toDouble());
        break;
    case QMetaType::QDateTime:
        sqlite3_bind_double(s, i, basic::toSerial(v.toDateTime()));
        break;
    case QMetaType::QDate:
        sqlite3_bind_double(s, i, basic::toSerial(v.toDate()));
        break;
    case QMetaType::QString: {
        const auto* text = static_cast<const QString*>(v.constData());
        if (held) {
            *held = text->toUtf8();
            sqlite3_bind_text(s, i, held->constData(), int(held->size()), SQLITE_STATIC);
        } else {
            const QByteArray utf8 = text->toUtf8();
            sqlite3_bind_text(s, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        break;
    }
    default: {
        if (v.isNull()) {
            sqlite3_bind_null(s, i);
            break;
        }
        const QByteArray utf8 = v.toString().toUtf8();
        sqlite3_bind_text(s, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    }
}

void bindAll(sqlite3_stmt* s, const QVariantList& params, int first = 1) {
    for (int i = 0; i < params.size(); ++i)
        bindValue(s, first + i, params[i]);
}

bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

[[noreturn]] void conversionError(const FieldDef& f, const QString& table, const QVariant& v) {
    throw basic::Error(
        err::ConversionError,
        QCoreApplication::translate("db", "Data type conversion error: '%1' in field '%2'.")
            .arg(v.toString(), table + '.' + f.name));
}

double numberFrom(const FieldDef& f, const QString& table, const QVariant& v) {
    if (isNumber(v)) return v.toDouble();
    if (v.typeId() == QMetaType::QDateTime) return basic::toSerial(v.toDateTime());
    if (v.typeId() == QMetaType::QDate) return basic::toSerial(v.toDate());
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!ok) conversionError(f, table, v);
    return d;
}

// Converts a value to what the field stores: Boolean -1/0, whole numbers range-checked and
// rounded halves to even, dates as serial day numbers, texts checked against the field size.
QVariant toStorage(const FieldDef& f, const QVariant& v, const QString& table) {
    const auto where = [&] { return table + '.' + f.name; };
    if (v.isNull() || !v.isValid()) {
        if (f.type == dbBoolean) return QVariant(qlonglong(0));
        if (f.required)
            throw basic::Error(3314, QCoreApplication::translate(
                                         "db", "The field '%1' cannot contain a Null value.")
                                         .arg(where()));
        return QVariant();
    }
    switch (f.type) {
    case dbBoolean:
        if (v.typeId() == QMetaType::QString) {
            const QString t = v.toString().trimmed();
            if (t.compare("True", Qt::CaseInsensitive) == 0) return QVariant(qlonglong(-1));
            if (t.compare("False", Qt::CaseInsensitive) == 0) return QVariant(qlonglong(0));
        }
        return QVariant(qlonglong(numberFrom(f, table, v) != 0 ? -1 : 0));
    case dbInteger:
    case dbLong: {
        const double d = std::nearbyint(numberFrom(f, table, v)); // halves to even
        const double limit = f.type == dbInteger ? 32768.0 : 2147483648.0;
        if (!(d >= -limit && d < limit))
            throw basic::Error(
                err::Overflow,
                QCoreApplication::translate("db", "Overflow in field '%1'.").arg(where()));
        return QVariant(qlonglong(d));
    }
    case dbDouble: {
        const double d = numberFrom(f, table, v);
        if (!std::isfinite(d))
            throw basic::Error(
                err::Overflow,
                QCoreApplication::translate("db", "Overflow in field '%1'.").arg(where()));
        return QVariant(d);
    }
    case dbDate:
        if (v.typeId() == QMetaType::QString) {
            // Typed dates are day first ("31.12.2001"), as the shop writes them.
            const QString t = v.toString().trimmed();
            if (!basic::IsDate(t)) conversionError(f, table, v);
            return QVariant(basic::toSerial(basic::CDate(t)));
        }
        return QVariant(numberFrom(f, table, v));
    default: {
        QString text;
        if (v.typeId() == QMetaType::Bool)
            text = v.toBool() ? "True" : "False";
        else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
            text = basic::CStr(v.toDouble());
        else if (v.typeId() == QMetaType::QDateTime)
            text = basic::CStr(v.toDateTime());
        else
            text = v.toString();
        if (f.type == dbText && f.size > 0 && text.size() > f.size)
            throw basic::Error(
                err::FieldTooSmall,
                QCoreApplication::translate("db", "The field '%1' is too small to accept the %2 "
                                                  "characters of the value (at most %3).")
                    .arg(where(), QString::number(text.size()), QString::number(f.size)));
        if (text.isEmpty() && !f.allowZeroLength && f.type == dbText)
            throw basic::Error(3315, QCoreApplication::translate(
                                         "db", "The field '%1' cannot be a zero-length string.")
                                         .arg(where()));
        return QVariant(text);
    }
    }
}

// The typed value of a stored one.
QVariant fromStorage(int type, const QVariant& stored) {
    if (stored.isNull()) return QVariant();
    // Most stored values already have their field's type and are handed out as they are.
    const int storedType = stored.typeId();
    switch (type) {
    case dbBoolean:
        return QVariant(stored.toLongLong() != 0);
    case dbInteger:
    case dbLong:
        return QVariant(int(stored.toLongLong()));
    case dbDouble:
        return storedType == QMetaType::Double ? stored : QVariant(stored.toDouble());
    case dbDate:
        return QVariant(basic::fromSerial(stored.toDouble()));
    case dbText:
    case dbMemo:
        return storedType == QMetaType::QString ? stored : QVariant(stored.toString());
    default:
        return stored;
    }
}

// The typed value of a cell, straight from its column where it has its field's type.
Q_ALWAYS_INLINE QVariant typedValue(int type, const ColumnStore& column, qint64 row) {
    const ColumnStore::Kind kind = column.kind(row);
    if (kind == ColumnStore::Null) return QVariant();
    switch (type) {
    case dbBoolean:
        if (kind == ColumnStore::Integer) return QVariant(column.integer(row) != 0);
        break;
    case dbInteger:
    case dbLong:
        if (kind == ColumnStore::Integer) return QVariant(int(column.integer(row)));
        break;
    case dbDouble:
        if (kind == ColumnStore::Real) return QVariant(column.real(row));
        break;
    case dbDate:
        if (kind == ColumnStore::Real) return QVariant(basic::fromSerial(column.real(row)));
        break;
    case dbText:
    case dbMemo:
        if (kind == ColumnStore::Text) return QVariant(column.text(row));
        break;
    default:
        break;
    }
    return fromStorage(type, column.stored(row));
}

// A cell as text, as the original converted it ("True", "12.5", "05.03.2001 14:30:00").
QString cellText(int type, const ColumnStore& column, qint64 row) {
    const ColumnStore::Kind kind = column.kind(row);
    const auto number = [&] {
        return kind == ColumnStore::Integer ? double(column.integer(row))
                                            : column.stored(row).toDouble();
    };
    switch (kind) {
    case ColumnStore::Null:
        return QString();
    case ColumnStore::Text:
        if (type != dbDate && type != dbBoolean) return column.text(row);
        break;
    default:
        break;
    }
    if (type == dbBoolean) {
        const bool on = kind == ColumnStore::Integer ? column.integer(row) != 0 : number() != 0;
        return on ? QStringLiteral("True") : QStringLiteral("False");
    }
    if (type == dbDate)
        return basic::CStr(
            basic::fromSerial(kind == ColumnStore::Real ? column.real(row) : number()));
    switch (kind) {
    case ColumnStore::Integer:
        return QString::number(column.integer(row));
    case ColumnStore::Real:
        return basic::CStr(column.real(row));
    default:
        return column.stored(row).toString();
    }
}

} // namespace

// What a query text gives: its columns and, when it is updatable, its table.
struct RecordsetShape {
    QString baseTable; // empty when read-only
    QString sqlTable;  // baseTable as SQL names it
    TableDef base;
    bool hasRowid = false;
    std::vector<Column> columns;
    // SQLite gives a deleted row's rowid to the next row added after it, so a row is known by
    // its rowid and its counter, which is never handed out twice: the counter's field in the
    // base table, and the set's column holding it, or -1 when the query's SQL reads it last.
    int keyField = -1;
    int keyColumn = -1;
    QString keyedSql; // the query with its counter added as last column, where it must be
    // The query whose one column is collectRow taking each row's values, where its columns can
    // be named; and whether the sets of the query read their rows column by column after all
    // (the outer query cannot be prepared, or SQLite would sort the rows after collectRow took
    // them).
    QString collectSql;
    std::shared_ptr<bool> byColumn = std::make_shared<bool>(false);
};

struct Recordset::Data : RecordsetShape {
    std::shared_ptr<Database> database;
    QString source;
    QString sql;
    QVariantList params;

    bool loaded = false;
    bool closed = false;
    bool undone = false;            // a rollback took back rows it holds: read the file again
    quint64 watchedIn = 0;          // the transaction whose rollback would tell it so
    std::vector<ColumnStore> cells; // by column
    std::vector<qint64> rowids;
    ColumnStore keys; // by row, when the counter is read as last column
    std::vector<char> deleted;
    qint64 rows = 0;
    qint64 live = 0;
    qint64 pos = 0;
    bool bof = true;
    bool eof = true;

    EditMode mode = dbEditNone;
    QString insertSql;        // made once, on the first added row
    HeldStatement insertStmt; // held while the set lives
    // The last edit's statement and the fields it sets: a run of edits changing the same
    // fields, row after row, writes each row without making the statement again.
    HeldStatement updateStmt;
    std::vector<char> updateDirty;
    HeldStatement deleteStmt;     // made on the first deleted row
    std::vector<QVariant> buffer; // by field of the base table
    std::vector<char> dirty;
    std::vector<QByteArray> held; // texts of the row being added, as bound
    qint64 editRow = -1;
    bool noMatch = false;
    qint64 lastModified = -1;
    // Names looked up lately, as their callers spelled them, and the columns they named.
    struct KnownName {
        const void* at = nullptr; // where the caller's text was
        qsizetype bytes = -1;     // its length in bytes, told apart by encoding
        int index = 0;
        std::array<char, 40> text;
    };
    // In sets of four, chosen by where the caller's text lies: a copy naming twenty fields row
    // after row finds each of them there.
    static constexpr size_t LookupWays = 4;
    mutable std::array<KnownName, 64> lookup{};
    mutable std::array<quint8, 64 / LookupWays> lookupNext{}; // the way each set gives up next
    // The rows that matched the last criteria searched, kept until the set changes.
    QString findCriteria;
    QSet<qint64> findMatches; // by rowid where the set has them, else by position
    bool findKept = false;

    int columnCount() const { return int(columns.size()); }
    // The counter a row was read with.
    QVariant key(qint64 row) const {
        return keyColumn >= 0 ? cells[size_t(keyColumn)].stored(row) : keys.stored(row);
    }
    // "WHERE" finding the row that was read, and its values bound from `first` on.
    QString whereRow() const {
        return keyField < 0 ? QStringLiteral(" WHERE rowid = ?")
                            : " WHERE rowid = ? AND " +
                                  quoteIdentifier(base.fields[keyField].name) + " IS ?";
    }
    void bindRow(sqlite3_stmt* s, int first, qint64 row) const {
        sqlite3_bind_int64(s, first, rowids[size_t(row)]);
        if (keyField >= 0) bindValue(s, first + 1, key(row));
    }
    // Rows of this set are changed: what was found may no longer match.
    void changed() { findKept = false; }
};

namespace {
[[noreturn]] Q_DECL_COLD_FUNCTION void refuseUse(bool opened) {
    if (!opened)
        throw basic::Error(err::NotOpened,
                           QCoreApplication::translate(
                               "db", "Object variable not set: the record set is not open."));
    throw basic::Error(err::ObjectClosed,
                       QCoreApplication::translate("db", "The record set has been closed."));
}
} // namespace

// Every field read passes here: the refusals stay out of the way.
inline Recordset::Data& Recordset::data() const {
    if (!d_ || d_->closed) [[unlikely]]
        refuseUse(static_cast<bool>(d_));
    return *d_;
}

// ---- opening ---------------------------------------------------------------------------------

namespace {

constexpr const char* RowCollector = "vrow";
constexpr const char* RowSinkType = "vellora-record-set-rows";
constexpr const char* KeyCollector = "vkeys";
constexpr const char* KeySinkType = "vellora-list-keys";

// "SELECT vrow(?, <every column>) FROM (<sql>)", where each column has a name of its own by which
// the outer query can read it; empty where not.
QString collectingSql(const RecordsetShape& shape, const QString& sql) {
    QStringList names;
    if (shape.hasRowid) names << QStringLiteral("_rowid_");
    for (const Column& col : shape.columns)
        names << col.name;
    if (!shape.keyedSql.isEmpty()) names << QStringLiteral("_key_");
    QSet<QString> seen;
    QString collect = QStringLiteral("SELECT ") + RowCollector + QStringLiteral("(?");
    for (const QString& name : std::as_const(names)) {
        const QString folded = name.toCaseFolded();
        if (name.isEmpty() || seen.contains(folded)) return {};
        seen.insert(folded);
        collect += QStringLiteral(", ") + quoteIdentifier(name);
    }
    return collect + QStringLiteral(") FROM (") + sql + u')';
}

// Where collectRow puts the rows of a set while SQLite hands them over.
struct RowSink {
    RowSink(std::vector<ColumnStore>& cells, std::vector<qint64>& rowids, ColumnStore& keys,
            bool hasRowid, bool keyed)
        : cells(cells), rowids(rowids), keys(keys), hasRowid(hasRowid), keyed(keyed) {}

    std::vector<ColumnStore>& cells;
    std::vector<qint64>& rowids;
    ColumnStore& keys;
    bool hasRowid;
    bool keyed;
    qint64 returned = 0; // rows the statement has returned
    qint64 taken = 0;    // rows collectRow has taken
    bool ahead = false;  // SQLite asked for a row before it returned the one before
    std::exception_ptr failure;
};

// Takes a row's values as the arguments of a call, which unlike the statement's own columns are
// read without taking the connection's lock once for each.
void collectRow(sqlite3_context* context, int argc, sqlite3_value** argv) {
    auto* sink = static_cast<RowSink*>(sqlite3_value_pointer(argv[0], RowSinkType));
    if (!sink) return sqlite3_result_error(context, "vrow: no record set to read into", -1);
    // A row asked for before the one before was returned is sorted afterwards, in an order
    // the set would not know: the set reads its rows column by column instead.
    if (sink->taken != sink->returned) {
        sink->ahead = true;
        return sqlite3_result_error(context, "vrow: rows sorted after reading", -1);
    }
    try {
        int at = 1;
        if (sink->hasRowid) sink->rowids.push_back(sqlite3_value_int64(argv[at++]));
        for (ColumnStore& column : sink->cells)
            column.append(argv[at++]);
        if (sink->keyed) sink->keys.append(argv[at++]);
        Q_ASSERT(at == argc);
        ++sink->taken;
    } catch (...) {
        sink->failure = std::current_exception();
        sqlite3_result_error(context, "vrow: the record set cannot take the row", -1);
    }
}

// Where collectKey puts a list's rowids.
struct KeySink {
    std::vector<qint64>& keys;
    std::exception_ptr failure;
};

// An aggregate over the keys' query: the rows reach it inside one step of the statement, in
// the query's order (SQLite keeps a subquery's order for an aggregate of the application's),
// at a third of what a step for each row costs.
void collectKey(sqlite3_context* context, int, sqlite3_value** argv) {
    auto* sink = static_cast<KeySink*>(sqlite3_value_pointer(argv[0], KeySinkType));
    if (!sink) return sqlite3_result_error(context, "vkeys: no list to read into", -1);
    if (sink->failure) return;
    try {
        sink->keys.push_back(sqlite3_value_int64(argv[1]));
    } catch (...) {
        sink->failure = std::current_exception();
        sqlite3_result_error(context, "vkeys: the list cannot take the key", -1);
    }
}

void finishKeys(sqlite3_context* context) {
    sqlite3_result_null(context);
}

} // namespace

void Database::registerRowCollector(sqlite3* handle) {
    int rc = sqlite3_create_function_v2(handle, RowCollector, -1, SQLITE_UTF8 | SQLITE_DIRECTONLY,
                                        nullptr, collectRow, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throwSqlite(handle, rc, "function " + QString(RowCollector));
    rc = sqlite3_create_function_v2(handle, KeyCollector, 2, SQLITE_UTF8 | SQLITE_DIRECTONLY,
                                    nullptr, nullptr, collectKey, finishKeys, nullptr);
    if (rc != SQLITE_OK) throwSqlite(handle, rc, "function " + QString(KeyCollector));
}

Recordset Database::openRecordset(const QString& source) {
    auto d = std::make_shared<Recordset::Data>();
    d->database = shared_from_this();
    d->source = source;
    refreshDefinitions();
    const QString trimmed = source.trimmed();
    const bool isTableName = !trimmed.contains(' ') && !trimmed.isEmpty();
    QString baseTable;
    Translation translation;
    if (isTableName) {
        baseTable = trimmed;
        d->sql = "SELECT rowid AS _rowid_, * FROM " + sqlName(trimmed) + " ORDER BY rowid";
    } else {
        translation = translateQuery(source);
        d->sql = std::move(translation.sql);
        d->params = std::move(translation.params);
        baseTable = translation.baseTable;
    }
    // The same query text has the same columns: describe them once.
    if (const auto known = shapes_.value(d->sql)) {
        static_cast<RecordsetShape&>(*d) = *known;
        if (!known->keyedSql.isEmpty()) d->sql = known->keyedSql;
        return Recordset(d);
    }
    const QString sql = d->sql;

    RecordsetShape& shape = *d;
    if (!baseTable.isEmpty()) {
        const auto table = findTable(baseTable);
        if (!table)
            throw basic::Error(err::TableNotFound, QCoreApplication::translate(
                                                       "db", "The table '%1' does not exist in %2.")
                                                       .arg(baseTable, basic::shownPath(path_)));
        shape.base = *table;
        const int dot = baseTable.indexOf('.');
        shape.baseTable = dot > 0 ? baseTable.left(dot + 1) + table->name : table->name;
        shape.sqlTable = sqlName(shape.baseTable);
        shape.hasRowid = true;
    }

    // Preparing describes the columns and reports a faulty query now rather than on first use.
    HeldStatement s;
    try {
        s = prepare(d->sql);
    } catch (const basic::Error& e) {
        throw basic::Error(
            e.number(),
            QCoreApplication::translate("db", "%1 in query '%2'").arg(e.description(), source));
    }
    QHash<QString, std::optional<TableDef>> tables;
    const int n = sqlite3_column_count(s);
    for (int c = shape.hasRowid ? 1 : 0; c < n; ++c) {
        Column col;
        col.name = utf8Text(sqlite3_column_name(s, c));
        const QString table = utf8Text(sqlite3_column_table_name(s, c));
        const QString origin = utf8Text(sqlite3_column_origin_name(s, c));
        const QString schema = utf8Text(sqlite3_column_database_name(s, c));
        if (!table.isEmpty()) {
            col.qualified = table + '.' + origin;
            const QString key = schema == "main" ? table : schema + '.' + table;
            if (!tables.contains(key)) tables.insert(key, findTable(key));
            if (const auto& def = tables.value(key)) {
                const int i = def->indexOf(origin);
                if (i >= 0) col.type = def->fields[i].type;
                const bool sameTable = shape.hasRowid && schema == "main" &&
                                       def->name.compare(shape.base.name, Qt::CaseInsensitive) == 0;
                if (sameTable || (shape.hasRowid && schema != "main"))
                    col.base = shape.base.indexOf(origin);
            }
        }
        shape.columns.push_back(col);
    }
    sqlite3_reset(s);
    if (shape.hasRowid) {
        for (int i = 0; i < int(shape.base.fields.size()) && shape.keyField < 0; ++i)
            if (shape.base.fields[i].isCounter()) shape.keyField = i;
        for (int c = 0; c < int(shape.columns.size()); ++c)
            if (shape.keyField >= 0 && shape.columns[size_t(c)].base == shape.keyField)
                shape.keyColumn = c;
        if (shape.keyField >= 0 && shape.keyColumn < 0 && translation.columnsEnd >= 0) {
            shape.keyedSql = QString(sql).insert(
                translation.columnsEnd,
                ", " + translation.baseRef + '.' +
                    quoteIdentifier(shape.base.fields[shape.keyField].name) + " AS \"_key_\"");
            d->sql = shape.keyedSql;
        } else if (shape.keyColumn < 0) {
            shape.keyField = -1;
        }
    }
    shape.collectSql = collectingSql(shape, d->sql);
    shapes_.insert(sql, std::make_shared<RecordsetShape>(shape));
    return Recordset(d);
}

void Recordset::close() {
    if (d_) d_->closed = true;
}

// Every move and test of a loaded set passes here.
inline void Recordset::load() const {
    const Data& d = data();
    if (!d.loaded || d.undone) [[unlikely]]
        read();
}

void Recordset::read() const {
    Data& d = *d_;
    d.loaded = false;
    d.undone = false;
    d.mode = dbEditNone;
    d.changed();
    qint64 rows = -1;
    if (!d.collectSql.isEmpty() && !*d.byColumn) rows = readCollected();
    if (rows < 0) rows = readByColumn();
    watchRollback();
    d.rows = rows;
    d.live = d.rows;
    d.deleted.assign(size_t(d.rows), 0);
    d.loaded = true;
    d.pos = 0;
    d.bof = d.eof = d.rows == 0;
}

namespace {
void clearRows(std::vector<ColumnStore>& cells, size_t columns, std::vector<qint64>& rowids,
               ColumnStore& keys) {
    cells.clear();
    cells.resize(columns);
    rowids.clear();
    keys = {};
}
} // namespace

// The rows as collectRow takes them, or -1 where the set must read them column by column.
qint64 Recordset::readCollected() const {
    Data& d = *d_;
    Database& database = *d.database;
    HeldStatement s;
    try {
        s = database.prepare(d.collectSql);
    } catch (const basic::Error&) {
        // More columns than a call takes, or one the outer query cannot name after all: the
        // query's own columns serve.
        *d.byColumn = true;
        return -1;
    }
    clearRows(d.cells, d.columns.size(), d.rowids, d.keys);
    RowSink sink{d.cells, d.rowids, d.keys, d.hasRowid, d.keyField >= 0 && d.keyColumn < 0};
    const int bound = sqlite3_bind_pointer(s, 1, &sink, RowSinkType, nullptr);
    if (bound != SQLITE_OK)
        throwSqlite(database.handle(), bound,
                    QCoreApplication::translate("db", "query '%1'").arg(d.source));
    bindAll(s, d.params, 2);
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        ++sink.returned;
    sqlite3_reset(s);
    sqlite3_clear_bindings(s); // the sink ends here
    if (sink.failure) std::rethrow_exception(sink.failure);
    if (sink.ahead || (rc == SQLITE_DONE && sink.taken != sink.returned)) {
        *d.byColumn = true;
        return -1;
    }
    if (rc != SQLITE_DONE)
        throwSqlite(database.handle(), rc,
                    QCoreApplication::translate("db", "query '%1'").arg(d.source));
    return sink.returned;
}

qint64 Recordset::readByColumn() const {
    Data& d = *d_;
    Database& database = *d.database;
    const HeldStatement s = database.prepare(d.sql);
    bindAll(s, d.params);
    clearRows(d.cells, d.columns.size(), d.rowids, d.keys);
    const bool keyed = d.keyField >= 0 && d.keyColumn < 0;
    const int first = d.hasRowid ? 1 : 0;
    const int n = d.columnCount();
    qint64 rows = 0;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        if (d.hasRowid) d.rowids.push_back(sqlite3_column_int64(s, 0));
        for (int c = 0; c < n; ++c)
            d.cells[size_t(c)].append(s, first + c);
        if (keyed) d.keys.append(s, first + n);
        ++rows;
    }
    sqlite3_reset(s);
    if (rc != SQLITE_DONE)
        throwSqlite(database.handle(), rc,
                    QCoreApplication::translate("db", "query '%1'").arg(d.source));
    return rows;
}

void Recordset::requery() {
    data().loaded = false;
    load();
}

void Recordset::watchRollback() const {
    Data& d = *d_;
    Database& database = *d.database;
    if (!database.inTransaction() || d.watchedIn == database.transactionSerial_) return;
    // The flag lives in the set's data and goes with it.
    database.rollbackWatchers_.back().push_back(std::shared_ptr<bool>(d_, &d.undone));
    d.watchedIn = database.transactionSerial_;
}

QString Recordset::source() const {
    return data().source;
}

QString Recordset::baseTable() const {
    return data().baseTable;
}

// ---- navigation ------------------------------------------------------------------------------

bool Recordset::eof() const {
    load();
    return d_->eof;
}

bool Recordset::bof() const {
    load();
    return d_->bof;
}

int Recordset::recordCount() const {
    load();
    return int(d_->live);
}

void Recordset::moveFirst() {
    load();
    Data& d = *d_;
    if (d.live == 0)
        throw basic::Error(err::NoCurrentRecord,
                           QCoreApplication::translate("db", "No current record."));
    d.mode = dbEditNone;
    d.pos = 0;
    while (d.deleted[size_t(d.pos)])
        ++d.pos;
    d.bof = d.eof = false;
}

void Recordset::moveLast() {
    load();
    Data& d = *d_;
    if (d.live == 0)
        throw basic::Error(err::NoCurrentRecord,
                           QCoreApplication::translate("db", "No current record."));
    d.mode = dbEditNone;
    d.pos = d.rows - 1;
    while (d.deleted[size_t(d.pos)])
        --d.pos;
    d.bof = d.eof = false;
}

void Recordset::moveNext() {
    load();
    Data& d = *d_;
    if (d.eof)
        throw basic::Error(err::NoCurrentRecord,
                           QCoreApplication::translate("db", "No current record."));
    d.mode = dbEditNone;
    do
        ++d.pos;
    while (d.pos < d.rows && d.deleted[size_t(d.pos)]);
    d.bof = false;
    d.eof = d.pos >= d.rows;
}

void Recordset::movePrevious() {
    load();
    Data& d = *d_;
    if (d.bof)
        throw basic::Error(err::NoCurrentRecord,
                           QCoreApplication::translate("db", "No current record."));
    d.mode = dbEditNone;
    do
        --d.pos;
    while (d.pos >= 0 && d.deleted[size_t(d.pos)]);
    d.eof = false;
    d.bof = d.pos < 0;
}

void Recordset::requireCurrent() const {
    load();
    const Data& d = *d_;
    if (d.bof || d.eof)
        throw basic::Error(err::NoCurrentRecord,
                           QCoreApplication::translate("db", "No current record."));
    if (d.deleted[size_t(d.pos)])
        throw basic::Error(err::RecordDeleted,
                           QCoreApplication::translate("db", "Record is deleted."));
}

qint64 Recordset::bookmark() const {
    requireCurrent();
    return d_->pos;
}

void Recordset::setBookmark(qint64 bookmark) {
    load();
    Data& d = *d_;
    if (bookmark < 0 || bookmark >= d.rows || d.deleted[size_t(bookmark)])
        throw basic::Error(3159, QCoreApplication::translate("db", "Not a valid bookmark."));
    d.mode = dbEditNone;
    d.pos = bookmark;
    d.bof = d.eof = false;
}

qint64 Recordset::lastModified() const {
    const Data& d = data();
    if (d.lastModified < 0)
        throw basic::Error(err::NoCurrentRecord,
                           QCoreApplication::translate("db", "No current record."));
    return d.lastModified;
}

// ---- fields ----------------------------------------------------------------------------------

int Recordset::fieldCount() const {
    return data().columnCount();
}

namespace {
// Field names are nearly always ASCII: compare those without case folding tables.
unsigned code(QChar c) {
    return c.unicode();
}
unsigned code(QLatin1Char c) {
    return static_cast<unsigned char>(c.toLatin1());
}
unsigned code(char c) {
    return static_cast<unsigned char>(c);
}

bool sameName(const QString& a, QAnyStringView b) {
    const int ascii = b.visit([&](auto view) {
        if (a.size() != view.size()) {
            // Case folding keeps lengths; only UTF-8 bytes of other letters can differ in count.
            for (qsizetype i = 0; i < view.size(); ++i)
                if (code(view[i]) >= 0x80) return -1;
            return 0;
        }
        for (qsizetype i = 0; i < a.size(); ++i) {
            const unsigned x = a[i].unicode();
            const unsigned y = code(view[i]);
            if (x >= 0x80 || y >= 0x80) return -1;
            const unsigned lower = x | 0x20;
            if (x != y && (lower != (y | 0x20) || lower < 'a' || lower > 'z')) return 0;
        }
        return 1;
    });
    if (ascii >= 0) return ascii == 1;
    return QAnyStringView::compare(a, b, Qt::CaseInsensitive) == 0;
}

template <typename Word> Word word(const char* at) {
    Word w;
    std::memcpy(&w, at, sizeof w);
    return w;
}

// Field names are short: compared a word at a time, without a call.
bool sameBytes(const char* a, const void* other, size_t n) {
    const auto* b = static_cast<const char*>(other);
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8)
            if (word<quint64>(a + i) != word<quint64>(b + i)) return false;
        return word<quint64>(a + n - 8) == word<quint64>(b + n - 8);
    }
    if (n >= 4)
        return word<quint32>(a) == word<quint32>(b) &&
               word<quint32>(a + n - 4) == word<quint32>(b + n - 4);
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}
} // namespace

int Recordset::columnIndex(QAnyStringView name) const {
    const Data& d = data();
    // Code names its fields with the same literals again and again: remember each, byte for
    // byte, in the set of places chosen by where it lies. Literals lie a few bytes apart, so all
    // the address's bits choose.
    const auto hash = quint64(reinterpret_cast<quintptr>(name.data())) * 0x9E3779B97F4A7C15ULL;
    const size_t first = size_t(hash >> 60) * Data::LookupWays;
    const qsizetype bytes = name.size_bytes() * 4 + name.visit([](auto view) {
        using View = decltype(view);
        return std::is_same_v<View, QStringView> ? 2 : std::is_same_v<View, QLatin1StringView>;
    });
    for (size_t slot = first; slot < first + Data::LookupWays; ++slot) {
        const Data::KnownName& known = d.lookup[slot];
        if (known.at == name.data() && known.bytes == bytes &&
            sameBytes(known.text.data(), name.data(), size_t(name.size_bytes())))
            return known.index;
    }
    return learnColumn(name, first, bytes);
}

int Recordset::learnColumn(QAnyStringView name, size_t first, qsizetype bytes) const {
    const Data& d = *d_;
    const int index = findColumn(name);
    if (size_t(name.size_bytes()) <= sizeof(Data::KnownName::text)) {
        size_t way = 0;
        while (way < Data::LookupWays && d.lookup[first + way].at)
            ++way;
        if (way == Data::LookupWays)
            way = d.lookupNext[first / Data::LookupWays]++ % Data::LookupWays;
        auto& place = d.lookup[first + way];
        place.at = name.data();
        place.bytes = bytes;
        place.index = index;
        std::memcpy(place.text.data(), name.data(), size_t(name.size_bytes()));
    }
    return index;
}

int Recordset::findColumn(QAnyStringView name) const {
    const Data& d = *d_;
    const int n = d.columnCount();
    for (int c = 0; c < n; ++c)
        if (sameName(d.columns[size_t(c)].name, name)) return c;
    // Two tables' columns of one name are told apart by their qualified names.
    for (int c = 0; c < n; ++c)
        if (sameName(d.columns[size_t(c)].qualified, name)) return c;
    throw basic::Error(
        err::ItemNotFound,
        QCoreApplication::translate("db", "Item not found in this collection: field '%1' of '%2'.")
            .arg(name.toString(), d.source));
}

Field Recordset::field(int index) {
    checkIndex(index);
    return Field(this, index);
}

void Recordset::checkIndex(int column) const {
    if (unsigned(column) >= unsigned(data().columnCount())) [[unlikely]]
        noSuchField(column);
}

void Recordset::noSuchField(int column) const {
    throw basic::Error(err::ItemNotFound,
                       QCoreApplication::translate(
                           "db", "Item not found in this collection: field number %1 of '%2'.")
                           .arg(QString::number(column), d_->source));
}

QVariant Recordset::value(int column) const {
    const Data& d = data();
    if (unsigned(column) >= unsigned(d.columnCount())) [[unlikely]]
        noSuchField(column);
    // Loops read many fields of a current row: whatever else is left to another function.
    if (d.mode != dbEditNone || !d.loaded || d.undone || d.bof || d.eof || d.deleted[size_t(d.pos)])
        [[unlikely]]
        return valueOffRow(column);
    return typedValue(d.columns[size_t(column)].type, d.cells[size_t(column)], d.pos);
}

// The field of the record being added or edited, or of a row to load or refuse first.
QVariant Recordset::valueOffRow(int column) const {
    const Data& d = *d_;
    const Column& col = d.columns[size_t(column)];
    if (d.mode != dbEditNone && col.base >= 0)
        return fromStorage(col.type, d.buffer[size_t(col.base)]);
    requireCurrent();
    return typedValue(col.type, d.cells[size_t(column)], d.pos);
}

QString Recordset::text(int column) const {
    checkIndex(column);
    const Data& d = *d_;
    const Column& col = d.columns[size_t(column)];
    if (d.mode != dbEditNone && col.base >= 0) {
        ColumnStore edited;
        edited.append(d.buffer[size_t(col.base)]);
        return cellText(col.type, edited, 0);
    }
    requireCurrent();
    return cellText(col.type, d.cells[size_t(column)], d.pos);
}

RowTexts Recordset::rowTexts() const {
    load();
    RowTexts texts;
    texts.d_ = d_;
    texts.positions_.reserve(size_t(d_->live));
    for (qint64 row = 0; row < d_->rows; ++row)
        if (!d_->deleted[size_t(row)]) texts.positions_.push_back(row);
    return texts;
}

int RowTexts::columns() const {
    return d_ ? d_->columnCount() : 0;
}

QString RowTexts::text(int row, int column) const {
    const Recordset::Data& d = *d_;
    const qint64 at = positions_[size_t(row)];
    // Rows a later read no longer holds show empty.
    if (at >= d.rows || size_t(column) >= d.cells.size()) return QString();
    return cellText(d.columns[size_t(column)].type, d.cells[size_t(column)], at);
}

QVariant RowTexts::value(int row, int column) const {
    const Recordset::Data& d = *d_;
    const qint64 at = positions_[size_t(row)];
    if (at >= d.rows || size_t(column) >= d.cells.size()) return QVariant();
    return typedValue(d.columns[size_t(column)].type, d.cells[size_t(column)], at);
}

QVariant RowTexts::serial(int row, int column) const {
    const Recordset::Data& d = *d_;
    const qint64 at = positions_[size_t(row)];
    if (at >= d.rows) return QVariant();
    return serialOf(d, at, column);
}

QVariant RowTexts::serialOf(const Recordset::Data& d, qint64 at, int column) {
    if (size_t(column) >= d.cells.size()) return QVariant();
    const ColumnStore& cells = d.cells[size_t(column)];
    if (d.columns[size_t(column)].type != dbDate || cells.kind(at) == ColumnStore::Null)
        return typedValue(d.columns[size_t(column)].type, cells, at);
    return QVariant(cells.stored(at).toDouble());
}

// A block's records: its set, and for each row of the block the set's row that holds it.
struct BlockRows::Block {
    Recordset set;
    std::vector<qint32> at; // -1 for a record gone
};

struct BlockRows::Data {
    std::shared_ptr<Database> database;
    QString fields;
    Recordset shape; // never read: the names and types of the fields
    size_t rows = 0;
    // The keys read so far, the first ones of the list: all of them in the query's order, or
    // in rowid order those up to the rows reached.
    std::vector<qint64> keys;
    // In rowid order: the keys' query, and whether the table held no key past the last read.
    QString keysText;
    Translation keysQuery;
    bool keysRead = true;
    std::vector<std::unique_ptr<Block>> blocks; // by block, empty until read
    size_t ahead = 0;                           // blocks before it are read

    void readKeys(const QString& sql, const QVariantList& after, const QString& source);
    void readKeysUpTo(size_t count);
};

// Runs the keys query `sql` (its rowids named "_rowid_") through the aggregate KeyCollector and
// appends its keys to the keys; `after` are the parameters that follow the collector's.
void BlockRows::Data::readKeys(const QString& sql, const QVariantList& after,
                               const QString& source) {
    HeldStatement s;
    try {
        s = database->prepare(QStringLiteral("SELECT ") + KeyCollector +
                              QStringLiteral("(?, _rowid_) FROM (") + sql + u')');
    } catch (const basic::Error& e) {
        throw basic::Error(
            e.number(),
            QCoreApplication::translate("db", "%1 in query '%2'").arg(e.description(), source));
    }
    KeySink sink{keys, {}};
    const int bound = sqlite3_bind_pointer(s, 1, &sink, KeySinkType, nullptr);
    if (bound != SQLITE_OK) throwSqlite(database->handle(), bound, "query '" + source + "'");
    bindAll(s, after, 2);
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s); // the sink ends here
    if (sink.failure) std::rethrow_exception(sink.failure);
    if (rc != SQLITE_DONE) throwSqlite(database->handle(), rc, "query '" + source + "'");
}

// The next keys in rowid order, each read after the last one read: a chunk at a time as the
// rows are reached in order, the rest at once for a row far ahead.
void BlockRows::Data::readKeysUpTo(size_t count) {
    constexpr size_t Chunk = 4 * BlockSize;
    count = std::min(count, rows);
    while (!keysRead && keys.size() < count) {
        const size_t known = keys.size();
        const qint64 wanted = count - known <= Chunk ? qint64(std::min(Chunk, rows - known)) : -1;
        QVariantList after = keysQuery.params;
        after << (keys.empty() ? std::numeric_limits<qint64>::min() : keys.back()) << wanted;
        readKeys(QStringLiteral("SELECT * FROM (") + keysQuery.sql +
                     QStringLiteral(") WHERE _rowid_ > ? ORDER BY _rowid_ LIMIT ?"),
                 after, keysText);
        // Records deleted since the count leave the last rows without one; records added
        // since are not shown.
        if (wanted < 0 || keys.size() - known < size_t(wanted)) keysRead = true;
        if (keys.size() > rows) keys.resize(rows);
    }
}

BlockRows::BlockRows(Database& database, const QString& keys, const QString& fields, Order order)
    : d_(std::make_shared<Data>()) {
    Data& d = *d_;
    d.database = database.shared_from_this();
    d.fields = fields;
    d.shape = database.openRecordset(fields);
    // The rowids alone, as the translation of a query of one table reads them first, under
    // the name it gives them.
    Translation keysQuery = translateQuery(keys);
    if (order == Order::ByRowid) {
        // A whole table in rowid order: its count now (SQLite counts a table's smallest index
        // without reading its rows), its keys as its rows are reached.
        HeldStatement s =
            database.prepare(QStringLiteral("SELECT count(*) FROM (") + keysQuery.sql + u')');
        bindAll(s, keysQuery.params);
        const int rc = sqlite3_step(s);
        d.rows = rc == SQLITE_ROW ? size_t(sqlite3_column_int64(s, 0)) : 0;
        sqlite3_reset(s);
        if (rc != SQLITE_ROW) throwSqlite(database.handle(), rc, "query '" + keys + "'");
        d.keysText = keys;
        d.keysQuery = std::move(keysQuery);
        d.keysRead = d.rows == 0;
    } else {
        d.readKeys(keysQuery.sql, keysQuery.params, keys);
        d.rows = d.keys.size();
    }
    d.blocks.resize((d.rows + BlockSize - 1) / BlockSize);
}

int BlockRows::rows() const {
    return d_ ? int(d_->rows) : 0;
}

int BlockRows::columns() const {
    return d_ ? d_->shape.d_->columnCount() : 0;
}

QString BlockRows::name(int column) const {
    return d_->shape.d_->columns[size_t(column)].name;
}

const BlockRows::Block& BlockRows::block(int row) const {
    Data& d = *d_;
    const size_t number = size_t(row) / BlockSize;
    if (d.blocks[number]) [[likely]]
        return *d.blocks[number];
    const size_t first = number * BlockSize;
    d.readKeysUpTo(first + BlockSize);
    const size_t count = std::min(size_t(BlockSize), d.rows - first);
    // The block's rows that have a key: all of them unless records were deleted since the count.
    const size_t keyed = std::min(count, d.keys.size() - std::min(first, d.keys.size()));
    auto block = std::make_unique<Block>();
    block->at.assign(count, -1);
    if (keyed > 0) {
        // Every block reads the same query text, the last block repeating its last key: the
        // translation and the statement serve them all.
        QString query = d.fields + QStringLiteral(" where rowid in (");
        for (size_t i = 0; i < size_t(BlockSize); ++i) {
            if (i > 0) query += QStringLiteral(", ");
            query += QString::number(d.keys[first + std::min(i, keyed - 1)]);
        }
        query += u')';
        block->set = d.database->openRecordset(query);
        block->set.load();
        const Recordset::Data& set = *block->set.d_;
        QHash<qint64, qint32> found;
        found.reserve(qsizetype(set.rows));
        for (qint64 r = 0; r < set.rows; ++r)
            found.insert(set.rowids[size_t(r)], qint32(r));
        for (size_t i = 0; i < keyed; ++i)
            block->at[i] = found.value(d.keys[first + i], -1);
    }
    d.blocks[number] = std::move(block);
    return *d.blocks[number];
}

QString BlockRows::text(int row, int column) const {
    const Block& b = block(row);
    const qint32 at = b.at[size_t(row) % BlockSize];
    if (at < 0) return QString();
    const Recordset::Data& set = *b.set.d_;
    if (size_t(column) >= set.cells.size()) return QString();
    return cellText(set.columns[size_t(column)].type, set.cells[size_t(column)], at);
}

QVariant BlockRows::value(int row, int column) const {
    const Block& b = block(row);
    const qint32 at = b.at[size_t(row) % BlockSize];
    if (at < 0) return QVariant();
    const Recordset::Data& set = *b.set.d_;
    if (size_t(column) >= set.cells.size()) return QVariant();
    return typedValue(set.columns[size_t(column)].type, set.cells[size_t(column)], at);
}

QVariant BlockRows::serial(int row, int column) const {
    const Block& b = block(row);
    const qint32 at = b.at[size_t(row) % BlockSize];
    if (at < 0) return QVariant();
    return RowTexts::serialOf(*b.set.d_, at, column);
}

bool BlockRows::readAhead() const {
    if (!d_) return false;
    Data& d = *d_;
    while (d.ahead < d.blocks.size() && d.blocks[d.ahead])
        ++d.ahead;
    if (d.ahead == d.blocks.size()) return false;
    block(int(d.ahead * BlockSize));
    return true;
}

void Recordset::setFieldValue(int column, const QVariant& value) {
    Data& d = data();
    const Column& col = d.columns[size_t(column)];
    if (d.mode == dbEditNone)
        throw basic::Error(err::UpdateWithoutEdit,
                           QCoreApplication::translate(
                               "db", "Update or CancelUpdate without AddNew or Edit (field '%1').")
                               .arg(col.name));
    if (col.base < 0)
        throw basic::Error(
            err::FieldCannotBeUpdated,
            QCoreApplication::translate("db", "Field '%1' cannot be updated.").arg(col.name));
    const FieldDef& f = d.base.fields[col.base];
    if (f.isCounter() && d.mode == dbEditInProgress)
        throw basic::Error(err::FieldCannotBeUpdated,
                           QCoreApplication::translate("db", "Field '%1' cannot be updated.")
                               .arg(d.base.name + '.' + f.name));
    d.buffer[size_t(col.base)] = toStorage(f, value, d.base.name);
    d.dirty[size_t(col.base)] = 1;
}

QString Field::name() const {
    return owner_->data().columns[size_t(index_)].name;
}

int Field::type() const {
    const auto& d = owner_->data();
    const Column& col = d.columns[size_t(index_)];
    return col.base >= 0 ? d.base.fields[col.base].type : col.type;
}

int Field::size() const {
    const auto& d = owner_->data();
    const Column& col = d.columns[size_t(index_)];
    return col.base >= 0 ? d.base.fields[col.base].size : 0;
}

void Field::setValue(const QVariant& value) {
    owner_->setFieldValue(index_, value);
}

QString Field::text() const {
    return owner_->text(index_);
}

// ---- changes ---------------------------------------------------------------------------------

namespace {
[[noreturn]] void readOnly(const QString& source) {
    throw basic::Error(
        3027, QCoreApplication::translate("db", "Cannot update: '%1' is read-only.").arg(source));
}
} // namespace

EditMode Recordset::editMode() const {
    return data().mode;
}

void Recordset::addNew() {
    Data& d = data();
    if (!d.hasRowid) readOnly(d.source);
    const int n = int(d.base.fields.size());
    d.buffer.assign(size_t(n), QVariant());
    d.dirty.assign(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const FieldDef& f = d.base.fields[i];
        if (f.type == dbBoolean) d.buffer[size_t(i)] = QVariant(qlonglong(0));
        // The counter's value is known at once, before the row is written.
        if (f.isCounter())
            d.buffer[size_t(i)] = QVariant(d.database->reserveCounter(d.baseTable, f.name));
    }
    d.mode = dbEditAdd;
}

void Recordset::edit() {
    Data& d = data();
    if (!d.hasRowid) readOnly(d.source);
    requireCurrent();
    const int n = int(d.base.fields.size());
    d.buffer.assign(size_t(n), QVariant());
    d.dirty.assign(size_t(n), 0);
    for (int c = 0; c < d.columnCount(); ++c)
        if (const int b = d.columns[size_t(c)].base; b >= 0)
            d.buffer[size_t(b)] = d.cells[size_t(c)].stored(d.pos);
    d.editRow = d.pos;
    d.mode = dbEditInProgress;
}

void Recordset::cancelUpdate() {
    Data& d = data();
    if (d.mode == dbEditNone)
        throw basic::Error(
            err::UpdateWithoutEdit,
            QCoreApplication::translate("db", "Update or CancelUpdate without AddNew or Edit."));
    d.mode = dbEditNone;
}

void Recordset::update() {
    Data& d = data();
    if (d.mode == dbEditNone)
        throw basic::Error(
            err::UpdateWithoutEdit,
            QCoreApplication::translate("db", "Update or CancelUpdate without AddNew or Edit."));
    Database& database = *d.database;
    const QString& table = d.sqlTable;
    const int n = int(d.base.fields.size());

    if (d.mode == dbEditAdd) {
        if (d.insertSql.isEmpty()) {
            QStringList names, marks;
            for (const FieldDef& f : std::as_const(d.base.fields))
                names << quoteIdentifier(f.name), marks << "?";
            d.insertSql = "INSERT INTO " + table + " (" + names.join(", ") + ") VALUES (" +
                          marks.join(", ") + ')';
        }
        // The same statement serves every row the set adds.
        if (!d.insertStmt) d.insertStmt = database.prepare(d.insertSql);
        sqlite3_stmt* s = d.insertStmt;
        d.held.resize(size_t(n));
        for (int i = 0; i < n; ++i)
            bindValue(s, i + 1, d.buffer[size_t(i)], &d.held[size_t(i)]);
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        if (rc != SQLITE_DONE)
            throwSqlite(database.handle(), rc,
                        QCoreApplication::translate("db", "table '%1'").arg(d.base.name));
        for (int i = 0; i < n; ++i) {
            const FieldDef& f = d.base.fields[i];
            if (f.isCounter() && d.dirty[size_t(i)])
                database.noteExplicitCounter(d.baseTable, f.name, d.buffer[size_t(i)].toLongLong());
        }
        if (d.loaded) {
            // The added row joins the end of the set; the current record stays where it was.
            for (size_t c = 0; c < d.columns.size(); ++c) {
                const int b = d.columns[c].base;
                d.cells[c].append(b >= 0 ? d.buffer[size_t(b)] : QVariant());
            }
            d.rowids.push_back(sqlite3_last_insert_rowid(database.handle()));
            if (d.keyField >= 0 && d.keyColumn < 0) d.keys.append(d.buffer[size_t(d.keyField)]);
            d.deleted.push_back(0);
            d.lastModified = d.rows;
            ++d.rows;
            ++d.live;
            watchRollback();
        }
    } else {
        if (!d.updateStmt || d.updateDirty != d.dirty) {
            QStringList sets;
            for (int i = 0; i < n; ++i)
                if (d.dirty[size_t(i)]) sets << quoteIdentifier(d.base.fields[i].name) + " = ?";
            // Nothing changed is still a write: the row must be there to take it.
            d.updateStmt = database.prepare(sets.isEmpty() ? "SELECT 1 FROM " + table + d.whereRow()
                                                           : "UPDATE " + table + " SET " +
                                                                 sets.join(", ") + d.whereRow());
            d.updateDirty = d.dirty;
        }
        sqlite3_stmt* s = d.updateStmt;
        int bound = 0;
        for (int i = 0; i < n; ++i)
            if (d.dirty[size_t(i)]) bindValue(s, ++bound, d.buffer[size_t(i)]);
        d.bindRow(s, bound + 1, d.editRow);
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW)
            throwSqlite(database.handle(), rc,
                        QCoreApplication::translate("db", "table '%1'").arg(d.base.name));
        const bool written = bound == 0 ? rc == SQLITE_ROW : sqlite3_changes(database.handle()) > 0;
        if (!written) deletedElsewhere(d.editRow);
        watchRollback();
        for (int c = 0; c < d.columnCount(); ++c)
            if (const int b = d.columns[size_t(c)].base; b >= 0 && d.dirty[size_t(b)])
                d.cells[size_t(c)].put(d.editRow, d.buffer[size_t(b)]);
        d.lastModified = d.editRow;
    }
    d.changed();
    d.mode = dbEditNone;
}

void Recordset::deletedElsewhere(qint64 row) {
    // Another workstation deleted the row since the set read it: the set drops it too.
    Data& d = *d_;
    d.deleted[size_t(row)] = 1;
    --d.live;
    d.changed();
    d.mode = dbEditNone;
    throw basic::Error(
        err::RecordDeleted,
        QCoreApplication::translate("db", "Record is deleted: another workstation deleted it from "
                                          "table '%1' meanwhile.")
            .arg(d.base.name));
}

void Recordset::remove() {
    Data& d = data();
    if (!d.hasRowid) readOnly(d.source);
    requireCurrent();
    Database& database = *d.database;
    if (!d.deleteStmt) d.deleteStmt = database.prepare("DELETE FROM " + d.sqlTable + d.whereRow());
    sqlite3_stmt* s = d.deleteStmt;
    d.bindRow(s, 1, d.pos);
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    if (rc != SQLITE_DONE)
        throwSqlite(database.handle(), rc,
                    QCoreApplication::translate("db", "table '%1'").arg(d.base.name));
    if (sqlite3_changes(database.handle()) == 0) deletedElsewhere(d.pos);
    watchRollback();
    d.deleted[size_t(d.pos)] = 1;
    --d.live;
    d.changed();
    d.mode = dbEditNone;
}

int Database::deleteRows(const QString& query) {
    refreshDefinitions();
    const Translation t = translateQuery(query);
    if (t.baseTable.isEmpty()) readOnly(query);
    const HeldStatement s = prepare("DELETE FROM " + sqlName(t.baseTable) +
                                    " WHERE rowid IN (SELECT _rowid_ FROM (" + t.sql + "))");
    bindAll(s, t.params);
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    if (rc != SQLITE_DONE)
        throwSqlite(handle_, rc, QCoreApplication::translate("db", "table '%1'").arg(t.baseTable));
    return sqlite3_changes(handle_);
}

int Database::copyRows(const QString& query, const QString& table) {
    refreshDefinitions();
    const Translation t = translateQuery(query);
    if (t.baseTable.isEmpty()) readOnly(query);
    const TableDef from = tableDef(t.baseTable);
    const TableDef to = tableDef(table);
    QStringList fields;
    QString counter;
    for (const FieldDef& f : to.fields) {
        if (from.indexOf(f.name) < 0) continue;
        fields << quoteIdentifier(f.name);
        if (f.isCounter()) counter = f.name;
    }
    const QString names = fields.join(", ");
    QString sql = "INSERT INTO " + sqlName(table) + " (" + names + ") SELECT " + names + " FROM " +
                  sqlName(t.baseTable) + " WHERE rowid IN (SELECT _rowid_ FROM (" + t.sql +
                  ")) ORDER BY rowid";
    if (!counter.isEmpty()) sql += " RETURNING " + quoteIdentifier(counter);
    // The rows and the counter that goes on above their keys, together.
    Transaction transaction(*this);
    const HeldStatement s = prepare(sql);
    bindAll(s, t.params);
    std::optional<qint64> highest;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        if (sqlite3_column_type(s, 0) == SQLITE_NULL) continue;
        const qint64 key = sqlite3_column_int64(s, 0);
        if (!highest || key > *highest) highest = key;
    }
    const int added = sqlite3_changes(handle_);
    sqlite3_reset(s);
    if (rc != SQLITE_DONE)
        throwSqlite(handle_, rc, QCoreApplication::translate("db", "table '%1'").arg(to.name));
    if (highest) {
        const int dot = table.indexOf('.');
        noteExplicitCounter(dot > 0 ? table.left(dot + 1) + to.name : to.name, counter, *highest);
    }
    transaction.commit();
    return added;
}

// ---- finding ---------------------------------------------------------------------------------

void Recordset::find(const QString& criteria, bool forward, qint64 from) {
    load();
    Data& d = *d_;
    if (!d.findKept || d.findCriteria != criteria) {
        const Translation t = translateCriteria(criteria);
        Database& database = *d.database;
        HeldStatement s;
        if (d.hasRowid) {
            s = database.prepare("SELECT _rowid_ FROM (" + d.sql + ") WHERE " + t.sql);
        } else {
            s = database.prepare("SELECT rn FROM (SELECT row_number() OVER () - 1 AS rn, * FROM (" +
                                 d.sql + ")) WHERE " + t.sql);
        }
        bindAll(s, d.params);
        bindAll(s, t.params, int(d.params.size()) + 1);
        d.findKept = false;
        d.findMatches.clear();
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            d.findMatches.insert(sqlite3_column_int64(s, 0));
        sqlite3_reset(s);
        if (rc != SQLITE_DONE) throwSqlite(database.handle(), rc, "criteria '" + criteria + "'");
        d.findCriteria = criteria;
        d.findKept = true;
    }
    const QSet<qint64>& matches = d.findMatches;

    for (qint64 r = from; r >= 0 && r < d.rows; r += forward ? 1 : -1) {
        if (d.deleted[size_t(r)]) continue;
        if (matches.contains(d.hasRowid ? d.rowids[size_t(r)] : r)) {
            d.mode = dbEditNone;
            d.pos = r;
            d.bof = d.eof = false;
            d.noMatch = false;
            return;
        }
    }
    d.noMatch = true;
}

void Recordset::findFirst(const QString& criteria) {
    find(criteria, true, 0);
}

void Recordset::findLast(const QString& criteria) {
    load();
    find(criteria, false, d_->rows - 1);
}

void Recordset::findNext(const QString& criteria) {
    load();
    find(criteria, true, d_->bof ? 0 : d_->pos + 1);
}

void Recordset::findPrevious(const QString& criteria) {
    load();
    find(criteria, false, d_->eof ? d_->rows - 1 : d_->pos - 1);
}

bool Recordset::noMatch() const {
    return data().noMatch;
}

} // namespace db
