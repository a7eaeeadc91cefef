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

} // namespace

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
