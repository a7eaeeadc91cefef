// The database layer against the raw SQLite C API doing the same work on the same file.
#include "ratio.h"

#include "platform/basic/serialdate.h"
#include "platform/db/recordset.h"
#include "schema/schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <unistd.h>

namespace {

// Counts per timed round: rows inserted, rows in the shared table that scan and find read, and
// keys looked up.
constexpr int InsertRows = 100000;
constexpr int ScanRows = 100000;
constexpr int Finds = 10000;
constexpr int DetailRows = 600000; // ten seasons of rental lines

// Created on first use and kept for the whole process, so every database file of the run lives in
// one temporary folder.
QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// Only text fields allow a zero-length value.
db::FieldDef field(const QString& name, int type, int size, int attributes = db::dbFixedField) {
    db::FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    f.attributes = attributes;
    f.allowZeroLength = type == db::dbText;
    return f;
}

// A ten-field row as the shop's tables have them, with a counter key.
db::TableDef tenFields(const QString& name) {
    return {name,
            {field("Cle", db::dbLong, 4, 17), field("Nom", db::dbText, 30, db::dbVariableField),
             field("Prenom", db::dbText, 30, db::dbVariableField), field("NPA", db::dbLong, 4),
             field("Localite", db::dbText, 30, db::dbVariableField),
             field("Solde", db::dbDouble, 8), field("DateD", db::dbDate, 8),
             field("Jours", db::dbInteger, 2), field("Paye", db::dbBoolean, 1),
             field("Remarque", db::dbText, 50, db::dbVariableField)}};
}

struct Row {
    QString nom, prenom, localite, remarque;
    int npa;
    double solde, date;
    int jours;
    bool paye;
};

// Deterministic values with repeats; for i = 5001 this gives Nom1, Prenom201, Localite201, NPA
// 6001, a balance of 250.05, date 45256, 21 days and not paid.
Row rowFor(int i) {
    return {QString("Nom%1").arg(i % 5000),
            QString("Prenom%1").arg(i % 300),
            QString("Localite%1").arg(i % 800),
            QString("Remarque %1").arg(i),
            1000 + i % 9000,
            i * 0.05,
            45000.0 + i % 365,
            i % 30,
            (i % 2) == 0};
}

std::shared_ptr<db::Database> freshDatabase(const QString& name) {
    const QString path = folder().filePath(name);
    // The file is removed first, so the table is created in an empty database even when the name
    // was used before.
    QFile::remove(path);
    auto database = db::Database::create(path);
    database->createTable(tenFields("Client"));
    return database;
}

void insertOurs(benchmark::State& state) {
    int round = 0;
    for (auto _ : state) {
        // Creating the database is left out of the timing; each round gets its own file through
        // the counter.
        state.PauseTiming();
        auto database = freshDatabase(QString("ours%1.db").arg(round++));
        state.ResumeTiming();
        // The layer assigns the keys here, while the raw insert binds Cle itself.
        db::Recordset rs = database->openRecordset("Client");
        // All rows go into one transaction, committed after the last one, as the raw side does
        // with BEGIN IMMEDIATE and COMMIT.
        db::Transaction transaction(*database);
        for (int i = 0; i < InsertRows; ++i) {
            const Row r = rowFor(i);
            rs.addNew();
            rs["Nom"] = r.nom;
            rs["Prenom"] = r.prenom;
            rs["NPA"] = r.npa;
            rs["Localite"] = r.localite;
            rs["Solde"] = r.solde;
            rs["DateD"] = r.date;
            rs["Jours"] = r.jours;
            rs["Paye"] = r.paye;
            rs["Remarque"] = r.remarque;
            rs.update();
        }
        transaction.commit();
    }
}

void bindText(sqlite3_stmt* s, int i, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the UTF-8 buffer is
    // freed when this returns.
    sqlite3_bind_text(s, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void insertRaw(benchmark::State& state) {
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto database = freshDatabase(QString("raw%1.db").arg(round++));
        sqlite3* h = database->handle();
        state.ResumeTiming();
        sqlite3_stmt* s = nullptr;
        // Prepared once per round, inside the timing, as the layer opens its record set inside the
        // timing.
        sqlite3_prepare_v2(h, "INSERT INTO Client VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &s,
                           nullptr);
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < InsertRows; ++i) {
            const Row r = rowFor(i);
            sqlite3_bind_int64(s, 1, i + 1);
            bindText(s, 2, r.nom);
            bindText(s, 3, r.prenom);
            sqlite3_bind_int(s, 4, r.npa);
            bindText(s, 5, r.localite);
            sqlite3_bind_double(s, 6, r.solde);
            sqlite3_bind_double(s, 7, r.date);
            sqlite3_bind_int(s, 8, r.jours);
            // True is written as -1 and false as 0.
            sqlite3_bind_int(s, 9, r.paye ? -1 : 0);
            bindText(s, 10, r.remarque);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_finalize(s);
    }
}

std::shared_ptr<db::Database> filledDatabase() {
    // Built on the first call and then shared, so scan and find read the same file and pay for
    // filling it only once.
    static std::shared_ptr<db::Database> database;
    if (database) return database;
    database = freshDatabase("filled.db");
    db::Recordset rs = database->openRecordset("Client");
    db::Transaction transaction(*database);
    for (int i = 0; i < ScanRows; ++i) {
        const Row r = rowFor(i);
        rs.addNew();
        // Only the five fields that scan reads are filled; the other fields keep their defaults.
        rs["Nom"] = r.nom;
        rs["Prenom"] = r.prenom;
        rs["NPA"] = r.npa;
        rs["Solde"] = r.solde;
        rs["DateD"] = r.date;
        rs.update();
    }
    transaction.commit();
    return database;
}

void scanOurs(benchmark::State& state) {
    auto database = filledDatabase();
    for (auto _ : state) {
        // A record set is opened again each round, as the raw side prepares its statement each
        // round.
        db::Recordset rs =
            database->openRecordset("Select Nom, Prenom, NPA, Solde, DateD from Client");
        double sum = 0;
        for (; !rs.eof(); rs.moveNext()) {
            benchmark::DoNotOptimize(rs["Nom"].value());
            benchmark::DoNotOptimize(rs["Prenom"].value());
            // The sum is kept and passed to DoNotOptimize, so the number reads cannot be dropped.
            sum += rs["NPA"].value().toInt() + rs["Solde"].value().toDouble();
            benchmark::DoNotOptimize(rs["DateD"].value());
        }
        benchmark::DoNotOptimize(sum);
    }
}

QString columnText(sqlite3_stmt* s, int i) {
    // The text is fetched before its byte count, the order in which SQLite reports the UTF-8
    // length.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)),
                             sqlite3_column_bytes(s, i));
}

void scanRaw(benchmark::State& state) {
    auto database = filledDatabase();
    sqlite3* h = database->handle();
    for (auto _ : state) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(h, "SELECT Nom, Prenom, NPA, Solde, DateD FROM Client", -1, &s, nullptr);
        double sum = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            benchmark::DoNotOptimize(columnText(s, 0));
            benchmark::DoNotOptimize(columnText(s, 1));
            sum += sqlite3_column_int(s, 2) + sqlite3_column_double(s, 3);
            // A date field is a date to the program, whichever way it is read.
            benchmark::DoNotOptimize(basic::fromSerial(sqlite3_column_double(s, 4)));
        }
        sqlite3_finalize(s);
        benchmark::DoNotOptimize(sum);
    }
}

void findOurs(benchmark::State& state) {
    auto database = filledDatabase();
    for (auto _ : state) {
        for (int i = 0; i < Finds; ++i) {
            db::Recordset rs = database->openRecordset(
                QString("Select * from Client where Cle = %1").arg(1 + (i * 7919) % ScanRows));
            benchmark::DoNotOptimize(rs["Nom"].value());
        }
    }
}

void findRaw(benchmark::State& state) {
    auto database = filledDatabase();
    sqlite3* h = database->handle();
    sqlite3_stmt* s = nullptr;
    // Prepared once and bound again for each key, which is the raw side's advantage.
    sqlite3_prepare_v2(h, "SELECT * FROM Client WHERE Cle = ?", -1, &s, nullptr);
    for (auto _ : state) {
        for (int i = 0; i < Finds; ++i) {
            sqlite3_bind_int(s, 1, 1 + (i * 7919) % ScanRows);
            // A key with no row is skipped instead of being read.
            if (sqlite3_step(s) == SQLITE_ROW) benchmark::DoNotOptimize(columnText(s, 1));
            sqlite3_reset(s);
        }
    }
    sqlite3_finalize(s);
}

// Resident memory of this process in bytes.
double residentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        // The first field is the total size and the second the resident size, both in pages; a
        // failed read leaves the result at 0.
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// Rental lines as a shop writes them: dates with times, short texts, some fields left empty.
constexpr const char* DetailFill = R"(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)
INSERT INTO DetaiLoc (Cle, CleLoc, Rendu, Loc, Du, Au, Article, MarquesMod, Cat, NbreJours,
    Montant, Loueur, Baton, Vendu, NbreJoursAvant, Assurance, CleDetailLoc, Test, DateFiche,
    CatAss, MontantCatAss, DateFicheCours, Consigne, MontantLocVente)
SELECT i, i / 3, -(i % 2), -1, 45000 + i % 3650 + 0.375, 45003 + i % 3650 + 0.75,
    'A' || (100000 + i % 20000), 'Rossignol Hero ' || (150 + i % 40), 'S', 1 + i % 7,
    12.5 * (1 + i % 9), 'Muster', 0, 0, 0, -(i % 3 = 0), i, 0, 45000.6234567901 + i / 100.0,
    CASE WHEN i % 3 = 0 THEN 'Casse' END, CASE WHEN i % 3 = 0 THEN 4.5 END, NULL,
    CASE WHEN i % 5 = 0 THEN 'Carte ' || i END, 0
FROM n)";

// Resident growth of a loaded record set of all rental lines over the table's bytes in the file.
void measureMemory() {
    // The rental-line table comes from the season archive's schema, so it has the shop's columns
    // and indexes.
    const QString path = folder().filePath("detail.mdb");
    schema::createDatabase(schema::Kind::SeasonArchive, path);
    double onDisk = 0;
    {
        // Filled with the layer's own connection: the text indexes need its collation.
        auto filling = db::Database::open(path);
        sqlite3* h = filling->handle();
        // %1 becomes DetailRows, so the recursive query inserts 600,000 lines in a single
        // statement.
        sqlite3_exec(h, QString(DetailFill).arg(DetailRows).toUtf8().constData(), nullptr, nullptr,
                     nullptr);
        sqlite3_stmt* s = nullptr;
        // The table's size in the file is the sum of its pages as the dbstat table reports them;
        // with no row returned, onDisk stays at 0 and no figure is given.
        sqlite3_prepare_v2(h, "SELECT sum(pgsize) FROM dbstat WHERE name = 'DetaiLoc'", -1, &s,
                           nullptr);
        if (sqlite3_step(s) == SQLITE_ROW) onDisk = sqlite3_column_double(s, 0);
        sqlite3_finalize(s);
    }
    // The filling connection was closed when its block ended, so the set is loaded through a fresh
    // connection.
    auto database = db::Database::open(path);
    const double before = residentBytes();
    db::Recordset rs = database->openRecordset("Select * from DetaiLoc");
    const int rows = rs.recordCount();
    // The growth of resident memory across loading the record set; a set of all lines that took
    // 120 MB for a 40 MB table would print 3.00.
    const double growth = residentBytes() - before;
    // A short set or an unknown table size gives no ratio at all rather than a wrong one.
    if (rows != DetailRows || onDisk <= 0) {
        addFigure("memory ours/disk: no figure (rows or table size missing)");
        return;
    }
    char line[128];
    std::snprintf(line, sizeof line, "memory ours/disk = %.2f (%.0f MB for %.0f MB)",
                  growth / onDisk, growth / 1e6, onDisk / 1e6);
    addFigure(line);
}

} // namespace

int main(int argc, char** argv) {
    // The Qt application object exists before any Qt-based code of the layer runs.
    QCoreApplication app(argc, argv);
    // First, while the heap holds nothing freed that the set could reuse.
    measureMemory();
    // All three pairs report in milliseconds.
    const auto milliseconds = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond);
    };
    registerPair("insert", insertOurs, insertRaw, milliseconds);
    registerPair("scan", scanOurs, scanRaw, milliseconds);
    registerPair("find", findOurs, findRaw, milliseconds);
    return runAndPrintRatios(argc, argv);
}
