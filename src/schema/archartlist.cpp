/*
 * Declares the field layout of archart.mdb and the fixed list of department type names. Each table
 * is an array of FieldSlot entries, gathered into Tables and then into one SchemaList that
 * articleArchiveList hands out, while departmentTypes exposes the names in their fixed order. The
 * archived article table reuses the shared ArticleFields list and appends three sale fields, so a
 * change to ArticleFields changes this table too.
 */
#include "schema/sharedtables.h"

#include <algorithm>
#include <array>

// The article-archive and settings database archart.mdb: archived and sold articles, the
// department types, the settings record and the lists of the course sheets.

namespace schema {

namespace {

// The archived articles carry the sale that ended their rental life: the price as typed (a
// number or "0.00"), the day, and a remark such as "Archivage auto".
constexpr auto ArchivedArticleFields = [] {
    // Sized at compile time to the shared list plus three, so the shared fields keep their slots
    // and the sale fields always come right after them.
    std::array<FieldSlot, std::size(ArticleFields) + 3> fields;
    // The shared article fields come first, unchanged, so this table's head matches the main
    // database's Article table field for field.
    std::ranges::copy(ArticleFields, fields.begin());
    fields[std::size(ArticleFields)] = {"VentePrix", db::dbText, 50, 0, -1, Variable};
    fields[std::size(ArticleFields) + 1] = {"VenteDate", db::dbDate, 8, 0, 0, Fixed};
    fields[std::size(ArticleFields) + 2] = {"VenteRemarques", db::dbText, 250, 0, -1, Variable};
    return fields;
}();

constexpr FieldSlot TypeArticleFields[] = {
    {"Cle", db::dbLong, 4, 0, 0, Counter},
    {"Description", db::dbText, 50, 0, -1, Variable},
};

// One record of settings: six Crs and Devise pairs numbered 1 to 6 plus a lone Devise0, captions
// only for TextComment1 to 3 while TextComment4 to 9 have none, and a start and an end for
// mornings and afternoons of the Ad, Kid and MiniKid groups, twelve integer fields in all.
constexpr FieldSlot ConfigurationFields[] = {
    {"Euro", db::dbDouble, 8, 0, 0, Fixed},
    {"Crs1", db::dbDouble, 8, 0, 0, Fixed},
    {"Devise1", db::dbText, 25, 0, -1, Variable},
    {"Crs2", db::dbDouble, 8, 0, 0, Fixed},
    {"Devise2", db::dbText, 25, 0, -1, Variable},
    {"Crs3", db::dbDouble, 8, 0, 0, Fixed},
    {"Devise3", db::dbText, 25, 0, -1, Variable},
    {"Crs4", db::dbDouble, 8, 0, 0, Fixed},
    {"Devise4", db::dbText, 25, 0, -1, Variable},
    {"Crs5", db::dbDouble, 8, 0, 0, Fixed},
    {"Devise5", db::dbText, 25, 0, -1, Variable},
    {"Crs6", db::dbDouble, 8, 0, 0, Fixed},
    {"Devise6", db::dbText, 25, 0, -1, Variable},
    {"Devise0", db::dbText, 25, 0, -1, Variable},
    {"Heure", db::dbInteger, 2, 0, 0, Fixed},
    {"TextCommentCap1", db::dbText, 25, 0, -1, Variable},
    {"TextCommentCap2", db::dbText, 25, 0, -1, Variable},
    {"TextCommentCap3", db::dbText, 25, 0, -1, Variable},
    {"TextComment1", db::dbText, 100, 0, -1, Variable},
    {"TextComment2", db::dbText, 100, 0, -1, Variable},
    {"TextComment3", db::dbText, 100, 0, -1, Variable},
    {"CollAdAMdeb", db::dbInteger, 2, 0, 0, Fixed},
    {"CollAdAMfin", db::dbInteger, 2, 0, 0, Fixed},
    {"CollAdPMdeb", db::dbInteger, 2, 0, 0, Fixed},
    {"CollAdPMfin", db::dbInteger, 2, 0, 0, Fixed},
    {"CollKidAMdeb", db::dbInteger, 2, 0, 0, Fixed},
    {"CollKidAMfin", db::dbInteger, 2, 0, 0, Fixed},
    {"CollKidPMdeb", db::dbInteger, 2, 0, 0, Fixed},
    {"CollKidPMfin", db::dbInteger, 2, 0, 0, Fixed},
    {"CollMiniKidAMdeb", db::dbInteger, 2, 0, 0, Fixed},
    {"CollMiniKidAMfin", db::dbInteger, 2, 0, 0, Fixed},
    {"CollMiniKidPMdeb", db::dbInteger, 2, 0, 0, Fixed},
    {"CollMiniKidPMfin", db::dbInteger, 2, 0, 0, Fixed},
    {"TextComment4", db::dbText, 100, 0, -1, Variable},
    {"TextComment5", db::dbText, 100, 0, -1, Variable},
    {"TextComment6", db::dbText, 100, 0, -1, Variable},
    {"TextComment7", db::dbText, 100, 0, -1, Variable},
    {"TextComment8", db::dbText, 100, 0, -1, Variable},
    {"TextComment9", db::dbText, 100, 0, -1, Variable},
};

// The course-sheet lists, here and below, share one shape: a Counter key and one text column, 25
// characters wide except Moniteur's 50.
constexpr FieldSlot TypeCoursFields[] = {
    {"Cle", db::dbLong, 4, 0, 0, Counter},
    {"TypeCours", db::dbText, 25, 0, -1, Variable},
};

constexpr FieldSlot LanguesFields[] = {
    {"Cle", db::dbLong, 4, 0, 0, Counter},
    {"Langues", db::dbText, 25, 0, -1, Variable},
};

constexpr FieldSlot NiveauFields[] = {
    {"Cle", db::dbLong, 4, 0, 0, Counter},
    {"Niveau", db::dbText, 25, 0, -1, Variable},
};

constexpr FieldSlot MoniteurFields[] = {
    {"Cle", db::dbLong, 4, 0, 0, Counter},
    {"Moniteur", db::dbText, 50, 0, -1, Variable},
};

constexpr FieldSlot RendezvousFields[] = {
    {"Cle", db::dbLong, 4, 0, 0, Counter},
    {"Rendezvous", db::dbText, 25, 0, -1, Variable},
};

// Slots run 0 to 7 in array order; the five course-sheet lists take slots 3 to 7.
constexpr TableSlot Tables[] = {
    {0, "Article", ArchivedArticleFields},
    {1, "TypeArticle", TypeArticleFields},
    {2, "Configuration", ConfigurationFields},
    {3, "TypeCours", TypeCoursFields},
    {4, "Langues", LanguesFields},
    {5, "Niveau", NiveauFields},
    {6, "Moniteur", MoniteurFields},
    {7, "Rendezvous", RendezvousFields},
};

// No index is declared for this database, and its zero-length step is Announced where the main
// database's is Silent.
constexpr SchemaList List{
    .tables = Tables, .lastTableSlot = 22, .zeroLength = ZeroLengthStep::Announced, .indexes = {}};

// In this order: a department type number is the row's position in the table.
constexpr const char* DepartmentTypes[] = {
    "Ventes techniques",      "Ventes confections",      "Services techniques",
    "Services confections",   "Locations journalières",  "Locations saisonnières",
    "Accessoires techniques", "Accessoires confections",
};

} // namespace

const SchemaList& articleArchiveList() {
    return List;
}

// The span views a static array of eight names, so it stays valid for the whole run; since a type
// number is a position, a new type can only be added at the end without renumbering the rows
// already typed.
std::span<const char* const> departmentTypes() {
    return DepartmentTypes;
}

} // namespace schema
