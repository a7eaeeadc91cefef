/*
 * Checks that storing a new rental record writes all of its rows together or none of them. In one
 * test two forked processes save into the same database file at overlapping times. In another, a
 * process is killed in the middle of saving. Both then run the queries of expectWholeRecords on
 * the file. fichePlate builds record data without a window, and touteLaSauvegarde asks for every
 * optional part of the save. Two last tests check how texts are read as numbers and how article
 * lines are counted.
 */
#include "rental.h"

#include "rental/recordnumber.h"
#include "rental/rowvalues.h"
#include "rental/save.h"
#include "support/killmidway.h"

#include <sys/wait.h>
#include <unistd.h>

namespace VELLORA_TEST_FILE {

using namespace rental;

class Storage : public rentaltest::Installed {
protected:
    // fork copies these globals into each child process, so both workstations and every killed
    // round save with till number "1" and GlbControleCle 0.
    void SetUp() override {
        Installed::SetUp();
        GlbNumCaisse = QStringLiteral("1");
        GlbControleCle = 0;
    }
};

// A record as the storing gets it, without a window: `lignes` lines, each renter the name.
FicheSaisie fichePlate(const QString& nom, int lignes) {
    FicheSaisie f;
    f.client.Nom = nom;
    f.client.Prenom = QStringLiteral("Anne");
    f.NumClient = QStringLiteral("Rien");
    f.Employe = QStringLiteral("(Aucun) \\0");
    f.DateD = QStringLiteral("05.03.2024");
    f.DateF = QStringLiteral("07.03.2024");
    f.TypePaiement = QStringLiteral("Bar");
    f.Encaissement = QStringLiteral("50");
    for (int i = 0; i < lignes; ++i) {
        // Each line starts as NombreColonnes empty cells. Article numbers run A100, A101 and so
        // on, so the 20 lines of one record differ.
        QStringList c(NombreColonnes);
        for (int col : {ColRendu, ColPaye, ColAss, ColBat, ColVend, ColTest})
            c[col] = QStringLiteral("Non");
        c[ColDu] = f.DateD;
        c[ColAu] = f.DateF;
        c[ColArticle] = QStringLiteral("A%1").arg(100 + i);
        // The renter is the record's name, which the second query of expectWholeRecords compares
        // with Location.Nom.
        c[ColLoueur] = nom;
        c[ColJours] = QStringLiteral("3");
        c[ColMontant] = QStringLiteral("12.50");
        f.lignes << c;
    }
    return f;
}

// Requests a created client, history, seller, receipt and cumulative. expectWholeRecords then
// expects one Client, HistoEnc, Caisse and EncaissementLocation row per Location row.
ChoixNouvelle touteLaSauvegarde() {
    ChoixNouvelle choix;
    choix.client = ClientNouvelle::Creation;
    choix.historique = true;
    choix.vendeur = QStringLiteral("Roth Paul");
    choix.quittance = true;
    choix.cumul = true;
    return choix;
}

// Each record has its 20 lines, its client, history, day cash and till rows, or is absent.
void expectWholeRecords(db::Database& base) {
    // Each query counts records that break one rule, so every count must be 0. The rules are: 20
    // articles stored, 20 detail rows with that renter, no detail row without its record, exactly
    // one history row and one till-cash row, and a client of the same name.
    for (const char* query :
         {"Select count(*) from Location where NbreArtL <> 20",
          "Select count(*) from Location where (Select count(*) from DetaiLoc where CleLoc = "
          "Location.Cle and Loueur = Location.Nom) <> 20",
          "Select count(*) from DetaiLoc where CleLoc not in (Select Cle from Location)",
          "Select count(*) from Location where (Select count(*) from HistoEnc where NumFiche = "
          "Location.Cle) <> 1",
          "Select count(*) from Location where (Select count(*) from EncaissementLocation where "
          "ULocation = Location.Cle) <> 1",
          "Select count(*) from Location where NumClient not in (Select Cle from Client where "
          "Nom = Location.Nom)"})
        EXPECT_EQ(base.openRecordset(QLatin1String(query)).value(0).toInt(), 0) << query;
    // After the overlap test's 50 records, for example, each of these four tables must also hold
    // exactly 50 rows.
    for (const char* table : {"Client", "HistoEnc", "Caisse", "EncaissementLocation"})
        EXPECT_EQ(
            base.openRecordset(QStringLiteral("Select count(*) from ") + table).value(0).toInt(),
            base.openRecordset(QStringLiteral("Select count(*) from Location")).value(0).toInt())
            << table;
}

// Two workstations save at once: the second begins its save while the first holds the file
// with its own save open, then both go on saving. No key is shared and no row is lost.
TEST_F(Storage, OverlappingSavesOfTwoWorkstationsNeverShareAKey) {
    const QString path = sys::toLinuxPath(GlbBase);
    const int saves = 25;
    // Child 0 writes to holding once it holds its transaction. Child 1 writes to starting just
    // before it begins its own save.
    int holding[2], starting[2];
    ASSERT_EQ(pipe(holding), 0);
    ASSERT_EQ(pipe(starting), 0);
    pid_t children[2];
    for (int p = 0; p < 2; ++p) {
        children[p] = fork();
        ASSERT_GE(children[p], 0);
        // The parent goes on to fork the next child. A child never returns into the test: it ends
        // with _exit 0 on success, 1 on an exception and 2 on a pipe failure.
        if (children[p] != 0) continue;
        char signal = 0;
        try {
            auto base = db::Database::open(path);
            const auto sauve = [&](int i) {
                stockeNouvelleFiche(*base, fichePlate(QStringLiteral("P%1-%2").arg(p).arg(i), 20),
                                    touteLaSauvegarde());
            };
            if (p == 0) {
                db::Transaction open(*base); // the write lock, as a save in progress holds it
                // This read runs inside the open transaction, before child 1 is signalled.
                base->openRecordset(QStringLiteral("Select count(*) from Location")).eof();
                // Child 0 announces that it holds the transaction, then blocks until child 1 is
                // about to save. Only then does it save inside its transaction and commit.
                if (write(holding[1], "h", 1) != 1 || read(starting[0], &signal, 1) != 1) _exit(2);
                sauve(0);
                open.commit();
            } else {
                if (read(holding[0], &signal, 1) != 1 || write(starting[1], "s", 1) != 1) _exit(2);
                sauve(0); // waits for the first one's commit
            }
            // The remaining 24 saves of both children run without any ordering between them.
            for (int i = 1; i < saves; ++i)
                sauve(i);
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    for (pid_t child : children) {
        int status = 0;
        // A nonzero exit code shows whether a child failed by an exception or by its pipes.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const auto base = db::Database::open(path);
    // Two children with 25 saves each give 50 records.
    EXPECT_EQ(base->openRecordset(QStringLiteral("Select count(*) from Location")).value(0).toInt(),
              2 * saves);
    // A key stored twice would show here as a group with more than one row.
    EXPECT_TRUE(base->openRecordset(QStringLiteral("Select Cle from Location group by Cle having "
                                                   "count(*) > 1"))
                    .eof());
    expectWholeRecords(*base);
}

// A save killed at a random point leaves its whole record or nothing of it.
TEST_F(Storage, KilledSaveLeavesTheWholeRecordOrNothing) {
    const QString path = sys::toLinuxPath(GlbBase);
    for (int round = 0; round < 8; ++round) {
        // The lambda saves without end and calls firstDone once its first record is stored.
        // killMidway must report success for each of the 8 rounds.
        EXPECT_TRUE(testsupport::killMidway([&](const std::function<void()>& firstDone) {
            auto base = db::Database::open(path);
            for (int i = 0;; ++i) {
                stockeNouvelleFiche(*base,
                                    fichePlate(QStringLiteral("R%1-%2").arg(round).arg(i), 20),
                                    touteLaSauvegarde());
                if (i == 0) firstDone();
            }
        })) << "round "
            << round;
        // Each round reopens the file after the kill, so a half-written record from that round
        // shows up before the next round adds more.
        expectWholeRecords(*db::Database::open(path));
    }
    // One record per round, the first save finished before firstDone, gives at least 8 records.
    EXPECT_GE(common::mainDatabase()
                  ->openRecordset(QStringLiteral("Select count(*) from Location"))
                  .value(0)
                  .toInt(),
              8);
}

TEST(SaveValues, ValueOfAText) {
    // Leading spaces are skipped and reading stops at the first character that cannot continue a
    // number. So "72kg" gives 72, "1 2" gives 1 and "1.2.3" gives 1.2. A text without a leading
    // number gives 0.
    const std::pair<const char*, double> cases[] = {
        {"12.5", 12.5}, {"  7", 7},  {"72kg", 72},       {"1 2", 1},  {"-3.25", -3.25},
        {"+4", 4},      {".5", 0.5}, {"1.2.3", 1.2},     {"Rien", 0}, {"(Aucun) / 0 ", 0},
        {"", 0},        {"-", 0},    {"12.50 CHF", 12.5}};
    for (const auto& [texte, valeur] : cases)
        EXPECT_EQ(common::valeurTexte(QLatin1String(texte)), valeur) << texte;
}

TEST(SaveValues, ArticleCounts) {
    // A plain TEST has no fixture, so the text that counts as yes is set here.
    GlbOui = QStringLiteral("Oui");
    const auto ligne = [](const char* rendu, const char* article) {
        QStringList cellules(NombreColonnes);
        cellules[ColRendu] = QLatin1String(rendu);
        cellules[ColArticle] = QLatin1String(article);
        return cellules;
    };
    EXPECT_EQ(CompteArticles({ligne("Non", "")}), 0);
    const QList<QStringList> lignes = {ligne("Oui", "A1"), ligne("Ja", "A2"), ligne("Non", " "),
                                       ligne("Oui", ""), ligne("oui", "A3")};
    // Lines with article A1, A2, " " and A3 count as 4: only the empty article is left out.
    EXPECT_EQ(CompteArticles(lignes), 4);
    // Only the line returned as exactly "Oui" with an article counts. "Ja" and "oui" do not match,
    // and the "Oui" line has no article.
    EXPECT_EQ(CompteArticlesRendus(lignes), 1);
}

} // namespace VELLORA_TEST_FILE
