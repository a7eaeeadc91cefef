// The save of a new rental record (client, header, history, 20 lines, day cash) through the
// program's storing function, against raw SQLite inserting the same rows in one transaction, in
// a season's shop; the new client goes into the client-search copy too, in the same transaction.
#include "benchshop.h"
#include "installation.h"
#include "ratio.h"
#include "rawwrite.h"

#include "common/globals.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "rental/lines.h"
#include "rental/save.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace {

// Both fiche and saveRaw write this many DetaiLoc lines per save.
constexpr int Lines = 20;

// Google Benchmark may call saveOurs several times with growing iteration counts, so the best rate
// of all those calls is kept and printed after the run.
double bestPerSecond = 0;

// Only the client name depends on n, so each save creates a client with a new name; every other
// field is the same on each call.
rental::FicheSaisie fiche(int n) {
    rental::FicheSaisie f;
    f.client.Nom = QStringLiteral("Muster%1").arg(n);
    f.client.Prenom = QStringLiteral("Hans");
    f.client.Adresse = QStringLiteral("Bahnhofstrasse 1");
    f.client.Npa = QStringLiteral("3920");
    f.client.Localite = QStringLiteral("Zermatt");
    f.NumClient = QStringLiteral("Rien");
    f.Employe = QStringLiteral("(Aucun) \\0");
    f.DateD = QStringLiteral("05.03.2024");
    f.DateF = QStringLiteral("07.03.2024");
    f.TypePaiement = QStringLiteral("Paiement comptant");
    f.Encaissement = QStringLiteral("250");
    for (int i = 0; i < Lines; ++i) {
        // Every column starts as an empty string. The listed flag columns get GlbNon, and the
        // other filled columns match the literals that saveRaw writes into DetaiLoc.
        QStringList c(rental::NombreColonnes);
        for (int col : {rental::ColRendu, rental::ColPaye, rental::ColAss, rental::ColBat,
                        rental::ColVend, rental::ColTest})
            c[col] = GlbNon;
        c[rental::ColDu] = f.DateD;
        c[rental::ColAu] = f.DateF;
        // Articles A100000 to A100019, the same numbers saveRaw binds to its lines.
        c[rental::ColArticle] = QStringLiteral("A%1").arg(100000 + i);
        c[rental::ColMarques] = QStringLiteral("Rossignol Hero");
        c[rental::ColCat] = QStringLiteral("A");
        c[rental::ColJours] = QStringLiteral("3");
        c[rental::ColMontant] = QStringLiteral("12.50");
        c[rental::ColFicheMontage] = QStringLiteral("0");
        f.lignes << c;
    }
    return f;
}

void saveOurs(benchmark::State& state) {
    auto base = db::Database::open(sys::toLinuxPath(GlbBase));
    rental::ChoixNouvelle choix;
    choix.client = rental::ClientNouvelle::Creation;
    choix.historique = true;
    // The same name is written by saveRaw as Qui in its HistoEnc row.
    choix.vendeur = QStringLiteral("Roth Paul");
    choix.cumul = true;
    // Static so that names stay distinct across repeated calls of saveOurs; the first save is for
    // Muster1.
    static int n = 0;
    // The clock spans the whole loop, the building of each fiche included. For example, 50
    // iterations in 2e9 ns give 25 saves per second.
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state)
        benchmark::DoNotOptimize(rental::stockeNouvelleFiche(*base, fiche(++n), choix));
    bestPerSecond =
        std::max(bestPerSecond, double(state.iterations()) * 1e9 / double(clock.nsecsElapsed()));
}

// The client row, in the main file and in the copy.
constexpr const char* InsertClient =
    "INTO Client (Cle, nom, Prenom, Adresse, Npa, Localite, Telephon, Identite, Pays, Prenom1, "
    "Prenom2, Prenom3, Prenom4, Poids1, Poids2, Poids3, Poids4, Sem1, Sem2, Sem3, Sem4, Titre, "
    "Adresse2, Adresse3, NumCarteCredit, DateEcheance) VALUES (?, ?, ?, ?, ?, ?, '', '', '', '', "
    "'', '', '', 0, 0, 0, 0, 0, 0, 0, 0, '', '', '', '', '')";

// Binds only the six varying columns; the others are literals in InsertClient. The same binding
// serves the main statement and the copy statement.
void bindClient(sqlite3_stmt* s, qint64 client, const QString& nom) {
    sqlite3_bind_int64(s, 1, client);
    bindText(s, 2, nom);
    bindText(s, 3, QStringLiteral("Hans"));
    bindText(s, 4, QStringLiteral("Bahnhofstrasse 1"));
    bindText(s, 5, QStringLiteral("3920"));
    bindText(s, 6, QStringLiteral("Zermatt"));
}

// The same rows, with keys counted in memory, the day cash row looked up first. The copy is
// attached for each save, as the program attaches it: a file left attached would take part in
// every later transaction of the main file, each of them then committing over two files.
void saveRaw(benchmark::State& state) {
    auto base = db::Database::open(sys::toLinuxPath(GlbBase));
    sqlite3* h = base->handle();
    // The copy's path is inserted between single quotes as text; it is run before each save and
    // undone after its commit.
    const QString attache = QStringLiteral("ATTACH DATABASE '%1' AS copie")
                                .arg(sys::toLinuxPath(GlbBaseClientRecherche));
    const QByteArray insertClient = QByteArray("INSERT ") + InsertClient;
    // The same column list, sent to the attached file: "INTO Client (" becomes "INTO copie.Client
    // (".
    const QByteArray insertCopie =
        QByteArray("INSERT ") +
        QByteArray(InsertClient).replace("INTO Client", "INTO copie.Client");
    // Order of use: client, rental header, cash history, one detail line (run Lines times), the
    // lookup of the day's cash row, then its insert.
    const char* const sql[] = {
        insertClient.constData(),
        "INSERT INTO Location (Cle, MontantNull, ZappingFlag, Hotel, Employe, Titre, Nom, Prenom, "
        "Adresse, Adresse2, Adresse3, NumCarteCredit, DateEcheance, NumClient, Npa, Localite, "
        "Telephon, Identite, Pays, Categorie, DateD, DateF, NbreArtL, NbreArtR, Assurance, "
        "Rabais, Escompte, Encaissement, Commentaire, Email, TypeLoc, AEncaisse, PasArchiver, "
        "TypePaiement, Depot, EtatLoc, Prenom1, Prenom2, Prenom3, Prenom4, Poids1, Poids2, Poids3, "
        "Poids4, Sem1, Sem2, Sem3, Sem4, DateModification) VALUES (?, 0, 0, '', 0, '', ?, ?, ?, "
        "'', '', '', '', ?, ?, ?, '', '', '', '', 45356, 45358, 20, 0, 0, 0, 0, 250, '', '', -1, "
        "0, 0, 'Paiement comptant', 0, 0, '', '', '', '', 0, 0, 0, 0, 0, 0, 0, 0, 45356)",
        "INSERT INTO HistoEnc (Date, TypePaiement, Montant, Qui, NumFiche) VALUES (45356.5, "
        "'Paiement comptant', 250, 'Roth Paul', ?)",
        "INSERT INTO DetaiLoc (CleLoc, Rendu, Loc, Du, Au, Article, MarquesMod, Cat, NbreJours, "
        "Montant, Loueur, Baton, Vendu, NbreJoursAvant, Assurance, CleDetailLoc, Test, DateFiche, "
        "CatAss, MontantCatAss, DateFicheCours, Consigne, MontantLocVente) VALUES (?, 0, -1, "
        "45356, 45358, ?, 'Rossignol Hero', 'A', 3, 12.5, '', -1, -1, 0, -1, ?, 0, 0, '', 0, 0, "
        "'', 0)",
        "SELECT UEncaissement FROM EncaissementLocation WHERE ULocation = ? AND "
        "UDateEncaissement = 45356",
        "INSERT INTO EncaissementLocation (UDateEncaissement, ULocation, UEncaissement) VALUES "
        "(45356, ?, 250)",
    };
    // Prepared once against the main file only. The copy's insert is prepared inside the loop
    // instead, because the copie schema exists only while the file is attached.
    sqlite3_stmt* s[6] = {};
    for (int q = 0; q < 6; ++q)
        if (sqlite3_prepare_v2(h, sql[q], -1, &s[q], nullptr) != SQLITE_OK)
            std::fprintf(stderr, "save raw: %s\n", sqlite3_errmsg(h));
    // Static and always rising, so a later call of saveRaw in the same process never reuses a key
    // written by an earlier one.
    static qint64 cle = 10000000, client = 10000000, ligne = 10000000;
    for (auto _ : state) {
        exec(h, attache, "save raw");
        sqlite3_stmt* copie = nullptr;
        if (sqlite3_prepare_v2(h, insertCopie.constData(), -1, &copie, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "save raw: %s\n", sqlite3_errmsg(h));
        // IMMEDIATE takes the write lock at once, and the inserts into both files commit together
        // at COMMIT.
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // The rental key also names the client, so the first save writes Muster10000001.
        ++cle;
        const QString nom = QStringLiteral("Muster%1").arg(cle);
        // The client key is advanced once and then reused for the copy, so the client has the same
        // key in both files; it is also bound as NumClient of the header below.
        bindClient(s[0], ++client, nom);
        run(s[0]);
        bindClient(copie, client, nom);
        run(copie);
        sqlite3_bind_int64(s[1], 1, cle);
        bindText(s[1], 2, nom);
        bindText(s[1], 3, QStringLiteral("Hans"));
        bindText(s[1], 4, QStringLiteral("Bahnhofstrasse 1"));
        sqlite3_bind_int64(s[1], 5, client);
        bindText(s[1], 6, QStringLiteral("3920"));
        bindText(s[1], 7, QStringLiteral("Zermatt"));
        run(s[1]);
        sqlite3_bind_int64(s[2], 1, cle);
        run(s[2]);
        for (int i = 0; i < Lines; ++i) {
            sqlite3_bind_int64(s[3], 1, cle);
            bindText(s[3], 2, QStringLiteral("A%1").arg(100000 + i));
            // Each line gets a new CleDetailLoc, 20 per save.
            sqlite3_bind_int64(s[3], 3, ++ligne);
            run(s[3]);
        }
        sqlite3_bind_int64(s[4], 1, cle);
        run(s[4]);
        sqlite3_bind_int64(s[5], 1, cle);
        run(s[5]);
        // The transaction must end and the statement on copie must be finalized before DETACH,
        // because SQLite refuses to detach a database while a transaction is open.
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_finalize(copie);
        exec(h, QStringLiteral("DETACH DATABASE copie"), "save raw");
    }
    for (sqlite3_stmt* statement : s)
        sqlite3_finalize(statement);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    makeBenchShop(root, QDate::currentDate());
    layOutInstallation(root);
    registerPair("save", saveOurs, saveRaw,
                 [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); });
    const int result = runAndPrintRatios(argc, argv);
    // The rate of saveOurs only; no matching figure is computed for saveRaw.
    std::printf("save ours/second = %.0f\n", bestPerSecond);
    return result;
}
