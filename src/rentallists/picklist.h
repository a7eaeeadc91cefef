#pragma once

#include <QString>

#include <initializer_list>

namespace db {
class Database;
}
namespace ui {
class FlexGrid;
class Form;
} // namespace ui

// What the hotel and client pick lists share.
namespace rentallists {

struct PickColumn {
    enum Kind {
        Key,  // a key: "0" when empty
        Text, // as stored: "" when empty
        Flag, // a Boolean: "-1" when set, "0" otherwise
    };
    const char* field;   // the field shown, read by name
    int width;           // twips
    const char* caption; // key of the language file, or null for none
    Kind kind = Text;
};

// A pick list's window: a fixed-size dialog of that size in twips, the grid filling it.
void layOutPickList(ui::Form& list, ui::FlexGrid& grid, const QString& title, int width,
                    int height);

// Lays the grid out (the caption row, the columns' widths and captions) and fills it with the
// rows of `query` on `database`, one row a record, then writes their count into the main
// window's status panel. An empty query fills nothing and leaves the panel alone. Returns the
// number of rows filled.
int fillPickList(ui::FlexGrid& grid, db::Database* database, const QString& query,
                 std::initializer_list<PickColumn> columns);

} // namespace rentallists
