// One article typed into a rental line against the raw SQLite queries that fetch the same rows,
// on a season's shop.
#include "benchshop.h"
#include "installation.h"
#include "ratio.h"

#include "common/globals.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "rental/lines.h"
#include "rental/location.h"

#include <QApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

// Fixes the work of one timed iteration, so each reported time covers 200 entries; the raw side
// loops the same count, which keeps the two times comparable.
constexpr int Entries = 200; // articles typed per iteration
// Set by layOutShop before any benchmark runs; numero takes the remainder by it, so it must be
// above zero by then.
int articles = 0;

// Answers every message box with its first button: the still-out warnings of the benchmark.
class Quiet : public ui::Dialogs {
public:
    // Only the low four bits of the button flags are compared. A yes/no box therefore gets vbYes,
    // and any other set of buttons, such as OK/cancel, gets vbOK.
    int message(const QString&, int buttons, const QString&) override {
        return (buttons & 0xF) == ui::vbYesNo ? ui::vbYes : ui::vbOK;
    }
    // An input box returns its default answer unchanged; file and printer requests return an empty
    // string.
    QString input(const QString&, const QString&, const QString& answer) override { return answer; }
    QString file(const ui::FileRequest&) override { return {}; }
    QString printer(const QStringList&, const QString&) override { return {}; }
};

// Spreads consecutive entries over the shop's articles. With 1000 articles, i = 0, 1, 2 give
// articles 0, 919, 838. Both benchmarks call it with the same running i, so they fetch the same
// articles in the same order.
QString numero(int i) {
    return shop::articleNumber((i * 7919) % articles);
}

// The shop of a season, with the settings read as the start-up reads them.
void layOutShop(QTemporaryDir& root) {
    articles = makeBenchShop(root, QDate::currentDate()).season.articles;
    layOutInstallation(root);
}

void articleentryOurs(benchmark::State& state) {
    // One line with 2 days in its days column is laid out once for the whole run. Each entry
    // overwrites only the article cell of row 0, so SaisieArticle always works on that same line.
    Location& fenetre = ui::form<Location>();
    fenetre.Grid1->setRows(1);
    fenetre.Grid1->setRow(0);
    fenetre.Grid1->setTextMatrix(0, rental::ColJours, QStringLiteral("2"));
    // Keeps counting across iterations, so each iteration types the next 200 articles instead of
    // repeating the first ones.
    int i = 0;
    for (auto _ : state) {
        for (int n = 0; n < Entries; ++n, ++i) {
            const QString article = numero(i);
            fenetre.Grid1->setTextMatrix(0, rental::ColArticle, article);
            fenetre.SaisieArticle(article, 0);
        }
        // Reads the amount left by the last entry of the iteration, so the work that produced it
        // cannot be dropped.
        benchmark::DoNotOptimize(fenetre.Grid1->TextMatrix(0, rental::ColMontant));
    }
}

// The byte count comes from SQLite rather than from a terminating zero, so the text is copied with
// exactly the length SQLite reports.
QString columnText(sqlite3_stmt* s, int i) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)),
                             sqlite3_column_bytes(s, i));
}

// Binds the text, steps through the rows and reads every column as text.
void fetch(sqlite3_stmt* s, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the binding does not depend on utf8 once
    // the call returns.
    sqlite3_bind_text(s, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            benchmark::DoNotOptimize(columnText(s, c));
    // Resetting lets the next call bind and step the same prepared statement again; the cost of
    // preparing stays outside the timed loop.
    sqlite3_reset(s);
}

void articleentryRaw(benchmark::State& state) {
    auto base = db::Database::open(sys::toLinuxPath(GlbBase));
    sqlite3* h = base->handle();
    // The article row, its lines not yet returned (Rendu = 0) joined to the renter's name, then
    // for a price category its insurance text, its tariff with insurance and its tariff without.
    const char* const queries[] = {
        "SELECT Type, Marque, Modele, Grandeur, CatPrix, MultiCategorie, AutoMulti FROM Article "
        "WHERE NumArticle = ?",
        "SELECT DetaiLoc.CleLoc, DetaiLoc.Article, Location.Nom, Location.Prenom FROM DetaiLoc, "
        "Location WHERE DetaiLoc.Article = ? AND DetaiLoc.CleLoc = Location.Cle AND "
        "DetaiLoc.Rendu = 0",
        "SELECT TextCatAssurance FROM Tarif WHERE CategoriePrix = ?",
        "SELECT CategoriePrix, \"2jours\", \"0jour\" FROM Tarif WHERE CategoriePrix = ? AND "
        "CatAssurance = 1",
        "SELECT CategoriePrix, \"2jours\", \"0jour\" FROM Tarif WHERE CategoriePrix = ?",
    };
    sqlite3_stmt* s[5] = {};
    for (int q = 0; q < 5; ++q)
        sqlite3_prepare_v2(h, queries[q], -1, &s[q], nullptr);
    int i = 0;
    for (auto _ : state) {
        for (int n = 0; n < Entries; ++n, ++i) {
            const QString article = numero(i);
            fetch(s[0], article);
            fetch(s[1], article);
            // The price categories are fixed literals here, not values read from the article row
            // fetched just above.
            fetch(s[2], QStringLiteral("A"));
            fetch(s[3], QStringLiteral("X"));
            fetch(s[4], QStringLiteral("A"));
        }
    }
    // The statements are prepared once before timing and finalized only after Google Benchmark has
    // finished all iterations.
    for (sqlite3_stmt* statement : s)
        sqlite3_finalize(statement);
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    QTemporaryDir& root = bench.root;
    layOutShop(root);
    Quiet quiet;
    // From here the message boxes raised while articles are typed are answered by Quiet, without
    // waiting for a user.
    ui::UseDialogs useQuiet(quiet);
    registerPair("articleentry", articleentryOurs, articleentryRaw,
                 [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); });
    const int result = runAndPrintRatios(argc, argv);
    // Runs after every benchmark has ended, so the Location form used by articleentryOurs is no
    // longer in use.
    ui::resetForms();
    return result;
}
