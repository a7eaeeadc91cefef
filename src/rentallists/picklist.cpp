#include "rentallists/picklist.h"

#include "common/globals.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "platform/basic/conversion.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"

#include <vector>

namespace rentallists {

namespace {

QString cellText(db::Recordset& rows, const PickColumn& column) {
    db::Field field = rows.field(QLatin1String(column.field));
    switch (column.kind) {
    case PickColumn::Key:
        return field.isNull() ? QStringLiteral("0") : field.text();
    case PickColumn::Flag:
        return !field.isNull() && field.value().toLongLong() != 0 ? QStringLiteral("-1")
                                                                  : QStringLiteral("0");
    case PickColumn::Text:
        break;
    }
    return field.text();
}

} // namespace

void layOutPickList(ui::Form& list, ui::FlexGrid& grid, const QString& title, int width,
                    int height) {
    list.setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 8));
    list.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
    list.setWindowTitle(title);
    list.setFocusColours(false);
    ui::placeTwips(&list, 0, 0, width, height);
    list.setFixedSize(list.size());
    ui::placeTwips(&grid, 0, 0, width, height);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
}

int fillPickList(ui::FlexGrid& grid, db::Database* database, const QString& query,
                 std::initializer_list<PickColumn> columns) {
    const int cols = static_cast<int>(columns.size());
    grid.setRows(1);
    grid.setCols(cols);
    int col = 0;
    for (const PickColumn& column : columns) {
        grid.setColWidth(col, column.width);
        if (column.caption)
            grid.setTextMatrix(0, col,
                               TexteLangue(GlbFichierLangue, QStringLiteral("CODELANGUE"),
                                           QLatin1String(column.caption)));
        ++col;
    }
    if (query.isEmpty()) return 0;

    db::Recordset rows = database->openRecordset(query);
    common::setMainText(common::MainText::Panel, {});
    std::vector<QString> cells;
    int count = 0;
    for (; !rows.eof(); rows.moveNext(), ++count)
        for (const PickColumn& column : columns)
            cells.push_back(cellText(rows, column));
    grid.setRows(count + 1);
    for (int row = 1; row <= count; ++row)
        for (int c = 0; c < cols; ++c)
            grid.setTextMatrix(row, c, cells[static_cast<size_t>(row - 1) * cols + c]);
    common::setMainText(common::MainText::Panel,
                        QStringLiteral("No enr. : ") + basic::Str(double(count)));
    return count;
}

} // namespace rentallists
