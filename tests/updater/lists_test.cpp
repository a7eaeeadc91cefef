// Every kind of database made from nothing: its tables and fields as the lists define them,
// field by field, and our own indexes beside them.
#include "helpers.h"

#include "support/tempdir.h"
#include "schema/schema.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace updater;
using namespace schema;
using updatertest::Recorder;

namespace VELLORA_TEST_FILE {

// One database kind and what creating it must give: its tables in order with their field counts,
// its counter fields and its non-unique indexes.
struct KindCase {
    const char* label;
    Kind kind;
    QList<std::pair<QString, int>> tables; // in creation order, with their number of fields
    QStringList counters;                  // "Table.Field"
    QStringList indexes;                   // "Table(Field,Field)"
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.label;
}

// The main database's tables. ClientSearch reuses these lists, so the search copy must have the
// same layout as the main file.
const QList<std::pair<QString, int>> MainTables = {
    {"Article", 23},
    {"Caisse", 19},
    {"CaisseClient", 19},
    {"Categorie", 5},
    {"Client", 47},
    {"DetaiLoc", 24},
    {"Employe", 3},
    {"FicheMontage", 9},
    {"Hotel", 8},
    {"Location", 50},
    {"Rayon", 4},
    {"Tableloc", 2},
    {"Tarif", 38},
    {"TypePaiement", 5},
    {"ArticleDisponible", 7},
    {"EncaissementLocation", 3},
    {"FichesCours", 20},
    {"FondCaisse", 4},
    {"HistoEnc", 6},
    {"VenteStockAttente", 6},
};

// The collected counters are compared as an exact list, so the entries must follow table order and
// then field order.
const QStringList MainCounters = {
    "Article.Cle",
    "Caisse.Cle",
    "CaisseClient.Numero",
    "Categorie.Cle",
    "Client.Cle",
    "DetaiLoc.CleDetailLoc",
    "Employe.Cle",
    "Location.Cle",
    "Rayon.Cle",
    "TypePaiement.Cle",
    "ArticleDisponible.Cle",
    "VenteStockAttente.Cle",
};

// Compared after upper-casing and sorting, so the case and order of these entries do not matter.
const QStringList MainIndexes = {
    "DetaiLoc(CleLoc)",
    "DetaiLoc(Article)",
    "DetaiLoc(DateFiche)",
    "Article(NumArticle)",
    "Client(Nom,Prenom)",
    "Client(NPA)",
    "Location(Nom)",
    "Location(DateD)",
    "Tarif(CategoriePrix)",
    "Caisse(Date)",
    "HistoEnc(NumFiche)",
    "EncaissementLocation(ULocation)",
    "FicheMontage(DateFiche)",
    "FichesCours(DateFiche)",
    "Tableloc(NPA)",
    "Location(TypeLoc,ZappingFlag,Nom,Prenom)",
    "Location(TypeLoc,ZappingFlag,EtatLoc,Nom,Prenom)",
    "Location(TypeLoc,EtatLoc,Nom,Prenom)",
    "Location(TypeLoc,Nom,Prenom)",
    "Location(TypeLoc,DateD)",
};

// ArticleArchive, Invoice and Instructor have no index of their own, and RentalCards has neither a
// counter nor an index.
const KindCase Cases[] = {
    {"Main", Kind::Main, MainTables, MainCounters, MainIndexes},
    {"Credit",
     Kind::Credit,
     {{"DetailPretClient", 12}, {"PretClient", 36}},
     {"DetailPretClient.Cle", "PretClient.Cle"},
     {"PretClient(Nom)", "DetailPretClient(CleClient)", "DetailPretClient(ListStock)"}},
    {"ArticleArchive",
     Kind::ArticleArchive,
     {{"Article", 26},
      {"TypeArticle", 2},
      {"Configuration", 39},
      {"TypeCours", 2},
      {"Langues", 2},
      {"Niveau", 2},
      {"Moniteur", 2},
      {"Rendezvous", 2}},
     {"Article.Cle", "TypeArticle.Cle", "TypeCours.Cle", "Langues.Cle", "Niveau.Cle",
      "Moniteur.Cle", "Rendezvous.Cle"},
     {}},
    {"Reservation",
     Kind::Reservation,
     {{"ResArticle", 11}},
     {"ResArticle.cle"},
     {"ResArticle(Article1)"}},
    {"SeasonArchive",
     Kind::SeasonArchive,
     {{"DetaiLoc", 24}, {"Location", 50}},
     {"DetaiLoc.CleDetailLoc", "Location.Cle"},
     {"DetaiLoc(Article)", "DetaiLoc(CleLoc)"}},
    {"Stock",
     Kind::Stock,
     {{"Stock", 15}, {"DetailStock", 9}, {"Exportation", 1}},
     {"Exportation.Cle"},
     {"Stock(numero,numMagasin)", "DetailStock(Proprietaire,NoTaille,numMagasin)"}},
    {"Invoice",
     Kind::Invoice,
     {{"configuration", 1}, {"Debiteur", 18}, {"Facture", 16}, {"JournalDebiteur", 14}},
     {"Debiteur.Numero", "Facture.NumFacture"},
     {}},
    {"Instructor", Kind::Instructor, {{"tableau", 1}}, {"tableau.Cle"}, {}},
    {"ClientSearch", Kind::ClientSearch, MainTables, MainCounters, MainIndexes},
    {"RentalCards", Kind::RentalCards, {{"Articlez", 2}}, {}, {}},
};

// Runs sql on the raw SQLite handle and returns the first column of each row as text; a failed
// prepare is recorded as a test failure.
QStringList rows(sqlite3* handle, const QString& sql) {
    QStringList result;
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &statement, nullptr),
              SQLITE_OK);
    while (sqlite3_step(statement) == SQLITE_ROW)
        result << QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return result;
}

// The indexes that are not unique (those of the counters are), as "Table(Field,Field)".
QStringList ownIndexes(db::Database& database) {
    QStringList indexes;
    for (const QString& table : database.tableNames())
        for (const QString& index : rows(database.handle(), "SELECT name FROM pragma_index_list('" +
                                                                table + "') WHERE \"unique\" = 0"))
            indexes << table + '(' +
                           rows(database.handle(), "SELECT name FROM pragma_index_info('" + index +
                                                       "') ORDER BY seqno")
                               .join(',') +
                           ')';
    return indexes;
}

// Works on a copy: upper-cases and sorts it, so two index lists compare equal whatever their case
// or order.
QStringList upper(QStringList texts) {
    for (QString& t : texts)
        t = t.toUpper();
    texts.sort();
    return texts;
}

// Compares every field property that the lists define; the trace names the table and field when a
// check fails.
void expectSameFields(const db::FieldDef& actual, const db::FieldDef& expected,
                      const QString& where) {
    SCOPED_TRACE(where.toStdString());
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.type, expected.type);
    EXPECT_EQ(actual.size, expected.size);
    EXPECT_EQ(actual.required, expected.required);
    EXPECT_EQ(actual.allowZeroLength, expected.allowZeroLength);
    EXPECT_EQ(actual.attributes, expected.attributes);
}

class FreshFile : public ::testing::TestWithParam<KindCase> {};


// Each kind works in a new temporary directory, so the upgraded file and the created file start
// from nothing.
TEST_P(FreshFile, UpgradeOfAnEmptyFileCreatesTheListedTablesFieldForField) {
    const KindCase& c = GetParam();
    testsupport::TempDir dir;
    const QString path = dir.file("base.mdb");
    // An empty database file with no tables, which the upgrade then fills.
    db::Database::create(path);

    Recorder first;
    upgradeDatabase(c.kind, path, first);
    QStringList names;
    for (const auto& [name, count] : c.tables)
        names << name;
    // One "Creation de : " message per table in creation order; ArticleArchive adds one more for
    // the department types.
    QStringList expectedMessages = updatertest::prefixed("Creation de : ", names);
    if (c.kind == Kind::ArticleArchive) expectedMessages << "Creation des types de rayons";
    EXPECT_EQ(first.messages, expectedMessages);

    const auto database = db::Database::open(path);
    // The table order in the file must equal the creation order.
    ASSERT_EQ(database->tableNames(), names);
    QStringList counters;
    for (const auto& [name, count] : c.tables) {
        const db::TableDef table = database->tableDef(name);
        EXPECT_EQ(table.fields.size(), count) << name.toStdString();
        for (const db::FieldDef& f : table.fields) {
            if (f.isCounter()) counters << name + '.' + f.name;
            EXPECT_FALSE(f.required);
            EXPECT_EQ(f.allowZeroLength, f.type == db::dbText) << f.name.toStdString();
        }
    }
    EXPECT_EQ(counters, c.counters);

    // Field for field as the list says; the zero-length flag counts for text only.
    const SchemaList& list = schemaList(c.kind);
    // Fields are matched by position and slots without a name are skipped, so the file must keep
    // the list's field order.
    for (const TableSlot& slot : list.tables) {
        const db::TableDef table = database->tableDef(slot.name);
        int position = 0;
        for (const FieldSlot& f : slot.fields) {
            if (!f.name) continue;
            ASSERT_LT(position, table.fields.size());
            db::FieldDef expected;
            expected.name = QString::fromUtf8(f.name);
            expected.type = f.type;
            expected.size = f.size;
            expected.required = f.required != 0;
            expected.allowZeroLength = f.type == db::dbText && f.zeroLength != 0;
            expected.attributes = f.attributes;
            expectSameFields(table.fields[position++], expected, table.name + '.' + expected.name);
        }
    }
    EXPECT_EQ(upper(ownIndexes(*database)), upper(c.indexes));

    // A second run finds everything and says nothing.
    const QList<db::TableDef> before = database->tableDefs();
    Recorder second;
    upgradeDatabase(c.kind, path, second);
    EXPECT_TRUE(second.messages.isEmpty()) << second.messages.join('|').toStdString();
    // The indexes are checked again, so a second run that added duplicate indexes would fail here.
    EXPECT_EQ(database->tableDefs().size(), before.size());
    EXPECT_EQ(upper(ownIndexes(*database)), upper(c.indexes));

    // A created file is what the upgrade of an empty one gives.
    createDatabase(c.kind, dir.file("created.mdb"));
    const auto created = db::Database::open(dir.file("created.mdb"));
    ASSERT_EQ(created->tableNames(), names);
    for (const QString& name : names) {
        // The created file and the upgraded file are compared field by field by position, so their
        // field order must match as well.
        const db::TableDef a = created->tableDef(name), b = database->tableDef(name);
        ASSERT_EQ(a.fields.size(), b.fields.size());
        for (int i = 0; i < a.fields.size(); ++i)
            expectSameFields(a.fields[i], b.fields[i], name + '.' + b.fields[i].name);
    }
    EXPECT_EQ(upper(ownIndexes(*created)), upper(c.indexes));
}

INSTANTIATE_TEST_SUITE_P(Kinds, FreshFile, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.label); });


// Entries of the lists that differ from the rule of their neighbours.
struct Pin {
    Kind kind;
    const char* table;
    const char* field;
    // Zero-based index of the field among the table's fields in the file.
    int position;
    int type;
    int size;
    int attributes;
};

// Each pin names a field whose type, size or attributes differ from those of its neighbours. For
// example, DetaiLoc.CleDetailLoc is a counter at position 16, while DetaiLoc.Cle at position 0 is
// a plain long.
const Pin Pins[] = {
    {Kind::Main, "FichesCours", "Prix", 17, db::dbDouble, 8, Variable},
    {Kind::Main, "FichesCours", "DejaEncaisse", 18, db::dbDouble, 8, Variable},
    {Kind::Main, "FichesCours", "Remarques", 19, db::dbMemo, 10, Variable},
    {Kind::Main, "FichesCours", "DateFiche", 0, db::dbDate, 8, Fixed},
    {Kind::Main, "Client", "CAClient", 46, db::dbDouble, 8, Fixed},
    {Kind::Main, "Client", "Telephon", 6, db::dbText, 15, Variable},
    {Kind::Main, "Location", "Telephon", 8, db::dbText, 25, Variable},
    {Kind::Main, "Hotel", "Cle", 0, db::dbInteger, 2, Fixed},
    {Kind::Main, "Tarif", "Cle", 0, db::dbInteger, 2, Fixed},
    {Kind::Main, "Tarif", "31jours", 33, db::dbInteger, 2, Fixed},
    {Kind::Main, "Tarif", "0jour", 34, db::dbInteger, 2, Fixed},
    {Kind::Main, "Tableloc", "NPA", 0, db::dbInteger, 2, Fixed},
    {Kind::Main, "DetaiLoc", "Cle", 0, db::dbLong, 4, Fixed},
    {Kind::Main, "DetaiLoc", "CleDetailLoc", 16, db::dbLong, 4, Counter},
    {Kind::Main, "HistoEnc", "Cle", 0, db::dbLong, 4, Fixed},
    {Kind::Main, "Article", "marque", 3, db::dbText, 20, Variable},
    {Kind::Credit, "DetailPretClient", "Cle", 4, db::dbLong, 4, Counter},
    {Kind::Credit, "DetailPretClient", "DetailPrixNet", 1, db::dbText, 10, Variable},
    {Kind::Credit, "PretClient", "NumeroClient", 24, db::dbLong, 4, Fixed},
    {Kind::Credit, "PretClient", "FacTitre", 25, db::dbText, 25, Variable},
    {Kind::Credit, "PretClient", "PerteDeb", 35, db::dbBoolean, 1, Fixed},
    {Kind::ArticleArchive, "Article", "AutoMulti", 22, db::dbInteger, 2, Fixed},
    {Kind::ArticleArchive, "Article", "VentePrix", 23, db::dbText, 50, Variable},
    {Kind::ArticleArchive, "Article", "VenteDate", 24, db::dbDate, 8, Fixed},
    {Kind::ArticleArchive, "Article", "VenteRemarques", 25, db::dbText, 250, Variable},
    {Kind::ArticleArchive, "Configuration", "Devise0", 13, db::dbText, 25, Variable},
    {Kind::ArticleArchive, "Configuration", "TextComment4", 33, db::dbText, 100, Variable},
    {Kind::ArticleArchive, "Moniteur", "Moniteur", 1, db::dbText, 50, Variable},
    {Kind::Reservation, "ResArticle", "cle", 0, db::dbLong, 4, Counter},
    {Kind::Reservation, "ResArticle", "Nom", 9, db::dbText, 150, Variable},
    {Kind::SeasonArchive, "Location", "FicheOuverte", 49, db::dbBoolean, 1, Fixed},
    {Kind::SeasonArchive, "DetaiLoc", "MontantLocVente", 23, db::dbDouble, 8, Fixed},
};


TEST(FreshFile, IrregularEntriesStandWhereTheListsPutThem) {
    testsupport::TempDir dir;
    for (const Pin& pin : Pins) {
        // One file per kind, named by the enum's number, is created at the first pin of that kind
        // and reused by the later ones.
        const QString path = dir.file(QString::number(int(pin.kind)) + ".mdb");
        if (!QFileInfo::exists(path)) createDatabase(pin.kind, path);
        const db::TableDef table = db::Database::open(path)->tableDef(pin.table);
        SCOPED_TRACE(std::string(pin.table) + '.' + pin.field);
        ASSERT_LT(pin.position, table.fields.size());
        const db::FieldDef& f = table.fields[pin.position];
        EXPECT_EQ(f.name, pin.field);
        EXPECT_EQ(f.type, pin.type);
        EXPECT_EQ(f.size, pin.size);
        EXPECT_EQ(f.attributes, pin.attributes);
    }
}

} // namespace
