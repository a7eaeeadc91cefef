// Opening the till window under the offscreen platform: its load (date and title lists,
// departments, payment types, captions) and its first showing, the fastest of twenty openings
// against 50 ms (nothing raw does the same work), in a season's shop made by the shop generator.
#include "benchshop.h"
#include "ratio.h"

#include "common/globals.h"
#include "common/language.h"
#include "till/caisse.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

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
    makeBenchShop(root, QDate(2024, 3, 5));
    GlbBase = QStringLiteral("c:\\userdat\\magasin\\location\\Locati.MDB");
    GlbFichierLangue = FichierFrancais;
    GlbNumCaisse = QStringLiteral("1");
    for (int i = 0; i < 6; ++i) {
        GlbNomDevise[i] = QStringLiteral("Devise %1").arg(i);
        GlbCoursDevise[i] = 1;
    }

    // Against the 50 ms that the clerk should never notice, so that it sits among the ratios.
    const double ms = fastestOpening();
    char line[80];
    std::snprintf(line, sizeof line, "tillopen ours/50ms = %.2f (%.1f ms)", ms / 50, ms);
    addFigure(line);
    return runAndPrintRatios(argc, argv);
}
