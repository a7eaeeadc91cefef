/*
 * Tests for FlexGrid, a grid addressed by row and column whose fixed first row and column show as
 * the Qt view's headers, so grid cell (r, c) is model index (r - FixedRows, c - FixedCols). A
 * table of GridCase entries runs one action and one set of checks each on the grid of the Lines
 * form, which fills cell (r, c) with the text "rc". The Grid fixture then shows the form and logs
 * the grid's handlers, to check which user actions and code moves raise which events and in which
 * order. The last test checks that one keystroke in a grid of 50000 rows reports one changed model
 * row.
 */
#include "platform/basic/error.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "support/errorof.h"
#include "support/uitest.h"

#include <QHeaderView>
#include <QSignalSpy>

namespace VELLORA_TEST_FILE {

using ui::FlexGrid;
using uitest::UiTest;

// Six rows and four columns, each cell holding its row digit then its column digit, so (2, 1)
// reads "21"; the checks below count on this content and on one fixed row and one fixed column.
class Lines : public ui::Form {
public:
    Lines() : Form("Lines") {
        ui::placeTwips(this, 0, 0, 9000, 4000);
        ui::placeTwips(Grid1, 120, 120, 8000, 3000);
        Grid1->setCols(4);
        Grid1->setRows(6);
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 4; ++c)
                Grid1->setTextMatrix(r, c, QStringLiteral("%1%2").arg(r).arg(c));
        }
    }
    FlexGrid* Grid1 = new FlexGrid(this, "Grid1");
};

// Maps grid coordinates to the view's model by taking off the fixed rows and columns: with one of
// each, grid cell (2, 1) is model index (1, 0).
QVariant cellData(FlexGrid& grid, int row, int col, int role) {
    return grid.model()->index(row - grid.FixedRows(), col - grid.FixedCols()).data(role);
}

// One table row: act changes the grid, then check reads it; the name becomes the instance's name.
struct GridCase {
    const char* name;
    std::function<void(FlexGrid&)> act;
    std::function<void(FlexGrid&)> check;
};

class GridVocabulary : public UiTest, public ::testing::WithParamInterface<GridCase> {};

// The checks assume the grid as the Lines constructor leaves it, for example RemoveItem expecting
// five rows left of six.
TEST_P(GridVocabulary, Holds) {
    FlexGrid& grid = *ui::form<Lines>().Grid1;
    GetParam().act(grid);
    GetParam().check(grid);
}

const GridCase gridCases[] = {
    {"RowsCutsTheRowsBeyond",
     [](FlexGrid& g) {
         // Shrinking drops rows 3 to 5 with their text, and growing again brings them back empty,
         // so row 4 reads "" and not "41".
         g.setRows(3);
         g.setRows(5);
     },
     [](FlexGrid& g) {
         EXPECT_EQ(g.Rows(), 5);
         EXPECT_EQ(g.TextMatrix(2, 1), "21");
         EXPECT_EQ(g.TextMatrix(4, 1), "");
         EXPECT_EQ(g.model()->rowCount(), 4) << "the fixed row is no row of the view";
     }},
    {"AddItemSplitsItsTextAtTabs",
     [](FlexGrid& g) {
         // Without an index AddItem appends, here as row 6, one tab-separated part per column;
         // with index 1 it inserts before row 1, which pushes the appended row to 7 and the old
         // row 1 ("11") to 2.
         g.AddItem("a\tb\tc");
         g.AddItem("x\ty", 1);
     },
     [](FlexGrid& g) {
         EXPECT_EQ(g.Rows(), 8);
         EXPECT_EQ(g.TextMatrix(7, 0) + g.TextMatrix(7, 1) + g.TextMatrix(7, 2), "abc");
         // The text has three parts for four columns, so the last column stays empty.
         EXPECT_EQ(g.TextMatrix(7, 3), "");
         EXPECT_EQ(g.TextMatrix(1, 1), "y");
         EXPECT_EQ(g.TextMatrix(2, 1), "11");
     }},
    {"RemoveItemMovesTheRowsBelowUp", [](FlexGrid& g) { g.RemoveItem(2); },
     [](FlexGrid& g) {
         // Removing row 2 moves old row 3 ("33") up into row 2 and leaves five rows.
         EXPECT_EQ(g.Rows(), 5);
         EXPECT_EQ(g.TextMatrix(2, 3), "33");
         // With two rows and one of them fixed, row 1 is the only non-fixed row, and removing it
         // is the case expected to raise 30015.
         g.setRows(2);
         EXPECT_EQ(errorOf([&] { g.RemoveItem(1); }), 30015);
     }},
    {"TextIsTheCurrentCell",
     [](FlexGrid& g) {
         // Text reads and writes the cell at Row and Col, so this appends to "32".
         g.setRow(3);
         g.setCol(2);
         g.setText(g.Text() + "!");
     },
     [](FlexGrid& g) {
         EXPECT_EQ(g.TextMatrix(3, 2), "32!");
         // Setting Row also moves RowSel to it, and the view's current index is one row higher
         // because the fixed row is its header.
         EXPECT_EQ(g.RowSel(), 3);
         EXPECT_EQ(g.currentIndex().row(), 2);
     }},
    {"TheFixedRowAndColumnAreTheHeaders", [](FlexGrid& g) { g.setTextMatrix(0, 2, "Article"); },
     [](FlexGrid& g) {
         // Grid column 2 is header section 1 once the fixed column is taken off, and vertical
         // section 0 shows the fixed column's text of grid row 1, "10".
         EXPECT_EQ(g.model()->headerData(1, Qt::Horizontal).toString(), "Article");
         EXPECT_EQ(g.model()->headerData(0, Qt::Vertical).toString(), "10");
         EXPECT_EQ(cellData(g, 1, 1, Qt::DisplayRole).toString(), "11");
     }},
    {"WithoutFixedRowsRowZeroIsALine",
     [](FlexGrid& g) {
         // With no fixed row or column the headers have nothing to show, so the horizontal header
         // hides and all six rows, row 0 included, are model rows.
         g.setFixedRows(0);
         g.setFixedCols(0);
     },
     [](FlexGrid& g) {
         EXPECT_FALSE(g.horizontalHeader()->isVisible());
         EXPECT_EQ(g.model()->rowCount(), 6);
         EXPECT_EQ(cellData(g, 0, 0, Qt::DisplayRole).toString(), "00");
     }},
    {"AColumnOfWidthZeroOrOneIsHidden",
     [](FlexGrid& g) {
         // ColWidth takes grid columns and twips: widths 1 and 0 hide view columns 0 and 1, while
         // 900 twips gives view column 2 a width of toPixels(900).
         g.setColWidth(1, 1);
         g.setColWidth(2, 0);
         g.setColWidth(3, 900);
     },
     [](FlexGrid& g) {
         EXPECT_TRUE(g.isColumnHidden(0));
         EXPECT_TRUE(g.isColumnHidden(1));
         EXPECT_FALSE(g.isColumnHidden(2));
         EXPECT_EQ(g.columnWidth(2), ui::toPixels(900));
         // The width set is read back as given, 1 and not 0, even for a hidden column.
         EXPECT_EQ(g.ColWidth(1), 1);
         EXPECT_EQ(g.ColWidth(3), 900);
     }},
    {"CellColoursAndBoldBelongToOneCell",
     [](FlexGrid& g) {
         // BackColor colours the whole grid, while the Cell properties below apply only to the
         // current cell (2, 1); moving to row 3 makes that row the cell CellBackColor reads.
         g.setBackColor(QColor(0, 255, 255));
         g.setRow(2);
         g.setCol(1);
         g.setCellBackColor(QColor(180, 180, 255));
         g.setCellForeColor(Qt::red);
         g.setCellFontBold(true);
         g.setRow(3);
     },
     [](FlexGrid& g) {
         EXPECT_EQ(g.CellBackColor(), QColor(0, 255, 255)) << "a cell without its own colour";
         EXPECT_EQ(cellData(g, 2, 1, Qt::BackgroundRole).value<QColor>(), QColor(180, 180, 255));
         EXPECT_EQ(cellData(g, 2, 1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
         EXPECT_TRUE(cellData(g, 2, 1, Qt::FontRole).value<QFont>().bold());
         // A cell never given its own colour has no BackgroundRole data, so the view paints it
         // with its own background.
         EXPECT_FALSE(cellData(g, 3, 1, Qt::BackgroundRole).isValid());
         // Back on row 2, the Cell properties read that cell's own values again.
         g.setRow(2);
         EXPECT_TRUE(g.CellFontBold());
     }},
    {"GeneralAlignmentPutsNumbersRight",
     [](FlexGrid& g) {
         // General alignment decides from each cell's text: a number such as "12.50" goes right
         // and other text left, both centred vertically, unless the column has its own alignment,
         // as grid column 3 has here.
         g.setTextMatrix(1, 1, "12.50");
         g.setTextMatrix(1, 2, "Salomon");
         g.setColAlignment(3, ui::flexAlignCenterCenter);
     },
     [](FlexGrid& g) {
         const auto align = [&](int c) {
             return cellData(g, 1, c, Qt::TextAlignmentRole).value<Qt::Alignment>();
         };
         EXPECT_EQ(align(1), Qt::AlignRight | Qt::AlignVCenter);
         EXPECT_EQ(align(2), Qt::AlignLeft | Qt::AlignVCenter);
         EXPECT_EQ(align(3), Qt::AlignCenter);
     }},
    {"FullRowSelectionSelectsTheWholeRow",
     [](FlexGrid& g) {
         // With selection by row, Row 2 to RowSel 4 selects rows 2, 3 and 4 whole, three rows in
         // the selection model, while Row and RowSel keep their own values.
         g.setSelectionMode(ui::flexSelectionByRow);
         g.setRow(2);
         g.setRowSel(4);
     },
     [](FlexGrid& g) {
         EXPECT_EQ(g.selectionModel()->selectedRows().size(), 3);
         EXPECT_EQ(g.Row(), 2);
         EXPECT_EQ(g.RowSel(), 4);
     }},
    {"CellsOutsideTheGridAreError381", [](FlexGrid&) {},
     [](FlexGrid& g) {
         // With six rows and four columns the valid indices run 0 to 5 and 0 to 3, so row 6,
         // column 4 and row -1 each lie outside, for reading, writing and moving alike.
         EXPECT_EQ(errorOf([&] { g.TextMatrix(6, 0); }), 381);
         EXPECT_EQ(errorOf([&] { g.setTextMatrix(0, 4, "x"); }), 381);
         EXPECT_EQ(errorOf([&] { g.setRow(-1); }), 381);
     }},
    {"RedrawOffShowsTheChangesWhenTurnedOn",
     [](FlexGrid& g) {
         // While Redraw is off the grid takes the changes but the model keeps its old shape, which
         // the check reads before turning Redraw on.
         g.setRedraw(false);
         g.setRows(9);
         g.setTextMatrix(8, 1, "new");
         g.RemoveItem(1);
     },
     [](FlexGrid& g) {
         EXPECT_EQ(g.model()->rowCount(), 5) << "the view still has the old size";
         g.setRedraw(true);
         // Nine rows less the one removed is eight, seven without the fixed row; "new" set in row
         // 8 has moved up to 7 and old row 2 ("21") to row 1.
         EXPECT_EQ(g.model()->rowCount(), 7);
         EXPECT_EQ(cellData(g, 7, 1, Qt::DisplayRole).toString(), "new");
         EXPECT_EQ(cellData(g, 1, 1, Qt::DisplayRole).toString(), "21");
     }},
    {"RedrawOffKeepsTheWidthsOfColumnsAddedMeanwhile",
     [](FlexGrid& g) {
         // Widths set while Redraw is off must survive the model catching up: grid column 5 at
         // 1600 twips is view column 4, and the width of 1 hides view column 3.
         g.setRedraw(false);
         g.setCols(6);
         g.setColWidth(5, 1600);
         g.setColWidth(4, 1);
         g.setRedraw(true);
     },
     [](FlexGrid& g) {
         EXPECT_EQ(g.columnWidth(4), ui::toPixels(1600));
         EXPECT_TRUE(g.isColumnHidden(3));
     }},
};

// Names each instance after its case, so a failure reads as
// Table/GridVocabulary.Holds/RowsCutsTheRowsBeyond.
INSTANTIATE_TEST_SUITE_P(Table, GridVocabulary, ::testing::ValuesIn(gridCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Shows the Lines form active with the grid focused and turns its handlers into lines in log, each
// naming the cell it saw, so a test compares the whole order of events.
class Grid : public UiTest {
protected:
    Lines& form = ui::form<Lines>();
    FlexGrid& grid = *form.Grid1;
    QStringList log;

    void SetUp() override {
        uitest::showActive(&form);
        grid.setFocus();
        // Row and Col are read inside the handler, so the line names the cell arrived at.
        grid.onSelChange = [this] {
            log << QStringLiteral("SelChange %1 %2").arg(grid.Row()).arg(grid.Col());
        };
        grid.onClick = [this] { log << "Click " + grid.Text(); };
        // MouseRow and MouseCol name the grid cell under the pointer when the button goes down.
        grid.onMouseDown = [this](int button, int, int, int) {
            log << QStringLiteral("MouseDown %1 at %2 %3")
                       .arg(button)
                       .arg(grid.MouseRow())
                       .arg(grid.MouseCol());
        };
        // Typed characters reach the current cell only through this handler, which appends each to
        // the cell's text.
        grid.onKeyPress = [this](int& KeyAscii) {
            grid.setText(grid.Text() + ui::charText(KeyAscii));
        };
    }

    // Centre of grid cell (row, col) on the viewport, taking off one fixed row and one fixed
    // column, so it holds only while the grid has exactly one of each.
    QPoint centreOf(int row, int col) {
        return grid.visualRect(grid.model()->index(row - 1, col - 1)).center();
    }
};

TEST_F(Grid, MovesInCodeRaiseNoSelChangeButTheClerksClickDoes) {
    // Row and Col set in code move the cursor silently; only a user's move raises SelChange.
    grid.setRow(2);
    grid.setCol(3);
    EXPECT_TRUE(log.isEmpty());
    // One click on grid cell (4, 2) logs, in order, the button down at that cell, the move there,
    // and Click, whose Text is already the new cell's "42".
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centreOf(4, 2));
    EXPECT_EQ(log, (QStringList{"MouseDown 1 at 4 2", "SelChange 4 2", "Click 42"}));
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Col(), 2);
    int doubleClicks = 0;
    grid.onDblClick = [&doubleClicks] { ++doubleClicks; };
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, centreOf(4, 2));
    EXPECT_EQ(doubleClicks, 1);
}

// A list that reads its rows again on a double click and puts the cursor on its first row.
TEST_F(Grid, TheCellThatADoubleClickHandlerChoseStays) {
    // Shrinking to one row and growing back rebuilds the list under the cursor before the handler
    // chooses cell (1, 1); the rest of the double click must not put the cursor back on the
    // clicked cell (4, 2).
    grid.onDblClick = [this] {
        grid.setRows(1);
        grid.setRows(6);
        grid.setRow(1);
        grid.setCol(1);
    };
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, centreOf(4, 2));
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
}

TEST_F(Grid, KeysTypeIntoTheCellThroughKeyPressAndArrowsMoveTheCursor) {
    grid.setRow(1);
    grid.setCol(1);
    // The handler appends each typed character to the current cell, so "11" becomes "11ab".
    QTest::keyClicks(&grid, "ab");
    EXPECT_EQ(grid.TextMatrix(1, 1), "11ab");
    EXPECT_EQ(grid.Row(), 1) << "typing searches no row";
    // An arrow key is a user's move, so it logs SelChange with the new cell, and only that line
    // since the earlier moves were made in code.
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(log, QStringList{"SelChange 2 1"});
}

TEST_F(Grid, AKeyInAGridOf50000RowsChangesOneCellAndNothingElse) {
    // Fills the 50000 data rows below the fixed row with Redraw off, so the view takes the new
    // shape once when it turns back on; each cell holds r * 10 + c, so (25000, 4) starts as
    // "250004".
    grid.setRedraw(false);
    grid.setCols(10);
    grid.setRows(50001);
    for (int r = 1; r < 50001; ++r) {
        for (int c = 0; c < 10; ++c)
            grid.setTextMatrix(r, c, QString::number(r * 10 + c));
    }
    grid.setRedraw(true);
    grid.setRow(25000);
    grid.setCol(4);
    // A key handler as the windows write them: the cell's text, then the totals with Redraw off.
    grid.onKeyPress = [this](int& KeyAscii) {
        grid.setText(grid.Text() + ui::charText(KeyAscii));
        grid.setRedraw(false);
        grid.setRow(1);
        grid.setRow(25000);
        grid.setRedraw(true);
    };
    // The spies start after the fill and the cursor moves, so they count only what the keystroke
    // causes.
    QAbstractItemModel* model = grid.model();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy layouts(model, &QAbstractItemModel::layoutChanged);
    QSignalSpy inserts(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
    QSignalSpy headers(model, &QAbstractItemModel::headerDataChanged);
    QTest::keyClick(&grid, Qt::Key_7);
    // Lets any posted work from the handler run before the signals are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.TextMatrix(25000, 4), "2500047");
    // No reset, layout change or row insertion: turning Redraw back on after a move away and back
    // must not rebuild the model.
    EXPECT_EQ(resets.count() + layouts.count() + inserts.count(), 0);
    ASSERT_EQ(changes.count(), 1);
    // The one dataChanged runs from a row to the same row, so only the edited cell's row is
    // reported.
    EXPECT_EQ(changes[0][0].toModelIndex().row(), changes[0][1].toModelIndex().row());
    // headerDataChanged carries orientation, first and last section, so first equal to last means
    // each header change covers one section.
    for (const auto& header : headers)
        EXPECT_EQ(header[1], header[2]) << "one header section";
}

} // namespace VELLORA_TEST_FILE
