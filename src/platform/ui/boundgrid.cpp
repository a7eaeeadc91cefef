#include "platform/ui/boundgrid.h"

#include <QHash>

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

} // namespace

// The rows of a keyed grid: each a record of one of the sets read, with its key.
struct KeyedGrid::Rows : RowSource {
    struct Row {
        qint64 key;
        int set;
        int index;
    };
    std::vector<db::RowTexts> sets;
    std::vector<Row> shown;
    int keyField = 0;

    int rows() const override { return int(shown.size()); }
    int columns() const override { return sets.front().columns(); }
    QString text(int row, int column) const override {
        const Row& r = shown[size_t(row)];
        return sets[size_t(r.set)].text(r.index, column);
    }
};

void KeyedGrid::fill(FlexGrid& grid, db::Recordset& records, int keyField) {
    rows_.reset();
    fillGrid(grid, records);
    if (keyField < 0) return;
    auto rows = std::make_shared<Rows>();
    rows->keyField = keyField;
    rows->sets.push_back(records.rowTexts());
    const db::RowTexts& set = rows->sets.front();
    rows->shown.reserve(size_t(set.rows()));
    for (int i = 0; i < set.rows(); ++i)
        rows->shown.push_back({set.value(i, keyField).toLongLong(), 0, i});
    rows_ = std::move(rows);
}

void KeyedGrid::show(FlexGrid& grid, const std::vector<qint64>& order, const QSet<qint64>& changed,
                     const std::function<db::Recordset(qint64)>& readRecord) {
    auto next = std::make_shared<Rows>();
    next->keyField = rows_->keyField;
    QHash<qint64, Rows::Row> known;
    known.reserve(qsizetype(rows_->shown.size()));
    for (const Rows::Row& row : rows_->shown)
        if (!changed.contains(row.key)) known.insert(row.key, row);
    // The sets the kept rows come from, each once.
    QHash<int, int> setOf;
    next->shown.reserve(order.size());
    for (const qint64 key : order) {
        Rows::Row row;
        if (const auto it = known.constFind(key); it != known.cend()) {
            row = *it;
            const auto set = setOf.constFind(row.set);
            if (set == setOf.cend()) {
                next->sets.push_back(rows_->sets[size_t(row.set)]);
                row.set = setOf[row.set] = int(next->sets.size()) - 1;
            } else {
                row.set = *set;
            }
        } else {
            db::Recordset record = readRecord(key);
            if (record.eof()) continue; // gone since the keys were read
            next->sets.push_back(record.rowTexts());
            row = {key, int(next->sets.size()) - 1, 0};
        }
        next->shown.push_back(row);
    }
    if (next->sets.empty()) next->sets.push_back(rows_->sets.front());
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    grid.setRows(1);
    grid.setSourceRows(1, next, grid.FixedCols());
    grid.setRedraw(redraw);
    rows_ = std::move(next);
}

void fillGrid(FlexGrid& grid, db::Recordset& records) {
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    const int fields = records.fieldCount();
    const int first = grid.FixedCols();
    grid.setFixedRows(1);
    grid.setCols(first + fields);
    grid.setRows(1);
    for (int f = 0; f < fields; ++f)
        grid.setTextMatrix(0, first + f, records.field(f).name());
    // The grid keeps the set's typed rows: a cell's text is made when the cell is shown or read.
    grid.setSourceRows(1, std::make_shared<RecordRows>(records.rowTexts()), first);
    if (records.recordCount() > 0) records.moveFirst();
    grid.setRedraw(redraw);
}

} // namespace ui
