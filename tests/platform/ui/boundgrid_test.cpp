#include "platform/basic/serialdate.h"
#include "platform/db/fixture.h"
#include "platform/db/recordset.h"
#include "platform/ui/boundgrid.h"
#include "support/tempdir.h"
#include "support/uitest.h"

#include <gtest/gtest.h>

namespace {

using dbtest::field;

class BoundGrid : public uitest::UiTest {};

} // namespace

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
