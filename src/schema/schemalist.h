#pragma once

#include "schema/schema.h"

#include "platform/db/database.h"

#include <span>

namespace schema {

// One field slot of a list: name (empty = free slot), type code, size, Required (0 or -1),
// zero-length flag (-1 = the empty text is allowed; applied to Text fields only) and attributes.
struct FieldSlot {
    const char* name = nullptr;
    int type = 0;
    int size = 0;
    int required = 0;
    int zeroLength = 0;
    int attributes = 0;
};

// Attribute values the lists use.
constexpr int Fixed = db::dbFixedField;
constexpr int Variable = db::dbVariableField;
constexpr int Counter = db::dbAutoIncrField | db::dbFixedField;

// A table slot: its number, the table's name and its field slots from slot 0 on.
struct TableSlot {
    int slot = 0;
    const char* name = nullptr;
    std::span<const FieldSlot> fields;
};

// One of our own indexes: a table and one to five of its fields. Indexes are not part of the
// lists' tables; they only make look-ups and the lists' orders fast.
struct IndexDef {
    const char* table;
    const char* fields[5];
};

// What the scan does with text fields that refuse the empty text.
enum class ZeroLengthStep { None, Silent, Announced };

// The last field slot the upgrade looks at, in every list.
constexpr int LastFieldSlot = 90;

// A schema list and the way its upgrade applies it.
struct SchemaList {
    std::span<const TableSlot> tables; // in slot order; slots not named are free
    int lastTableSlot = 0;             // table slots 0 to this one are visited
    ZeroLengthStep zeroLength = ZeroLengthStep::None;
    std::span<const IndexDef> indexes;
};

const SchemaList& schemaList(Kind kind);

// The upgrade of one open database file by a list: scan, compare and add, then our indexes.
void upgradeWithList(db::Database& database, const SchemaList& list, UpgradeObserver& observer);

// The lists, one per file.
const SchemaList& mainList();
const SchemaList& creditList();
const SchemaList& articleArchiveList();
const SchemaList& reservationList();
const SchemaList& seasonArchiveList();
const SchemaList& stockList();
const SchemaList& invoiceList();
const SchemaList& instructorList();
const SchemaList& rentalCardsList();

// The department types an empty article archive receives, in their order.
std::span<const char* const> departmentTypes();

} // namespace schema
