// The lists of the credit and rental accounts filled: every daily record of a season's shop by
// name (the daily list as it opens) and the credit accounts of list 2 (every one not written
// off), every cell read, against the raw SQLite queries reading the same rows as texts.
#include "benchshop.h"
#include "ratio.h"
#include "rawlist.h"

#include "common/globals.h"
#include "common/language.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "till/lstcredit.h"

#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace {

const QDate Today(2024, 3, 5);
int dailyRecords = 0;
int creditAccounts = 0;

// The clerk's answer to the credit list's question: list 2.
class ListTwo : public ui::Dialogs {
public:
    int message(const QString&, int, const QString&) override { return ui::vbOK; }
    QString input(const QString&, const QString&, const QString&) override {
        return QStringLiteral("2");
    }
    QString file(const ui::FileRequest&) override { return {}; }
    QString printer(const QStringList&, const QString&) override { return {}; }
};

// Each row of the filled list and every cell of it read, as the clerk's screen and the print-out
// read them.
void readList(benchmark::State& state, int rows) {
    LstCredit& list = ui::form<LstCredit>();
    list.RempliListeCredit();
    const ui::FlexGrid& grid = *list.ListCredit;
    if (grid.Rows() != rows + 1) state.SkipWithError("the list misses records");
    for (int row = 1; row < grid.Rows(); ++row)
        for (int col = 0; col < grid.Cols(); ++col)
            benchmark::DoNotOptimize(grid.TextMatrix(row, col));
}

void listsOurs(benchmark::State& state) {
    ListTwo answer;
    ui::UseDialogs use(answer);
    for (auto _ : state) {
        GlbModeListeCredit = 3;
        readList(state, dailyRecords);
        GlbModeListeCredit = 1;
        readList(state, creditAccounts);
    }
}

void listsRaw(benchmark::State& state) {
    // The same connections: their text fields sort by the collation they register.
    auto database = db::Database::open(sys::toLinuxPath(GlbBase));
    auto credit = db::Database::open(sys::toLinuxPath(GlbBasePret));
    for (auto _ : state) {
        readAsTexts(database->handle(),
                    "SELECT Cle, Titre, Nom, Prenom, Adresse, Adresse2, Adresse3, Npa, "
                    "Localite, Encaissement + AEncaisse, Encaissement, AEncaisse FROM Location "
                    "WHERE TypeLoc = 0 ORDER BY Nom, Prenom");
        readAsTexts(credit->handle(),
                    "SELECT Cle, Titre, Nom, Prenom, Adresse, Adresse2, Adresse3, Npa, Localite, "
                    "TotalFrs, TotalAcompte, TotalFrs - TotalAcompte FROM PretClient WHERE "
                    "Actif = -1 AND PerteDeb = 0 ORDER BY Nom, Prenom");
    }
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    makeBenchShop(bench.root, Today);
    GlbBase = QStringLiteral("c:\\userdat\\magasin\\location\\Locati.MDB");
    GlbBasePret = QStringLiteral("c:\\userdat\\magasin\\location\\Pret.MDB");
    GlbFichierLangue = FichierFrancais;
    db::Recordset daily = db::Database::open(sys::toLinuxPath(GlbBase))
                              ->openRecordset(QStringLiteral("Select Cle from Location where "
                                                             "TypeLoc = 0"));
    if (!daily.eof()) daily.moveLast();
    dailyRecords = daily.recordCount();
    creditAccounts = db::Database::open(sys::toLinuxPath(GlbBasePret))
                         ->openRecordset(QStringLiteral("Select count(*) from PretClient where "
                                                        "Actif = -1 and PerteDeb = 0"))
                         .value(0)
                         .toInt();
    std::fprintf(stderr, "creditlist: %d daily records, %d credit accounts of list 2\n",
                 dailyRecords, creditAccounts);

    registerPair("creditlist", listsOurs, listsRaw,
                 [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); });
    return runAndPrintRatios(argc, argv);
}
