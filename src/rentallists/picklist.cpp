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

#include <type_traits>
#include <vector>

namespace rentallists {

namespace {

// The records as the pick list shows them, each row's texts made when it is first shown or read.
template <typename Records> class PickRows : public ui::RowSource {
public:
    PickRows(Records rows, std::vector<std::pair<int, PickColumn::Kind>> columns)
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
    bool readAhead() const override {
        if constexpr (std::is_same_v<Records, db::BlockRows>) return rows_.readAhead();
        return false;
    }

private:
    Records rows_;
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

    // A query of every field reads the columns shown alone: its keys at once, its rows in
    // blocks as they are shown. Any other query is read whole.
    QStringList fields;
    for (const PickColumn& column : columns)
        fields << QLatin1String(column.field);
    const QString shown = readingOnly(query, {}, fields);
    db::Recordset rows = database->openRecordset(shown);
    common::setMainText(common::MainText::Panel, {});
    std::vector<std::pair<int, PickColumn::Kind>> kinds;
    for (const PickColumn& column : columns)
        kinds.emplace_back(fieldIndex(rows, column.field), column.kind);
    if (shown == query) {
        grid.setSourceRows(
            1, std::make_shared<PickRows<db::RowTexts>>(rows.rowTexts(), std::move(kinds)), 0);
    } else {
        // The fields' query with neither criteria nor order: the table the query names. A
        // whole table is read in its rows' order, which its keys alone, read from a smaller
        // index, would not keep.
        const QString table = rows.baseTable();
        QString keys = readingOnly(query, {}, {QStringLiteral("rowid")});
        if (readingOnly(QStringLiteral("Select * from ") + table, {}, fields) == shown)
            keys += QStringLiteral(" order by rowid");
        db::BlockRows blocks(*database, keys,
                             readingOnly(QStringLiteral("Select * from ") + table, {}, fields));
        grid.setSourceRows(
            1, std::make_shared<PickRows<db::BlockRows>>(std::move(blocks), std::move(kinds)), 0);
    }
    const int count = grid.Rows() - 1;
    common::setMainText(common::MainText::Panel,
                        QStringLiteral("No enr. : ") + basic::Str(double(count)));
    return count;
}

} // namespace rentallists
