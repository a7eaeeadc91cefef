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

// Every `step`th row from the last one up, as an export or a sort reads them before any scroll.
std::function<std::vector<int>(ui::FlexGrid&)> fromTheEnd(int step) {
    return [step](ui::FlexGrid& grid) {
        std::vector<int> order;
        for (int row = grid.Rows() - 1; row > 0; row -= step)
            order.push_back(row);
        return order;
    };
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
                      ReadingCase{"ReadFromTheEndBeforeAnyScroll", fromTheEnd(3)},
                      ReadingCase{"ReadAheadWhileIdle",
                                  [](ui::FlexGrid& grid) {
                                      // Idle read ahead: as many chunks as blocks, one a turn.
                                      for (int turn = 0; turn < 10; ++turn)
                                          QCoreApplication::processEvents();
                                      return std::vector<int>{1, grid.Rows() - 1};
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole table shown in rowid order, its keys read as its rows are reached: more rows than a
// chunk of keys, and rowids with gaps where records were deleted.
constexpr int TableRecords = 5 * 4 * db::BlockRows::BlockSize + 40;

std::shared_ptr<db::Database> numberedRecords(const testsupport::TempDir& dir) {
    auto database = db::Database::create(dir.file("numbered.mdb"));
    database->createTable(
        {"Fiche", {field("Cle", db::dbLong, 4, 17), field("Nom", db::dbText, 50)}});
    db::Recordset rs = database->openRecordset("Fiche");
    db::Transaction transaction(*database);
    for (int i = 0; i < TableRecords + 3; ++i) {
        rs.addNew();
        rs["Nom"] = QStringLiteral("Client %1").arg(i);
        rs.update();
    }
    transaction.commit();
    database->deleteRows("Select * from Fiche where Cle in (1, 1500, 3000)");
    return database;
}

std::vector<ui::ShownField> numberedFields() {
    return {{"Nom"}, {"Cle"}};
}

// Every row of the whole table, as a fill of the whole read writes them, under a caption row
// left empty as a fill of shown fields leaves it.
std::vector<QStringList> wholeTable(db::Database& database) {
    ui::FlexGrid whole(nullptr, "Whole");
    db::Recordset rows = database.openRecordset("Select Nom, Cle from Fiche order by Cle");
    ui::fillGrid(whole, rows);
    std::vector<int> everyRow(size_t(whole.Rows()));
    std::iota(everyRow.begin(), everyRow.end(), 0);
    std::vector<QStringList> texts = cells(whole, everyRow);
    texts[0].fill(QString());
    return texts;
}

class WholeTable : public BoundGrid, public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(WholeTable, EveryRowIsTheTablesInRowidOrder) {
    const testsupport::TempDir dir;
    auto database = numberedRecords(dir);
    const std::vector<QStringList> expected = wholeTable(*database);

    ui::FlexGrid grid(nullptr, "Grid1");
    grid.resize(600, 300);
    grid.setRows(1);
    grid.setCols(2);
    EXPECT_EQ(ui::fillGrid(grid, *database, "Select * from Fiche", numberedFields()), TableRecords);
    EXPECT_EQ(grid.Rows(), TableRecords + 1);
    std::vector<int> everyRow(size_t(TableRecords + 1));
    std::iota(everyRow.begin(), everyRow.end(), 0);
    const std::vector<int> order = GetParam().reach(grid);
    std::vector<QStringList> reached = cells(grid, order);
    std::vector<QStringList> expectedReached(expected.size());
    for (const int row : order)
        expectedReached[size_t(row)] = expected[size_t(row)];
    EXPECT_EQ(reached, expectedReached);
    EXPECT_EQ(cells(grid, everyRow), expected);
}

INSTANTIATE_TEST_SUITE_P(
    BoundGrid, WholeTable,
    ::testing::Values(ReadingCase{"ReadInOrder",
                                  [](ui::FlexGrid& grid) {
                                      std::vector<int> order(size_t(grid.Rows() - 1));
                                      std::iota(order.begin(), order.end(), 1);
                                      return order;
                                  }},
                      ReadingCase{"ReadFromTheEndBeforeAnyScroll", fromTheEnd(7)},
                      ReadingCase{"AChunkAndAJumpPastTheNext",
                                  [](ui::FlexGrid&) {
                                      return std::vector<int>{3, 4 * db::BlockRows::BlockSize + 1,
                                                              14 * db::BlockRows::BlockSize, 2};
                                  }},
                      ReadingCase{"ReadAheadWhileIdle",
                                  [](ui::FlexGrid& grid) {
                                      for (int turn = 0; turn < TableRecords / 256 + 5; ++turn)
                                          QCoreApplication::processEvents();
                                      return std::vector<int>{grid.Rows() - 1, 1};
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// Records deleted by another workstation after the table was counted and before their keys
// were read: the rows after them show the records that follow, and the last rows are empty.
TEST_F(BoundGrid, AWholeTableCountedKeepsItsRowsWhenRecordsGo) {
    const testsupport::TempDir dir;
    auto database = numberedRecords(dir);
    std::vector<QStringList> expected = wholeTable(*database);
    ui::FlexGrid grid(nullptr, "Grid1");
    grid.setRows(1);
    grid.setCols(2);
    ui::fillGrid(grid, *database, "Select * from Fiche", numberedFields());
    EXPECT_EQ(grid.TextMatrix(1, 0), expected[1][0]); // the first chunk of keys is read
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dir.file("numbered.mdb").toUtf8().constData(), &other), SQLITE_OK);
    const std::vector<int> deletedRows = {5 * db::BlockRows::BlockSize, TableRecords - 3};
    for (auto row = deletedRows.rbegin(); row != deletedRows.rend(); ++row) {
        const QByteArray sql =
            "DELETE FROM Fiche WHERE Cle = " + expected[size_t(*row)][2].toUtf8();
        ASSERT_EQ(sqlite3_exec(other, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        expected.erase(expected.begin() + *row);
    }
    sqlite3_close(other);
    expected.resize(size_t(TableRecords + 1), QStringList(3, QString()));
    std::vector<int> everyRow(size_t(TableRecords + 1));
    std::iota(everyRow.begin(), everyRow.end(), 0);
    EXPECT_EQ(grid.Rows(), TableRecords + 1);
    EXPECT_EQ(cells(grid, everyRow), expected);
}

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

} // namespace VELLORA_TEST_FILE
