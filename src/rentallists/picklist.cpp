/*
 * Lays out the hotel and client pick lists' windows and fills their grids. layOutPickList fixes
 * the dialog at its design size and lays the grid over it; fillPickList then captions row 0 from
 * the language file and gives each column to the grid filler with a text conversion for keys and
 * flags, none for plain text.
 */
#include "rentallists/picklist.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "platform/basic/conversion.h"
#include "platform/db/database.h"
#include "platform/ui/boundgrid.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"

#include <vector>

namespace rentallists {

namespace {

QString texteCle(const QVariant& value) {
    return value.isNull() ? QStringLiteral("0") : value.toString();
}

QString texteDrapeau(const QVariant& value) {
    // Any non-zero value sets the flag: 1 and -1 both give "-1", while 0 and Null give "0".
    return !value.isNull() && value.toLongLong() != 0 ? QStringLiteral("-1") : QStringLiteral("0");
}

} // namespace

void layOutPickList(ui::Form& list, ui::FlexGrid& grid, const QString& title, int width,
                    int height) {
    list.setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 8));
    common::fixedDialog(list);
    list.setWindowTitle(title);
    list.setFocusColours(false);
    ui::placeTwips(&list, 0, 0, width, height);
    list.setFixedSize(list.size());
    ui::placeTwips(&grid, 0, 0, width, height);
    // Row 0 is the caption row, so records start at row 1; no column is fixed, so the key column
    // is an ordinary data column.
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
    // The database is not touched before this point, so a caller with no query may pass a null
    // database.
    if (query.isEmpty()) return 0;

    std::vector<ui::ShownField> fields;
    for (const PickColumn& column : columns)
        fields.push_back({QLatin1String(column.field), column.kind == PickColumn::Key ? texteCle
                                                       : column.kind == PickColumn::Flag
                                                           ? texteDrapeau
                                                           : nullptr});
    // The panel is blanked while the grid fills, then shows the number of rows read.
    common::setMainText(common::MainText::Panel, {});
    const int count = ui::fillGrid(grid, *database, query, fields);
    common::setMainText(common::MainText::Panel,
                        QStringLiteral("No enr. : ") + basic::Str(double(count)));
    return count;
}

} // namespace rentallists
