// The lists of the credit and rental accounts filled: every daily record of a season's shop by
// name (the daily list as it opens), every cell read, against the raw SQLite query reading the
// same rows as texts.
#include "benchshop.h"
#include "ratio.h"
#include "rawlist.h"

#include "common/globals.h"
#include "common/language.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "till/lstcredit.h"

#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace {

const QDate Today(2024, 3, 5);
int dailyRecords = 0;

// Each row of the filled list and every cell of it read, as the clerk's screen and the print-out
// read them.
void readList(benchmark::State& state, int rows) {
    LstCredit& list = ui::form<LstCredit>();
    list.RempliListeCredit();
    const ui::FlexGrid& grid = *list.ListCredit;
    if (grid.Rows() != rows + 1) state.SkipWithError("the list misses records");
    for (int row = 1; row < grid.Rows(); ++row)
        for (int col = 0; col < grid.Cols(); ++col)
            benchmark::DoNotOptimize(grid.TextMatrix(row, col));
}

void dailyOurs(benchmark::State& state) {
    GlbModeListeCredit = 3;
    for (auto _ : state)
        readList(state, dailyRecords);
}

void dailyRaw(benchmark::State& state) {
    // The same connection: its text fields sort by the collation it registers.
    auto database = db::Database::open(sys::toLinuxPath(GlbBase));
    sqlite3* h = database->handle();
    for (auto _ : state)
        readAsTexts(h, "SELECT Cle, Titre, Nom, Prenom, Adresse, Adresse2, Adresse3, Npa, "
                       "Localite, Encaissement + AEncaisse, Encaissement, AEncaisse FROM Location "
                       "WHERE TypeLoc = 0 ORDER BY Nom, Prenom");
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    makeBenchShop(bench.root, Today);
    GlbBase = QStringLiteral("c:\\userdat\\magasin\\location\\Locati.MDB");
    GlbBasePret = QStringLiteral("c:\\userdat\\magasin\\location\\Pret.MDB");
    GlbFichierLangue = FichierFrancais;
    db::Recordset daily = db::Database::open(sys::toLinuxPath(GlbBase))
                              ->openRecordset(QStringLiteral("Select Cle from Location where "
                                                             "TypeLoc = 0"));
    if (!daily.eof()) daily.moveLast();
    dailyRecords = daily.recordCount();
    std::fprintf(stderr, "creditlist: %d daily records\n", dailyRecords);

    registerPair("creditlist", dailyOurs, dailyRaw,
                 [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); });
    return runAndPrintRatios(argc, argv);
}
