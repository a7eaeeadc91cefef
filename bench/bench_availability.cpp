// The three lists of an availability criterion of one type (its stock, its articles out on
// unreturned lines, and those left) against the raw SQLite queries reading the same rows, on a
// season's shop (5,000 articles, 60,000 lines); and the time of one criterion, which the clerk
// waits for on a double click.
#include "benchshop.h"
#include "installation.h"
#include "ratio.h"

#include "common/globals.h"
#include "common/settings.h"
#include "platform/sys/paths.h"
#include "rentallists/availability.h"

#include <QElapsedTimer>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace {

const QString Requete =
    QStringLiteral("Select * From Article where  Type = \"SKI\" order by NumArticle");

void availabilityOurs(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            rentallists::litDisponibilite(*common::mainDatabase(), Requete).disponibles.size());
}

// Every row's columns as text.
QStringList rows(sqlite3_stmt* s) {
    QStringList out;
    while (sqlite3_step(s) == SQLITE_ROW) {
        QString row;
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            row += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)),
                                     sqlite3_column_bytes(s, c)) +
                   u'\t';
        out << row;
    }
    sqlite3_reset(s);
    return out;
}

void availabilityRaw(benchmark::State& state) {
    auto base = db::Database::open(sys::toLinuxPath(GlbBase));
    sqlite3* h = base->handle();
    const char* const queries[] = {
        "SELECT NumArticle, Marque, Modele, Grandeur FROM Article WHERE Type = 'SKI'",
        "SELECT Article.NumArticle, Article.Marque, Article.Grandeur, Article.Modele FROM Article, "
        "DetaiLoc WHERE Article.NumArticle = DetaiLoc.Article AND DetaiLoc.Rendu = 0 AND "
        "(Type = 'SKI')",
    };
    sqlite3_stmt* s[2] = {};
    for (int q = 0; q < 2; ++q)
        sqlite3_prepare_v2(h, queries[q], -1, &s[q], nullptr);
    for (auto _ : state) {
        // The stock rows whose number (up to its tab) is out on no line.
        const auto key = [](const QString& row) { return row.left(row.indexOf(u'\t') + 1); };
        const QStringList stock = rows(s[0]);
        QStringList out;
        for (const QString& row : rows(s[1]))
            out << key(row);
        std::sort(out.begin(), out.end());
        int left = 0;
        for (const QString& row : stock)
            left += !std::binary_search(out.cbegin(), out.cend(), key(row));
        benchmark::DoNotOptimize(left);
    }
    for (sqlite3_stmt* statement : s)
        sqlite3_finalize(statement);
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    makeBenchShop(bench.root, QDate::currentDate());
    layOutInstallation(bench.root);

    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        const rentallists::Disponibilite d =
            rentallists::litDisponibilite(*common::mainDatabase(), Requete);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        if (i == 0)
            std::fprintf(stderr, "availability: %lld in stock, %lld out, %lld left\n",
                         static_cast<long long>(d.enStock.size()),
                         static_cast<long long>(d.loues.size()),
                         static_cast<long long>(d.disponibles.size()));
    }
    char line[100];
    std::snprintf(line, sizeof line, "availability ours/500ms = %.2f (%.1f ms)", best / 500, best);
    addFigure(line);

    registerPair("availability", availabilityOurs, availabilityRaw,
                 [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); });
    return runAndPrintRatios(argc, argv);
}
