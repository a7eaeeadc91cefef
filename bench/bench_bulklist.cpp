// The bulk change of 1,000 pasted article numbers without questions: the list read line by line,
// each number cleaned and its first article given a category and a season price, in one
// transaction, against raw SQLite updating the same rows in one transaction.
#include "benchshop.h"
#include "ratio.h"
#include "rawwrite.h"

#include "masterdata/listearticles.h"
#include "platform/db/database.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int Listed = 1000;

std::shared_ptr<db::Database> database;
QString pasted;
QStringList numbers;

void bulklistOurs(benchmark::State& state) {
    const masterdata::ChangementListe change{QStringLiteral("B"), 120, 0, QString()};
    for (auto _ : state)
        masterdata::modifieListe(*database, masterdata::lignesListe(pasted), change,
                                 [](const QString&) {});
}

void bulklistRaw(benchmark::State& state) {
    sqlite3* h = database->handle();
    for (auto _ : state) {
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* update = nullptr;
        sqlite3_prepare_v2(h,
                           "UPDATE Article SET CatPrix = ?1, PrixLocSaisFrs = ?2 WHERE rowid = "
                           "(SELECT rowid FROM Article WHERE NumArticle = ?3 LIMIT 1)",
                           -1, &update, nullptr);
        for (const QString& number : numbers) {
            bindText(update, 1, QStringLiteral("B"));
            sqlite3_bind_int(update, 2, 120);
            bindText(update, 3, number);
            run(update);
        }
        sqlite3_finalize(update);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    makeBenchShop(bench.root, QDate(2024, 3, 5));
    database = benchShopDatabase();
    for (int i = 0; i < Listed; ++i) {
        numbers << shop::articleNumber(i * 5);
        pasted += numbers.last() + QStringLiteral("\r\n");
    }
    registerPair("bulklist", bulklistOurs, bulklistRaw,
                 [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); });
    const int result = runAndPrintRatios(argc, argv);
    database.reset();
    return result;
}
