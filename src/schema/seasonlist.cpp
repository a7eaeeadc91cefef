#include "schema/sharedtables.h"

// A season archive: the rental records of one finished season, laid out as in the main database.

namespace schema {

namespace {

constexpr TableSlot Tables[] = {
    {5, "DetaiLoc", DetaiLocFields},
    {9, "Location", LocationFields},
};

// The statistics and the archived-record list read the lines by article and by record.
constexpr IndexDef Indexes[] = {
    {"DetaiLoc", {"Article"}},
    {"DetaiLoc", {"CleLoc"}},
};

constexpr SchemaList List{.tables = Tables, .lastTableSlot = 22, .indexes = Indexes};

} // namespace

const SchemaList& seasonArchiveList() {
    return List;
}

} // namespace schema
