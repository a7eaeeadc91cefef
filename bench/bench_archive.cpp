// The season archiving of a season's shop (20,000 records, 60,000 lines): its finished records
// and their lines moved into a new year file after adding to the articles' totals, in one
// transaction, against raw SQLite doing the same UPDATE, INSERT … SELECT and DELETE in one
// transaction over the two files.
#include "benchshop.h"
#include "ratio.h"
#include "rawwrite.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "reports/archivage.h"
#include "schema/schema.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {

// Connection shared by exec, restore and both benchmarks. The temp snapshots live on it, so they
// are only visible through this handle.
std::shared_ptr<db::Database> database;
QString yearPath;
const reports::Saison Season = reports::saison(2023);
// Count of finished records, read once in main; each archiveOurs run must report exactly this many
// moved.
int finished = 0;

// Runs sql on the shared connection, with "archive" as the label passed to ::exec.
void exec(const QString& sql) {
    ::exec(database->handle(), sql, "archive");
}

// Predicate shared by the setup, the snapshots and archiveRaw: NbreArtR equal to NbreArtL,
// AEncaisse, PasArchiver and ZappingFlag all 0, and DateD in the half-open range [debut,
// suivante). The snapshots hold exactly these rows, so restore only undoes both sides while they
// all use this same clause.
QString finishedRecords() {
    return QStringLiteral("NbreArtR = NbreArtL AND AEncaisse = 0 AND PasArchiver = 0 AND "
                          "ZappingFlag = 0 AND DateD >= %1 AND DateD < %2")
        .arg(Season.debut)
        .arg(Season.suivante);
}

// The records, lines and totals back as they were, the year file empty again.
void restore() {
    // Rows come back with every column, Cle included, so the next run finds the same keys. Records
    // and lines go in before the year file is emptied.
    exec(QStringLiteral("INSERT INTO main.Location SELECT * FROM temp.records"));
    exec(QStringLiteral("INSERT INTO main.DetaiLoc SELECT * FROM temp.lines"));
    // Every article's three totals are overwritten from the full snapshot, which undoes whatever
    // either side added.
    exec(QStringLiteral("UPDATE main.Article SET MontantTest = t.MontantTest, Montantrap = "
                        "t.Montantrap, JoursLoc = t.JoursLoc FROM temp.totals AS t WHERE "
                        "main.Article.Cle = t.Cle"));
    // The year file is attached only for this cleanup and detached again. archiveRaw attaches it
    // under the same name each iteration, and ATTACH fails if that name is still in use.
    exec(QStringLiteral("ATTACH DATABASE '%1' AS year").arg(yearPath));
    exec(QStringLiteral("DELETE FROM year.Location"));
    exec(QStringLiteral("DELETE FROM year.DetaiLoc"));
    exec(QStringLiteral("DETACH DATABASE year"));
}

void archiveOurs(benchmark::State& state) {
    for (auto _ : state) {
        const reports::SaisonArchivee done =
            reports::archiveSaison(*database, yearPath, Season, {});
        // Flags the run but keeps looping, so restore still runs afterwards.
        if (done.fiches != finished) state.SkipWithError("not every finished record moved");
        // Only the archiving is timed; putting the data back is not.
        state.PauseTiming();
        restore();
        state.ResumeTiming();
    }
}

void archiveRaw(benchmark::State& state) {
    const QString where = finishedRecords();
    for (auto _ : state) {
        exec(QStringLiteral("ATTACH DATABASE '%1' AS year").arg(yearPath));
        // IMMEDIATE takes the write lock up front, so the UPDATE, both INSERTs and both DELETEs
        // commit together across the two files.
        exec(QStringLiteral("BEGIN IMMEDIATE"));
        // Totals come first because they read the lines that the later DELETEs remove. Per
        // article: test sums Montant of lines with Test set, gain sums the others, and jours sums
        // NbreJours. JoursLoc is capped, so 30990 plus 20 days gives min(31010, 31000) = 31000.
        exec(QStringLiteral(
                 "UPDATE Article SET MontantTest = coalesce(MontantTest, 0) + s.test, Montantrap = "
                 "coalesce(Montantrap, 0) + s.gain, JoursLoc = min(coalesce(JoursLoc, 0) + "
                 "s.jours, 31000) FROM (SELECT Article.Cle AS cle, total(CASE WHEN DetaiLoc.Test "
                 "THEN DetaiLoc.Montant END) AS test, total(CASE WHEN DetaiLoc.Test THEN NULL ELSE "
                 "DetaiLoc.Montant END) AS gain, total(DetaiLoc.NbreJours) AS jours FROM Article, "
                 "DetaiLoc, Location WHERE DetaiLoc.CleLoc = Location.Cle AND Article.NumArticle = "
                 "DetaiLoc.Article COLLATE VNOCASE AND Location.EtatLoc = 0 AND %1 GROUP BY "
                 "Article.Cle) AS s WHERE Article.Cle = s.cle")
                 .arg(where));
        // Records get Cle + 30000 in the year file, and their texts are cut to that file's widths
        // with substr, for example 25 characters for Nom.
        exec(QStringLiteral(
                 "INSERT INTO year.Location (Cle, Hotel, Employe, Nom, Prenom, Adresse, Npa, "
                 "Localite, Telephon, Identite, Pays, Categorie, DateD, DateF, NbreArtL, NbreArtR, "
                 "Assurance, Rabais, Escompte, Encaissement, Commentaire, TypeLoc, AEncaisse, "
                 "TypePaiement, Depot, EtatLoc, Prenom1, Prenom2, Prenom3, Prenom4, Poids1, "
                 "Poids2, Poids3, Poids4, Sem1, Sem2, Sem3, Sem4, Adresse2, Adresse3, "
                 "NumCarteCredit, DateEcheance) SELECT Cle + 30000, substr(Hotel, 1, 25), "
                 "Employe, substr(Nom, 1, 25), substr(Prenom, 1, 25), substr(Adresse, 1, 25), "
                 "substr(Npa, 1, 7), substr(Localite, 1, 25), substr(Telephon, 1, 25), "
                 "substr(Identite, 1, 25), substr(Pays, 1, 25), Categorie, DateD, DateF, "
                 "NbreArtL, NbreArtR, Assurance, Rabais, Escompte, Encaissement, Commentaire, "
                 "TypeLoc, AEncaisse, TypePaiement, Depot, EtatLoc, substr(Prenom1, 1, 25), "
                 "substr(Prenom2, 1, 25), substr(Prenom3, 1, 25), substr(Prenom4, 1, 25), Poids1, "
                 "Poids2, Poids3, Poids4, Sem1, Sem2, Sem3, Sem4, substr(Adresse2, 1, 50), "
                 "substr(Adresse3, 1, 50), substr(NumCarteCredit, 1, 20), substr(DateEcheance, "
                 "1, 10) FROM main.Location WHERE %1")
                 .arg(where));
        // Lines are found through their records still in main.Location. The line copy and delete
        // must therefore run before the records are deleted.
        const QString lines =
            QStringLiteral("CleLoc IN (SELECT Cle FROM main.Location WHERE %1)").arg(where);
        // CleLoc + 30000 keeps each copied line pointing at its record's new key.
        exec(QStringLiteral("INSERT INTO year.DetaiLoc (Cle, Rendu, Loc, Du, Au, Article, "
                            "MarquesMod, Cat, NbreJours, NbreJoursAvant, Montant, CleDetailLoc, "
                            "Loueur, Consigne, Baton, Vendu, Test, Assurance, CleLoc) SELECT Cle, "
                            "Rendu, Loc, Du, Au, Article, MarquesMod, Cat, NbreJours, "
                            "NbreJoursAvant, Montant, CleDetailLoc, Loueur, Consigne, Baton, "
                            "Vendu, Test, Assurance, CleLoc + 30000 FROM main.DetaiLoc WHERE %1")
                 .arg(lines));
        exec(QStringLiteral("DELETE FROM main.DetaiLoc WHERE %1").arg(lines));
        exec(QStringLiteral("DELETE FROM main.Location WHERE %1").arg(where));
        exec(QStringLiteral("COMMIT"));
        // Detached only after COMMIT, because the transaction spans both files.
        exec(QStringLiteral("DETACH DATABASE year"));
        state.PauseTiming();
        restore();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    makeBenchShop(bench.root, QDate(2024, 3, 5));
    database = benchShopDatabase();
    yearPath = bench.root.filePath(QStringLiteral("bench-2023.mdb"));
    // Empty year file with the SeasonArchive schema; both sides insert into it, and restore
    // empties it again.
    schema::createDatabase(schema::Kind::SeasonArchive, yearPath);
    const QString where = finishedRecords();
    // Snapshots taken once, before any run: the finished records, their lines, and the totals of
    // every article.
    exec(QStringLiteral("CREATE TEMP TABLE records AS SELECT * FROM main.Location WHERE %1")
             .arg(where));
    exec(QStringLiteral("CREATE TEMP TABLE lines AS SELECT * FROM main.DetaiLoc WHERE CleLoc IN "
                        "(SELECT Cle FROM temp.records)"));
    exec(QStringLiteral("CREATE TEMP TABLE totals AS SELECT Cle, MontantTest, Montantrap, "
                        "JoursLoc FROM main.Article"));
    db::Recordset count =
        database->openRecordset(QStringLiteral("Select Count(*) from Location where ") + where);
    finished = count.value(0).toInt();
    std::fprintf(stderr, "archive: %d finished records of the season 2023\n", finished);

    // Exactly two timed iterations per side, each followed by an untimed restore.
    registerPair("archive", archiveOurs, archiveRaw, [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->Iterations(2);
    });
    const int result = runAndPrintRatios(argc, argv);
    // The shared connection is released before main returns.
    database.reset();
    return result;
}
