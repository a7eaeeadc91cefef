// The article windows of a season's shop under the offscreen platform:
// - articleed ours/50ms: the editor opened on a live article with all its lists (types, brands,
//   the tariff letters, the bindings grouped over every live article), shown and drawn, the
//   fastest of 20 timed until the screen has settled (see settled.h);
// - articlearchive ours/raw: 2,000 listed articles moved into the article archive by the list's
//   archiving, against raw SQLite moving the same rows one by one in one transaction.
#include "benchshop.h"
#include "installation.h"
#include "ratio.h"
#include "rawwrite.h"

#include "common/editor.h"
#include "common/globals.h"
#include "masterdata/articleed.h"
#include "masterdata/articlestore.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"

#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace {

// The first 2,000 of the fleet's numbers, which the generator gives from 100001 on.
const QString Listed = QStringLiteral("Select * from Article where NumArticle < \"102001\"");
constexpr int ListedArticles = 2000;
const char* const Fields = "NumArticle, Type, marque, Modele, Grandeur, Couleur, CatPrix, "
                           "NumSerie, Fixation, ValAchat, ValVente, JoursLoc, Montantrap, "
                           "MiseEnService, PrixVenteSki, PrixVenteFix, EtatArticle, MontantTest";

QString archivePath() {
    return sys::toLinuxPath(GlbBaseDonneearticle);
}

QString attachArchive(const char* as) {
    QString path = archivePath();
    return QStringLiteral("ATTACH '%1' AS %2")
        .arg(path.replace(u'\'', QStringLiteral("''")), QLatin1String(as));
}

// Kept open for the whole run: the raw side and the restoring work on its connection.
std::shared_ptr<db::Database> mainFile;

sqlite3* mainHandle() {
    return mainFile->handle();
}

void exec(sqlite3* h, const QString& sql) {
    ::exec(h, sql, "bench_articles");
}

// The listed articles kept aside once, and put back after each run with the archive's new rows
// (those above the archive's highest key before) taken away again.
qint64 archivedBefore = 0;

void keepListed() {
    exec(mainHandle(), attachArchive("bench") +
                           QStringLiteral(";"
                                          "CREATE TABLE bench.kept AS SELECT * FROM main.Article "
                                          "WHERE NumArticle < '102001';"
                                          "DETACH bench"));
    archivedBefore = db::Database::open(archivePath())
                         ->openRecordset(QStringLiteral("Select max(Cle) from Article"))
                         .value(0)
                         .toLongLong();
}

void putBack() {
    exec(mainHandle(), attachArchive("bench") +
                           QStringLiteral("; BEGIN;"
                                          "DELETE FROM bench.Article WHERE Cle > %1;"
                                          "INSERT INTO main.Article SELECT * FROM bench.kept;"
                                          "COMMIT; DETACH bench")
                               .arg(archivedBefore));
}

void articlearchiveOurs(benchmark::State& state) {
    for (auto _ : state) {
        const qint32 moved = masterdata::archiveArticles(
            *common::mainDatabase(), archivePath(), Listed,
            [](const QString& numero) { benchmark::DoNotOptimize(numero); });
        if (moved != ListedArticles) {
            state.SkipWithError("not every listed article moved");
            break;
        }
        state.PauseTiming();
        putBack();
        state.ResumeTiming();
    }
}

void articlearchiveRaw(benchmark::State& state) {
    sqlite3* h = mainHandle();
    const QByteArray select =
        QStringLiteral("SELECT Cle, %1 FROM main.Article WHERE NumArticle < '102001'")
            .arg(QLatin1String(Fields))
            .toUtf8();
    const QByteArray insert =
        QStringLiteral("INSERT INTO raw.Article (%1, VentePrix, VenteDate, VenteRemarques) VALUES "
                       "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, "
                       "?17, ?18, '0.00', ?19, 'Archivage auto')")
            .arg(QLatin1String(Fields))
            .toUtf8();
    for (auto _ : state) {
        exec(h, attachArchive("raw"));
        exec(h, QStringLiteral("BEGIN"));
        sqlite3_stmt *rows = nullptr, *add = nullptr, *remove = nullptr;
        sqlite3_prepare_v2(h, select.constData(), -1, &rows, nullptr);
        sqlite3_prepare_v2(h, insert.constData(), -1, &add, nullptr);
        sqlite3_prepare_v2(h, "DELETE FROM main.Article WHERE Cle = ?", -1, &remove, nullptr);
        int moved = 0;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            for (int i = 1; i <= 18; ++i)
                sqlite3_bind_value(add, i, sqlite3_column_value(rows, i));
            sqlite3_bind_double(add, 19, 46000.5);
            run(add);
            sqlite3_bind_int64(remove, 1, sqlite3_column_int64(rows, 0));
            run(remove);
            ++moved;
        }
        sqlite3_finalize(rows);
        sqlite3_finalize(add);
        sqlite3_finalize(remove);
        exec(h, QStringLiteral("COMMIT"));
        exec(h, QStringLiteral("DETACH raw"));
        if (moved != ListedArticles) {
            state.SkipWithError("not every listed article moved");
            break;
        }
        state.PauseTiming();
        putBack();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    QTemporaryDir& root = bench.root;
    makeBenchShop(root, QDate::currentDate());
    layOutInstallation(root);

    // A live article edited from the main file, as the list opens it.
    GlbModeAppel = 10;
    GlbModeArticle = common::ModeModification;
    GlbCleArticle = common::mainDatabase()
                        ->openRecordset(QStringLiteral("Select Cle from Article where "
                                                       "NumArticle = \"102500\""))
                        .value(0)
                        .toInt();
    addAgainst50ms("articleed", fastestSettled(
                                    20, [] {}, [] { ui::form<ArticleED>().Show(); },
                                    [] { closeSettled(QStringLiteral("ArticleED")); }));

    mainFile = common::mainDatabase();
    keepListed();
    registerPair("articlearchive", articlearchiveOurs, articlearchiveRaw,
                 [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); });
    const int result = runAndPrintRatios(argc, argv);
    ui::resetForms();
    mainFile.reset();
    return result;
}
