// The client list of a shop of 100,000 clients: every client listed into the grid and every cell
// read, against raw SQLite reading the same rows as texts; and those clients' addresses exported,
// against raw SQLite reading the nine fields and writing the same bytes; and a client changed in
// the client editor (opened on the client, Ok, the shown list refilled from the saved name), the
// fastest of twenty timed until the screen has settled (see settled.h), against 50 ms.
#include "benchshop.h"
#include "ratio.h"
#include "rawlist.h"

#include "common/globals.h"
#include "common/listfile.h"
#include "common/settings.h"
#include "masterdata/cliented.h"
#include "masterdata/clientss.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace {

const QString Tous =
    QStringLiteral("Select cle, nom,prenom,adresse,npa,localite,identite From Client order by "
                   "nom,prenom");
int clients = 0;
QString fichier;

void clientlistOurs(benchmark::State& state) {
    for (auto _ : state) {
        ClientSS& list = ui::form<ClientSS>();
        const ui::FlexGrid& grid = *list.Grid1;
        if (grid.Rows() != clients + 1) {
            state.SkipWithError("the list misses clients");
            break;
        }
        for (int row = 1; row < grid.Rows(); ++row)
            for (int col = 0; col < grid.Cols(); ++col)
                benchmark::DoNotOptimize(grid.TextMatrix(row, col));
        state.PauseTiming();
        list.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void clientlistRaw(benchmark::State& state) {
    // The same connection: its text fields sort by the collation it registers.
    const auto database = common::mainDatabase();
    sqlite3* h = database->handle();
    for (auto _ : state)
        readAsTexts(h, "SELECT cle,nom,prenom,adresse,npa,localite,identite FROM Client "
                       "ORDER BY nom,prenom");
}

void clientexportOurs(benchmark::State& state) {
    for (auto _ : state)
        masterdata::ecritAdresses(
            fichier, masterdata::texteAdresses(*common::mainDatabase(), Tous, false, u'\t'));
}

void clientexportRaw(benchmark::State& state) {
    const auto database = common::mainDatabase();
    sqlite3* h = database->handle();
    for (auto _ : state) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(h,
                           "SELECT nom,prenom,adresse,adresse2,adresse3,npa,localite,pays,email "
                           "FROM Client ORDER BY nom,prenom",
                           -1, &s, nullptr);
        QString texte = QStringLiteral("Nom\tPrenom\tAdresse\tAdresse2\tAdresse3\tNpa\tlocalite\t"
                                       "Pays\tEmail\t\r\n");
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < 9; ++c) {
                texte += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)),
                                           sqlite3_column_bytes(s, c));
                texte += u'\t';
            }
            texte += QStringLiteral("\r\n");
        }
        sqlite3_finalize(s);
        QFile out(fichier);
        out.open(QIODevice::WriteOnly);
        out.write(texte.toLatin1());
    }
}

// A dialog during the edit is a fault of the benchmark: it is told and answered at once.
class NoDialogs : public ui::Dialogs {
public:
    int message(const QString& prompt, int, const QString&) override {
        std::fprintf(stderr, "clienteditor: unexpected message: %s\n", qPrintable(prompt));
        return ui::vbOK;
    }
    QString input(const QString& prompt, const QString&, const QString&) override {
        std::fprintf(stderr, "clienteditor: unexpected input box: %s\n", qPrintable(prompt));
        return {};
    }
    QString file(const ui::FileRequest&) override { return {}; }
    QString printer(const QStringList&, const QString&) override { return {}; }
};

// The editor opened on a client and its Ok, then the shown list read again from the query the
// save left: the fastest of twenty, in milliseconds.
double fastestEdit(qint32 cle) {
    NoDialogs none;
    ui::UseDialogs use(none);
    ClientSS& list = ui::form<ClientSS>();
    list.Show();
    idle();
    const double fastest = fastestSettled(
        20,
        [cle] {
            GlbModeClient = 0;
            GlbCleClient = cle;
        },
        [&list] {
            ui::form<ClientED>().Ok_Click();
            list.Rafraichit();
            for (int col = 0; col < list.Grid1->Cols(); ++col)
                benchmark::DoNotOptimize(list.Grid1->TextMatrix(1, col));
        },
        [] { closeSettled(QStringLiteral("ClientED")); });
    closeSettled(QStringLiteral("ClientSS"));
    return fastest;
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    QTemporaryDir& root = bench.root;
    makeBenchShop(root, QDate(2024, 3, 5), 2);
    GlbBase = QStringLiteral("c:\\userdat\\magasin\\location\\Locati.MDB");
    GlbRequeteClient = Tous;
    fichier = root.filePath(QStringLiteral("adresse.txt"));
    clients = common::mainDatabase()
                  ->openRecordset(QStringLiteral("Select count(*) from Client"))
                  .value(0)
                  .toInt();
    std::fprintf(stderr, "clients: %d\n", clients);

    const auto configure = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond);
    };
    const qint32 cle = common::mainDatabase()
                           ->openRecordset(QStringLiteral("Select max(Cle) from Client"))
                           .value(0)
                           .toInt();
    // The editor's reference lists, which a shop made by the generator may lack.
    for (const QString& liste :
         {QStringLiteral("Provenances.dat"), QStringLiteral("Activites.dat")})
        if (!QFile::exists(sys::toLinuxPath(cheminListe(liste))))
            ecritListe(liste, {QStringLiteral("-")});
    addAgainst50ms("clienteditor", fastestEdit(cle));
    GlbRequeteClient = Tous;

    registerPair("clientlist", clientlistOurs, clientlistRaw, configure);
    registerPair("clientexport", clientexportOurs, clientexportRaw, configure);
    return runAndPrintRatios(argc, argv);
}
