#include "schema/schemalist.h"

// The databases of outside programs, as far as the shop program reads and writes them. The
// outside programs make and fill them; these layouts let an installation create them empty.
// Where the program only shows how a field is used, the type is chosen to hold every value it
// writes or compares: counts read as 16-bit numbers are Integer, other numbers of articles and
// counts are Long, amounts and percentages are Double, and texts that come from the till's
// boxes get room beyond the client table's sizes. Text fields accept the empty text, as in the
// updater's lists.

namespace schema {

namespace {

// Stock database: one row per stock article and shop. The till looks an article up by
// `numero` and `numMagasin` and lowers its counts when it is sold; putting it into rental
// service moves a unit from `Stock1` to `Stock6`.
constexpr FieldSlot StockFields[] = {
    {"numero", db::dbLong, 4, 0, 0, Fixed},
    {"numMagasin", db::dbInteger, 2, 0, 0, Fixed},
    {"Marques", db::dbText, 50, 0, -1, Variable},
    {"Modele", db::dbText, 50, 0, -1, Variable},
    {"Cat3", db::dbText, 50, 0, -1, Variable}, // a department name, as `Rayon.Rayons`
    {"PrixVente", db::dbDouble, 8, 0, 0, Fixed},
    {"SoldePeriode", db::dbDouble, 8, 0, 0, Fixed},
    {"DateDu", db::dbDate, 8, 0, 0, Fixed},
    {"DateAu", db::dbDate, 8, 0, 0, Fixed},
    {"SoldeFixe", db::dbDouble, 8, 0, 0, Fixed},
    {"TypeRayon", db::dbInteger, 2, 0, 0, Fixed},
    {"Stock1", db::dbLong, 4, 0, 0, Fixed},
    {"QuantiteVendue", db::dbInteger, 2, 0, 0, Fixed},
    {"PrixMoyenVente", db::dbDouble, 8, 0, 0, Fixed},
    {"Stock6", db::dbLong, 4, 0, 0, Fixed},
};

// Stock of one size of a stock article in one shop.
constexpr FieldSlot DetailStockFields[] = {
    {"Proprietaire", db::dbLong, 4, 0, 0, Fixed}, // `Stock.numero`
    {"NoTaille", db::dbLong, 4, 0, 0, Fixed},     {"numMagasin", db::dbInteger, 2, 0, 0, Fixed},
    {"Stock", db::dbInteger, 2, 0, 0, Fixed},     {"mag1", db::dbInteger, 2, 0, 0, Fixed},
    {"mag2", db::dbInteger, 2, 0, 0, Fixed},      {"mag3", db::dbInteger, 2, 0, 0, Fixed},
    {"QV", db::dbLong, 4, 0, 0, Fixed},           {"MiseEnLoc", db::dbLong, 4, 0, 0, Fixed},
};

// The stock program's own export table; the shop program never reads it.
constexpr FieldSlot ExportationFields[] = {
    {"Cle", db::dbLong, 4, 0, 0, Counter},
};

constexpr TableSlot StockTables[] = {
    {0, "Stock", StockFields},
    {1, "DetailStock", DetailStockFields},
    {2, "Exportation", ExportationFields},
};

// Invoice database: the print run of the invoices, read from the first row.
constexpr FieldSlot ConfigurationFields[] = {
    {"GlbNumTirage", db::dbLong, 4, 0, 0, Fixed},
};

constexpr FieldSlot DebiteurFields[] = {
    {"Numero", db::dbLong, 4, 0, 0, Counter},
    {"Titre", db::dbText, 50, 0, -1, Variable},
    {"Nom", db::dbText, 50, 0, -1, Variable},
    {"Prenom", db::dbText, 50, 0, -1, Variable},
    {"Adresse1", db::dbText, 50, 0, -1, Variable},
    {"Adresse2", db::dbText, 50, 0, -1, Variable},
    {"Npa", db::dbText, 25, 0, -1, Variable},
    {"Localite", db::dbText, 50, 0, -1, Variable},
    {"FacTitre", db::dbText, 50, 0, -1, Variable},
    {"FacNom", db::dbText, 50, 0, -1, Variable},
    {"FacPrenom", db::dbText, 50, 0, -1, Variable},
    {"FacAdresse1", db::dbText, 50, 0, -1, Variable},
    {"FacAdresse2", db::dbText, 50, 0, -1, Variable},
    {"FacNpa", db::dbText, 25, 0, -1, Variable},
    {"FacLocalite", db::dbText, 50, 0, -1, Variable},
    {"MontantAPayer", db::dbDouble, 8, 0, 0, Fixed},
    {"MontantDu", db::dbDouble, 8, 0, 0, Fixed},
    {"MontantPaye", db::dbDouble, 8, 0, 0, Fixed},
};

// The chapters are whole paragraphs of invoice text taken from the settings and the till, which
// may be longer than a Text field holds.
constexpr FieldSlot FactureFields[] = {
    {"NumFacture", db::dbLong, 4, 0, 0, Counter},
    {"CleDebiteur", db::dbLong, 4, 0, 0, Fixed},
    {"DateFacture", db::dbDate, 8, 0, 0, Fixed},
    {"Description", db::dbText, 50, 0, -1, Variable},
    {"NbreRappel", db::dbInteger, 2, 0, 0, Fixed},
    {"DateProchaineEcheance", db::dbDate, 8, 0, 0, Fixed},
    {"MontanDu", db::dbDouble, 8, 0, 0, Fixed},
    {"MontantPaye", db::dbDouble, 8, 0, 0, Fixed},
    {"ResteDu", db::dbDouble, 8, 0, 0, Fixed},
    {"NumTirage", db::dbLong, 4, 0, 0, Fixed},
    {"DescriptionText", db::dbText, 50, 0, -1, Variable},
    {"Chapitre1", db::dbMemo, 10, 0, -1, Variable},
    {"Chapitre2", db::dbMemo, 10, 0, -1, Variable},
    {"Chapitre3", db::dbMemo, 10, 0, -1, Variable},
    {"Chapitre4", db::dbMemo, 10, 0, -1, Variable},
    {"Chapitre5", db::dbMemo, 10, 0, -1, Variable},
};

// The debtor journal, in the order in which an entry's values are handed over.
constexpr FieldSlot JournalDebiteurFields[] = {
    {"LienFacture", db::dbLong, 4, 0, 0, Fixed},       // `Facture.NumFacture`
    {"DateEcriture", db::dbText, 10, 0, -1, Variable}, // "dd.MM.yyyy"
    {"debit", db::dbInteger, 2, 0, 0, Fixed},
    {"credit", db::dbInteger, 2, 0, 0, Fixed},
    {"Libelle", db::dbText, 50, 0, -1, Variable},
    {"Comptabilise", db::dbInteger, 2, 0, 0, Fixed},
    {"Montant", db::dbDouble, 8, 0, 0, Fixed},
    {"TypeEcriture", db::dbInteger, 2, 0, 0, Fixed},
    {"Rappel", db::dbInteger, 2, 0, 0, Fixed},
    {"MontantReel", db::dbDouble, 8, 0, 0, Fixed},
    {"NbrePiece", db::dbInteger, 2, 0, 0, Fixed},
    {"MontantBrut", db::dbDouble, 8, 0, 0, Fixed},
    {"TVA", db::dbDouble, 8, 0, 0, Fixed},
    {"Pourcent", db::dbDouble, 8, 0, 0, Fixed},
};

constexpr TableSlot InvoiceTables[] = {
    {0, "configuration", ConfigurationFields},
    {1, "Debiteur", DebiteurFields},
    {2, "Facture", FactureFields},
    {3, "JournalDebiteur", JournalDebiteurFields},
};

// Instructor planning: the program only keeps its path, so the table has nothing but a key.
constexpr FieldSlot TableauFields[] = {
    {"Cle", db::dbLong, 4, 0, 0, Counter},
};

constexpr TableSlot InstructorTables[] = {
    {0, "tableau", TableauFields},
};

// Rental cards: the articles of each card number, as `Article.NumArticle`.
constexpr FieldSlot ArticlezFields[] = {
    {"Numfiche", db::dbLong, 4, 0, 0, Fixed},
    {"NumArticle", db::dbText, 15, 0, -1, Variable},
};

constexpr TableSlot RentalCardsTables[] = {
    {0, "Articlez", ArticlezFields},
};

// The till's look-up of a scanned article and its stock movement of a sold size.
constexpr IndexDef StockIndexes[] = {
    {"Stock", {"numero", "numMagasin"}},
    {"DetailStock", {"Proprietaire", "NoTaille", "numMagasin"}},
};

constexpr SchemaList outside(std::span<const TableSlot> tables,
                             std::span<const IndexDef> indexes = {}) {
    return {.tables = tables, .lastTableSlot = int(tables.size()) - 1, .indexes = indexes};
}

constexpr SchemaList Stock = outside(StockTables, StockIndexes);
constexpr SchemaList Invoice = outside(InvoiceTables);
constexpr SchemaList Instructor = outside(InstructorTables);
constexpr SchemaList RentalCards = outside(RentalCardsTables);

} // namespace

const SchemaList& stockList() {
    return Stock;
}

const SchemaList& invoiceList() {
    return Invoice;
}

const SchemaList& instructorList() {
    return Instructor;
}

const SchemaList& rentalCardsList() {
    return RentalCards;
}

} // namespace schema
