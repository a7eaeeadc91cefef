#pragma once

#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"

#include <vector>

namespace ui {

// Shows a record set in a grid as a bound grid does: the fixed row holds the field names,
// then one row per record in the set's order, each value as text (dates "dd.mm.yyyy", with
// their time when they have one). The grid's fixed column, when it has one, stays empty.
// The record set is left on its first record. The texts are made as the rows are shown or
// read, from the rows the set holds.
void fillGrid(FlexGrid& grid, db::Recordset& records);
// The same for the records of a list read in blocks: Rows counts them all at once; a block
// is read when a row of it is first shown or read, the rest when the program is idle. Every
// list of one table that shows some of its fields is shown so, by its keys' query and its
// fields' query (see db::BlockRows).
void fillGrid(FlexGrid& grid, const db::BlockRows& records);

// A column of a list filled by its fields' names: the field it shows, found in any letter case,
// and how the field's value becomes the cell's text (none: the text Field::text gives; "" for a
// field the query does not read). With `serial`, a date field's value is its serial day number
// as stored (see db::RowTexts::serial).
struct ShownField {
    QString name;
    QString (*text)(const QVariant& value) = nullptr;
    bool serial = false;
};

// Fills the grid with the records of `query`, its fixed row left as it is: one row per record in
// the query's order, one column per shown field, each text made when its row is first shown or
// read. A query of every field of one table reads the shown fields alone, its keys at once and its
// rows in blocks (see db::BlockRows), so that a list of tens of thousands of rows shows at once;
// any other query is read whole. Returns the number of records.
int fillGrid(FlexGrid& grid, db::Database& database, const QString& query,
             const std::vector<ShownField>& fields);

} // namespace ui
