/*
 * Declares the two tables of Pret.MDB, the credit slips in PretClient and their lines in
 * DetailPretClient tied to a slip by CleClient, together with the indexes that look slips and
 * lines up. creditList hands out the one SchemaList built from them.
 */
#include "schema/schemalist.h"

// The credit database Pret.MDB: credit slips and their lines.

namespace schema {

namespace {

// The line amounts DetailPrixNet, DetailRabais and ListNet are 10-character text, not numbers, so
// any sum over them needs a conversion; ListStock is 15-character text and indexed for finding the
// slips that hold an article.
constexpr FieldSlot DetailPretClientFields[] = {
    {"DetailMarqMod", db::dbText, 50, 0, -1, Variable},
    {"DetailPrixNet", db::dbText, 10, 0, -1, Variable},
    {"DetailRabais", db::dbText, 10, 0, -1, Variable},
    {"CleClient", db::dbLong, 4, 0, 0, Fixed},
    {"Cle", db::dbLong, 4, 0, 0, Counter},
    {"ListNet", db::dbText, 10, 0, -1, Variable},
    {"ListStock", db::dbText, 15, 0, -1, Variable},
    {"DetailRubrique", db::dbText, 80, 0, -1, Variable},
    {"ListDate", db::dbDate, 8, 0, 0, Fixed},
    {"DetailRubriqueLng", db::dbText, 80, 0, -1, Variable},
    {"Acheteur", db::dbText, 30, 0, -1, Variable},
    {"TypeRayon", db::dbInteger, 2, 0, 0, Fixed},
};

// A slot number is the array position: the two empty entries hold slots 25 and 26, so FacTitre
// stays at 27 and the billing fields after it keep their slots; removing the empty entries would
// shift every later field.
constexpr FieldSlot PretClientFields[] = {
    {"Cle", db::dbLong, 4, 0, 0, Counter},
    {"Nom", db::dbText, 25, 0, -1, Variable},
    {"Prenom", db::dbText, 25, 0, -1, Variable},
    {"Adresse", db::dbText, 25, 0, -1, Variable},
    {"Npa", db::dbText, 7, 0, -1, Variable},
    {"Localite", db::dbText, 25, 0, -1, Variable},
    {"Telephone", db::dbText, 15, 0, -1, Variable},
    {"Identite", db::dbText, 25, 0, -1, Variable},
    {"Pays", db::dbText, 25, 0, -1, Variable},
    {"TotalNet", db::dbDouble, 8, 0, 0, Fixed},
    {"TotalRabais", db::dbDouble, 8, 0, 0, Fixed},
    {"TotalFrs", db::dbDouble, 8, 0, 0, Fixed},
    {"TotalEuro", db::dbDouble, 8, 0, 0, Fixed},
    {"Actif", db::dbBoolean, 1, 0, 0, Fixed},
    {"TotalAcompte", db::dbDouble, 8, 0, 0, Fixed},
    {"Titre", db::dbText, 30, 0, -1, Variable},
    {"Adresse2", db::dbText, 50, 0, -1, Variable},
    {"Adresse3", db::dbText, 50, 0, -1, Variable},
    {"Drapeau", db::dbInteger, 2, 0, 0, Fixed},
    {"NumCarteCredit", db::dbText, 30, 0, -1, Variable},
    {"DateEcheance", db::dbText, 10, 0, -1, Variable},
    {"NbreImpression", db::dbInteger, 2, 0, 0, Fixed},
    {"Commentaire", db::dbText, 250, 0, -1, Variable},
    {"DateDerniereImpression", db::dbDate, 8, 0, 0, Fixed},
    {"NumeroClient", db::dbLong, 4, 0, 0, Fixed},
    {}, // free slot 25
    {}, // free slot 26
    {"FacTitre", db::dbText, 25, 0, -1, Variable},
    {"FacNom", db::dbText, 25, 0, -1, Variable},
    {"FacPrenom", db::dbText, 25, 0, -1, Variable},
    {"FacAdresse1", db::dbText, 50, 0, -1, Variable},
    {"FacAdresse2", db::dbText, 50, 0, -1, Variable},
    {"FacAdresse3", db::dbText, 50, 0, -1, Variable},
    {"FacNpa", db::dbText, 25, 0, -1, Variable},
    {"FacLocalite", db::dbText, 25, 0, -1, Variable},
    {"FacPays", db::dbText, 25, 0, -1, Variable},
    {"Rabais", db::dbInteger, 2, 0, 0, Fixed},
    {"PerteDeb", db::dbBoolean, 1, 0, 0, Fixed},
};

// Slots 0 and 1 in array order; the lines table comes first.
constexpr TableSlot Tables[] = {
    {0, "DetailPretClient", DetailPretClientFields},
    {1, "PretClient", PretClientFields},
};

// The slips of a client, the lines of a slip, and the slips holding an article.
constexpr IndexDef Indexes[] = {
    {"PretClient", {"Nom"}},
    {"DetailPretClient", {"CleClient"}},
    {"DetailPretClient", {"ListStock"}},
};

// The zero-length step is left at SchemaList's default, unlike archart.mdb and the main database,
// which both set it.
constexpr SchemaList List{.tables = Tables, .lastTableSlot = 20, .indexes = Indexes};

} // namespace

const SchemaList& creditList() {
    return List;
}

} // namespace schema
