/*
 * Checks that archiving a generated shop moves each finished rental record and its lines out of
 * the main database into the season's year file. The fixture fills a two-season shop and points
 * GlbBaseArchive at 2023.mdb. The test takes key sets with cles before the run, runs MNUARCHIVAGE
 * with every dialog answered in advance, and then compares the sets by difference.
 */
#include "platform/sys/paths.h"
#include "reports/archivage.h"
#include "reportsfixture.h"
#include "shop/shop.h"

#include <QSet>

namespace VELLORA_TEST_FILE {

const QString Dossier = QStringLiteral("c:\\userdat\\magasin\\location\\Archive\\");

// Reads the first column of each row as an integer minus decalage. Archived record keys are stored
// shifted by reports::DecalageArchive, so passing that offset maps them back onto main-file keys.
// Duplicates collapse in the set.
QSet<qint32> cles(const QString& fichier, const QString& requete, qint32 decalage = 0) {
    QSet<qint32> trouvees;
    for (db::Recordset r = db::Database::open(fichier)->openRecordset(requete); !r.eof();
         r.moveNext())
        trouvees << r.value(0).toInt() - decalage;
    return trouvees;
}

// A shop of two seasons made by the generator, the earlier one archived already.
class ArchivageShop : public reportstest::TillReports {
protected:
    void SetUp() override {
        TillReports::SetUp();
        shop::Plan plan;
        plan.seed = 63;
        plan.seasons = 2;
        plan.season = shop::seasonOf(400);
        plan.today = testsupport::testNow().date();
        shop::fill(plan);
        GlbBaseArchive = Dossier + QStringLiteral("2023.mdb");
    }
};

// "Archivage" on the shop moves every finished record of the season, with its lines, into the
// season's year file, leaves the others, and keeps the season archived before as it was.
TEST_F(ArchivageShop, MovesEveryFinishedRecordIntoItsYearFileAndLosesNone) {
    const QString principale = sys::toLinuxPath(GlbBase);
    const QString annee2023 = sys::toLinuxPath(Dossier + QStringLiteral("2023.mdb"));
    const QString annee2022 = sys::toLinuxPath(Dossier + QStringLiteral("2022.mdb"));
    // The single filter for a finished record, used for the records and, through the subquery, for
    // their lines, so both expectations cover the same records.
    const QString finies = QStringLiteral("NbreArtR = NbreArtL and AEncaisse = 0 and "
                                          "PasArchiver = 0 and ZappingFlag = 0");
    const QSet<qint32> fiches = cles(principale, "Select Cle from Location");
    const QSet<qint32> lignes = cles(principale, "Select CleDetailLoc from DetaiLoc");
    const QSet<qint32> parties = cles(principale, "Select Cle from Location where " + finies);
    const QSet<qint32> lignesParties =
        cles(principale,
             "Select CleDetailLoc from DetaiLoc where CleLoc in (Select Cle from Location where " +
                 finies + ")");
    const QSet<qint32> avant2022 = cles(annee2022, "Select Cle from Location");
    // These guards give the result its meaning: enough finished records, some still unfinished, a
    // non-empty earlier year and an empty 2023 file. Anything found in 2023.mdb afterwards
    // therefore came from this run.
    ASSERT_GT(parties.size(), 100);
    ASSERT_LT(parties.size(), fiches.size()); // some still out or due
    ASSERT_FALSE(avant2022.isEmpty());
    ASSERT_TRUE(cles(annee2023, "Select Cle from Location").isEmpty());

    // Each answer is matched to a dialog by a fragment of its text; answerEvery covers any number
    // of occurrences, and unused() then proves every scripted answer was used.
    dialogs.answer("zappings payées", ui::vbNo)
        .answer("2023.mdb", ui::vbOK)
        .answer("Archivage des fichiers de 1997 à 2030", ui::vbOK)
        .answerEvery("Le fichier n existe pas", ui::vbOK)
        .answer("liste imprimée", ui::vbNo);
    openers().MNUARCHIVAGE();
    EXPECT_TRUE(dialogs.unused().isEmpty());

    EXPECT_EQ(cles(principale, "Select Cle from Location"), fiches - parties);
    EXPECT_EQ(cles(annee2023, "Select Cle from Location", reports::DecalageArchive), parties);
    EXPECT_EQ(cles(principale, "Select CleDetailLoc from DetaiLoc"), lignes - lignesParties);
    EXPECT_EQ(cles(annee2023, "Select CleDetailLoc from DetaiLoc"), lignesParties);
    // Every archived line must point, after unshifting, at an archived record.
    EXPECT_EQ(cles(annee2023, "Select CleLoc from DetaiLoc", reports::DecalageArchive) - parties,
              QSet<qint32>());
    EXPECT_EQ(cles(annee2022, "Select Cle from Location"), avant2022);
}

} // namespace VELLORA_TEST_FILE
