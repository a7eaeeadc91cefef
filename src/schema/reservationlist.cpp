#include "schema/schemalist.h"

// The reservation database resarti.mdb: one row per article reserved for a period.

namespace schema {

namespace {

constexpr FieldSlot ResArticleFields[] = {
    {"cle", db::dbLong, 4, 0, 0, Counter},
    {"Article1", db::dbText, 15, 0, -1, Variable},
    {"Article2", db::dbText, 50, 0, -1, Variable},
    {"Article3", db::dbText, 50, 0, -1, Variable},
    {"Article4", db::dbText, 50, 0, -1, Variable},
    {"Article5", db::dbText, 50, 0, -1, Variable},
    {"DateDu", db::dbDate, 8, 0, 0, Fixed},
    {"DateAu", db::dbDate, 8, 0, 0, Fixed},
    {"Commentaire", db::dbText, 250, 0, -1, Variable},
    {"Nom", db::dbText, 150, 0, -1, Variable},
    {"Description", db::dbText, 90, 0, -1, Variable},
};

constexpr TableSlot Tables[] = {
    {0, "ResArticle", ResArticleFields},
};

// The rental window checks each new line's article against the reservations.
constexpr IndexDef Indexes[] = {
    {"ResArticle", {"Article1"}},
};

constexpr SchemaList List{
    .tables = Tables, .lastTableSlot = 20, .indexes = Indexes};

} // namespace

const SchemaList& reservationList() {
    return List;
}

} // namespace schema
