// F6 on a rental line whose mounting sheet is stored: the key read from the line, the sheet's
// load (its row found by key among a season's sheets) and its first showing, the fastest of
// twenty openings timed until the screen has settled (see settled.h), against 50 ms (nothing raw
// does the same work), in a season's shop made by the shop generator.
#include "benchshop.h"
#include "installation.h"
#include "ratio.h"

#include "common/globals.h"
#include "common/settings.h"
#include "common/sheetkey.h"
#include "platform/db/recordset.h"
#include "rental/lines.h"
#include "rental/location.h"
#include "rental/registration.h"
#include "rentallists/registration.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Keys reach a control's handler only through the focus widget of the active window.
void focusLines(Location& window) {
    window.activateWindow();
    for (QElapsedTimer waited; QApplication::activeWindow() != &window && waited.elapsed() < 5000;)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    window.Grid1->setFocus();
    idle();
}

// One F6, timed until the sheet has been shown and drawn and the screen has settled, then
// closed outside the timing; -1 when F6 showed no sheet.
double openSheet() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return -1;
    return settledOpening(QStringLiteral("FicheMontage"), [focus] {
        QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
        QApplication::sendEvent(focus, &f6);
    });
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    QTemporaryDir& root = bench.root;
    makeBenchShop(root, QDate::currentDate());
    layOutInstallation(root);
    registerRentalOpeners();
    registerRentalListsOpeners();
    GlbModeAppel = 40;

    // The last record with a sheet, opened for a change, its cursor on that line.
    const db::Recordset ligne = common::mainDatabase()->openRecordset(
        QStringLiteral("Select CleLoc, DateFiche from DetaiLoc where DateFiche > 0 order by "
                       "CleDetailLoc desc"));
    if (ligne.eof()) {
        std::fprintf(stderr, "bench_mountsheet: the shop holds no sheet\n");
        return 1;
    }
    const std::size_t sheets =
        std::size_t(common::mainDatabase()
                        ->openRecordset(QStringLiteral("Select count(*) from FicheMontage"))
                        .value(0)
                        .toLongLong());
    GlbCleLocation = ligne.value(0).toInt();
    GlbModeLocation = 0;
    GlbTypeLoc = 0;
    Location& window = ui::form<Location>();
    window.Show();
    for (int row = 0; row < window.Grid1->Rows(); ++row)
        if (common::cleFicheDepuisTexte(window.Grid1->TextMatrix(row, rental::ColFicheMontage)) ==
            ligne.value(1).toDouble())
            window.Grid1->setRow(row);
    window.Grid1->setCol(rental::ColArticle);

    const double fastest = fastestOf(
        20, [&window] { focusLines(window); }, openSheet,
        [] { closeSettled(QStringLiteral("FicheMontage")); },
        "bench_mountsheet: F6 showed no sheet");
    char line[100];
    std::snprintf(line, sizeof line, "mountsheet ours/50ms = %.2f (%.1f ms, %zu sheets)",
                  fastest / 50, fastest, sheets);
    addFigure(line);
    const int result = runAndPrintRatios(argc, argv);
    ui::resetForms();
    return result;
}
