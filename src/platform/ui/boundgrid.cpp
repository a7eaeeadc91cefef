#include "platform/ui/boundgrid.h"

#include "platform/db/readingonly.h"

#include <type_traits>

namespace ui {

namespace {

// A record set's rows, each field's text made when the grid first reaches its row.
class RecordRows : public RowSource {
public:
    explicit RecordRows(db::RowTexts rows) : rows_(std::move(rows)) {}
    int rows() const override { return rows_.rows(); }
    int columns() const override { return rows_.columns(); }
    QString text(int row, int column) const override { return rows_.text(row, column); }

private:
    db::RowTexts rows_;
};

// A list's rows read a block at a time: as the grid reaches them, or ahead when idle.
class BlockSource : public RowSource {
public:
    explicit BlockSource(db::BlockRows rows) : rows_(std::move(rows)) {}
    int rows() const override { return rows_.rows(); }
    int columns() const override { return rows_.columns(); }
    QString text(int row, int column) const override { return rows_.text(row, column); }
    bool readAhead() const override { return rows_.readAhead(); }

private:
    db::BlockRows rows_;
};

// `columns` columns after the fixed one, then `rows` from the row after the fixed row.
void showRows(FlexGrid& grid, int columns, std::shared_ptr<const RowSource> rows) {
    const int first = grid.FixedCols();
    grid.setFixedRows(1);
    grid.setCols(first + columns);
    grid.setRows(1);
    grid.setSourceRows(1, std::move(rows), first);
}

// The same under a fixed row of the field names.
void showRows(FlexGrid& grid, const QStringList& names, std::shared_ptr<const RowSource> rows) {
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    showRows(grid, int(names.size()), std::move(rows));
    for (int f = 0; f < names.size(); ++f)
        grid.setTextMatrix(0, grid.FixedCols() + f, names[f]);
    grid.setRedraw(redraw);
}

// A shown field's place in the set (-1 where it has none) and its text.
struct ShownColumn {
    int field;
    QString (*text)(const QVariant&);
    bool serial;
};

// The shown fields of a set's rows, in the list's order.
template <typename Records> class ShownRows : public RowSource {
public:
    using Column = ShownColumn;
    ShownRows(Records rows, std::vector<Column> columns)
        : rows_(std::move(rows)), columns_(std::move(columns)) {}
    int rows() const override { return rows_.rows(); }
    int columns() const override { return int(columns_.size()); }
    QString text(int row, int column) const override {
        const Column& shown = columns_[size_t(column)];
        if (shown.field < 0) return {};
        if (!shown.text) return rows_.text(row, shown.field);
        return shown.text(shown.serial ? rows_.serial(row, shown.field)
                                       : rows_.value(row, shown.field));
    }
    bool readAhead() const override {
        if constexpr (std::is_same_v<Records, db::BlockRows>) return rows_.readAhead();
        return false;
    }

private:
    Records rows_;
    std::vector<Column> columns_;
};

} // namespace

int fillGrid(FlexGrid& grid, db::Database& database, const QString& query,
             const std::vector<ShownField>& fields) {
    QStringList names;
    for (const ShownField& field : fields)
        names << field.name;
    const QString shown = db::readingOnly(query, {}, names);
    db::Recordset records = database.openRecordset(shown);
    std::vector<ShownColumn> columns;
    for (const ShownField& field : fields) {
        int found = -1;
        for (int f = 0; f < records.fieldCount() && found < 0; ++f)
            if (records.field(f).name().compare(field.name, Qt::CaseInsensitive) == 0) found = f;
        columns.push_back({found, field.text, field.serial});
    }
    std::shared_ptr<const RowSource> rows;
    if (shown == query) {
        rows = std::make_shared<ShownRows<db::RowTexts>>(records.rowTexts(), std::move(columns));
    } else {
        // The fields' query has neither criteria nor order. A whole table is shown in its rows'
        // order: its keys are read from its smallest index, a few pages against the whole
        // table's, and put in that order.
        const QString every = QStringLiteral("Select * from ") + records.baseTable();
        const QString fieldsQuery = db::readingOnly(every, {}, names);
        rows = std::make_shared<ShownRows<db::BlockRows>>(
            db::BlockRows(database, db::readingOnly(query, {}, {QStringLiteral("rowid")}),
                          fieldsQuery,
                          fieldsQuery == shown ? db::BlockRows::Order::ByRowid
                                               : db::BlockRows::Order::AsRead),
            std::move(columns));
    }
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    showRows(grid, int(fields.size()), rows);
    grid.setRedraw(redraw);
    return rows->rows();
}

void fillGrid(FlexGrid& grid, db::Recordset& records) {
    QStringList names;
    for (int f = 0; f < records.fieldCount(); ++f)
        names << records.field(f).name();
    // The grid keeps the set's typed rows: a cell's text is made when the cell is shown or read.
    showRows(grid, names, std::make_shared<RecordRows>(records.rowTexts()));
    if (records.recordCount() > 0) records.moveFirst();
}

void fillGrid(FlexGrid& grid, const db::BlockRows& records) {
    QStringList names;
    for (int f = 0; f < records.columns(); ++f)
        names << records.name(f);
    showRows(grid, names, std::make_shared<BlockSource>(records));
}

} // namespace ui
