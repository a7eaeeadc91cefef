// A sale of 10 lines, 3 of them stock articles, stored for a named client by the till's
// checkout, against raw SQLite writing the same rows (journal, stock counts, client row, the
// units waiting for the sold-units file) in one transaction over the main and stock files, then
// writing the units to the day's sold-units file as the till does: their places kept in one
// transaction, the records and the header each synced, the units taken off in another, in a
// season's shop.
#include "benchshop.h"
#include "installation.h"
#include "ratio.h"
#include "stockshop.h"

#include "common/globals.h"
#include "platform/basic/format.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "till/checkout.h"
#include "till/stockunits.h"

#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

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
        s.Quantite = QStringLiteral("1");
        s.Rayon = stock ? QStringLiteral("Accessoires") : QStringLiteral("Ski service");
        s.Prixpce = QStringLiteral("%1.50").arg(20 + i);
        s.RabaisPourcent = QStringLiteral("10");
        s.PrixTotalPce = QStringLiteral("%1.00").arg(18 + i);
        s.TypeRayon = QStringLiteral("2");
        s.CodeStock = stock ? stockCode(i) : QStringLiteral("0");
        s.Description = stock ? QStringLiteral("Salomon, X-Pro") : QString();
        v.lignes << till::textesLigne(s, till::ColonneRabais::Valeur);
        total += 18 + i;
    }
    v.EncaissementTotal = v.EncaissementArrondi = QString::number(total);
    v.FraisPourcent = QStringLiteral("0");
    v.TypePaiement = QStringLiteral("Paiement comptant");
    v.CleFiche = QStringLiteral("0");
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

// The raw side of writing the waiting units to their file, as the till does after a sale: the
// days waiting, then for the day: under the file's lock, each unit's place kept in one
// transaction, the records synced, the header synced, the units taken off in another one.
// `s`: the statements of the days, of a day's units, of a unit's place and of its removal.
void writeUnits(sqlite3* h, sqlite3_stmt* const* s, const QByteArray& path) {
    std::vector<QByteArray> days;
    while (sqlite3_step(s[0]) == SQLITE_ROW)
        days.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s[0], 0)));
    sqlite3_reset(s[0]);
    for (const QByteArray& day : days) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT, 0644);
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        fcntl(fd, F_SETLKW, &whole);
        char header[12] = {};
        pread(fd, header, sizeof header, 0);
        qint32 last;
        std::memcpy(&last, header + 2, sizeof last);
        last = std::max(last, 1);
        std::vector<qint64> keys;
        std::vector<char> records;
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(s[1], 1, day.constData(), int(day.size()), SQLITE_STATIC);
        while (sqlite3_step(s[1]) == SQLITE_ROW) {
            keys.push_back(sqlite3_column_int64(s[1], 0));
            char record[12] = {};
            const qint16 shop = qint16(sqlite3_column_int(s[1], 1));
            const qint32 article = sqlite3_column_int(s[1], 2), size = sqlite3_column_int(s[1], 3);
            std::memcpy(record, &shop, 2);
            std::memcpy(record + 2, &article, 4);
            std::memcpy(record + 6, &size, 4);
            records.insert(records.end(), record, record + sizeof record);
        }
        sqlite3_reset(s[1]);
        for (size_t i = 0; i < keys.size(); ++i) {
            sqlite3_bind_int64(s[2], 1, last + qint64(i));
            sqlite3_bind_int64(s[2], 2, keys[i]);
            run(s[2]);
        }
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        pwrite(fd, records.data(), records.size(), off_t(last) * 12);
        fdatasync(fd);
        const qint32 now = last + qint32(keys.size());
        std::memset(header, 0, sizeof header);
        std::memcpy(header + 2, &now, sizeof now);
        pwrite(fd, header, sizeof header, 0);
        fdatasync(fd);
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const qint64 key : keys) {
            sqlite3_bind_int64(s[3], 1, key);
            run(s[3]);
        }
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        ::close(fd);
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
        "INSERT INTO VenteStockAttente (Cle, Jour, Magasin, Article, Taille, Avant) VALUES (?, ?, "
        "1, ?, 5, 0)",
        "SELECT Jour, min(Cle) FROM VenteStockAttente GROUP BY Jour ORDER BY 2",
        "SELECT Cle, Magasin, Article, Taille, Avant FROM VenteStockAttente WHERE Jour = ? ORDER "
        "BY Cle",
        "UPDATE VenteStockAttente SET Avant = ? WHERE Cle = ?",
        "DELETE FROM VenteStockAttente WHERE Cle = ?",
    };
    constexpr int Statements = 11;
    sqlite3_stmt* s[Statements] = {};
    for (int q = 0; q < Statements; ++q)
        if (sqlite3_prepare_v2(h, sql[q], -1, &s[q], nullptr) != SQLITE_OK)
            std::fprintf(stderr, "tillsale raw: %s\n", sqlite3_errmsg(h));
    const QString day = basic::Format(QDateTime::currentDateTime(), QStringLiteral("dd.mm.yyyy"));
    const QByteArray unitsFile = sys::toLinuxPath(till::fichierVentesStock(day)).toUtf8();
    static qint64 cle = 10000000, numero = 10000000, unit = 10000000;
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
        for (int i = 0; i < StockLines; ++i) {
            sqlite3_bind_int64(s[6], 1, ++unit);
            bindText(s[6], 2, day);
            sqlite3_bind_int64(s[6], 3, 1001 + i);
            run(s[6]);
        }
        sqlite3_bind_int64(s[5], 1, ++numero);
        run(s[5]);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        writeUnits(h, &s[7], unitsFile);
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
