// The statistics on a shop of ten seasons, the archive in use being the last archived season:
// the use of the sizes and the turnover of the skis by size against raw SQLite running the same
// grouped queries, and the cashed amounts and the insurance turnover timed alone.
#include "benchshop.h"
#include "installation.h"
#include "ratio.h"

#include "common/globals.h"
#include "common/settings.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/sys/paths.h"
#include "reports/graphseries.h"
#include "reports/statistics.h"

#include <QElapsedTimer>

#include <sqlite3.h>

#include <cstdio>
#include <functional>

namespace {

// Opens whatever GlbBaseArchive names at the time of the call; main changes that name before any
// caller runs.
std::shared_ptr<db::Database> archive() {
    return db::Database::open(sys::toLinuxPath(GlbBaseArchive));
}

// Every cell of every row read.
void lit(sqlite3* h, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(h, sql, -1, &s, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "statistics raw: %s\n", sqlite3_errmsg(h));
    // Each query is prepared and finalized on every call, so preparing counts in the raw timings.
    const int columns = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c)
            benchmark::DoNotOptimize(sqlite3_column_type(s, c) == SQLITE_TEXT
                                         ? QVariant(QString::fromUtf8(reinterpret_cast<const char*>(
                                               sqlite3_column_text(s, c))))
                                         : QVariant(sqlite3_column_double(s, c)));
    sqlite3_finalize(s);
}

void sizeuseOurs(benchmark::State& state) {
    const auto principale = common::mainDatabase();
    const auto archiveEnCours = archive();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            reports::texteUsageTailles(reports::usageTailles(*principale, *archiveEnCours)));
}

void sizeuseRaw(benchmark::State& state) {
    const auto principale = common::mainDatabase();
    const auto archiveEnCours = archive();
    for (auto _ : state) {
        // The days and amount of each article in the archive, grouped case-insensitively through
        // VNOCASE, followed by every article's type and size from the main file.
        lit(archiveEnCours->handle(), "SELECT Article, sum(NbreJours), sum(Montant) FROM DetaiLoc "
                                      "GROUP BY Article COLLATE VNOCASE");
        lit(principale->handle(), "SELECT NumArticle, Type, Grandeur FROM Article");
    }
}

void sizeturnoverOurs(benchmark::State& state) {
    const auto principale = common::mainDatabase();
    const auto archiveEnCours = archive();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            reports::caParTaille(*archiveEnCours, reports::articlesDuGenre(*principale, 1), 0, 0));
}

void sizeturnoverRaw(benchmark::State& state) {
    const auto principale = common::mainDatabase();
    const auto archiveEnCours = archive();
    for (auto _ : state) {
        // Skis only, the type compared through VNOCASE, sorted by size; then each archived
        // article's amount.
        lit(principale->handle(), "SELECT Grandeur, NumArticle FROM Article WHERE Type = 'ski' "
                                  "COLLATE VNOCASE ORDER BY Grandeur");
        lit(archiveEnCours->handle(), "SELECT Article, sum(Montant) FROM DetaiLoc "
                                      "GROUP BY Article COLLATE VNOCASE");
    }
}

// The best of five runs, in milliseconds.
double meilleurTemps(const std::function<void()>& travail) {
    // Starting at 1e9 ms means the first run always replaces it.
    double meilleur = 1e9;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        travail();
        // Nanoseconds to milliseconds: 2,500,000 ns gives 2.5 ms.
        meilleur = std::min(meilleur, chrono.nsecsElapsed() / 1e6);
    }
    return meilleur;
}

void figure(const char* nom, double ms) {
    // snprintf cuts off any line longer than the buffer.
    char ligne[128];
    std::snprintf(ligne, sizeof ligne, "%s = %.1f ms", nom, ms);
    addFigure(ligne);
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    const QDate today = QDate::currentDate();
    makeBenchShop(bench.root, today, 10);
    layOutInstallation(bench.root);
    // The last archived season, which began on 1 June a year before the running one.
    const int annee = (today.month() >= 6 ? today.year() : today.year() - 1) - 1;
    // Keeps the folder up to and including the last backslash and swaps the file name: "a\\b.mdb"
    // becomes "a\\2023.mdb". Without a backslash, lastIndexOf gives -1, so the whole name becomes
    // "2023.mdb".
    GlbBaseArchive = GlbBaseArchive.left(GlbBaseArchive.lastIndexOf(u'\\') + 1) +
                     QString::number(annee) + QStringLiteral(".mdb");
    reports::PeriodeStatistique saison;
    saison.definie = true;
    // The period runs from 1 December of annee to 20 April of the following year.
    saison.debut = basic::toSerial(QDate(annee, 12, 1));
    saison.fin = basic::toSerial(QDate(annee + 1, 4, 20));

    const auto principale = common::mainDatabase();
    const auto archiveEnCours = archive();
    figure("sizeuse ours", meilleurTemps([&] {
               benchmark::DoNotOptimize(
                   reports::texteUsageTailles(reports::usageTailles(*principale, *archiveEnCours)));
           }));
    figure("sizeturnover ours", meilleurTemps([&] {
               benchmark::DoNotOptimize(reports::caParTaille(
                   *archiveEnCours, reports::articlesDuGenre(*principale, 1), 0, 0));
           }));
    // The unseasonal figure is labelled mode 20 and the seasonal one mode 21; each adds the
    // archive's result to the main file's.
    for (const bool saisonniere : {false, true})
        figure(saisonniere ? "statistics mode 21" : "statistics mode 20", meilleurTemps([&] {
                   benchmark::DoNotOptimize(
                       reports::encaissement(*archiveEnCours, saisonniere, saison) +
                       reports::encaissement(*principale, saisonniere, saison));
               }));
    // Four calls per run: both files, each with both values of the seasonal flag.
    figure("statistics mode 23", meilleurTemps([&] {
               for (db::Database* base : {principale.get(), archiveEnCours.get()})
                   for (const bool saisonniere : {false, true})
                       benchmark::DoNotOptimize(reports::assurance(*base, saisonniere, saison));
           }));

    const auto unit = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); };
    // Only sizeuse and sizeturnover have raw counterparts; the encaissement and assurance times
    // above appear only as figures.
    registerPair("sizeuse", sizeuseOurs, sizeuseRaw, unit);
    registerPair("sizeturnover", sizeturnoverOurs, sizeturnoverRaw, unit);
    return runAndPrintRatios(argc, argv);
}
