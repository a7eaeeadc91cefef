#include "platform/basic/serialdate.h"
#include "platform/db/fixture.h"
#include "platform/db/recordset.h"
#include "platform/ui/boundgrid.h"
#include "support/tempdir.h"
#include "support/uitest.h"

#include <QScrollBar>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <numeric>

namespace VELLORA_TEST_FILE {

using dbtest::field;

class BoundGrid : public uitest::UiTest {};

// A table of every kind of value a list shows, row after row in turn: dates with and without
// their time, times alone, amounts, whole numbers, flags, texts short and long, and Null.
std::shared_ptr<db::Database> kindsOfValues(const testsupport::TempDir& dir, int rows) {
    auto database = db::Database::create(dir.file("kinds.mdb"));
    database->createTable({"Fiche",
                           {field("Cle", db::dbLong, 4, 17), field("Nom", db::dbText, 255),
                            field("Remarque", db::dbMemo), field("Montant", db::dbDouble, 8),
                            field("Nombre", db::dbInteger, 2), field("Depuis", db::dbDate, 8),
                            field("Paye", db::dbBoolean, 1)}});
    const QVariant dates[] = {basic::dateTime(QDate(2001, 3, 5), QTime(14, 30)),
                              basic::dateTime(QDate(2024, 12, 31), QTime()),
                              basic::fromSerial(0.75), basic::fromSerial(-1.5), QVariant()};
    const QVariant amounts[] = {12.5, -0.05, 1234567.891, 0.0, 1e-7, QVariant()};
    db::Recordset rs = database->openRecordset("Fiche");
    db::Transaction transaction(*database);
    for (int i = 0; i < rows; ++i) {
        rs.addNew();
        rs["Nom"] = i % 7 == 0 ? QVariant() : QVariant(QString(i % 250 + 1, QChar(u'é' + i % 3)));
        rs["Remarque"] = i % 5 == 0 ? QVariant() : QVariant(QString(3000 + i, u'x'));
        rs["Montant"] = amounts[i % std::size(amounts)];
        rs["Nombre"] = i % 4 == 0 ? QVariant() : QVariant(i % 300 - 150);
        rs["Depuis"] = dates[i % std::size(dates)];
        rs["Paye"] = i % 3 == 0 ? QVariant() : QVariant(i % 2 == 0);
        rs.update();
    }
    transaction.commit();
    return database;
}

// The colour a list gives a row by the texts of its cells.
QColor colourOf(const QString& amount, const QString& paid) {
    return paid == "True" ? QColor(255, 255, 255) : amount.startsWith('-') ? Qt::red : Qt::yellow;
}


// The texts and colours read through the grid are those of a fill that writes every text at
// once, whatever order the cells are first read in.
TEST_F(BoundGrid, EveryCellReadsAsAWholeFillWritesIt) {
    const testsupport::TempDir dir;
    constexpr int Records = 400;
    auto database = kindsOfValues(dir, Records);
    db::Recordset list = database->openRecordset("Select * from Fiche order by Nombre, Cle");
    // The whole fill: each field's text, record after record.
    std::vector<QStringList> whole;
    for (; !list.eof(); list.moveNext()) {
        QStringList texts;
        for (int f = 0; f < list.fieldCount(); ++f)
            texts << list.text(f);
        whole.push_back(texts);
    }
    ASSERT_EQ(whole.size(), size_t(Records));

    ui::FlexGrid grid(nullptr, "Grid1");
    grid.setFixedCols(1);
    ui::fillGrid(grid, list);
    EXPECT_EQ(grid.Rows(), Records + 1); // before any row is made
    EXPECT_EQ(grid.Cols(), 8);
    grid.setRowBackColor(
        2, [&grid](int row) { return colourOf(grid.TextMatrix(row, 4), grid.TextMatrix(row, 7)); });
    // From the end, then every other row, then the rest.
    std::vector<int> order;
    for (int row = Records; row > Records - 10; --row)
        order.push_back(row);
    for (int row = 1; row <= Records; row += 2)
        order.push_back(row);
    for (int row = 1; row <= Records; ++row)
        order.push_back(row);
    for (const int row : order) {
        const QStringList& texts = whole[size_t(row - 1)];
        for (int c = 0; c < texts.size(); ++c)
            ASSERT_EQ(grid.TextMatrix(row, c + 1), texts[c]) << "row " << row << " col " << c + 1;
        EXPECT_EQ(grid.TextMatrix(row, 0), "");
        grid.setRow(row);
        grid.setCol(2);
        EXPECT_EQ(grid.CellBackColor(), colourOf(texts[3], texts[6])) << "row " << row;
        grid.setCol(3);
        EXPECT_EQ(grid.CellBackColor(), grid.BackColor()) << "row " << row;
    }
    // What the view paints is the same text.
    const QModelIndex last = grid.model()->index(Records - 1, 3);
    EXPECT_EQ(grid.model()->data(last).toString(), whole.back()[3]);
}

// A shown list tells its rows at once, and scrolled to its end it shows them all; rows written,
// added or removed among rows not made yet keep every other row in its place.
TEST_F(BoundGrid, AListScrolledToItsEndHasEveryRow) {
    const testsupport::TempDir dir;
    constexpr int Records = 3000;
    auto database = kindsOfValues(dir, Records);
    db::Recordset list = database->openRecordset("Select Cle, Nom, Montant from Fiche");
    ui::FlexGrid grid(nullptr, "Grid1");
    grid.setFixedCols(1);
    grid.resize(600, 300);
    ui::fillGrid(grid, list);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_EQ(grid.Rows(), Records + 1);
    EXPECT_EQ(grid.model()->rowCount(), Records);
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.rowAt(grid.viewport()->height() - 1), Records - 1);
    EXPECT_EQ(grid.model()->data(grid.model()->index(Records - 1, 0)).toString(),
              QString::number(Records));
    for (int row = 1; row <= Records; ++row)
        ASSERT_EQ(grid.TextMatrix(row, 1), QString::number(row)) << row;

    ui::fillGrid(grid, list);
    grid.setTextMatrix(100, 2, "written");
    grid.AddItem("\tadded", 50); // then row 49, once row 10 is gone
    grid.RemoveItem(10);
    grid.setRows(Records);
    const auto cle = [&](int row) { return grid.TextMatrix(row, 1); };
    EXPECT_EQ(cle(9), "9");
    EXPECT_EQ(cle(10), "11");
    EXPECT_EQ(cle(48), "49");
    EXPECT_EQ(cle(49), "added");
    EXPECT_EQ(cle(50), "50");
    EXPECT_EQ(grid.TextMatrix(100, 2), "written");
    EXPECT_EQ(cle(100), "100");
    EXPECT_EQ(cle(Records - 1), QString::number(Records - 1));
    grid.Clear();
    EXPECT_EQ(grid.Rows(), Records);
    EXPECT_EQ(cle(Records - 1), "");
}

TEST_F(BoundGrid, ShowsFieldNamesThenOneRowPerRecord) {
    testsupport::TempDir dir;
    auto database = db::Database::create(dir.file("grid.mdb"));
    database->createTable(
        {"Hotel",
         {field("Cle", db::dbLong, 4, 17), field("Nom", db::dbText, 30, db::dbVariableField),
          field("Prix", db::dbDouble, 8), field("Depuis", db::dbDate, 8),
          field("Actif", db::dbBoolean, 1)}});
    db::Recordset rs = database->openRecordset("Hotel");
    for (const char* name : {"Alpina", "Bellevue"}) {
        rs.addNew();
        rs["Nom"] = name;
        rs["Prix"] = 12.5;
        rs["Depuis"] = basic::dateTime(QDate(2001, 3, 5), QTime(14, 30));
        rs.update();
    }

    ui::FlexGrid grid(nullptr, "Grid1");
    grid.setFixedCols(1);
    db::Recordset list = database->openRecordset("Select * from Hotel order by Nom desc");
    list.moveLast();
    ui::fillGrid(grid, list);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 6);
    const QStringList header = {"Cle", "Nom", "Prix", "Depuis", "Actif"};
    const QStringList first = {"2", "Bellevue", "12.5", "05.03.2001 14:30:00", "False"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(grid.TextMatrix(0, c + 1), header[c]);
        EXPECT_EQ(grid.TextMatrix(1, c + 1), first[c]);
    }
    EXPECT_EQ(grid.TextMatrix(2, 2), "Alpina");
    EXPECT_EQ(list["Nom"].text(), "Bellevue"); // back on the first record

    db::Recordset none = database->openRecordset("Select Nom from Hotel where Cle = 0");
    ui::fillGrid(grid, none);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.TextMatrix(0, 1), "Nom");
}


// Every cell of a grid's rows, read through TextMatrix.
std::vector<QStringList> cells(const ui::FlexGrid& grid, const std::vector<int>& order) {
    std::vector<QStringList> rows(size_t(grid.Rows()));
    for (const int row : order)
        for (int col = 0; col < grid.Cols(); ++col)
            rows[size_t(row)] << grid.TextMatrix(row, col);
    return rows;
}

struct ReadingCase {
    const char* name;
    // The rows in the order the clerk or the code first reaches them.
    std::function<std::vector<int>(ui::FlexGrid&)> reach;
};

void PrintTo(const ReadingCase& c, std::ostream* out) {
    *out << c.name;
}

class BlockList : public BoundGrid, public ::testing::WithParamInterface<ReadingCase> {};

constexpr int BlockRecords = 3 * db::BlockRows::BlockSize + 40;


// A list read in blocks tells its rows before any is read, and however its rows are first
// reached (scrolled to its end, read from the end as an export or a sort reads them, read
// ahead while idle) every cell is what the whole read of its query gives.
TEST_P(BlockList, EveryRowIsWhatTheWholeReadGives) {
    const testsupport::TempDir dir;
    auto database = kindsOfValues(dir, BlockRecords);
    db::Recordset whole = database->openRecordset("Select * from Fiche order by Nombre, Cle");
    ui::FlexGrid wholeGrid(nullptr, "Whole");
    ui::fillGrid(wholeGrid, whole);
    std::vector<int> everyRow(size_t(BlockRecords + 1));
    std::iota(everyRow.begin(), everyRow.end(), 0);

    ui::FlexGrid grid(nullptr, "Grid1");
    grid.resize(600, 300);
    ui::fillGrid(grid, db::BlockRows(*database, "Select rowid from Fiche order by Nombre, Cle",
                                     "Select * from Fiche"));
    EXPECT_EQ(grid.Rows(), BlockRecords + 1);
    EXPECT_EQ(grid.model()->rowCount(), BlockRecords);
    const std::vector<int> order = GetParam().reach(grid);
    EXPECT_EQ(cells(grid, order), cells(wholeGrid, order));
    EXPECT_EQ(cells(grid, everyRow), cells(wholeGrid, everyRow));
}

INSTANTIATE_TEST_SUITE_P(
    BoundGrid, BlockList,
    ::testing::Values(ReadingCase{"ScrolledToItsEnd",
                                  [](ui::FlexGrid& grid) {
                                      grid.show();
                                      EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
                                      QScrollBar& bar = *grid.verticalScrollBar();
                                      for (; bar.value() < bar.maximum();
                                           bar.setValue(bar.value() + bar.pageStep()))
                                          QCoreApplication::processEvents();
                                      QCoreApplication::processEvents();
                                      EXPECT_EQ(grid.rowAt(grid.viewport()->height() - 1),
                                                BlockRecords - 1);
                                      return std::vector<int>{BlockRecords, 1};
                                  }},
                      ReadingCase{"ReadFromTheEndBeforeAnyScroll",
                                  [](ui::FlexGrid& grid) {
                                      std::vector<int> order;
                                      for (int row = grid.Rows() - 1; row > 0; row -= 3)
                                          order.push_back(row);
                                      return order;
                                  }},
                      ReadingCase{"ReadAheadWhileIdle",
                                  [](ui::FlexGrid& grid) {
                                      // Idle read ahead: as many chunks as blocks, one a turn.
                                      for (int turn = 0; turn < 10; ++turn)
                                          QCoreApplication::processEvents();
                                      return std::vector<int>{1, grid.Rows() - 1};
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// A record deleted by another workstation between the read of the list's keys and the read of
// its block shows as an empty row: the list keeps its rows, and every other row its record.
TEST_F(BoundGrid, ARecordDeletedBeforeItsBlockIsReadLeavesAnEmptyRow) {
    const testsupport::TempDir dir;
    auto database = kindsOfValues(dir, BlockRecords);
    const QString keys = "Select rowid from Fiche order by Cle desc";
    db::Recordset before = database->openRecordset("Select * from Fiche order by Cle desc");
    ui::FlexGrid wholeGrid(nullptr, "Whole");
    ui::fillGrid(wholeGrid, before);
    std::vector<int> everyRow(size_t(BlockRecords + 1));
    std::iota(everyRow.begin(), everyRow.end(), 0);
    std::vector<QStringList> expected = cells(wholeGrid, everyRow);

    ui::FlexGrid grid(nullptr, "Grid1");
    ui::fillGrid(grid, db::BlockRows(*database, keys, "Select * from Fiche"));
    EXPECT_EQ(grid.TextMatrix(1, 1), expected[1][1]); // the first block is read
    // Another workstation deletes a record of the first block, one of a later block, the
    // last one.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dir.file("kinds.mdb").toUtf8().constData(), &other), SQLITE_OK);
    const std::vector<int> deletedRows = {2, db::BlockRows::BlockSize + 5, BlockRecords};
    for (const int row : deletedRows) {
        const QByteArray sql = "DELETE FROM Fiche WHERE Cle = " + expected[size_t(row)][1].toUtf8();
        ASSERT_EQ(sqlite3_exec(other, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    sqlite3_close(other);
    // The first block was read before: its row stays as read; the later ones are empty.
    for (const int row : {db::BlockRows::BlockSize + 5, BlockRecords})
        expected[size_t(row)] = QStringList(expected[1].size(), QString());
    EXPECT_EQ(grid.Rows(), BlockRecords + 1);
    EXPECT_EQ(cells(grid, everyRow), expected);
}

} // namespace
