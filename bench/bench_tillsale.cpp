// A sale of 10 lines, 3 of them stock articles, stored for a named client by the till's
// checkout, against raw SQLite writing the same rows (journal, stock counts, client row) in one
// transaction over the main and stock files, in a season's shop.
#include "benchshop.h"
#include "installation.h"
#include "ratio.h"
#include "stockshop.h"

#include "common/globals.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "till/checkout.h"
#include "till/stockunits.h"

#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr int Lines = 10;

// The sale as the till reads it: 7 department lines and 3 stock articles, a named client.
till::Vente sale() {
    till::Vente v;
    v.moment = QDateTime::currentDateTime();
    v.Drapeau = 0;
    double total = 0;
    for (int i = 0; i < Lines; ++i) {
        const bool stock = i < StockLines;
        till::SaisieLigne s;
        s.Element = QStringLiteral("1");
        s.ListeRubrique = stock ? QStringLiteral("Accessoires") : QStringLiteral("Ski service");
        s.Montant = QStringLiteral("%1.50").arg(20 + i);
        s.Rabais = QStringLiteral("10");
        s.Encaisse = QStringLiteral("%1.00").arg(18 + i);
        s.TypeRayon = QStringLiteral("2");
        s.CodeBar = stock ? stockCode(i) : QStringLiteral("0");
        s.Description = stock ? QStringLiteral("Salomon, X-Pro") : QString();
        v.lignes << till::textesLigne(s, till::ColonneRabais::Valeur);
        total += 18 + i;
    }
    v.TotalAEncaisser = v.ValeurEncaisse = QString::number(total);
    v.LabelPourcent = QStringLiteral("0");
    v.TypePaiement = QStringLiteral("Paiement comptant");
    v.ClePret = QStringLiteral("0");
    v.client.bloc.Nom = QStringLiteral("Benchmark");
    v.client.bloc.Prenom = QStringLiteral("Vente");
    v.client.bloc.Adresse = QStringLiteral("Bahnhofstrasse 1");
    v.client.bloc.Npa = QStringLiteral("3920");
    v.client.bloc.Localite = QStringLiteral("Zermatt");
    return v;
}

void tillsaleOurs(benchmark::State& state) {
    const till::Vente vente = sale();
    auto base = db::Database::open(sys::toLinuxPath(GlbBase));
    // The rows of the sale, then its units in the stock program's file.
    for (auto _ : state) {
        till::stockeVente(*base, vente, {});
        till::ecritVentesEnAttente(*base);
    }
}

void tillsaleRaw(benchmark::State& state) {
    auto base = db::Database::open(sys::toLinuxPath(GlbBase));
    sqlite3* h = base->handle();
    const QByteArray stockFile = sys::toLinuxPath(GlbBaseDonneeStock).toUtf8();
    const QByteArray attach = "ATTACH DATABASE '" + stockFile + "' AS st";
    sqlite3_exec(h, attach.constData(), nullptr, nullptr, nullptr);
    const char* const sql[] = {
        "INSERT INTO Caisse (Cle, Date, Heure, TypePaiement, EncaissementTotal, Nbrepce, Rayon, "
        "Prixpce, rabaisPourcent, RabaisFr, PrixTotalPce, FraisCaisse, NumCaisse, NumMagasin, "
        "TypeRayon, Drapeau, NumArtStock) VALUES (?, 45356, 45356.6, 'Paiement comptant', 220, 1, "
        "?, ?, 10, ?, ?, 0, 1, '1                   ', 2, 0, ?)",
        "SELECT rowid, QuantiteVendue, PrixMoyenVente, Stock1 FROM st.Stock WHERE numero = ?",
        "UPDATE st.Stock SET QuantiteVendue = ?, PrixMoyenVente = ?, Stock1 = ? WHERE rowid = ?",
        "SELECT rowid, Stock, mag1, mag2, mag3, QV FROM st.DetailStock WHERE Proprietaire = ? AND "
        "NoTaille = 5 AND numMagasin = 1",
        "UPDATE st.DetailStock SET Stock = ?, QV = ? WHERE rowid = ?",
        "INSERT INTO CaisseClient (Numero, Titre, Nom, Prenom, Adresse, Adresse2, Adresse3, Npa, "
        "Localite, Telephone, Identite, Pays, NumCarteCredit, DateEcheance, TypePaiement, Date, "
        "Heure, EncaissementTotal) VALUES (?, '', 'Benchmark', 'Vente', 'Bahnhofstrasse 1', '', "
        "'', "
        "'3920', 'Zermatt', '', '', '', '', '', 'Paiement comptant', 45356, 45356.6, 220)",
    };
    constexpr int Statements = 6;
    sqlite3_stmt* s[Statements] = {};
    for (int q = 0; q < Statements; ++q)
        if (sqlite3_prepare_v2(h, sql[q], -1, &s[q], nullptr) != SQLITE_OK)
            std::fprintf(stderr, "tillsale raw: %s\n", sqlite3_errmsg(h));
    static qint64 cle = 10000000, numero = 10000000;
    for (auto _ : state) {
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < Lines; ++i) {
            sqlite3_bind_int64(s[0], 1, ++cle);
            bindText(s[0], 2,
                     i < StockLines ? QStringLiteral("Accessoires")
                                    : QStringLiteral("Ski service"));
            sqlite3_bind_double(s[0], 3, 20.5 + i);
            sqlite3_bind_double(s[0], 4, 2.05);
            sqlite3_bind_double(s[0], 5, 18 + i);
            sqlite3_bind_int64(s[0], 6, i < StockLines ? 1001 * 100 + 5 : 0);
            run(s[0]);
        }
        sellStockUnits(&s[1], StockLines);
        sqlite3_bind_int64(s[5], 1, ++numero);
        run(s[5]);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
    for (sqlite3_stmt* statement : s)
        sqlite3_finalize(statement);
    sqlite3_exec(h, "DETACH DATABASE st", nullptr, nullptr, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    QTemporaryDir& root = bench.root;
    makeBenchShop(root, QDate::currentDate());
    layOutInstallation(root);
    addStockArticles();
    GlbOuvertureCaisse = 0;
    GlbNumCaisse = QStringLiteral("1");
    registerPair("tillsale", tillsaleOurs, tillsaleRaw,
                 [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); });
    return runAndPrintRatios(argc, argv);
}
