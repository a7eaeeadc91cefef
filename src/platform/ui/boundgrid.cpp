#include "platform/ui/boundgrid.h"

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

// The fixed row of the field names, then `rows` from the row after it.
void showRows(FlexGrid& grid, const QStringList& names, std::shared_ptr<const RowSource> rows) {
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    const int first = grid.FixedCols();
    grid.setFixedRows(1);
    grid.setCols(first + int(names.size()));
    grid.setRows(1);
    for (int f = 0; f < names.size(); ++f)
        grid.setTextMatrix(0, first + f, names[f]);
    grid.setSourceRows(1, std::move(rows), first);
    grid.setRedraw(redraw);
}

} // namespace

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
