#include "rentallists/picklist.h"

#include "common/globals.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "platform/basic/conversion.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "rentallists/listqueries.h"

#include <vector>

namespace rentallists {

namespace {

// The records as the pick list shows them, each row's texts made when it is first shown or read.
class PickRows : public ui::RowSource {
public:
    PickRows(db::RowTexts rows, std::vector<std::pair<int, PickColumn::Kind>> columns)
        : rows_(std::move(rows)), columns_(std::move(columns)) {}
    int rows() const override { return rows_.rows(); }
    int columns() const override { return int(columns_.size()); }
    QString text(int row, int column) const override {
        const auto [field, kind] = columns_[size_t(column)];
        switch (kind) {
        case PickColumn::Key:
            return rows_.value(row, field).isNull() ? QStringLiteral("0") : rows_.text(row, field);
        case PickColumn::Flag: {
            const QVariant flag = rows_.value(row, field);
            return !flag.isNull() && flag.toLongLong() != 0 ? QStringLiteral("-1")
                                                            : QStringLiteral("0");
        }
        case PickColumn::Text:
            break;
        }
        return rows_.text(row, field);
    }

private:
    db::RowTexts rows_;
    std::vector<std::pair<int, PickColumn::Kind>> columns_; // field of the set, and its kind
};

// The position of a field in the set (3265 when it has none).
int fieldIndex(db::Recordset& rows, const char* name) {
    const QString wanted = rows.field(QLatin1String(name)).name();
    for (int f = 0; f < rows.fieldCount(); ++f)
        if (rows.field(f).name() == wanted) return f;
    return -1;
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

    // A query of every field reads the columns shown alone.
    QStringList fields;
    for (const PickColumn& column : columns)
        fields << QLatin1String(column.field);
    db::Recordset rows = database->openRecordset(readingOnly(query, {}, fields));
    common::setMainText(common::MainText::Panel, {});
    std::vector<std::pair<int, PickColumn::Kind>> shown;
    for (const PickColumn& column : columns)
        shown.emplace_back(fieldIndex(rows, column.field), column.kind);
    grid.setSourceRows(1, std::make_shared<PickRows>(rows.rowTexts(), std::move(shown)), 0);
    const int count = grid.Rows() - 1;
    common::setMainText(common::MainText::Panel,
                        QStringLiteral("No enr. : ") + basic::Str(double(count)));
    return count;
}

} // namespace rentallists
