#pragma once

#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"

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

} // namespace ui
