// Opening the till window under the offscreen platform: its load (date and title lists,
// departments, payment types, captions) and its first showing, the fastest of twenty openings
// timed until the screen has settled (see settled.h), against 50 ms (nothing raw does the same
// work), in a season's shop made by the shop generator; then the same opening on a credit slip
// of 30 lines of a known client, with the client's row and the open-rental check over the
// season's records. The till, which the program keeps ready, is made ready between the runs, as
// the idle program does while the clerk reads the screen.
#include "benchshop.h"
#include "ratio.h"

#include "common/globals.h"
#include "common/language.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "till/caisse.h"
#include "till/creditslip.h"

#include <QTemporaryDir>

namespace {

// The fastest of twenty openings, each closed outside the timing, in milliseconds.
double fastestOpening() {
    return fastestSettled(
        20, [] {}, [] { ui::form<Caisse>().Show(); },
        [] { closeSettled(QStringLiteral("Caisse")); });
}

// A slip of 30 lines, a deposit every fifth, for the shop's first client, written into the shop's
// credit file; returns its key.
qint32 writeSlip() {
    db::Recordset client = db::Database::open(sys::toLinuxPath(GlbBase))
                               ->openRecordset(QStringLiteral(
                                   "Select Top 1 Cle, Nom, Prenom from Client order by Cle"));
    till::Pret pret;
    pret.client.Nom = client.value(1).toString();
    pret.client.Prenom = client.value(2).toString();
    pret.fiche = {{"TotalFrs", "2400.00"},
                  {"TotalAcompte", "600.00"},
                  {"NumeroClient", client.value(0).toString()}};
    for (int i = 0; i < 30; ++i) {
        const QString day = QStringLiteral("%1.02.2024").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        pret.lignes << (i % 5 == 4 ? till::ligneAcompte(100, day, "1")
                                   : till::textesLigne({"1", "Ventes ski", "100", "0", "100",
                                                        pret.client.Prenom, "1", "", "Ski", day},
                                                       till::ColonneRabais::Valeur));
    }
    return till::ajoutePret(*db::Database::open(sys::toLinuxPath(GlbBasePret)), pret);
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    QTemporaryDir& root = bench.root;
    makeBenchShop(root, QDate(2024, 3, 5));
    GlbBase = QStringLiteral("c:\\userdat\\magasin\\location\\Locati.MDB");
    GlbBasePret = QStringLiteral("c:\\userdat\\magasin\\location\\Pret.MDB");
    GLBLOCCONF = QStringLiteral("LOCCONF.ini");
    GlbFichierLangue = FichierFrancais;
    GlbNumCaisse = QStringLiteral("1");
    for (int i = 0; i < 6; ++i) {
        GlbNomDevise[i] = QStringLiteral("Devise %1").arg(i);
        GlbCoursDevise[i] = 1;
    }

    ui::keepReady<Caisse>();
    ui::prepareReadyForms();
    idle();
    // Against the 50 ms that the clerk should never notice, so that it sits among the ratios.
    addAgainst50ms("tillopen", fastestOpening());

    GlbClePret = writeSlip();
    addAgainst50ms("tillslip", fastestOpening());
    return runAndPrintRatios(argc, argv);
}
