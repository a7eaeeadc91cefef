// The inventory of the skis and the boots of a season's shop (5,000 articles, 60,000 lines, and
// 300 skis never rented nor scanned) against a file of 4,500 scanned numbers, against raw SQLite
// reading the same rows, matching them through a hash, deleting the same articles and writing
// the same result in one transaction.
#include "benchshop.h"
#include "ratio.h"
#include "rawwrite.h"

#include "masterdata/forminvartloc.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"

#include <QFile>

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int Scanned = 4500;
constexpr int NeverRented = 300;

std::shared_ptr<db::Database> database;
QStringList scanned;
const QStringList Types = {QStringLiteral("SKI"), QStringLiteral("CHAUSSURES")};
QString resultPath;
int deletedOnce = -1;

void exec(const QString& sql) {
    ::exec(database->handle(), sql, "inventory");
}

// The deleted articles back in place under their own keys.
void restore() {
    exec(QStringLiteral("INSERT INTO main.Article SELECT * FROM temp.counted WHERE Cle NOT IN "
                        "(SELECT Cle FROM main.Article)"));
}

void inventoryOurs(benchmark::State& state) {
    for (auto _ : state) {
        const masterdata::IssueInventaire issue =
            masterdata::MiseAJourInventaire(*database, scanned, Types, resultPath);
        if (issue.effaces != deletedOnce) state.SkipWithError("not the same articles deleted");
        state.PauseTiming();
        restore();
        state.ResumeTiming();
    }
}

// Turns a column's text into a std::string without its leading and trailing spaces; a null column
// gives an empty string, and so does one made only of spaces. Example: "  AB1 " has its first
// non-space at 2 and its last at 4, so substr(2, 3) gives "AB1".
std::string trimmed(const unsigned char* text) {
    std::string s = text ? reinterpret_cast<const char*>(text) : "";
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

void inventoryRaw(benchmark::State& state) {
    sqlite3* h = database->handle();
    for (auto _ : state) {
        // IMMEDIATE takes the write lock before the first read, so the reads, the deletes and the
        // COMMIT below form one transaction.
        exec(QStringLiteral("BEGIN IMMEDIATE"));
        // Holds the scanned numbers first, then one trimmed number for each group of DetaiLoc's
        // articles; the two sources may share a number.
        std::vector<std::string> present;
        for (const QString& number : scanned)
            present.push_back(number.toStdString());
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(h, "SELECT Article FROM DetaiLoc GROUP BY Article COLLATE VNOCASE", -1,
                           &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            present.push_back(trimmed(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        std::unordered_map<std::string, size_t> first;
        // Walks the indices downward, so a number held twice ends up mapped to its lowest index (a
        // scanned one before a DetaiLoc one); `i-- > 0` also ends at once on an empty list.
        for (size_t i = present.size(); i-- > 0;)
            first[present[i]] = i;
        // Only the mapped index of a number can be claimed; every unclaimed entry, later copies of
        // a number included, is written below as an article to add.
        std::vector<bool> claimed(present.size());

        std::string result;
        sqlite3_stmt* remove = nullptr;
        sqlite3_prepare_v2(h, "DELETE FROM Article WHERE rowid = ?1", -1, &remove, nullptr);
        sqlite3_prepare_v2(h,
                           "SELECT rowid, NumArticle, marque, Modele FROM Article WHERE Type = "
                           "'SKI' COLLATE VNOCASE OR Type = 'CHAUSSURES' COLLATE VNOCASE",
                           -1, &s, nullptr);
        int deleted = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            const std::string number = trimmed(sqlite3_column_text(s, 1));
            // An article whose trimmed number matches exactly is kept; unlike the two queries,
            // this lookup compares bytes and uses no collation.
            if (const auto found = first.find(number); found != first.end()) {
                claimed[found->second] = true;
                continue;
            }
            // Each deleted article gives a line of number, brand and model separated by ';' and
            // ended by CRLF.
            result += "Efface l'article;" + number + ';' + trimmed(sqlite3_column_text(s, 2)) +
                      ';' + trimmed(sqlite3_column_text(s, 3)) + "\r\n";
            sqlite3_bind_int64(remove, 1, sqlite3_column_int64(s, 0));
            run(remove);
            ++deleted;
        }
        sqlite3_finalize(s);
        sqlite3_finalize(remove);
        // Articles to add follow the deletions, in the order of `present`: scanned numbers first,
        // then those from DetaiLoc.
        for (size_t i = 0; i < present.size(); ++i)
            if (!claimed[i]) result += "Article a ajouter dans la base;" + present[i] + ";;\r\n";
        // The file is written only when it opens; binary mode keeps the CRLF endings unchanged.
        if (FILE* file = std::fopen(QFile::encodeName(resultPath).constData(), "wb")) {
            std::fwrite(result.data(), 1, result.size(), file);
            std::fclose(file);
        }
        exec(QStringLiteral("COMMIT"));
        // Checks the count against the one taken in main, before the untimed restore.
        if (deleted != deletedOnce) state.SkipWithError("not the same articles deleted");
        state.PauseTiming();
        restore();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    makeBenchShop(bench.root, QDate(2024, 3, 5));
    database = benchShopDatabase();
    resultPath = sys::toLinuxPath(masterdata::resultatInventaire(QDate(2024, 3, 5)));
    {
        db::Transaction transaction(*database);
        db::Recordset articles = database->openRecordset(QStringLiteral("Article"));
        // Numbers are padded to four digits, so 7 gives NEUF0007; even i gives SKI and odd i gives
        // CHAUSSURES, making 150 of each.
        for (int i = 0; i < NeverRented; ++i) {
            articles.addNew();
            articles["NumArticle"] = QStringLiteral("NEUF%1").arg(i, 4, 10, QLatin1Char('0'));
            articles["Type"] = Types[i % 2];
            articles["marque"] = QStringLiteral("Atomic");
            articles["Modele"] = QStringLiteral("Redster");
            articles.update();
        }
        transaction.commit();
    }
    for (int i = 0; i < Scanned; ++i)
        scanned << shop::articleNumber(i);
    // Copies the SKI and CHAUSSURES articles, the 300 new ones included, before any inventory has
    // run, so that restore() always has every deleted row to put back.
    exec(QStringLiteral("CREATE TEMP TABLE counted AS SELECT * FROM main.Article WHERE Type IN "
                        "('SKI', 'CHAUSSURES')"));
    // The articles a run deletes, counted once so that every run is seen to delete the same.
    deletedOnce = masterdata::MiseAJourInventaire(*database, scanned, Types, resultPath).effaces;
    // Puts back what the counting run deleted, so the first timed run starts from the same
    // articles as every later one.
    restore();
    std::fprintf(stderr, "inventory: %d articles deleted a run\n", deletedOnce);

    registerPair("inventory", inventoryOurs, inventoryRaw,
                 [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); });
    const int result = runAndPrintRatios(argc, argv);
    // Releases the shared database before main returns.
    database.reset();
    return result;
}
