// One article typed into a rental line against the raw SQLite queries that fetch the same rows.
#include "installation.h"
#include "ratio.h"

#include "common/globals.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "rental/articleentry.h"
#include "rental/lines.h"
#include "rental/location.h"

#include <QApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr int Articles = 5000;
constexpr int Lines = 80000;
constexpr int Entries = 200; // articles typed per iteration

// Every article's rental lines are back but those of one article in fifty, so that the still-out
// query finds rows to filter and now and then a record to name.
constexpr const char* ShopFill = R"(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)
INSERT INTO Article (Cle, NumArticle, Type, Marque, Modele, Grandeur, CatPrix, AutoMulti)
SELECT i, 'A' || (100000 + i), CASE WHEN i % 4 = 0 THEN 'Chaussures' ELSE 'Ski' END, 'Rossignol',
    'Hero', 150 + i % 40, 'A', 0 FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2 / 3)
INSERT INTO Location (Cle, Nom, Prenom) SELECT i, 'Muster' || i, 'Hans' FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2)
INSERT INTO DetaiLoc (Cle, CleLoc, Rendu, Article, Cat, NbreJours, Montant)
SELECT i, 1 + i / 3, CASE WHEN i % 50 = 0 THEN 0 ELSE -1 END, 'A' || (100001 + i % %1), 'A',
    1 + i % 7, 12.5 FROM n;
INSERT INTO Tarif (Cle, CategoriePrix, "0jour", "1jour", "2jours", "3jours", CatAssurance,
    TextCatAssurance) VALUES (1, 'A', 8, 20, 36, 50, 0, 'X'), (2, 'X', 1, 5, 10, 15, 1, NULL);
)";

// Answers every message box with its first button: the still-out warnings of the benchmark.
class Quiet : public ui::Dialogs {
public:
    int message(const QString&, int buttons, const QString&) override {
        return (buttons & 0xF) == ui::vbYesNo ? ui::vbYes : ui::vbOK;
    }
    QString input(const QString&, const QString&, const QString& answer) override { return answer; }
    QString file(const ui::FileRequest&) override { return {}; }
    QString printer(const QStringList&, const QString&) override { return {}; }
};

QString numero(int i) {
    return QStringLiteral("A%1").arg(100001 + (i * 7919) % Articles);
}

// The shop: an installation whose main database holds the articles, records and lines.
void layOutShop(QTemporaryDir& root) {
    layOutInstallation(root);
    auto base = db::Database::open(sys::toLinuxPath(GlbBase));
    const QByteArray fill = QString::fromLatin1(ShopFill).arg(Articles).arg(Lines).toUtf8();
    char* error = nullptr;
    if (sqlite3_exec(base->handle(), fill.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "articleentry: %s\n", error);
        sqlite3_free(error);
    }
}

void articleentryOurs(benchmark::State& state) {
    Location& fenetre = ui::form<Location>();
    fenetre.Grid1->setRows(1);
    fenetre.Grid1->setRow(0);
    fenetre.Grid1->setTextMatrix(0, rental::ColJours, QStringLiteral("2"));
    int i = 0;
    for (auto _ : state) {
        for (int n = 0; n < Entries; ++n, ++i) {
            const QString article = numero(i);
            fenetre.Grid1->setTextMatrix(0, rental::ColArticle, article);
            rental::SaisieArticle(fenetre, article, 0);
        }
        benchmark::DoNotOptimize(fenetre.Grid1->TextMatrix(0, rental::ColMontant));
    }
}

QString columnText(sqlite3_stmt* s, int i) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)),
                             sqlite3_column_bytes(s, i));
}

// Binds the text, steps through the rows and reads every column as text.
void fetch(sqlite3_stmt* s, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(s, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            benchmark::DoNotOptimize(columnText(s, c));
    sqlite3_reset(s);
}

void articleentryRaw(benchmark::State& state) {
    auto base = db::Database::open(sys::toLinuxPath(GlbBase));
    sqlite3* h = base->handle();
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
            fetch(s[2], QStringLiteral("A"));
            fetch(s[3], QStringLiteral("X"));
            fetch(s[4], QStringLiteral("A"));
        }
    }
    for (sqlite3_stmt* statement : s)
        sqlite3_finalize(statement);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir root;
    layOutShop(root);
    Quiet quiet;
    ui::UseDialogs useQuiet(quiet);
    registerPair("articleentry", articleentryOurs, articleentryRaw,
                 [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); });
    const int result = runAndPrintRatios(argc, argv);
    ui::resetForms();
    return result;
}
