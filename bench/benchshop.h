#pragma once

#include "settled.h"

#include "mkinstall/install.h"
#include "platform/db/database.h"
#include "platform/sys/paths.h"
#include "platform/ui/form.h"
#include "shop/shop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>

// The shop the rental benchmarks run on: an installation under a temporary VELLORA_ROOT with
// one season of the generator's (20,000 records, 60,000 lines, 5,000 articles, 50,000 clients,
// 100,000 till rows), as tools/mkshop makes it. Its articles are shop::articleNumber(0 ...
// articles - 1). The reports read `seasons` such seasons, the earlier ones archived.
inline shop::Plan makeBenchShop(const QTemporaryDir& root, const QDate& today, int seasons = 1) {
    qputenv("VELLORA_ROOT", root.path().toLocal8Bit());
    shop::Plan plan;
    plan.season = shop::seasonOf(20000);
    plan.seasons = seasons;
    plan.today = today;
    QElapsedTimer timer;
    timer.start();
    install::layOut(today);
    shop::fill(plan);
    std::fprintf(stderr, "shop of %d seasons of %d records made in %.1f s\n", plan.seasons,
                 plan.season.records, timer.elapsed() / 1000.0);
    return plan;
}

// The main database of the shop's installation.
inline std::shared_ptr<db::Database> benchShopDatabase() {
    return db::Database::open(
        sys::toLinuxPath(QStringLiteral("c:\\userdat\\magasin\\location\\Locati.MDB")));
}

// The loaded form of that name unloaded, its instance deleted at once.
inline void closeForm(const QString& name) {
    if (ui::Form* form = ui::loadedForm(name)) form->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Untimed, after a run timed to the settled screen: the form of that name closed, the windows the
// program keeps ready made ready again, as the idle program does while the clerk reads the
// screen, and the screen settled.
inline void closeSettled(const QString& name) {
    closeForm(name);
    ui::prepareReadyForms();
    idle();
}

// `press`, a key that opens the window of the form of that name (modal, as the program opens
// it), timed until that window is shown and drawn and the screen has settled; the window then
// closes at once, untimed, as Esc closes it. -1 when no such window showed.
inline double settledOpening(const QString& name, const std::function<void()>& press) {
    double ms = -1;
    QElapsedTimer timer;
    // Within the window's own loop; at the latest in the wait below, when it opens unmodal.
    QTimer::singleShot(0, [&] {
        ui::Form* window = ui::loadedForm(name);
        if (!window) return;
        ms = settledSince(timer);
        window->Unload();
    });
    timer.start();
    press();
    idle();
    return ms;
}

// The offscreen application and the temporary folder a shop benchmark runs in; the run ends at
// once when no temporary folder can be made. QT_QPA_PLATFORM=xcb (under Xvfb) runs the windows
// on an X server instead, where a window's first showing costs what the clerk sees.
class ShopBench {
    struct Offscreen {
        Offscreen() {
            if (qgetenv("QT_QPA_PLATFORM") != "xcb") qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    } offscreen_;

public:
    ShopBench(int& argc, char** argv) : app(argc, argv) {
        if (root.isValid()) return;
        std::fprintf(stderr, "%s: no temporary folder\n", argv[0]);
        std::exit(1);
    }

    QApplication app;
    QTemporaryDir root;
};
