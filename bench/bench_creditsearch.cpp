// The credit account search over a season's credit file (10,000 slips, 40,000 lines): "*" with
// "Historique fiche crédit" (every account not written off) and the search of a stock code,
// each listed and every entry read, against raw SQLite running the same two queries and reading
// their rows as texts.
#include "benchshop.h"
#include "ratio.h"
#include "rawlist.h"

#include "common/globals.h"
#include "platform/db/database.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/keys.h"
#include "till/recherchepret.h"

#include <QTemporaryDir>
#include <QtTest/QTest>

#include <sqlite3.h>

#include <cstdio>

namespace {

// Filled once by main before any benchmark runs: the stock code searched, the number of accounts
// the name search must list, and the number of lines the article search must list.
QString code;
int comptes = 0;
int lignes = 0;

// Both searches run in one timed round, and each checks its list's size against the counts from
// main, so a search that lists too little stops the benchmark instead of looking fast.
void creditsearchOurs(benchmark::State& state) {
    RecherchePret& r = ui::form<RecherchePret>();
    r.Nom->setText(QStringLiteral("*"));
    r.Historique->setValue(ui::vbChecked);
    // The stock code is typed once, ahead of the loop; each round's Return key in this field
    // starts the article search.
    r.NoArticle->setText(code);
    // Shown, as the till shows it: its fields take the clerk's keys.
    r.show();
    // The key clicks below only reach a window that is active, so the benchmark stops here when
    // the offscreen window never becomes active.
    if (!QTest::qWaitForWindowActive(&r)) state.SkipWithError("the window is not active");
    // The Return key of the loop goes to the focused widget, so the focus must sit on the article
    // field.
    r.NoArticle->setFocus();
    for (auto _ : state) {
        // The name search with "*" and the history box checked fills the list with one entry per
        // account.
        r.RechercheFicheCredit();
        if (r.ListNom->ListCount() != comptes) state.SkipWithError("the search misses accounts");
        for (int i = 0; i < r.ListNom->ListCount(); ++i)
            benchmark::DoNotOptimize(r.ListNom->List(i));
        // The Return key replaces the name list with the accounts holding a line of the stock
        // code.
        QTest::keyClick(r.NoArticle, Qt::Key_Return);
        if (r.ListNom->ListCount() != lignes)
            state.SkipWithError("the article search misses lines");
        for (int i = 0; i < r.ListNom->ListCount(); ++i)
            benchmark::DoNotOptimize(r.ListNom->List(i));
    }
    r.Unload();
}

void creditsearchRaw(benchmark::State& state) {
    // The same connection: its text fields sort by the collation it registers.
    const auto credit = db::Database::open(sys::toLinuxPath(GlbBasePret));
    // Both raw queries run on this one handle, opened once outside the timing.
    sqlite3* h = credit->handle();
    // The stock code is set in main before this runs.
    const QByteArray article =
        "SELECT PretClient.Cle, PretClient.Nom, PretClient.Prenom, PretClient.Actif, "
        "PretClient.NbreImpression FROM DetailPretClient, PretClient WHERE "
        "(DetailPretClient.ListStock = '" +
        code.toUtf8() +
        "') AND (PretClient.Actif = -1) AND DetailPretClient.CleClient = PretClient.Cle";
    for (auto _ : state) {
        // A LIKE of '%' is true for every non-null name and false for a null one, so this lists
        // the same accounts that main counts with "Nom Is Not Null".
        readAsTexts(h, "SELECT cle, NbreImpression, nom, Prenom, TotalFrs, TotalAcompte FROM "
                       "pretclient WHERE PerteDeb = 0 AND nom LIKE '%' ORDER BY nom, prenom, cle");
        readAsTexts(h, article.constData());
    }
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    // A fixed date gives every run the same generated credit file.
    makeBenchShop(bench.root, QDate(2024, 3, 5));
    GlbBasePret = QStringLiteral("c:\\userdat\\magasin\\location\\Pret.MDB");
    GlbControle = 0;
    const auto credit = db::Database::open(sys::toLinuxPath(GlbBasePret));
    // The first line that is not a deposit gives a stock code that some account really holds, so
    // the article search has lines to find.
    code = credit
               ->openRecordset(QStringLiteral("Select Top 1 ListStock from DetailPretClient "
                                              "where DetailMarqMod <> 'Acompte'"))
               .value(0)
               .toString();
    comptes = credit
                  ->openRecordset(QStringLiteral("Select count(*) from PretClient where "
                                                 "PerteDeb = 0 and Nom Is Not Null"))
                  .value(0)
                  .toInt();
    // Only lines on accounts still in force count, joined through CleClient to the account's key,
    // as the raw article query joins them.
    lignes = credit
                 ->openRecordset(QStringLiteral("Select count(*) from DetailPretClient, "
                                                "PretClient where ListStock = ") +
                                 db::quoteText(code) +
                                 QStringLiteral(" and Actif = True and CleClient = PretClient.Cle"))
                 .value(0)
                 .toInt();
    std::fprintf(stderr, "creditsearch: %d accounts, %d lines of %s in force\n", comptes, lignes,
                 qPrintable(code));

    registerPair("creditsearch", creditsearchOurs, creditsearchRaw,
                 [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); });
    return runAndPrintRatios(argc, argv);
}
