// The rental lists of a season's shop as the clerk meets them, under the offscreen platform,
// each the fastest of ten against the 50 ms the clerk should never notice, timed until the
// screen has settled (see settled.h):
// - dailylist, seasonlist ours/50ms: the list window opened, shown and drawn (the season list
//   of every season record, as a shop that keeps its remembered query shows it);
// - closerecord ours/50ms: Enter on a record of the shown daily list, the record window closed
//   at once (a stand-in for Esc on an unchanged record), until the list is shown again;
// - recordopen ours/50ms: Enter on a record of 10 lines of the shown daily list, until the
//   record window is shown and drawn;
// - newrecord ours/50ms: Insert on the shown daily list, until the new record's window is shown
//   and drawn;
// - recordsavenew, recordsavestored ours/50ms: F9 on a new record of 10 lines (opened by Insert)
//   and on the stored record of 10 lines (opened by Enter), something cashed and the print
//   question answered No, until the record is saved and the list is shown again;
// - clientpick ours/50ms: the client pick list of every client opened and drawn;
// - reservationlist ours/50ms: the reservation list of every reservation (one for every tenth
//   article) opened and drawn, with its printer list.
// Built with SHOP_SEASONS=3 (bench_listspeed3), the clerk's five actions of the day (the two
// lists, a record opened, a stored record saved, every client picked) and the new record's save
// run on a shop of three seasons (150,000 clients), their lines named NAME-3seasons.
// The windows the program keeps ready are made ready between the runs, as the idle program does
// while the clerk reads the screen.
#include "ratio.h"
#include "rentallistshop.h"
#include "settled.h"

#include "common/globals.h"
#include "common/language.h"
#include "common/openers.h"
#include "platform/basic/datetime.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/profile/profile.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "rental/lines.h"
#include "rental/location.h"
#include "rental/registration.h"
#include "rentallists/listeprereservation.h"
#include "rentallists/locationss.h"
#include "rentallists/locclient.h"
#include "rentallists/registration.h"
#include "shop/shop.h"
#include "support/startsettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <string>

#ifndef SHOP_SEASONS
#define SHOP_SEASONS 1
#endif

namespace {

using namespace rentallistbench;

int dailyRecords = 0;

constexpr int Seasons = SHOP_SEASONS;

// A line's name, marked with the shop's seasons when there are three.
std::string line(const char* name) {
    return Seasons == 1 ? name : std::string(name) + "-" + std::to_string(Seasons) + "seasons";
}

void nothing() {}

void showList(qint16 typeLoc) {
    GlbTypeLoc = typeLoc;
    ui::form<locationSS>().Show();
}

void showDaily() {
    showList(0);
}

void showSeason() {
    showList(1);
}

void closeList() {
    closeSettled(QStringLiteral("locationSS"));
}

// The daily list shown on the record of 10 lines.
qint32 tenLines = 0;
void showDailyOnTenLines() {
    showDaily();
    idle();
    locationSS& list = ui::form<locationSS>();
    for (int row = 1; row < list.Grid1->Rows(); ++row) {
        if (list.Grid1->TextMatrix(row, 1).toInt() == tenLines) {
            list.Grid1->setRow(row);
            break;
        }
    }
}

void showDailySettled() {
    showDaily();
    idle();
}

// A key on the shown daily list that opens the record window, timed until that window is
// shown and drawn and the screen has settled; it then closes at once, untimed, as Esc closes
// it. -1 when no record window showed.
double openedBy(Qt::Key key) {
    return settledOpening(QStringLiteral("Location"),
                          [key] { QTest::keyClick(ui::form<locationSS>().Grid1, key); });
}

// The fastest of ten runs of `timed` on the list that `show` shows, the windows kept ready made
// before each; `failure` is said for a run that timed nothing (-1).
double fastestOnList(void (*show)(), const std::function<double()>& timed, const char* failure) {
    return fastestOf(
        10,
        [show] {
            show();
            ui::prepareReadyForms();
            idle();
        },
        timed, closeList, failure);
}

double fastestOpening(Qt::Key key, void (*show)()) {
    return fastestOnList(
        show, [key] { return openedBy(key); }, "no record window opened");
}

// A clerk at the counter: No to printing, Yes to every other question, the proposed answer
// typed.
class Clerk : public ui::Dialogs {
public:
    int message(const QString& prompt, int buttons, const QString&) override {
        if (prompt.contains(QLatin1String("imprimer"))) return ui::vbNo;
        const QList<int> answers = ui::buttonAnswers(buttons);
        return answers.contains(ui::vbYes) ? ui::vbYes : answers.first();
    }
    QString input(const QString&, const QString&, const QString& defaultAnswer) override {
        return defaultAnswer;
    }
    QString file(const ui::FileRequest&) override { return {}; }
    QString printer(const QStringList&, const QString& current) override { return current; }
};

// A new record as the clerk types it: a client, 10 lines of the shop's articles, an amount
// cashed.
void typeNewRecord(Location& record) {
    using namespace rental;
    static int client = 0;
    record.Text1->setText(QStringLiteral("Muster%1").arg(++client));
    record.text2->setText(QStringLiteral("Hans"));
    record.Grid1->setRows(10);
    for (int row = 0; row < 10; ++row) {
        for (int col : {ColRendu, ColPaye, ColAss, ColBat, ColVend, ColTest})
            record.Grid1->setTextMatrix(row, col, GlbNon);
        record.Grid1->setTextMatrix(row, ColDu, record.MaskedEditDateD->Text());
        record.Grid1->setTextMatrix(row, ColAu, record.MaskedEditDateF->Text());
        record.Grid1->setTextMatrix(row, ColArticle, shop::articleNumber(row));
        record.Grid1->setTextMatrix(row, ColMarques, QStringLiteral("Rossignol Hero"));
        record.Grid1->setTextMatrix(row, ColCat, QStringLiteral("A"));
        record.Grid1->setTextMatrix(row, ColJours, QStringLiteral("1"));
        record.Grid1->setTextMatrix(row, ColMontant, QStringLiteral("12.00"));
        record.Grid1->setTextMatrix(row, ColFicheMontage, QStringLiteral("0"));
    }
    record.Text14->setText(QStringLiteral("120.00"));
}

// The stored record with something cashed now.
void cashStoredRecord(Location& record) {
    record.Text14->setText(QStringLiteral("20.00"));
}

// F9 on the record window that `key` opened on the shown daily list, once `fill` has filled
// it, timed until the record is saved and the list is shown again. -1 when no record window
// showed or the save left it open.
double savedBy(Qt::Key key, void (*fill)(Location&)) {
    static double ms;
    static QElapsedTimer timer;
    static void (*filling)(Location&);
    static bool saved;
    filling = fill;
    saved = false;
    ms = -1;
    QTimer::singleShot(0, [] {
        auto* record = dynamic_cast<Location*>(ui::loadedForm(QStringLiteral("Location")));
        if (!record) return;
        idle();
        filling(*record);
        idle();
        timer.start();
        // F9 where the clerk stands.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && record->isAncestorOf(focus) ? focus : record->Grid1, Qt::Key_F9);
        saved = !ui::loadedForm(QStringLiteral("Location"));
        if (!saved) record->Unload();
    });
    QTest::keyClick(ui::form<locationSS>().Grid1, key);
    const double settled = settledSince(timer);
    if (saved) ms = settled;
    return ms;
}

double fastestSave(Qt::Key key, void (*show)(), void (*fill)(Location&)) {
    Clerk clerk;
    ui::UseDialogs answering(clerk);
    return fastestOnList(
        show, [key, fill] { return savedBy(key, fill); }, "no record saved");
}

// The first daily record of the shop given copies of its lines up to 10 (the shop's records
// have one to five), each copy under a line key of its own; its key.
qint32 recordOfTenLines() {
    auto database = db::Database::open(sys::toLinuxPath(GlbBase));
    db::Recordset first = database->openRecordset(
        QStringLiteral("Select Top 1 Cle from Location where TypeLoc = 0 and ZappingFlag = 0"));
    const qint32 cle = first.value(0).toInt();
    QStringList fields;
    for (const db::FieldDef& field : database->tableDef(QStringLiteral("DetaiLoc")).fields)
        fields << field.name;
    QStringList copied = fields;
    // Both keys of a line are unique.
    copied.replaceInStrings(QRegularExpression(QStringLiteral("^(Cle|CleDetailLoc)$")),
                            QStringLiteral("\\1 + %1 * (SELECT max(\\1) FROM DetaiLoc)"));
    for (int copy = 1; copy < 10; ++copy) {
        const QString sql =
            QStringLiteral(
                "INSERT INTO DetaiLoc (%1) SELECT %2 FROM DetaiLoc WHERE CleLoc = %3 AND "
                "(SELECT count(*) FROM DetaiLoc WHERE CleLoc = %3) < 10 LIMIT 10 - "
                "(SELECT count(*) FROM DetaiLoc WHERE CleLoc = %3)")
                .arg(fields.join(u','), copied.join(u',').arg(copy), QString::number(cle));
        if (sqlite3_exec(database->handle(), sql.toUtf8().constData(), nullptr, nullptr, nullptr) !=
            SQLITE_OK)
            std::fprintf(stderr, "recordopen: %s\n", sqlite3_errmsg(database->handle()));
    }
    return cle;
}

// Enter on the first record; the record window closes at once.
void closeRecord() {
    QTest::keyClick(ui::form<locationSS>().Grid1, Qt::Key_Return);
}

void showClients() {
    ui::form<LocClient>().Show();
}

void closeClients() {
    closeSettled(QStringLiteral("LocClient"));
}

void showReservations() {
    ui::form<ListePrereservation>().Show();
}

void closeReservations() {
    closeSettled(QStringLiteral("ListePrereservation"));
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    QTemporaryDir& root = bench.root;
    dailyRecords = openShop(root, Seasons);
    basic::setClock(QDateTime(Today, QTime(10, 0)));
    // The settings the record window reads at its opening, then the list's own again.
    testsupport::readStartSettings();
    GlbTypeLoc = 0;
    GlbZapping = 0;
    GlbModeAppel = 40;
    registerRentalOpeners();
    registerRentalListsOpeners();
    ui::prepareReadyForms();
    // Lines of the day's work alone on the larger shop.
    const bool everyLine = Seasons == 1;

    addAgainst50ms(line("dailylist"), fastestSettled(10, nothing, showDaily, closeList));
    // The season list of a shop that keeps its remembered query: every season record not
    // exchanged, as the main window sets it at start.
    GlbSaisonListe = 1;
    GlbRequeteLocSaison = QStringLiteral(
        "Select * from Location where typeLoc = True and ZappingFlag = 0 order by nom, prenom");
    addAgainst50ms(line("seasonlist"), fastestSettled(10, nothing, showSeason, closeList));
    showSeason();
    std::fprintf(stderr, "seasonlist: %d records\n", ui::form<locationSS>().Grid1->Rows() - 1);
    closeList();
    GlbSaisonListe = 0;

    tenLines = recordOfTenLines();
    std::fprintf(
        stderr, "recordopen: %d lines\n",
        benchShopDatabase()
            ->openRecordset(QStringLiteral("Select count(*) from DetaiLoc where CleLoc = ") +
                            QString::number(tenLines))
            .value(0)
            .toInt());
    addAgainst50ms(line("recordopen"), fastestOpening(Qt::Key_Return, showDailyOnTenLines));
    if (everyLine) addAgainst50ms("newrecord", fastestOpening(Qt::Key_Insert, showDaily));
    // A shop that asks whether to print a new record's contract.
    profile::WritePrivateProfileString(QStringLiteral("CONFIGURATION"),
                                       QStringLiteral("ImpressionAuto"), {},
                                       QStringLiteral("LOCCONF.ini"));
    addAgainst50ms(line("recordsavenew"), fastestSave(Qt::Key_Insert, showDaily, typeNewRecord));
    addAgainst50ms(line("recordsavestored"),
                   fastestSave(Qt::Key_Return, showDailyOnTenLines, cashStoredRecord));

    if (everyLine) {
        openers().Location = [] {};
        addAgainst50ms("closerecord", fastestSettled(10, showDailySettled, closeRecord, closeList));
        openers().Location = nullptr;

        // The main window's query of its button Prereservation.
        GlbBaseDonneeRes = profile::GetPrivateProfileString(QStringLiteral("ARCHIVEARTICLE"),
                                                            QStringLiteral("BaseDonneeRes"), {},
                                                            QStringLiteral("LOCCONF.ini"));
        GlbRequeteReservation = QStringLiteral("Select cle, DateDu, DateAu, nom, "
                                               "article1,Description from resarticle order by "
                                               "article1");
        addAgainst50ms("reservationlist",
                       fastestSettled(10, nothing, showReservations, closeReservations));
        showReservations();
        std::fprintf(stderr, "reservationlist: %d reservations\n",
                     ui::form<ListePrereservation>().Grid1->Rows() - 1);
        closeReservations();
    }

    GlbRequeteClient = QStringLiteral("Select * from Client");
    GlbAppelClient = 2;
    addAgainst50ms(line("clientpick"), fastestSettled(10, nothing, showClients, closeClients));
    showClients();
    std::fprintf(stderr, "clientpick: %d clients\n", ui::form<LocClient>().Grid1->Rows() - 1);
    closeClients();

    return runAndPrintRatios(argc, argv);
}
