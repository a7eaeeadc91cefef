// The second-hand tools on a shop of ten seasons: the update of every article's earnings
// (writes included) and the list of the articles to sell, each against raw SQLite running the
// same grouped queries and updates; one article's analysis timed alone.
#include "benchshop.h"
#include "installation.h"
#include "ratio.h"
#include "rawwrite.h"

#include "common/globals.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/sys/paths.h"
#include "reports/earnings.h"
#include "reports/tosell.h"

#include <QHash>

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// The year files read by the earnings. Every earnings run, ours and raw, loops over this same
// list.
QStringList anneesGains() {
    return reports::fichiersAnnees(reports::prefixeGains(GlbBaseArchive),
                                   reports::PremiereAnneeGains);
}

// The year files read by the list of articles to sell, each list built from its own first year.
QStringList anneesVente() {
    return reports::fichiersAnnees(reports::dossierAnnees(GlbBaseArchive),
                                   reports::PremiereAnneeVente);
}

// Prints the error and returns whatever sqlite3_prepare_v2 left in s, which is null when it fails.
sqlite3_stmt* prepare(sqlite3* h, const QString& sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "secondhand raw: %s\n", sqlite3_errmsg(h));
    return s;
}

// The leading :: reaches the global exec; without it, this overload would call itself.
void exec(sqlite3* h, const QString& sql) {
    ::exec(h, sql, "secondhand raw");
}

// Reads up to the terminating zero; a NULL column gives a null pointer, which fromUtf8 turns into
// an empty string.
QString texte(sqlite3_stmt* s, int c) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)));
}

// The timing includes the writes made by ecritGains, not only the reading.
void earningsOurs(benchmark::State& state) {
    const auto base = common::mainDatabase();
    const QStringList annees = anneesGains();
    for (auto _ : state)
        benchmark::DoNotOptimize(reports::ecritGains(*base, reports::gainsArticles(*base, annees)));
}

void earningsRaw(benchmark::State& state) {
    const auto base = common::mainDatabase();
    sqlite3* h = base->handle();
    const QStringList annees = anneesGains();
    // Today's serial day as whole digits; it is spliced into the query text rather than bound.
    const QString aujourdhui = QString::number(qint64(basic::toSerial(basic::Date())));
    // The unary + on l.Article stops SQLite from using an index on that column for the join. A
    // line counts only if it ends after the floor of the article's MiseEnService, or after today
    // when that is NULL: with MiseEnService 100.7, a line ending on day 100 is left out and one
    // ending on 101 counts.
    const auto sommes = [&](const QString& lignes) {
        return "SELECT a.Cle, sum(l.Montant), sum(l.NbreJours) FROM Article a, " + lignes +
               " l WHERE a.NumArticle = +l.Article AND l.Au > CASE WHEN a.MiseEnService IS NULL "
               "THEN " +
               aujourdhui + " ELSE floor(a.MiseEnService) END GROUP BY a.Cle";
    };
    struct Gains {
        qint64 jours = 0;
        double montant = 0;
    };
    for (auto _ : state) {
        // Only articles whose number is non-blank after trimming are kept, and only those rows are
        // updated below.
        QList<std::pair<qint64, qint32>> articles; // rowid, Cle
        sqlite3_stmt* s = prepare(h, "SELECT rowid, Cle, NumArticle FROM Article");
        while (sqlite3_step(s) == SQLITE_ROW)
            if (sqlite3_column_type(s, 2) != SQLITE_NULL && !texte(s, 2).trimmed().isEmpty())
                articles.push_back({sqlite3_column_int64(s, 0), sqlite3_column_int(s, 1)});
        sqlite3_finalize(s);
        // Sums over the main file and every year file. An article with 3 days in the main file and
        // 2 in one year file ends with 5.
        QHash<qint32, Gains> parCle;
        const auto ajoute = [&](const QString& sql) {
            sqlite3_stmt* q = prepare(h, sql);
            while (sqlite3_step(q) == SQLITE_ROW) {
                // operator[] creates a zero entry the first time a key is seen.
                Gains& g = parCle[sqlite3_column_int(q, 0)];
                g.montant += sqlite3_column_double(q, 1);
                g.jours += sqlite3_column_int64(q, 2);
            }
            sqlite3_finalize(q);
        };
        ajoute(sommes("DetaiLoc"));
        // Each year file is attached as y in turn and detached before the next, so the alias is
        // free again for the next ATTACH.
        for (const QString& annee : annees) {
            exec(h, "ATTACH '" + sys::toLinuxPath(annee) + "' AS y");
            ajoute(sommes("y.DetaiLoc"));
            exec(h, "DETACH y");
        }
        // All updates go into one write transaction, committed after the last article.
        exec(h, "BEGIN IMMEDIATE");
        // JoursLoc changes only when the sum is below 36000, and is then capped at 32767: 120
        // writes 120, 35000 writes 32767, and 40000 keeps the stored value. Montantrap is rounded
        // to cents below, so 12.346 is written as 12.35.
        sqlite3_stmt* u = prepare(h, "UPDATE Article SET JoursLoc = CASE WHEN ?1 < 36000 THEN "
                                     "min(?1, 32767) ELSE JoursLoc END, Montantrap = ?2 "
                                     "WHERE rowid = ?3");
        for (const auto& [rowid, cle] : articles) {
            // value() gives a zero Gains for an article with no counted lines, so such an article
            // is written 0 days and 0 amount.
            const Gains g = parCle.value(cle);
            sqlite3_bind_int64(u, 1, g.jours);
            sqlite3_bind_double(u, 2, std::round(g.montant * 100) / 100);
            sqlite3_bind_int64(u, 3, rowid);
            run(u);
        }
        sqlite3_finalize(u);
        exec(h, "COMMIT");
    }
}

void tosellOurs(benchmark::State& state) {
    const auto base = common::mainDatabase();
    const QStringList annees = anneesVente();
    // The thresholds 100 and 4 match the strict filter in tosellRaw, which requires an amount
    // above 100 and more than 4 days.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            reports::listeAVendre(*base, reports::totauxVente(annees), 100, 4));
}

void tosellRaw(benchmark::State& state) {
    const auto base = common::mainDatabase();
    const QStringList annees = anneesVente();
    struct Total {
        QString numero;
        qint64 montant = 0;
        qint64 jours = 0;
    };
    for (auto _ : state) {
        // Slot 0 is reserved for the empty number. Lines with a NULL or empty Article, turned into
        // '' by coalesce, collect there, and the list loop starting at 1 skips them.
        QList<Total> totaux{Total{}};
        QHash<QString, qsizetype> positions{{QString(), 0}};
        for (const QString& annee : annees) {
            // Each year file is opened on its own connection, held only for the duration of this
            // loop body.
            const auto fichier = db::Database::open(sys::toLinuxPath(annee));
            sqlite3_stmt* s =
                prepare(fichier->handle(), "SELECT coalesce(Article, ''), sum(Montant), "
                                           "sum(NbreJours) FROM DetaiLoc GROUP BY 1");
            while (sqlite3_step(s) == SQLITE_ROW) {
                const QString numero = texte(s, 0);
                // The first sighting of a number appends a total and records its position; later
                // years add to that same total.
                auto p = positions.constFind(numero);
                if (p == positions.cend()) {
                    p = positions.insert(numero, totaux.size());
                    totaux.push_back({numero, 0, 0});
                }
                Total& t = totaux[*p];
                // Totals are rounded after each year, so amounts of 10.4 and 20.4 in two years
                // give 30 rather than 31.
                t.montant = qint64(std::nearbyint(double(t.montant) + sqlite3_column_double(s, 1)));
                t.jours = qint64(std::nearbyint(double(t.jours) + sqlite3_column_double(s, 2)));
            }
            sqlite3_finalize(s);
        }
        QString liste =
            QStringLiteral("Numarticle\tType\tMarque\tModele\tNbre de jours\tMontant\r");
        sqlite3_stmt* detail = prepare(base->handle(), "SELECT Type, marque, Modele FROM Article "
                                                       "WHERE NumArticle = ?1 LIMIT 1");
        for (qsizetype i = 1; i < totaux.size(); ++i) {
            const Total& t = totaux[i];
            // Both limits are strict: an amount of exactly 100 is left out.
            if (!(t.montant > 100 && t.jours > 4)) continue;
            const QByteArray numero = t.numero.toUtf8();
            // SQLITE_STATIC is enough here because numero lives until after the step that reads
            // it.
            sqlite3_bind_text(detail, 1, numero.constData(), int(numero.size()), SQLITE_STATIC);
            // A number with no row in Article does not appear in the list.
            if (sqlite3_step(detail) == SQLITE_ROW)
                liste += t.numero + u'\t' + texte(detail, 0) + u'\t' + texte(detail, 1) + u'\t' +
                         texte(detail, 2) + u'\t' + basic::Str(double(t.jours)) + u'\t' +
                         basic::Str(double(t.montant)) + u'\r';
            // Reset so the next number can be bound to the same statement.
            sqlite3_reset(detail);
        }
        sqlite3_finalize(detail);
        benchmark::DoNotOptimize(liste);
    }
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    makeBenchShop(bench.root, QDate::currentDate(), 10);
    layOutInstallation(bench.root);

    const auto base = common::mainDatabase();
    const QStringList annees = anneesGains();
    std::fprintf(stderr, "%lld year files for the earnings, %lld for the list\n",
                 qlonglong(annees.size()), qlonglong(anneesVente().size()));
    // A single analysis has no raw counterpart, so its best time goes only into the printed
    // figures.
    const QString numero = shop::articleNumber(17);
    char ligne[160];
    std::snprintf(
        ligne, sizeof ligne, "analysis ours = %.1f ms (one article, %lld year files)",
        fastestRun(
            5, [] {},
            [&] { benchmark::DoNotOptimize(reports::analyseArticle(*base, numero, annees)); },
            [] {}),
        qlonglong(annees.size()));
    addFigure(ligne);
    // The two "ours" runs are also timed on their own for the figures. The tosell run calls
    // anneesVente() inside the timed work, so here the listing of its files is timed too, unlike
    // in tosellOurs.
    for (const auto& [nom, travail] :
         std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"earnings ours",
              [&] { reports::ecritGains(*base, reports::gainsArticles(*base, annees)); }},
             {"tosell ours", [&] {
                  benchmark::DoNotOptimize(
                      reports::listeAVendre(*base, reports::totauxVente(anneesVente()), 100, 4));
              }}}) {
        std::snprintf(ligne, sizeof ligne, "%s = %.1f ms", nom,
                      fastestRun(
                          5, [] {}, travail, [] {}));
        addFigure(ligne);
    }

    const auto unit = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); };
    registerPair("earnings", earningsOurs, earningsRaw, unit);
    registerPair("tosell", tosellOurs, tosellRaw, unit);
    return runAndPrintRatios(argc, argv);
}
