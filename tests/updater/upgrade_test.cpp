// Upgrades of files that already hold some of their tables and fields, in other letter cases,
// and of files that cannot be upgraded.
#include "helpers.h"

#include "platform/db/recordset.h"
#include "support/tempdir.h"
#include "schema/schema.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <array>

using namespace updater;
using namespace schema;
using updatertest::field;
using updatertest::listedTable;
using updatertest::prefixed;
using updatertest::Recorder;

namespace VELLORA_TEST_FILE {

// Gives the Main list's table names in slot order, without the given one; the tests use it as the
// tables the upgrade must create.
QStringList mainTablesBut(const QString& present) {
    QStringList names;
    for (const TableSlot& slot : schemaList(Kind::Main).tables)
        if (present != slot.name) names << slot.name;
    return names;
}

// The field must exist, since indexOf would give -1 for a missing name.
bool allowsEmpty(db::Database& database, const QString& table, const QString& name) {
    const db::TableDef def = database.tableDef(table);
    return def.fields[def.indexOf(name)].allowZeroLength;
}

// Tables that the lists do not name, each with a text field refusing the empty text and a Memo
// field refusing it too.
void addUnlistedTables(db::Database& database) {
    // "msysNotes" and "MSysOwn" differ only in the letter case of their prefix. The checks below
    // show that only the capitalised "MSys" marks a table the scan leaves alone.
    for (const char* name : {"Notes", "msysNotes", "MSysOwn"})
        database.createTable(
            {name,
             {field("Texte", db::dbText, 20, false), field("Remarque", db::dbMemo, 10, false)}});
}


TEST(ExistingFile, MainAddsMissingTablesAndFieldsAndSilentlyAllowsEmptyTexts) {
    testsupport::TempDir dir;
    const QString path = dir.file("Locati.MDB");
    const auto database = db::Database::create(path);
    // An older Location with its first fields only, the telephone in capitals and shorter, and
    // a name that refuses the empty text.
    db::TableDef location =
        listedTable(Kind::Main, "Location",
                    {"Cle", "Hotel", "Employe", "Nom", "Prenom", "Adresse", "Npa", "Localite"});
    // TELEPHON is the list's Telephon in capitals and shorter, so it must count as present and
    // keep its size 15.
    location.fields << field("TELEPHON", db::dbText, 15, true);
    location.fields[3].allowZeroLength = false; // Nom
    database->createTable(location);
    addUnlistedTables(*database);

    Recorder recorder;
    // The offsets 14 and 20 are the lengths of "Creation de : " and "Creation du champ : ", so
    // mid() leaves the table or field name.
    recorder.onMessage = [&](const QString& text) {
        // A table is announced before it exists, a field after it was added.
        if (text.startsWith("Creation de : "))
            EXPECT_FALSE(database->hasTable(text.mid(14))) << text.toStdString();
        else
            EXPECT_GE(database->tableDef("Location").indexOf(text.mid(20)), 0)
                << text.toStdString();
    };
    upgradeDatabase(Kind::Main, path, recorder);

    QStringList missingFields;
    for (const db::FieldDef& f : listedTable(Kind::Main, "Location").fields)
        if (location.indexOf(f.name) < 0) missingFields << f.name;
    const QStringList created = mainTablesBut("Location");
    // Location is the tenth table of the list. So the nine tables before it are announced first,
    // then its 41 missing fields, then the tables after it.
    QStringList expected = prefixed("Creation de : ", created.mid(0, 9));
    expected << prefixed("Creation du champ : ", missingFields);
    expected << prefixed("Creation de : ", created.mid(9));
    EXPECT_EQ(recorder.messages, expected);
    EXPECT_EQ(missingFields.size(), 41);
    EXPECT_EQ(missingFields.last(), "FicheOuverte");

    const db::TableDef upgraded = database->tableDef("Location");
    // 8 first fields + TELEPHON + 41 added = 50.
    EXPECT_EQ(upgraded.fields.size(), 50); // TELEPHON counts as Telephon
    const db::FieldDef& telephone = upgraded.fields[upgraded.indexOf("Telephon")];
    EXPECT_EQ(telephone.name, "TELEPHON");
    EXPECT_EQ(telephone.size, 15); // what exists is never changed
    EXPECT_EQ(upgraded.fields.last().name, "FicheOuverte");

    // Nom, Notes and msysNotes get the empty text silently, since the expected messages hold no
    // such line for the main file.
    EXPECT_TRUE(allowsEmpty(*database, "Location", "Nom"));
    EXPECT_TRUE(allowsEmpty(*database, "Notes", "Texte"));
    EXPECT_TRUE(allowsEmpty(*database, "msysNotes", "Texte"));
    EXPECT_FALSE(allowsEmpty(*database, "MSysOwn", "Texte"));  // the engine's own: not scanned
    EXPECT_FALSE(allowsEmpty(*database, "Notes", "Remarque")); // Memo stays as it is

    const QStringList& captions = recorder.captions;
    // The pass starts and ends with fixed captions and shows each table's name as it scans it.
    ASSERT_GE(captions.size(), 3);
    EXPECT_EQ(captions.first(), "Contrôle de la base de donnée");
    EXPECT_EQ(captions.last(), "Comparaison et mise à jour de la base");
    for (const char* table : {"Location", "Notes", "msysNotes", "MSysOwn"})
        EXPECT_TRUE(captions.contains(table)) << table;

    // Nothing is left to add, so a second run reports nothing.
    Recorder again;
    upgradeDatabase(Kind::Main, path, again);
    EXPECT_TRUE(again.messages.isEmpty());
}

TEST(ExistingFile, ArticleArchiveAnnouncesEveryTextFieldItAllowsEmptyBeforeAnyCreation) {
    testsupport::TempDir dir;
    const QString path = dir.file("archart.mdb");
    const auto database = db::Database::create(path);
    // A settings record of an older version: without the comments 4 to 9.
    QStringList older;
    for (const db::FieldDef& f : listedTable(Kind::ArticleArchive, "Configuration").fields)
        if (!f.name.startsWith("TextComment") || f.name.right(1).toInt() < 4) older << f.name;
    db::TableDef configuration = listedTable(Kind::ArticleArchive, "Configuration", older);
    configuration.fields[2].allowZeroLength = false; // Devise1
    database->createTable(configuration);
    addUnlistedTables(*database);
    // TypeArticle gets one row, so the pass must not seed department types.
    database->createTable(listedTable(Kind::ArticleArchive, "TypeArticle"));
    db::Recordset types = database->openRecordset("TypeArticle");
    types.addNew();
    types["Description"] = QString("Ski");
    types.update();

    Recorder recorder;
    upgradeDatabase(Kind::ArticleArchive, path, recorder);

    const QString allow = "Permet une longeur de 0 caractère pour le champ : ";
    // Unlike the main file, this kind announces each text field it lets take the empty text:
    // Devise1 of Configuration, then the Texte of Notes and of msysNotes, all before the first
    // creation. MSysOwn's Texte is again left out.
    QStringList expected = {allow + "Devise1", allow + "Texte", allow + "Texte"};
    expected << "Creation de : Article";
    // Configuration's six missing comments come after Article is created, in list order.
    for (int i = 4; i <= 9; ++i)
        expected << "Creation du champ : TextComment" + QString::number(i);
    expected << prefixed("Creation de : ",
                         {"TypeCours", "Langues", "Niveau", "Moniteur", "Rendezvous"});
    EXPECT_EQ(recorder.messages, expected); // and no department types: the table has a row
    EXPECT_EQ(database->openRecordset("TypeArticle").recordCount(), 1);
    EXPECT_EQ(database->tableDef("Configuration").fields.last().name, "TextComment9");
    EXPECT_TRUE(allowsEmpty(*database, "Configuration", "Devise1"));
}

TEST(ExistingFile, DepartmentTypesAreSeededOnceInTheirOrder) {
    testsupport::TempDir dir;
    const QString path = dir.file("archart.mdb");
    // Only an empty TypeArticle exists, so the first pass must seed it.
    db::Database::create(path)->createTable(listedTable(Kind::ArticleArchive, "TypeArticle"));

    Recorder first;
    upgradeDatabase(Kind::ArticleArchive, path, first);
    // Seeding is the last step of the pass.
    EXPECT_EQ(first.messages.last(), "Creation des types de rayons");
    Recorder second;
    upgradeDatabase(Kind::ArticleArchive, path, second);
    // With rows in the table, the second pass neither seeds nor reports anything.
    EXPECT_TRUE(second.messages.isEmpty());

    const QStringList expected = {"Ventes techniques",      "Ventes confections",
                                  "Services techniques",    "Services confections",
                                  "Locations journalières", "Locations saisonnières",
                                  "Accessoires techniques", "Accessoires confections"};
    db::Recordset types = db::Database::open(path)->openRecordset("TypeArticle");
    QStringList descriptions;
    // Walks the rows in order, checking that the keys run from 1 to 8 alongside the descriptions.
    for (int key = 1; !types.eof(); types.moveNext(), ++key) {
        EXPECT_EQ(types.value("Cle").toInt(), key);
        descriptions << types.field("Description").text();
    }
    EXPECT_EQ(descriptions, expected);
}

TEST(ExistingFile, FieldsInAnotherLetterCaseCountAsPresent) {
    testsupport::TempDir dir;
    // The credit list takes "perteDeb" for PerteDeb and appends only Rabais.
    const QString credit = dir.file("Pret.MDB");
    {
        QStringList older;
        for (const db::FieldDef& f : listedTable(Kind::Credit, "PretClient").fields)
            if (f.name != "Rabais" && f.name != "PerteDeb") older << f.name;
        db::TableDef slips = listedTable(Kind::Credit, "PretClient", older);
        // "perteDeb" differs from the list's PerteDeb only in letter case.
        slips.fields << field("perteDeb", db::dbBoolean, 1);
        const auto database = db::Database::create(credit);
        database->createTable(listedTable(Kind::Credit, "DetailPretClient"));
        database->createTable(slips);
    }
    Recorder recorder;
    upgradeDatabase(Kind::Credit, credit, recorder);
    EXPECT_EQ(recorder.messages, QStringList{"Creation du champ : Rabais"});

    // The reservation list too: "Cle" is its "cle", only the missing Description is added.
    const QString reservation = dir.file("resarti.mdb");
    db::TableDef reservations = listedTable(Kind::Reservation, "ResArticle");
    // The list's first field differs from "Cle" only in letter case.
    reservations.fields[0].name = "Cle";
    reservations.fields.removeLast(); // Description
    db::Database::create(reservation)->createTable(reservations);
    Recorder added;
    upgradeDatabase(Kind::Reservation, reservation, added);
    EXPECT_EQ(added.messages, QStringList{"Creation du champ : Description"});
    // 11 fields: the ten kept and the added Description.
    EXPECT_EQ(db::Database::open(reservation)->tableDef("ResArticle").fields.size(), 11);
}

TEST(ExistingFile, TableInAnotherLetterCaseCountsAsPresent) {
    testsupport::TempDir dir;
    const QString path = dir.file("Locati.MDB");
    db::TableDef location = listedTable(Kind::Main, "Location");
    // The table is capitalised and lacks only its last field.
    location.name = "LOCATION";
    location.fields.removeLast();
    const QString lastField = listedTable(Kind::Main, "Location").fields.last().name;
    db::Database::create(path)->createTable(location);

    Recorder recorder;
    upgradeDatabase(Kind::Main, path, recorder, "LOCATI.MDB");
    // Slot order: the field of Location comes where Location stands in the list.
    QStringList expected = prefixed("Creation de : ", mainTablesBut("Location"));
    // Location's field creation is inserted at index 9, where Location stands among the other
    // tables.
    expected.insert(9, "Creation du champ : " + lastField);
    EXPECT_EQ(recorder.messages, expected);
    const auto database = db::Database::open(path);
    // The existing table keeps its own spelling and is not created again.
    EXPECT_EQ(database->tableNames().first(), "LOCATION");
    EXPECT_EQ(database->tableDef("LOCATION").fields.last().name, lastField);
}

TEST(ExistingFile, CounterAppendedToATableWithRowsNumbersThemInOrder) {
    testsupport::TempDir dir;
    const QString path = dir.file("Locati.MDB");
    const auto database = db::Database::create(path);
    QStringList withoutKey;
    for (const db::FieldDef& f : listedTable(Kind::Main, "Rayon").fields)
        if (f.name != "Cle") withoutKey << f.name;
    // Rayon lacks its counter Cle and holds three rows before the upgrade.
    database->createTable(listedTable(Kind::Main, "Rayon", withoutKey));
    db::Recordset departments = database->openRecordset("Rayon");
    for (const char* name : {"Skis", "Location", "Atelier"}) {
        departments.addNew();
        departments["Rayons"] = QString(name);
        departments.update();
    }

    Recorder recorder;
    upgradeDatabase(Kind::Main, path, recorder);
    EXPECT_TRUE(recorder.messages.contains("Creation du champ : Cle"));
    EXPECT_EQ(database->tableDef("Rayon").fields.last().name, "Cle");
    db::Recordset rows = database->openRecordset("Rayon");
    QStringList numbered;
    for (; !rows.eof(); rows.moveNext())
        numbered << rows.value("Cle").toString() + ' ' + rows.field("Rayons").text();
    // The appended counter numbers the existing rows in insertion order: Skis 1, Location 2,
    // Atelier 3.
    EXPECT_EQ(numbered, (QStringList{"1 Skis", "2 Location", "3 Atelier"}));
    // A new row takes the next number, 4. cancelUpdate leaves the table with its three rows.
    rows.addNew();
    EXPECT_EQ(rows.value("Cle").toInt(), 4);
    rows.cancelUpdate();
}

TEST(ExistingFile, FailuresNameTheFile) {
    testsupport::TempDir dir;
    // 4096 bytes of 'x' under a .mdb name make a file that is not a database.
    const QString notADatabase = dir.file("texte.mdb");
    QFile text(notADatabase);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4096, 'x'));
    text.close();
    const QString existing = dir.file("Pret.MDB");
    // An existing credit file that the third case tries to create over.
    createDatabase(Kind::Credit, existing);

    const struct {
        const char* label;
        std::function<void()> step;
        QString file;
        int number;
    } cases[] = {
        {"missing file",
         [&] {
             UpgradeObserver silent;
             upgradeDatabase(Kind::Main, dir.file("absent.mdb"), silent);
         },
         dir.file("absent.mdb"), 3024},
        {"not a database",
         [&] {
             UpgradeObserver silent;
             upgradeDatabase(Kind::Credit, notADatabase, silent);
         },
         notADatabase, 3343},
        {"created over a file", [&] { createDatabase(Kind::Credit, existing); }, existing, 58},
        {"created in no folder", [&] { createDatabase(Kind::Main, dir.file("absent/Locati.MDB")); },
         dir.file("absent/Locati.MDB"), 3044},
    };
    // Each failure raises its own number, and its description starts with the file's path.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto error = updatertest::errorOf(c.step);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number(), c.number);
        EXPECT_TRUE(error->description().startsWith(c.file)) << error->description().toStdString();
    }
    // Nothing of a failed creation is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"Pret.MDB", "texte.mdb"}));
}

TEST(ExistingFile, OnlyTheVisitedSlotsOfAListAreCreated) {
    // A list with a free slot, a field beyond slot 90 and a table beyond the visited slots.
    static constexpr auto Fields = [] {
        std::array<FieldSlot, 92> fields{};
        fields[0] = {"Cle", db::dbLong, 4, 0, 0, Counter};
        fields[2] = {"Nom", db::dbText, 20, 0, -1, Variable};
        fields[90] = {"Dernier", db::dbInteger, 2, 0, 0, Fixed};
        fields[91] = {"Hors", db::dbInteger, 2, 0, 0, Fixed};
        return fields;
    }();
    // Table slot 1 has no name, and Loin at slot 3 lies past lastTableSlot 2, so only Visite is
    // created.
    static constexpr TableSlot Tables[] = {{0, "Visite", Fields}, {1, "", {}}, {3, "Loin", Fields}};
    constexpr SchemaList List{.tables = Tables, .lastTableSlot = 2, .indexes = {}};

    testsupport::TempDir dir;
    const auto database = db::Database::create(dir.file("x.mdb"));
    Recorder recorder;
    // upgradeWithList runs the pass over an open database with any list, here the one above.
    upgradeWithList(*database, List, recorder);
    EXPECT_EQ(recorder.messages, QStringList{"Creation de : Visite"});
    EXPECT_EQ(database->tableNames(), QStringList{"Visite"});
    QStringList names;
    for (const db::FieldDef& f : database->tableDef("Visite").fields)
        names << f.name;
    // The empty slot 1 leaves no gap: the names run on from Nom to Dernier.
    EXPECT_EQ(names, (QStringList{"Cle", "Nom", "Dernier"}));
}

} // namespace
