// The rental lists of a season's shop as the clerk meets them, under the offscreen platform,
// each the fastest of ten against the 50 ms the clerk should never notice:
// - dailylist, seasonlist ours/50ms: the list window opened, shown and drawn (the season list
//   of every season record, as a shop that keeps its remembered query shows it);
// - closerecord ours/50ms: Enter on a record of the shown daily list, the record window closed
//   at once (a stand-in for Esc on an unchanged record), until the list is shown again;
// - clientpick ours/50ms: the client pick list of every client (150,000) opened and drawn;
// - reservationlist ours/50ms: the reservation list of every reservation (one for every tenth
//   article) opened and drawn, with its printer list.
#include "ratio.h"
#include "rentallistshop.h"

#include "common/globals.h"
#include "common/language.h"
#include "common/openers.h"
#include "platform/basic/datetime.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/profile/profile.h"
#include "platform/sys/paths.h"
#include "rentallists/listeprereservation.h"
#include "rentallists/locationss.h"
#include "rentallists/locclient.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <sqlite3.h>

#include <cstdio>

namespace {

using namespace rentallistbench;

int dailyRecords = 0;

void showList(qint16 typeLoc) {
    GlbTypeLoc = typeLoc;
    ui::form<locationSS>().Show();
    QCoreApplication::processEvents();
}

void nothing() {}

void showDaily() {
    showList(0);
}

void showSeason() {
    showList(1);
}

void closeList() {
    closeForm(QStringLiteral("locationSS"));
}

// Enter on the first record; the record window closes at once.
void closeRecord() {
    QTest::keyClick(ui::form<locationSS>().Grid1, Qt::Key_Return);
    QCoreApplication::processEvents();
}

void showClients() {
    ui::form<LocClient>().Show();
    QCoreApplication::processEvents();
}

void closeClients() {
    closeForm(QStringLiteral("LocClient"));
}

void showReservations() {
    ui::form<ListePrereservation>().Show();
    QCoreApplication::processEvents();
}

void closeReservations() {
    closeForm(QStringLiteral("ListePrereservation"));
}

// 100,000 clients more, copies of the shop's 50,000 under other numbers.
void tripleClients() {
    auto database = db::Database::open(sys::toLinuxPath(GlbBase));
    const char* sql = "CREATE TEMP TABLE more AS SELECT * FROM Client;"
                      "UPDATE more SET Cle = Cle + 1000000; INSERT INTO Client SELECT * FROM more;"
                      "UPDATE more SET Cle = Cle + 1000000; INSERT INTO Client SELECT * FROM more;"
                      "DROP TABLE more;";
    if (sqlite3_exec(database->handle(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "clientpick: %s\n", sqlite3_errmsg(database->handle()));
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    QTemporaryDir& root = bench.root;
    dailyRecords = openShop(root);
    basic::setClock(QDateTime(Today, QTime(10, 0)));

    addAgainst50ms("dailylist", fastestRun(10, nothing, showDaily, closeList));
    // The season list of a shop that keeps its remembered query: every season record not
    // exchanged, as the main window sets it at start.
    GlbSaisonListe = 1;
    GlbRequeteLocSaison = QStringLiteral(
        "Select * from Location where typeLoc = True and ZappingFlag = 0 order by nom, prenom");
    addAgainst50ms("seasonlist", fastestRun(10, nothing, showSeason, closeList));
    showSeason();
    std::fprintf(stderr, "seasonlist: %d records\n", ui::form<locationSS>().Grid1->Rows() - 1);
    closeList();
    GlbSaisonListe = 0;

    openers().Location = [] {};
    addAgainst50ms("closerecord", fastestRun(10, showDaily, closeRecord, closeList));
    openers().Location = nullptr;

    // The main window's query of its button Prereservation.
    GlbBaseDonneeRes = profile::GetPrivateProfileString(QStringLiteral("ARCHIVEARTICLE"),
                                                        QStringLiteral("BaseDonneeRes"), {},
                                                        QStringLiteral("LOCCONF.ini"));
    GlbRequeteReservation = QStringLiteral(
        "Select cle, DateDu, DateAu, nom, article1,Description from resarticle order by article1");
    addAgainst50ms("reservationlist", fastestRun(10, nothing, showReservations, closeReservations));
    showReservations();
    std::fprintf(stderr, "reservationlist: %d reservations\n",
                 ui::form<ListePrereservation>().Grid1->Rows() - 1);
    closeReservations();

    tripleClients();
    GlbRequeteClient = QStringLiteral("Select * from Client");
    GlbAppelClient = 2;
    addAgainst50ms("clientpick", fastestRun(10, nothing, showClients, closeClients));

    return runAndPrintRatios(argc, argv);
}
