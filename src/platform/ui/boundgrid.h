#pragma once

#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"

namespace ui {

// Shows a record set in a grid as a bound grid does: the fixed row holds the field names,
// then one row per record in the set's order, each value as text (dates "dd.mm.yyyy", with
// their time when they have one). The grid's fixed column, when it has one, stays empty.
// The record set is left on its first record. The texts are made as the rows are shown or
// read, from the set's rows as they were when it was filled.
void fillGrid(FlexGrid& grid, db::Recordset& records);

} // namespace ui
