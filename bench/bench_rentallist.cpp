// Opening the daily rental list of 20,000 records: the window's query, its grid filled from the
// record set and the colour pass of its rows, against the raw SQLite query reading the same rows
// as texts. The list runs on a laid-out installation, its main database made by the schema code.
#include "ratio.h"
#include "rawlist.h"

#include "common/globals.h"
#include "common/language.h"
#include "mkinstall/install.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "rentallists/locationss.h"

#include <QApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr int Records = 20000;
const QDate Today(2024, 3, 5);

void fillDatabase() {
    auto database = db::Database::open(sys::toLinuxPath(GlbBase));
    db::Recordset rs = database->openRecordset("Location");
    db::Transaction transaction(*database);
    for (int i = 0; i < Records; ++i) {
        rs.addNew();
        rs["Nom"] = QStringLiteral("Nom%1").arg(i % 7919);
        rs["Prenom"] = QStringLiteral("Prenom%1").arg(i % 311);
        rs["Adresse"] = QStringLiteral("Route du Col %1").arg(i % 120);
        rs["Npa"] = QStringLiteral("%1").arg(1000 + i % 9000);
        rs["Localite"] = QStringLiteral("Localite%1").arg(i % 800);
        rs["Telephon"] = QStringLiteral("027 %1").arg(1000000 + i);
        rs["TypeLoc"] = false;
        rs["DateD"] = Today.addDays(-(i % 40)).startOfDay();
        rs["DateF"] = Today.addDays(-(i % 40) + 3).startOfDay();
        rs["NbreArtL"] = 3;
        rs["NbreArtR"] = i % 4;
        rs["Encaissement"] = 40.0;
        rs["AEncaisse"] = (i % 3) * 12.5;
        rs["TypePaiement"] = QStringLiteral("Cash");
        rs["Prenom1"] = QStringLiteral("Prenom%1").arg(i % 97);
        rs.update();
    }
    transaction.commit();
}

void dailylistOurs(benchmark::State& state) {
    for (auto _ : state) {
        locationSS& list = ui::form<locationSS>();
        list.InitialiseGrilleLocation();
        if (list.Grid1->Rows() != Records + 1) state.SkipWithError("the list misses records");
        state.PauseTiming();
        list.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void dailylistRaw(benchmark::State& state) {
    // The same connection: its text fields sort by the collation it registers.
    auto database = db::Database::open(sys::toLinuxPath(GlbBase));
    sqlite3* h = database->handle();
    for (auto _ : state)
        readAsTexts(h, "SELECT * FROM Location WHERE TypeLoc = 0 AND ZappingFlag = 0 "
                       "ORDER BY Nom, Prenom");
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir root;
    if (!root.isValid()) {
        std::fprintf(stderr, "bench_rentallist: no temporary folder\n");
        return 1;
    }
    qputenv("VELLORA_ROOT", root.path().toLocal8Bit());
    install::layOut(Today);
    GlbBase = QStringLiteral("c:\\userdat\\magasin\\location\\Locati.MDB");
    GlbFichierLangue = FichierFrancais;
    GlbTypeLoc = 0;
    GlbZapping = 0;
    GlbModeAppel = 40;
    fillDatabase();

    registerPair("dailylist", dailylistOurs, dailylistRaw,
                 [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); });
    return runAndPrintRatios(argc, argv);
}
