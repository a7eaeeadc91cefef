// The sale of 500 used rental articles: every listed article moved with its price, date and remark
// from the live articles into the article archive in one transaction, against raw SQLite copying
// and deleting the same rows in one transaction across the two files.
#include "benchshop.h"
#include "ratio.h"
#include "rawwrite.h"

#include "common/globals.h"
#include "masterdata/ventematos.h"
#include "platform/db/database.h"
#include "platform/sys/paths.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {

// With articles numbered by i * 10, the 500 sales reach article 4990 (i = 499), which stays under
// the shop's 5,000 articles.
constexpr int Sold = 500;
const char* const Moved = "NumArticle, Type, marque, Modele, Grandeur, Couleur, CatPrix, NumSerie, "
                          "Fixation, ValAchat, ValVente, JoursLoc, Montantrap, MiseEnService, "
                          "PrixVenteSki, PrixVenteFix, EtatArticle, MontantTest";

// This state is shared by main, restore and both benchmark sides; main fills it before any run.
std::shared_ptr<db::Database> database;
QString archivePath;
QList<masterdata::VenteListee> sales;

void exec(const QString& sql) {
    ::exec(database->handle(), sql, "usedsale");
}

// The sold articles back in place under their own keys, the archive without the copies.
void restore() {
    // The archive is attached only while restoring. The copies are found by their remark, which
    // every sale in `sales` sets to 'bench'. The originals come back from the temp table `sold`,
    // which lives on this same connection.
    exec(QStringLiteral("ATTACH DATABASE '%1' AS back").arg(archivePath));
    exec(QStringLiteral("DELETE FROM back.Article WHERE VenteRemarques = 'bench'"));
    exec(QStringLiteral("INSERT INTO main.Article SELECT * FROM temp.sold"));
    exec(QStringLiteral("DETACH DATABASE back"));
}

void usedsaleOurs(benchmark::State& state) {
    for (auto _ : state) {
        const masterdata::IssueVente issue =
            masterdata::archiveVentes(*database, archivePath, sales);
        // This checks that each of the 500 listed articles was moved, so a partial move cannot
        // pass as a fast run.
        if (issue.deplaces != Sold) state.SkipWithError("not every article moved");
        // Putting the rows back is left out of the timing; without it, the next iteration would
        // find nothing to move.
        state.PauseTiming();
        restore();
        state.ResumeTiming();
    }
}

void usedsaleRaw(benchmark::State& state) {
    sqlite3* h = database->handle();
    for (auto _ : state) {
        // On this side the attach, the transaction, the statement preparation and the detach all
        // fall inside the timed region.
        exec(QStringLiteral("ATTACH DATABASE '%1' AS sale").arg(archivePath));
        exec(QStringLiteral("BEGIN IMMEDIATE"));
        sqlite3_stmt* copy = nullptr;
        sqlite3_stmt* remove = nullptr;
        // `%1` appears twice, so the same column list names both the target columns and the
        // selected ones. ?1 to ?3 fill the three sale columns, and ?4 picks the article.
        const QByteArray copySql = QStringLiteral("INSERT INTO sale.Article (%1, VentePrix, "
                                                  "VenteDate, VenteRemarques) SELECT %1, ?1, ?2, "
                                                  "?3 FROM main.Article WHERE NumArticle = ?4")
                                       .arg(QLatin1String(Moved))
                                       .toUtf8();
        sqlite3_prepare_v2(h, copySql.constData(), -1, &copy, nullptr);
        sqlite3_prepare_v2(h, "DELETE FROM main.Article WHERE NumArticle = ?1", -1, &remove,
                           nullptr);
        // For each article, the copy must run before the delete, since the copy reads the row from
        // main.Article.
        for (const masterdata::VenteListee& sale : sales) {
            bindText(copy, 1, sale.prix);
            sqlite3_bind_double(copy, 2, 45356);
            bindText(copy, 3, sale.remarque);
            bindText(copy, 4, sale.numero);
            run(copy);
            bindText(remove, 1, sale.numero);
            run(remove);
        }
        // The statements are prepared and finalized on every iteration.
        sqlite3_finalize(copy);
        sqlite3_finalize(remove);
        exec(QStringLiteral("COMMIT"));
        exec(QStringLiteral("DETACH DATABASE sale"));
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
    archivePath = sys::toLinuxPath(QStringLiteral("c:\\userdat\\magasin\\location\\archart.mdb"));
    QStringList numbers;
    for (int i = 0; i < Sold; ++i) {
        // For i = 3, this is shop::articleNumber(30). Each sale carries the price 125.50, the date
        // 05.03.2024 and the remark 'bench'.
        const QString number = shop::articleNumber(i * 10);
        sales.append({number, QStringLiteral("125.50"), QStringLiteral("05.03.2024"),
                      QStringLiteral("bench")});
        numbers << QLatin1Char('\'') + number + QLatin1Char('\'');
    }
    // The rows to be sold are snapshotted once, before any run, so restore can put them back under
    // their own keys after each iteration.
    exec(QStringLiteral("CREATE TEMP TABLE sold AS SELECT * FROM main.Article WHERE NumArticle "
                        "IN (%1)")
             .arg(numbers.join(u',')));

    registerPair("usedsale", usedsaleOurs, usedsaleRaw,
                 [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); });
    const int result = runAndPrintRatios(argc, argv);
    // The database is released before `bench`, and with it the application and the temporary
    // folder, is destroyed at the end of main.
    database.reset();
    return result;
}
