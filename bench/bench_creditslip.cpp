// A new credit slip of 10 lines (3 of them stock articles) with its deposit, stored by the till,
// then its settle, unprinted, against raw SQLite writing the same rows in the same two
// transactions over the main, credit and stock files, in a season's shop.
#include "benchshop.h"
#include "installation.h"
#include "ratio.h"
#include "stockshop.h"

#include "common/globals.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "till/creditsale.h"
#include "till/stockunits.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace {

// Ten lines; the first StockLines of them are stock articles.
constexpr int Lines = 10;
// Line i totals 18 + i, so the ten totals add up to 10 × 18 + (0 + 1 + … + 9) = 180 + 45 = 225.
constexpr double Total = 10 * 18 + 45; // the line totals 18 to 27
constexpr double Deposit = 50;

QList<till::TextesLigne> lines() {
    QList<till::TextesLigne> lignes;
    for (int i = 0; i < Lines; ++i) {
        const bool stock = i < StockLines;
        till::SaisieLigne s;
        s.Quantite = QStringLiteral("1");
        s.Rayon = stock ? QStringLiteral("Accessoires") : QStringLiteral("Ski service");
        s.Prixpce = QStringLiteral("%1.50").arg(20 + i);
        s.RabaisPourcent = QStringLiteral("10");
        s.PrixTotalPce = QStringLiteral("%1.00").arg(18 + i);
        s.TypeRayon = QStringLiteral("2");
        s.CodeStock = stock ? stockCode(i) : QStringLiteral("0");
        s.Description = stock ? QStringLiteral("Salomon, X-Pro") : QString();
        s.Date = QStringLiteral("05.03.2024");
        // The discount column is read as a value, as ColonneRabais::Valeur selects.
        lignes << till::textesLigne(s, till::ColonneRabais::Valeur);
    }
    return lignes;
}

// The deposit recorded alone in the journal, as the till hands it over.
till::Vente deposit(const QList<till::TextesLigne>& lignes, double montant) {
    // The sale carries every line of the slip and then one deposit line of the amount, so a
    // deposit of 50 gives eleven lines with a total of "225.00" and an amount of "50.00".
    till::Vente v;
    v.moment = QDateTime::currentDateTime();
    v.Portee = 2;
    v.MontantTexte = QString::number(montant, 'f', 2);
    v.lignes = lignes;
    v.lignes << till::ligneAcompte(montant, QStringLiteral("05.03.2024"), QStringLiteral("9"));
    v.EncaissementTotal = QString::number(Total, 'f', 2);
    v.FraisPourcent = QStringLiteral("0");
    v.TypePaiement = QStringLiteral("Paiement comptant");
    v.CleFiche = QStringLiteral("0");
    v.client.bloc.Nom = QStringLiteral("Benchmark");
    v.client.bloc.Prenom = QStringLiteral("Credit");
    return v;
}

void creditslipOurs(benchmark::State& state) {
    auto base = db::Database::open(sys::toLinuxPath(GlbBase));
    const QList<till::TextesLigne> lignes = lines();
    till::EcriturePret nouveau;
    nouveau.vente = deposit(lignes, Deposit);
    nouveau.moment = nouveau.vente->moment;
    nouveau.pret.client = nouveau.vente->client.bloc;
    // The piece prices 20.50 to 29.50 add up to 250.00; ten percent off gives 25.00 of discount
    // and 225.00 to pay, of which the deposit pays 50.00.
    nouveau.pret.fiche = {
        {"TotalNet", "250.00"},         {"TotalRabais", "25.00"},  {"TotalFrs", "225.00"},
        {"TotalEuro", "225.00"},        {"TotalAcompte", "50.00"}, {"NbreImpression", "0"},
        {"DateDerniereImpression", ""}, {"Commentaire", ""},       {"NumeroClient", "0"}};
    // The slip keeps all eleven lines of the sale, the deposit line included.
    nouveau.pret.lignes = nouveau.vente->lignes;
    till::EcriturePret solde;
    solde.genre = till::EcriturePret::Solde;
    // The settle pays the rest, 225 − 50 = 175, and its sale repeats the slip's eleven lines
    // followed by a second deposit line.
    solde.vente = deposit(nouveau.pret.lignes, Total - Deposit);
    solde.moment = solde.vente->moment;
    // Only the settle's own deposit line is written to the slip.
    solde.pret.lignes = {solde.vente->lignes.last()};
    // After the settle the deposits equal the whole total of 225.
    solde.acompte = Total;
    // Only the lines for which ligneStock yields a value are sold out of stock.
    for (const till::TextesLigne& t : solde.vente->lignes)
        if (const auto s = till::ligneStock(t.CodeStock, t.PrixTotalPce, t.Ligne))
            solde.stock << *s;
    for (auto _ : state) {
        // The key of the slip just stored is handed to the settle, so storing the new slip must
        // come first in each round; every round stores a slip of its own and settles it.
        solde.cle = till::stockePret(*base, nouveau).cle;
        till::stockePret(*base, solde);
        till::ecritVentesEnAttente(*base);
    }
}

void creditslipRaw(benchmark::State& state) {
    auto base = db::Database::open(sys::toLinuxPath(GlbBase));
    sqlite3* h = base->handle();
    // Attaching the stock and credit files to the main connection lets one transaction write to
    // all three files.
    const QByteArray attach = "ATTACH DATABASE '" + sys::toLinuxPath(GlbBaseDonneeStock).toUtf8() +
                              "' AS st; " + "ATTACH DATABASE '" +
                              sys::toLinuxPath(GlbBasePret).toUtf8() + "' AS pr";
    sqlite3_exec(h, attach.constData(), nullptr, nullptr, nullptr);
    // The same eleven lines that the layer's slip stores, the deposit line included.
    const QList<till::TextesLigne> lignes = deposit(lines(), Deposit).lignes;
    const char* const sql[] = {
        "INSERT INTO Caisse (Cle, Date, Heure, TypePaiement, EncaissementTotal, Nbrepce, Rayon, "
        "Prixpce, rabaisPourcent, RabaisFr, PrixTotalPce, FraisCaisse, NumCaisse, NumMagasin, "
        "TypeRayon, Drapeau, NumArtStock) VALUES (?, 45356, 45356.6, 'Paiement comptant', 225, 1, "
        "'Acompte', ?, 0, 0, ?, 0, 1, '1                   ', 9, 1, 0)",
        "INSERT INTO pr.PretClient (Cle, Nom, Prenom, Adresse, Npa, Localite, Telephone, "
        "Identite, Pays, TotalNet, TotalRabais, TotalFrs, TotalEuro, Actif, TotalAcompte, Titre, "
        "Adresse2, Adresse3, NumCarteCredit, DateEcheance, NbreImpression, Commentaire, "
        "NumeroClient, FacTitre, FacNom, FacPrenom, FacAdresse1, FacAdresse2, FacAdresse3, "
        "FacNpa, FacLocalite, FacPays, Rabais) VALUES (?, 'Benchmark', 'Credit', '', '', '', '', "
        "'', '', 250, 25, 225, 225, -1, 50, '', '', '', '', '', 0, '', 0, '', '', '', '', '', '', "
        "'', '', '', 0)",
        "INSERT INTO pr.DetailPretClient (Cle, CleClient, DetailMarqMod, DetailPrixNet, "
        "DetailRabais, ListNet, ListStock, DetailRubrique, ListDate, DetailRubriqueLng, Acheteur, "
        "TypeRayon) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 45356, ?, ?, ?)",
        "SELECT TotalAcompte, Actif FROM pr.PretClient WHERE Cle = ?",
        "UPDATE pr.PretClient SET Actif = 0, TotalAcompte = ? WHERE Cle = ?",
        "SELECT rowid, QuantiteVendue, PrixMoyenVente, Stock1 FROM st.Stock WHERE numero = ?",
        "UPDATE st.Stock SET QuantiteVendue = ?, PrixMoyenVente = ?, Stock1 = ? WHERE rowid = ?",
        "SELECT rowid, Stock, mag1, mag2, mag3, QV FROM st.DetailStock WHERE Proprietaire = ? AND "
        "NoTaille = 5 AND numMagasin = 1",
        "UPDATE st.DetailStock SET Stock = ?, QV = ? WHERE rowid = ?",
    };
    // The count must match the nine statements of the array, which the loops over s index.
    constexpr int Statements = 9;
    sqlite3_stmt* s[Statements] = {};
    for (int q = 0; q < Statements; ++q)
        if (sqlite3_prepare_v2(h, sql[q], -1, &s[q], nullptr) != SQLITE_OK)
            std::fprintf(stderr, "creditslip raw: %s\n", sqlite3_errmsg(h));
    // Static, so the keys keep rising across repeated runs of this function within the process and
    // no insert reuses a key of an earlier round.
    static qint64 caisse = 20000000, pret = 20000000, ligne = 20000000;
    // Binds the amount as both the piece price and the line total of the journal row.
    const auto depot = [&](double montant) {
        sqlite3_bind_int64(s[0], 1, ++caisse);
        sqlite3_bind_double(s[0], 2, montant);
        sqlite3_bind_double(s[0], 3, montant);
        run(s[0]);
    };
    const auto detail = [&](const till::TextesLigne& t, bool typeRayon) {
        sqlite3_bind_int64(s[2], 1, ++ligne);
        // Uses the current slip's key, so it must run after the slip's key has been raised.
        sqlite3_bind_int64(s[2], 2, pret);
        bindText(s[2], 3, t.Description);
        bindText(s[2], 4, t.PrixTotalPce);
        bindText(s[2], 5, t.RabaisFr);
        bindText(s[2], 6, t.Prixpce);
        bindText(s[2], 7, t.CodeStock);
        bindText(s[2], 8, t.Ligne);
        bindText(s[2], 9, t.LigneComplete);
        bindText(s[2], 10, t.Acheteur);
        // The slip's own lines carry their department type; the settle's deposit line writes NULL
        // in its place.
        if (typeRayon)
            sqlite3_bind_int64(s[2], 11, t.TypeRayon.toLongLong());
        else
            sqlite3_bind_null(s[2], 11);
        run(s[2]);
    };
    for (auto _ : state) {
        // First transaction: the journal row of the 50 deposit, the slip, and its eleven lines.
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        depot(Deposit);
        sqlite3_bind_int64(s[1], 1, ++pret);
        run(s[1]);
        for (const till::TextesLigne& t : lignes)
            detail(t, true);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);

        // Second transaction: the slip read back, the 175 journal row, its deposit line, the slip
        // closed with 225 paid, and the stock units sold.
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_int64(s[3], 1, pret);
        // The read is stepped once for its cost and then reset, so the statement can be bound
        // again in the next round.
        sqlite3_step(s[3]);
        sqlite3_reset(s[3]);
        depot(Total - Deposit);
        detail(lignes.last(), false);
        sqlite3_bind_double(s[4], 1, Total);
        sqlite3_bind_int64(s[4], 2, pret);
        // Actif 0 closes the slip, and TotalAcompte is set to the full total of 225.
        run(s[4]);
        // Hands over statements 5 to 8, the stock and size-detail reads and updates, for the
        // StockLines stock articles.
        sellStockUnits(&s[5], StockLines);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
    for (sqlite3_stmt* statement : s)
        sqlite3_finalize(statement);
    // Detaching leaves the main connection as it was before the run.
    sqlite3_exec(h, "DETACH DATABASE st; DETACH DATABASE pr", nullptr, nullptr, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    QTemporaryDir& root = bench.root;
    makeBenchShop(root, QDate::currentDate());
    layOutInstallation(root);
    // Adds the stock articles to the stock file, before any benchmark runs.
    addStockArticles();
    GlbOuvertureCaisse = 0;
    // Till number 1, the same NumCaisse that the raw journal insert writes.
    GlbNumCaisse = QStringLiteral("1");
    registerPair("creditslip", creditslipOurs, creditslipRaw,
                 [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); });
    return runAndPrintRatios(argc, argv);
}
