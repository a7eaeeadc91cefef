#pragma once

#include "platform/ui/control.h"

#include <QTableView>

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class GridModel;

// Rows a grid shows without holding their texts: the grid asks for a row's texts when a cell
// of it is first read or painted.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual int rows() const = 0;
    virtual int columns() const = 0;
    virtual QString text(int row, int column) const = 0;
    // Reads some rows ahead of their use, when the program is idle; false once they are all
    // read.
    virtual bool readAhead() const { return false; }
};

// Cell alignments.
constexpr int flexAlignLeftTop = 0;
constexpr int flexAlignLeftCenter = 1;
constexpr int flexAlignLeftBottom = 2;
constexpr int flexAlignCenterTop = 3;
constexpr int flexAlignCenterCenter = 4;
constexpr int flexAlignCenterBottom = 5;
constexpr int flexAlignRightTop = 6;
constexpr int flexAlignRightCenter = 7;
constexpr int flexAlignRightBottom = 8;
constexpr int flexAlignGeneral = 9; // numbers on the right, other texts on the left

// Selection modes.
constexpr int flexSelectionFree = 0;
constexpr int flexSelectionByRow = 1;
constexpr int flexSelectionByColumn = 2;

// The grid of the lists and of the rental lines: rows and columns of texts, addressed by
// numbers from 0 that count the fixed row and column (FixedRows, FixedCols: 0 or 1), which
// are drawn as headers and stay in place while the rest scrolls.
//
// - Rows and Cols set the size (Rows = n cuts the rows beyond); AddItem adds a row from a
//   text with Tab between the cells, RemoveItem takes one out.
// - Row and Col are the current cell, RowSel and ColSel the other corner of the selection;
//   Text, CellBackColor, CellForeColor and CellFontBold are the current cell's. A move made
//   in code neither scrolls nor raises SelChange; a move of the clerk does both.
// - There is no cell editor: each key goes to KeyDown and KeyPress, whose handlers write the
//   cell themselves. A key costs nothing that grows with the number of rows.
// - Redraw off while a window fills or recomputes the grid: the changes are shown at once
//   when it is turned on again.
// - ColWidth is in twips; a width of 0 or 1 hides the column.
// - Click comes after the clerk's click has moved the current cell; MouseDown comes before,
//   with MouseRow and MouseCol telling the cell under the mouse.
// - Errors of the original: 381 for a row or column outside the grid, 380 for an invalid
//   property value, 30015 for removing the last row that is not fixed.
class FlexGrid : public QTableView, public Control {
    Q_OBJECT
public:
    FlexGrid(QWidget* parent, const QString& name);
    ~FlexGrid() override;

    Handler onSelChange;

    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    int FixedRows() const;
    void setFixedRows(int rows);
    int FixedCols() const;
    void setFixedCols(int cols);

    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);
    int RowSel() const { return rowSel_; }
    void setRowSel(int row);
    int ColSel() const { return colSel_; }
    void setColSel(int col);
    int TopRow() const;
    void setTopRow(int row);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString& text) { setTextMatrix(row_, col_, text); }

    // Column -1 stands for every column.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);

    QColor CellBackColor() const;
    void setCellBackColor(const QColor& colour);
    QColor CellForeColor() const;
    void setCellForeColor(const QColor& colour);
    bool CellFontBold() const;
    void setCellFontBold(bool bold);
    // The background of the cells that have no colour of their own.
    QColor BackColor() const override;
    void setBackColor(const QColor& colour) override;

    bool Redraw() const { return redraw_; }
    void setRedraw(bool redraw);

    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    // Empties every cell and drops the cell colours; the size stays.
    void Clear();

    // The rows from `at` on become the rows of `source`, one a row; their cells from column
    // `first` on take the source's texts, made when a cell of the row is first read or painted,
    // so that a long list shows at once; a source that reads its rows as they are needed reads
    // the rest when the program is idle, a little at a time. Whatever code reads of them
    // (TextMatrix, Text, colours) is what writing every text at once would give.
    void setSourceRows(int at, std::shared_ptr<const RowSource> source, int first);
    // The back colour of column `col` in every row below the fixed row, as `colour` gives it for
    // the row: at once for the rows made, for the others when they are made. The function may
    // read the texts of the row it is given. Clear() and a new call drop it.
    void setRowBackColor(int col, std::function<QColor(int row)> colour);

    int SelectionMode() const { return selectionMode_; }
    void setSelectionMode(int mode);

    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }

protected:
    void keyboardSearch(const QString& search) override;
    bool viewportEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseAt(QWidget* part, QPoint position) override;

private:
    void checkRow(int row) const;
    void checkCol(int col) const;
    void showCurrent();
    void followView();
    void applyWidth(int col);
    void keepInside();
    // Runs Qt's own handling of a change of the focus or of the active window, which would draw
    // the whole grid again, then draws only what changed: the current cell's focus frame (a
    // window looks the same active or not, see form.cpp).
    template <typename Handling> void redrawingCurrentCellOnly(Handling handling);

    GridModel* model_;
    int row_ = 1;
    int col_ = 1;
    int rowSel_ = 1;
    int colSel_ = 1;
    int mouseRow_ = 0;
    int mouseCol_ = 0;
    int selectionMode_ = flexSelectionFree;
    bool redraw_ = true;
    bool codeMove_ = false;
    std::vector<int> widths_; // twips, -1 where the window set none
};

} // namespace ui
