#pragma once

#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"

#include <QSet>

#include <functional>
#include <memory>
#include <vector>

namespace ui {

// Shows a record set in a grid as a bound grid does: the fixed row holds the field names,
// then one row per record in the set's order, each value as text (dates "dd.mm.yyyy", with
// their time when they have one). The grid's fixed column, when it has one, stays empty.
// The record set is left on its first record. The texts are made as the rows are shown or
// read, from the rows the set holds.
void fillGrid(FlexGrid& grid, db::Recordset& records);

// A bound grid that knows the record of each row by its key, so that a list whose records
// changed in a few known places shows its query again without reading every record: the keys
// of the query in their order, and the changed records alone.
class KeyedGrid {
public:
    // As fillGrid; `keyField` is the set's field holding each record's key, -1 for none (the
    // grid then cannot be shown again by key).
    void fill(FlexGrid& grid, db::Recordset& records, int keyField);
    bool keyed() const { return static_cast<bool>(rows_); }
    // Shows the records of the keys `order`, in that order, with the same fields as before. A
    // record shown already keeps what it was read with, unless its key is in `changed`; the
    // others are read by `readRecord`, a set holding the record or nothing when it is gone.
    void show(FlexGrid& grid, const std::vector<qint64>& order, const QSet<qint64>& changed,
              const std::function<db::Recordset(qint64 key)>& readRecord);

private:
    struct Rows;
    std::shared_ptr<const Rows> rows_;
};

} // namespace ui
