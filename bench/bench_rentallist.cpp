// Opening the daily rental list of a season's shop: the window's query, its grid filled from
// the record set, the colour pass of its rows and every cell read, against the raw SQLite query
// reading the same rows as texts.
#include "ratio.h"
#include "rawlist.h"
#include "rentallistshop.h"

#include "common/globals.h"
#include "common/language.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "rentallists/locationss.h"

#include <QApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace {

using namespace rentallistbench;

int dailyRecords = 0;

void dailylistOurs(benchmark::State& state) {
    GlbTypeLoc = 0;
    for (auto _ : state) {
        locationSS& list = ui::form<locationSS>();
        list.InitialiseGrilleLocation();
        const ui::FlexGrid& grid = *list.Grid1;
        if (grid.Rows() != dailyRecords + 1) state.SkipWithError("the list misses records");
        for (int row = 1; row < grid.Rows(); ++row)
            for (int col = 1; col < grid.Cols(); ++col)
                benchmark::DoNotOptimize(grid.TextMatrix(row, col));
        state.PauseTiming();
        closeForm(QStringLiteral("locationSS"));
        state.ResumeTiming();
    }
}

void dailylistRaw(benchmark::State& state) {
    // The same connection: its text fields sort by the collation it registers.
    auto database = db::Database::open(sys::toLinuxPath(GlbBase));
    sqlite3* h = database->handle();
    for (auto _ : state)
        readAsTexts(h, "SELECT * FROM Location WHERE TypeLoc = 0 AND ZappingFlag = 0 "
                       "ORDER BY Nom, Prenom");
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    QTemporaryDir& root = bench.root;
    dailyRecords = openShop(root);

    registerPair("dailylist", dailylistOurs, dailylistRaw,
                 [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); });
    return runAndPrintRatios(argc, argv);
}
