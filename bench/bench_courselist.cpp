// The course list of a season's shop (5,000 sheets) filled by the search's head alone, which
// lists every sheet: the query, the grid's rows and every cell of its seven columns read (the
// key's text, the quarter-hour, the days), against the raw SQLite query reading the same rows
// as texts.
#include "benchshop.h"
#include "installation.h"
#include "ratio.h"
#include "rawlist.h"

#include "common/globals.h"
#include "common/settings.h"
#include "courses/fichecoursss.h"
#include "courses/recherchecours.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <cstdio>

namespace {

int sheets = 0;

void courselistOurs(benchmark::State& state) {
    FicheCoursSS& list = ui::form<FicheCoursSS>();
    const ui::FlexGrid& grid = *list.Grid1;
    for (auto _ : state) {
        GlbRequeteCours = courses::TeteRechercheCours;
        list.RempliFicheCours();
        list.InitaliseFicheCours();
        if (grid.Rows() != sheets + 1) state.SkipWithError("the list misses sheets");
        for (int row = 1; row < grid.Rows(); ++row)
            for (int col = 0; col < grid.Cols(); ++col)
                benchmark::DoNotOptimize(grid.TextMatrix(row, col));
    }
    list.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void courselistRaw(benchmark::State& state) {
    sqlite3* h = common::mainDatabase()->handle();
    for (auto _ : state)
        readAsTexts(h, "SELECT DateFiche, Nom, Prenom, TypeCours, HeureD, HeureF, DateDebut, "
                       "DateFin FROM FichesCours");
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    makeBenchShop(bench.root, QDate::currentDate());
    layOutInstallation(bench.root);
    db::Recordset all = common::mainDatabase()->openRecordset(courses::TeteRechercheCours);
    if (!all.eof()) all.moveLast();
    sheets = all.recordCount();
    std::fprintf(stderr, "courselist: %d course sheets\n", sheets);
    if (sheets == 0) return 1;

    registerPair("courselist", courselistOurs, courselistRaw,
                 [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); });
    const int result = runAndPrintRatios(argc, argv);
    ui::resetForms();
    return result;
}
