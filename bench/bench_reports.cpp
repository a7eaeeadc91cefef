// The till reports on a shop of ten seasons (a million till rows): the period result of the
// last whole season for all tills, not printed, and its department table by steps of 10 days,
// against raw SQLite running the same grouped queries.
#include "benchshop.h"
#include "installation.h"
#include "ratio.h"

#include "common/settings.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "reports/tillfigures.h"
#include "reports/tillresult.h"

#include <QApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace {

// Width of each period in days; progressionOurs passes it to the program, and progressionRaw
// writes it into its query.
constexpr int Pas = 10;
double debut = 0; // the season, serial days
// End of the season in the same serial days as debut; main sets both before any benchmark runs.
double fin = 0;

// Every cell of every row read, as the report reads them.
void lit(sqlite3_stmt* s) {
    // Read once before stepping, because the column count does not change from row to row.
    const int columns = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c)
            benchmark::DoNotOptimize(sqlite3_column_type(s, c) == SQLITE_TEXT
                                         ? QVariant(QString::fromUtf8(reinterpret_cast<const char*>(
                                               sqlite3_column_text(s, c))))
                                         : QVariant(sqlite3_column_double(s, c)));
    // Reset without clearing the bindings, so the dates bound once in runRaw still apply on every
    // later iteration.
    sqlite3_reset(s);
}

// Each query is prepared and bound once; only the stepping through the rows is timed.
void runRaw(benchmark::State& state, std::initializer_list<const char*> sql) {
    const auto base = common::mainDatabase();
    sqlite3* h = base->handle();
    std::vector<sqlite3_stmt*> statements;
    for (const char* text : sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(h, text, -1, &s, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "reports raw: %s\n", sqlite3_errmsg(h));
        // Parameters are bound in pairs: each odd position gets debut and each even one gets fin.
        // A numbered ?1 counts once, so the progression query, whose only parameter is ?1, has a
        // count of 1 and gets debut alone.
        for (int i = 1; i <= sqlite3_bind_parameter_count(s); i += 2) {
            sqlite3_bind_double(s, i, debut);
            if (i + 1 <= sqlite3_bind_parameter_count(s)) sqlite3_bind_double(s, i + 1, fin);
        }
        statements.push_back(s);
    }
    // Each iteration runs every query in the order given.
    for (auto _ : state)
        for (sqlite3_stmt* s : statements)
            lit(s);
    for (sqlite3_stmt* s : statements)
        sqlite3_finalize(s);
}

void tillresultOurs(benchmark::State& state) {
    const auto base = common::mainDatabase();
    const reports::SelectionCaisse selection{true, 0, debut, fin};
    const reports::EnteteResultat entete = reports::entetePeriode("01.12", "today");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            reports::texteResultat(entete, reports::litResultatCaisse(*base, selection)));
}

void tillresultRaw(benchmark::State& state) {
    // Appended to both queries. NULL payment types are kept explicitly, because NULL <> 'Bon
    // Cadeau' yields NULL and would otherwise drop those rows; gift vouchers are compared through
    // the VNOCASE collation.
    const char* const exclusion =
        " AND (TypePaiement IS NULL OR TypePaiement <> 'Bon Cadeau' COLLATE VNOCASE)";
    // Pieces are counted with the sign of the total price. A row with Nbrepce 2 and PrixTotalPce
    // -30 counts -2, and a row whose price is zero counts 0.
    const std::string rayons =
        std::string("SELECT Rayon, TypeRayon, sum(Nbrepce * CASE WHEN PrixTotalPce > 0 THEN 1 "
                    "WHEN PrixTotalPce < 0 THEN -1 ELSE 0 END), sum(RabaisFr), "
                    "sum(PrixTotalPce) FROM Caisse WHERE Date BETWEEN ? AND ?") +
        exclusion + " GROUP BY TypeRayon, Rayon ORDER BY TypeRayon, Rayon";
    const std::string paiements =
        std::string("SELECT TypePaiement, sum(FraisCaisse), sum(PrixTotalPce) FROM Caisse "
                    "WHERE Date BETWEEN ? AND ?") +
        exclusion + " GROUP BY TypePaiement ORDER BY TypePaiement";
    runRaw(state, {rayons.c_str(), paiements.c_str()});
}

void progressionOurs(benchmark::State& state) {
    const auto base = common::mainDatabase();
    reports::Progression progression;
    progression.debut = debut;
    progression.fin = fin;
    progression.pas = Pas;
    for (auto _ : state)
        benchmark::DoNotOptimize(reports::progressionParRayon(*base, progression));
}

void progressionRaw(benchmark::State& state) {
    // The last period may pass the end; the raw query reads the same span.
    const double periodes = std::floor((fin - debut) / Pas) + 1;
    const std::string sql =
        "SELECT Rayon, CAST((Date - ?1) / " + std::to_string(Pas) +
        " AS INTEGER), sum(PrixTotalPce), min(Date) FROM Caisse WHERE Date BETWEEN ?1 AND " +
        std::to_string(debut + periodes * Pas - 1) + " GROUP BY Rayon, 2";
    runRaw(state, {sql.c_str()});
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    QTemporaryDir& root = bench.root;
    const QDate today = QDate::currentDate();
    // Ten seasons of data, as the report times are meant to be measured on.
    makeBenchShop(root, today, 10);
    layOutInstallation(root);
    // The last whole season: 1 December to 20 April.
    const int year = today.month() >= 6 ? today.year() : today.year() - 1;
    debut = basic::toSerial(QDate(year - 1, 12, 1));
    fin = basic::toSerial(QDate(year, 4, 20));
    const auto unit = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); };
    registerPair("tillresult", tillresultOurs, tillresultRaw, unit);
    registerPair("progression", progressionOurs, progressionRaw, unit);
    return runAndPrintRatios(argc, argv);
}
