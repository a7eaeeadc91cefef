// Opening the course sheet window on a stored sheet under the offscreen platform: its load (the
// time and date lists, the instructors, the four reference lists of the article archive, the
// sheet found by its key among a season's sheets, the payment types) and its first showing, the
// fastest of twenty openings timed until the screen has settled (see settled.h), against 50 ms
// (nothing raw does the same work), in a season's shop made by the shop generator.
#include "benchshop.h"
#include "installation.h"
#include "ratio.h"

#include "common/globals.h"
#include "common/settings.h"
#include "courses/fichecours.h"
#include "platform/basic/serialdate.h"
#include "platform/db/recordset.h"

#include <cstdio>

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    makeBenchShop(bench.root, QDate::currentDate());
    layOutInstallation(bench.root);

    // The last sheet of the season.
    const db::Recordset last = common::mainDatabase()->openRecordset(
        QStringLiteral("Select Top 1 DateFiche from FichesCours order by DateFiche desc"));
    if (last.eof()) {
        std::fprintf(stderr, "bench_courseopen: the shop holds no course sheet\n");
        return 1;
    }
    const double cle = basic::toSerial(last.value(0).toDateTime());
    bool stored = true;
    const double ms = fastestSettled(
        20, [cle] { GlbDateFicheCours = cle; }, [] { ui::form<FicheCours>().Show(); },
        [&stored] {
            stored = stored && ui::form<FicheCours>().LabelTypeTrait->text() == QStringLiteral("0");
            closeSettled(QStringLiteral("FicheCours"));
        });
    if (!stored) {
        std::fprintf(stderr, "bench_courseopen: the window showed no stored sheet\n");
        return 1;
    }
    addAgainst50ms("courseopen", ms);
    const int result = runAndPrintRatios(argc, argv);
    ui::resetForms();
    return result;
}
