// The archived article list of a shop: the window's query, its grid filled from the record set and
// every cell of its 14 columns read, against the raw SQLite query reading the same rows as texts.
#include "benchshop.h"
#include "ratio.h"
#include "rawlist.h"

#include "common/globals.h"
#include "masterdata/articless.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"

#include <QApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace {

const QString Archived = QStringLiteral("Select * From Article order by NumArticle");
int archivedArticles = 0;

void articlelistOurs(benchmark::State& state) {
    for (auto _ : state) {
        ArticleSS& list = ui::form<ArticleSS>();
        const ui::FlexGrid& grid = *list.Grid1;
        if (grid.Rows() != archivedArticles + 1) state.SkipWithError("the list misses articles");
        for (int row = 1; row < grid.Rows(); ++row)
            for (int col = 0; col < grid.Cols(); ++col)
                benchmark::DoNotOptimize(grid.TextMatrix(row, col));
        state.PauseTiming();
        list.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void articlelistRaw(benchmark::State& state) {
    // The same connection: its text fields sort by the collation it registers.
    auto database = db::Database::open(sys::toLinuxPath(GlbBaseDonneearticle));
    sqlite3* h = database->handle();
    for (auto _ : state)
        readAsTexts(h, "SELECT * FROM Article ORDER BY NumArticle");
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    QTemporaryDir& root = bench.root;
    makeBenchShop(root, QDate(2024, 3, 5));
    GlbBase = QStringLiteral("c:\\userdat\\magasin\\location\\Locati.MDB");
    GlbBaseDonneearticle = QStringLiteral("c:\\userdat\\magasin\\location\\archart.mdb");
    GlbModeAppel = 20;
    GlbRequeteArticle = Archived;
    db::Recordset archived =
        db::Database::open(sys::toLinuxPath(GlbBaseDonneearticle))->openRecordset(Archived);
    if (!archived.eof()) archived.moveLast();
    archivedArticles = archived.recordCount();
    std::fprintf(stderr, "articlelist: %d archived articles\n", archivedArticles);

    registerPair("articlelist", articlelistOurs, articlelistRaw,
                 [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); });
    return runAndPrintRatios(argc, argv);
}
