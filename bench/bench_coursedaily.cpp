// The day's course lists of a season's shop (5,000 course sheets) on its busiest day: both lists,
// morning and afternoon, printed to a recording log by the course list's print, against raw
// SQLite reading the same rows as texts.
#include "benchshop.h"
#include "ratio.h"
#include "rawlist.h"

#include "common/globals.h"
#include "common/settings.h"
#include "courses/coursdaily.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/print/printers.h"
#include "platform/sys/paths.h"

#include <QFile>

#include <sqlite3.h>

#include <cstdio>
#include <map>

namespace {

QDate busiest;
QString logFile;

void coursedailyOurs(benchmark::State& state) {
    const auto base = common::mainDatabase();
    for (auto _ : state) {
        courses::ImprimeCoursJour(*base, busiest);
        state.PauseTiming();
        QFile::remove(logFile);
        state.ResumeTiming();
    }
}

void coursedailyRaw(benchmark::State& state) {
    // The same connection: its text fields sort by the collation it registers.
    const auto base = common::mainDatabase();
    sqlite3* h = base->handle();
    const double t = basic::toSerial(busiest);
    const QByteArray head =
        QStringLiteral("SELECT TypeCours, Nom, Prenom, Age, Langues, Telephone, "
                       "Remarques, Niveau FROM FichesCours WHERE DateDebut < "
                       "%1 AND DateFin > %2 AND TypeCoursPrive = 0 AND ")
            .arg(t + 1)
            .arg(t - 1)
            .toUtf8();
    const QByteArray order = " ORDER BY TypeCours, Niveau, Nom, Prenom";
    const QByteArray morning = head + "HeureD < 16" + order;
    const QByteArray afternoon = head + "HeureD > 15" + order;
    for (auto _ : state) {
        readAsTexts(h, morning.constData());
        readAsTexts(h, afternoon.constData());
    }
}

// The day on which most group sheets run.
QDate busiestDay(int& running) {
    std::map<QDate, int> days;
    for (db::Recordset r = common::mainDatabase()->openRecordset(
             QStringLiteral("Select DateDebut, DateFin from FichesCours where TypeCoursPrive = 0"));
         !r.eof(); r.moveNext())
        for (QDate d = r.value(0).toDate(); d <= r.value(1).toDate(); d = d.addDays(1))
            ++days[d];
    QDate best;
    running = 0;
    for (const auto& [day, count] : days)
        if (count > running) {
            best = day;
            running = count;
        }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    makeBenchShop(bench.root, QDate(2024, 3, 5));
    GlbBase = QStringLiteral("c:\\userdat\\magasin\\location\\Locati.MDB");
    logFile = bench.root.path() + QStringLiteral("/Location.log");
    print::addDevice(QStringLiteral("record:") + logFile);
    GlbImprimanteLoc = QStringLiteral("Location.log");

    int running = 0;
    busiest = busiestDay(running);
    std::fprintf(stderr, "coursedaily: %d group sheets run on %s\n", running,
                 qPrintable(busiest.toString(Qt::ISODate)));
    if (running == 0) return 1;

    registerPair("coursedaily", coursedailyOurs, coursedailyRaw,
                 [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); });
    return runAndPrintRatios(argc, argv);
}
