// Opening the till window under the offscreen platform: its load (date and title lists,
// departments, payment types, captions) and its first showing, the fastest of twenty openings
// against 50 ms (nothing raw does the same work). The till runs on a laid-out installation with
// a shop's departments and payment types in its main database.
#include "ratio.h"

#include "common/globals.h"
#include "common/language.h"
#include "mkinstall/install.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "till/caisse.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Departments = 60;
constexpr int PaymentTypes = 8;

void fillDatabase() {
    auto database = db::Database::open(sys::toLinuxPath(GlbBase));
    db::Transaction transaction(*database);
    db::Recordset rayons = database->openRecordset(QStringLiteral("Rayon"));
    for (int i = 0; i < Departments; ++i) {
        rayons.addNew();
        rayons["Rayons"] = QStringLiteral("Rayon %1 (%2)").arg(i).arg(i % 100, 2, 10, QChar(u'0'));
        rayons["MontantDefaut"] = 5.0 * (i % 20);
        rayons["TypeRayon"] = 1 + i % 12;
        rayons.update();
    }
    db::Recordset types = database->openRecordset(QStringLiteral("TypePaiement"));
    for (int i = 0; i < PaymentTypes; ++i) {
        types.addNew();
        types["TypePaiement"] = QStringLiteral("Paiement %1").arg(i);
        types["Pourcent"] = 0.5 * i;
        types.update();
    }
    transaction.commit();
}

// One opening: loaded, shown and drawn, then unloaded outside the timing.
void openTill() {
    Caisse& till = ui::form<Caisse>();
    till.Show();
    QCoreApplication::processEvents();
}

void closeTill() {
    if (ui::Form* till = ui::loadedForm(QStringLiteral("Caisse"))) till->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The fastest of several openings, in milliseconds.
double fastestOpening() {
    double fastest = 1e9;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer timer;
        timer.start();
        openTill();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e6);
        closeTill();
    }
    return fastest;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir root;
    if (!root.isValid()) {
        std::fprintf(stderr, "bench_till: no temporary folder\n");
        return 1;
    }
    qputenv("VELLORA_ROOT", root.path().toLocal8Bit());
    const QDate today(2024, 3, 5);
    install::layOut(today);
    GlbBase = QStringLiteral("c:\\userdat\\magasin\\location\\Locati.MDB");
    GlbFichierLangue = FichierFrancais;
    GlbNumCaisse = QStringLiteral("1");
    for (int i = 0; i < 6; ++i) {
        GlbNomDevise[i] = QStringLiteral("Devise %1").arg(i);
        GlbCoursDevise[i] = 1;
    }
    fillDatabase();

    // Against the 50 ms that the clerk should never notice, so that it sits among the ratios.
    const double ms = fastestOpening();
    char line[80];
    std::snprintf(line, sizeof line, "tillopen ours/50ms = %.2f (%.1f ms)", ms / 50, ms);
    addFigure(line);
    return runAndPrintRatios(argc, argv);
}
