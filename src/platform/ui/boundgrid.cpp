#include "platform/ui/boundgrid.h"

namespace ui {

void fillGrid(FlexGrid& grid, db::Recordset& records) {
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    const int fields = records.fieldCount();
    const int first = grid.FixedCols();
    grid.setFixedRows(1);
    grid.setCols(first + fields);
    grid.setRows(1 + records.recordCount());
    for (int f = 0; f < fields; ++f)
        grid.setTextMatrix(0, first + f, records.field(f).name());
    int row = 1;
    if (!records.eof()) records.moveFirst();
    // The grid shows and hands out texts: each cell is made one straight from its column.
    for (; !records.eof(); records.moveNext(), ++row)
        for (int f = 0; f < fields; ++f)
            grid.setTextMatrix(row, first + f, records.text(f));
    if (records.recordCount() > 0) records.moveFirst();
    grid.setRedraw(redraw);
}

} // namespace ui
