// The master-data lists of a season's shop opened, shown and drawn under the offscreen platform,
// each the fastest of twenty timed until the screen has settled (see settled.h); the slowest of
// them against the 50 ms the clerk should never notice: the hotel list on a name search's query,
// the discount categories, the sellers and the tariffs.
#include "benchshop.h"
#include "installation.h"
#include "ratio.h"

#include "common/globals.h"
#include "masterdata/categoriess.h"
#include "masterdata/employess.h"
#include "masterdata/hotelss.h"
#include "masterdata/tarifss.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

template <class List> double fastestList() {
    return fastestSettled(
        20, [] {}, [] { ui::form<List>().Show(); },
        [] { closeSettled(ui::form<List>().objectName()); });
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    QTemporaryDir& root = bench.root;
    makeBenchShop(root, QDate::currentDate());
    layOutInstallation(root);

    // As the hotel search leaves it for the residences from "Ch" to "Hz".
    GlbRequeteHotel = QStringLiteral(
        "Select * From Hotel where  Residence BETWEEN \"Ch\"  AND \"Hz\"  order by residence");
    GlbRequeteCategorie = QStringLiteral("select * from categorie");
    GlbRequeteEmploye = QStringLiteral(" select * from Employe");
    GlbTarifAssurance = 0;
    const double times[] = {fastestList<HotelSS>(), fastestList<CategorieSS>(),
                            fastestList<EmployeSS>(), fastestList<TarifSS>()};
    std::fprintf(stderr,
                 "masterlists: hotels %.1f, categories %.1f, sellers %.1f, tariffs %.1f ms\n",
                 times[0], times[1], times[2], times[3]);
    addAgainst50ms("masterlists", *std::max_element(std::begin(times), std::end(times)));
    const int result = runAndPrintRatios(argc, argv);
    ui::resetForms();
    return result;
}
