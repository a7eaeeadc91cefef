// Filling a grid from a record set against the raw query alone.
#include "ratio.h"
#include "rawlist.h"

#include "platform/db/recordset.h"
#include "platform/ui/boundgrid.h"

#include <QApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

// Fifty thousand client rows, written once per process and read by both sides of the pair.
constexpr int Rows = 50000;
const char* const Query = "Select Cle, Nom, Prenom, NPA, Localite, Solde, Jours, Remarque, "
                          "Pays, Langue from Client";

// The database is built on the first call only, and every later call returns the same one. Both
// sides call this before their timing loop, so the fill is never timed. The static temporary
// folder keeps the file until the program exits.
std::shared_ptr<db::Database> filledDatabase() {
    static QTemporaryDir dir;
    static std::shared_ptr<db::Database> database;
    if (database) return database;
    database = db::Database::create(dir.filePath("grid.db"));
    auto field = [](const QString& name, int type, int size) {
        db::FieldDef f;
        f.name = name;
        f.type = type;
        f.size = size;
        f.allowZeroLength = true;
        f.attributes = name == "Cle" ? 17 : (type == db::dbText ? 2 : 1);
        return f;
    };
    database->createTable({"Client",
                           {field("Cle", db::dbLong, 4), field("Nom", db::dbText, 30),
                            field("Prenom", db::dbText, 30), field("NPA", db::dbLong, 4),
                            field("Localite", db::dbText, 30), field("Solde", db::dbDouble, 8),
                            field("Jours", db::dbInteger, 2), field("Remarque", db::dbText, 50),
                            field("Pays", db::dbText, 20), field("Langue", db::dbText, 10)}});
    // All rows are added through one record set under a single transaction, committed once after
    // the last row, so the fill is not committed row by row.
    db::Recordset rs = database->openRecordset("Client");
    db::Transaction transaction(*database);
    for (int i = 0; i < Rows; ++i) {
        rs.addNew();
        rs["Nom"] = QString("Nom%1").arg(i % 5000);
        rs["Prenom"] = QString("Prenom%1").arg(i % 300);
        rs["NPA"] = 1000 + i % 9000;
        rs["Localite"] = QString("Localite%1").arg(i % 800);
        rs["Solde"] = i * 0.25;
        rs["Jours"] = i % 30;
        rs["Remarque"] = QString("Remarque %1").arg(i);
        rs["Pays"] = "Suisse";
        rs["Langue"] = "F";
        rs.update();
    }
    transaction.commit();
    return database;
}

void gridfillOurs(benchmark::State& state) {
    auto database = filledDatabase();
    ui::FlexGrid grid(nullptr, "Grid1");
    for (auto _ : state) {
        // The record set is opened anew on each iteration, so the query itself is timed on this
        // side just as it is on the raw side.
        db::Recordset rs = database->openRecordset(Query);
        ui::fillGrid(grid, rs);
        // Every cell read, as the raw side turns every value into text.
        for (int row = 1; row < grid.Rows(); ++row)
            for (int col = 1; col < grid.Cols(); ++col)
                benchmark::DoNotOptimize(grid.TextMatrix(row, col));
    }
}

void gridfillRaw(benchmark::State& state) {
    auto database = filledDatabase();
    sqlite3* h = database->handle();
    // Only the query and the conversion of each value to text are timed here; no grid is built.
    for (auto _ : state)
        readAsTexts(h, Query);
}

} // namespace

int main(int argc, char** argv) {
    // The platform must be set before QApplication is constructed, because Qt picks its platform
    // plugin then; this lets the grid widget exist without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerPair("gridfill", gridfillOurs, gridfillRaw,
                 [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); });
    return runAndPrintRatios(argc, argv);
}
