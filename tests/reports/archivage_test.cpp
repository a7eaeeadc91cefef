/*
 * Tests the season archiving, which moves finished records (Location) and their lines (DetaiLoc)
 * from the main database into a per-year archive file and adds each line's days and amounts to its
 * articles' totals. The ArchivageSaisonStore fixture writes rows straight into the main base,
 * calls reports::archiveSaison for a season, then reads both files back with SQL. Archived record
 * keys are expected 30000 higher, while line keys are expected unchanged. Other tests cover a
 * refused run on duplicate keys, failed writes and killed runs, which must leave each row in
 * exactly one file. The ArchivageSaisonRun fixture drives the whole menu command, and the special
 * and detail archivings, through scripted dialog answers.
 */
#include "masterdata/selectarchive.h"
#include "platform/db/errors.h"
#include "platform/profile/profile.h"
#include "platform/sys/paths.h"
#include "reports/archivage.h"
#include "reportsfixture.h"
#include "support/errorof.h"
#include "support/killmidway.h"
#include "support/writefailures.h"
#include "schema/schema.h"
#include "schema/seasons.h"

#include <QSet>

namespace VELLORA_TEST_FILE {

using Champs = QList<std::pair<const char*, QVariant>>;

// Windows form of the 2023 year file; the fixture converts it with sys::toLinuxPath before opening
// it, while the run tests put it as is into GlbBaseArchive and expect the dialogs to name it.
const QString Annee2023 = "c:\\userdat\\magasin\\location\\Archive\\2023.mdb";

// Takes the day, month and year in that order and builds the database's date-time value with no
// time given.
QVariant jour(int j, int m, int a) {
    return basic::dateTime(QDate(a, m, j));
}

// One row; its counter `Cle` for a record.
qint32 ecrit(db::Database& base, const QString& table, const Champs& champs) {
    // Opening by table name gives an updatable recordset that addNew appends a row to.
    db::Recordset rs = base.openRecordset(table);
    rs.addNew();
    for (const auto& [nom, valeur] : champs)
        rs[nom] = valeur;
    // The counter is read before update and only for Location, whose Cle the tests need; for every
    // other table 0 is returned and callers ignore it.
    const qint32 cle = table == "Location" ? rs.value("Cle").toInt() : 0;
    rs.update();
    return cle;
}

// The main database of an installation, and its season archive 2023.
class ArchivageSaisonStore : public reportstest::TillReports {
protected:
    void SetUp() override {
        // The base fixture runs first so the main database exists before it is taken.
        TillReports::SetUp();
        base_ = common::mainDatabase();
        // Kept in Linux form because both db::Database::open and archiveSaison are given this
        // path.
        annee_ = sys::toLinuxPath(Annee2023);
    }

    db::Database& base() { return *base_; }
    // Opened anew on each call, so each check sees what the last archiving wrote.
    std::shared_ptr<db::Database> archive() const { return db::Database::open(annee_); }

    // A finished, paid daily record starting on `debut`, changed by `champs`.
    qint32 fiche(const QVariant& debut, const Champs& champs = {}) {
        // With these defaults the record is archivable: NbreArtL equals NbreArtR, AEncaisse is 0,
        // and PasArchiver and ZappingFlag are false. Test 1 changes one of these fields per record
        // to hold that record back.
        Champs tous = {{"Nom", "Muster"},      {"DateD", debut},       {"DateF", debut},
                       {"NbreArtL", 1},        {"NbreArtR", 1},        {"AEncaisse", 0},
                       {"PasArchiver", false}, {"ZappingFlag", false}, {"EtatLoc", false}};
        // Appended after the defaults, so a pair for a field already present is written second and
        // wins, as DateD does in the first test.
        tous += champs;
        return ecrit(base(), "Location", tous);
    }
    void ligne(qint32 fiche, const QString& article, double montant, const QVariant& jours,
               bool test = false) {
        // Every line is written as returned, so only the record's fields decide whether it moves.
        ecrit(base(), "DetaiLoc",
              {{"CleLoc", fiche},
               {"Article", article},
               {"Montant", montant},
               {"NbreJours", jours},
               {"Test", test},
               {"Rendu", true}});
    }

    // Archives season 2023 into the year file. zappings also moves zapping records, and liste asks
    // for the printable list; both are off by default.
    reports::SaisonArchivee archive2023(bool zappings = false, bool liste = false) {
        return reports::archiveSaison(base(), annee_, reports::saison(2023),
                                      {.zappings = zappings, .liste = liste});
    }

    // Reads the first column of each row, so a Count(*) query comes back as a one-element list.
    static QList<qint32> cles(db::Database& base, const QString& requete) {
        QList<qint32> liste;
        for (db::Recordset r = base.openRecordset(requete); !r.eof(); r.moveNext())
            liste << r.value(0).toInt();
        return liste;
    }

    std::shared_ptr<db::Database> base_;
    QString annee_;
};

TEST_F(ArchivageSaisonStore, TheSeasonTakesItsFinishedRecordsOnly) {
    // Season 2023 runs from 1 June 2023 to 31 May 2024 included.
    const qint32 premier = fiche(jour(1, 6, 2023));
    const qint32 dernier = fiche(jour(30, 5, 2024));
    // DateD is overwritten with 18:00 on the season's last day; the record still moves, so the end
    // bound covers the whole day.
    const qint32 trenteEtUn =
        fiche(jour(31, 5, 2024), {{"DateD", basic::dateTime(QDate(2024, 5, 31), QTime(18, 0))}});
    const qint32 zapping = fiche(jour(2, 6, 2023), {{"ZappingFlag", true}});
    // Each of these is held back by one thing: a day before or after the season, 0.01 still to be
    // paid, the PasArchiver flag, or more items out than returned.
    const QList<qint32> restent = {
        fiche(jour(31, 5, 2023)),
        fiche(jour(1, 6, 2024)),
        fiche(jour(5, 1, 2024), {{"AEncaisse", 0.01}}),
        fiche(jour(5, 1, 2024), {{"PasArchiver", true}}),
        fiche(jour(5, 1, 2024), {{"NbreArtL", 2}}),
    };
    // Lines go only on the held-back records, to show they neither move nor touch article A1.
    for (qint32 f : restent)
        ligne(f, "A1", 10, 1);
    ecrit(base(), "Article", {{"NumArticle", "A1"}, {"Montantrap", 5}});

    // Gives 0 before archiving: the records that move have no lines, and the lines of the
    // held-back records are not counted.
    EXPECT_EQ(reports::lignesTotaux(base(), reports::saison(2023), false), 0);
    // 3 records move: premier, dernier and trenteEtUn; the zapping stays on this first run.
    EXPECT_EQ(archive2023().fiches, 3);
    // Each key is shifted by 30000 in the year file, so key 1 would be stored as 30001.
    EXPECT_EQ(cles(*archive(), "Select Cle from Location order by Cle"),
              (QList<qint32>{premier + 30000, dernier + 30000, trenteEtUn + 30000}));
    // Zappings stay unless asked for, and then go.
    EXPECT_EQ(archive2023(true).fiches, 1);
    EXPECT_EQ(
        cles(*archive(), "Select Cle from Location where Cle = " + QString::number(zapping + 30000))
            .size(),
        1);
    // The held-back records keep their keys in the main base, in the order they were written.
    EXPECT_EQ(cles(base(), "Select Cle from Location order by Cle"), restent);
    EXPECT_EQ(cles(base(), "Select Count(*) from DetaiLoc"), QList<qint32>{5});
    // The lines of the records held back add nothing.
    EXPECT_EQ(cles(base(), "Select Montantrap from Article"), QList<qint32>{5});
}

TEST_F(ArchivageSaisonStore, TheLinesAddToTheirArticlesOnce) {
    const auto article = [&](const char* numero, const Champs& totaux) {
        ecrit(base(), "Article", Champs{{"NumArticle", numero}} + totaux);
    };
    // Worked example: 30990 days plus this line's 15 days is expected to read 31000, not 31005.
    article("PLEIN", {{"JoursLoc", 30990}, {"Montantrap", 100}, {"MontantTest", 7}});
    article("VIDE", {});
    // Two articles share a number; each row is expected to receive the full totals of the DOUBLE
    // line.
    article("DOUBLE", {{"JoursLoc", 1}});
    article("DOUBLE", {{"JoursLoc", 2}});
    article("AUTRE", {{"JoursLoc", 31000}});
    const qint32 a = fiche(jour(10, 12, 2023), {{"NbreArtL", 4}, {"NbreArtR", 4}});
    ligne(a, "PLEIN", 40, 15);
    // A test line with no day count adds its amount to MontantTest and nothing to JoursLoc.
    ligne(a, "PLEIN", 2.5, QVariant(), true);
    ligne(a, "VIDE", 3, 4, true);
    // No article has this number, so the line still moves but adds to no totals.
    ligne(a, "INCONNU", 99, 9);
    const qint32 b = fiche(jour(11, 12, 2023));
    ligne(b, "DOUBLE", 20, 3);
    ligne(b, "AUTRE", 1, 1);
    // A record flagged EtatLoc moves but counts nothing; a record without lines moves too.
    ligne(fiche(jour(12, 12, 2023), {{"EtatLoc", true}}), "VIDE", 1000, 100);
    fiche(jour(13, 12, 2023));

    // 6 = the four lines of a plus the two of b; the line of the EtatLoc record is not counted.
    EXPECT_EQ(reports::lignesTotaux(base(), reports::saison(2023), false), 6);
    const reports::SaisonArchivee faite = archive2023();
    // 4 records are a, b, the EtatLoc one and the empty one; the 7 lines include the EtatLoc line,
    // which moves without counting.
    EXPECT_EQ(faite.fiches, 4);
    EXPECT_EQ(faite.lignes, 7);
    QStringList totaux;
    for (db::Recordset r = base().openRecordset(
             "Select NumArticle, JoursLoc, Montantrap, MontantTest from Article order by Cle");
         !r.eof(); r.moveNext())
        totaux << QStringList{r.text(0), r.text(1), r.text(2), r.text(3)}.join('|');
    // Worked totals: PLEIN 100+40=140 and 7+2.5=9.5; VIDE gets 4 days and 3 in MontantTest from
    // its test line; the DOUBLE rows go 1+3 and 2+3 with 20 each; AUTRE keeps 31000 days and gains
    // 1 in amount.
    EXPECT_EQ(totaux, (QStringList{"PLEIN|31000|140|9.5", "VIDE|4|0|3", "DOUBLE|4|20|0",
                                   "DOUBLE|5|20|0", "AUTRE|31000|1|0"}));
    EXPECT_EQ(cles(base(), "Select Count(*) from Location"), QList<qint32>{0});
    EXPECT_EQ(cles(base(), "Select Count(*) from DetaiLoc"), QList<qint32>{0});
}

TEST_F(ArchivageSaisonStore, TheCopyKeepsItsFieldsWholeAndLeavesTheOthers) {
    const QString long50 = QString(50, 'x');
    // Set as a zapping so that archive2023(true) moves it, with a mix of long, null and set fields
    // to show what the copy keeps.
    const qint32 cle = fiche(jour(3, 1, 2024), {{"Nom", "Dupont-" + QString(18, 'n')},
                                                {"Prenom", QVariant()},
                                                {"Hotel", QVariant()},
                                                {"Npa", "1234567"},
                                                {"Telephon", QString(25, '7')},
                                                {"Adresse2", long50},
                                                {"Commentaire", QString(250, 'c')},
                                                {"Categorie", QVariant()},
                                                {"DateEcheance", "12/2030-xy"},
                                                {"Titre", "Monsieur"},
                                                {"Email", "a@b.ch"},
                                                {"ZappingFlag", true},
                                                {"Employe", 4},
                                                {"Escompte", 2.5},
                                                {"Poids3", 70},
                                                {"TypeLoc", true}});
    ecrit(base(), "DetaiLoc",
          {{"CleLoc", cle},
           {"Article", "S1"},
           {"Montant", 12.5},
           {"MarquesMod", "Head"},
           {"MontantLocVente", 30},
           {"Test", true},
           {"Rendu", true}});
    // The line's key is read before archiving so it can be compared with its copy.
    const qint32 detail =
        cles(base(), "Select CleDetailLoc from DetaiLoc where CleLoc = " + QString::number(cle))
            .value(0);
    const QString numero = QString::number(cle + 30000);
    archive2023(true);

    db::Recordset copie = archive()->openRecordset("Select * from Location where Cle = " + numero);
    ASSERT_FALSE(copie.eof());
    // Expected copy: null Prenom, Hotel, Adresse3 and NumCarteCredit read as empty text;
    // Categorie, TypePaiement and Poids1 stay null; Titre and Email are cleared; ZappingFlag comes
    // back false. Commentaire is built from the copy's own length, so only its content is checked.
    const QList<std::pair<const char*, QVariant>> attendus = {
        {"Nom", "Dupont-" + QString(18, 'n')},
        {"Prenom", ""},
        {"Hotel", ""},
        {"Npa", "1234567"},
        {"Telephon", QString(25, '7')},
        {"Adresse2", long50},
        {"Adresse3", ""},
        {"Commentaire", QString(copie["Commentaire"].size(), 'c')},
        {"Categorie", QVariant()},
        {"TypePaiement", QVariant()},
        {"DateEcheance", "12/2030-xy"},
        {"NumCarteCredit", ""},
        {"Titre", QVariant()},
        {"Email", QVariant()},
        {"ZappingFlag", false},
        {"Employe", 4},
        {"Escompte", 2.5},
        {"Poids3", 70},
        {"Poids1", QVariant()},
        {"TypeLoc", true},
    };
    // Null-ness is compared first, and the text only when a value is expected, because a null and
    // an empty string both convert to empty text.
    for (const auto& [champ, valeur] : attendus) {
        const QVariant lu = copie.value(champ);
        EXPECT_EQ(lu.isNull(), valeur.isNull()) << champ;
        if (!valeur.isNull()) {
            EXPECT_EQ(lu.toString(), valeur.toString()) << champ;
        }
    }
    db::Recordset ligne = archive()->openRecordset("Select * from DetaiLoc");
    ASSERT_FALSE(ligne.eof());
    // The line's record key is shifted like the record's, while its own key is kept.
    EXPECT_EQ(ligne.value("CleLoc").toInt(), cle + 30000);
    EXPECT_EQ(ligne.value("CleDetailLoc").toInt(), detail);
    EXPECT_EQ(ligne.value("Montant").toDouble(), 12.5);
    EXPECT_EQ(ligne.value("MarquesMod").toString(), "Head");
    EXPECT_TRUE(ligne.value("Test").toBool());
    // Written as 30 but expected null, so this field is not carried into the copy.
    EXPECT_TRUE(ligne.value("MontantLocVente").isNull());
}

TEST_F(ArchivageSaisonStore, TheListIsSortedByText) {
    fiche(jour(4, 1, 2024), {{"Nom", "Zurbriggen"}, {"Prenom", "Pirmin"}});
    fiche(jour(2, 1, 2024), {{"Nom", "aebi"}, {"DateF", jour(9, 1, 2024)}});
    fiche(jour(3, 1, 2024), {{"Nom", "Éric"}, {"Prenom", "Anne"}});
    // Not in code-point order, which would put 'Z' before both 'a' and 'É'. A missing Prenom still
    // leaves the comma, giving two spaces before "du", and DateF supplies the end date.
    EXPECT_EQ(
        archive2023(false, true).liste,
        (QStringList{"aebi,  du 02.01.2024 au 09.01.2024", "Éric, Anne du 03.01.2024 au 03.01.2024",
                     "Zurbriggen, Pirmin du 04.01.2024 au 04.01.2024"}));
    // Without liste the result holds no lines.
    EXPECT_TRUE(archive2023(false, false).liste.isEmpty());
}

TEST_F(ArchivageSaisonStore, ANumberAlreadyArchivedRefusesTheSeason) {
    ecrit(base(), "Article", {{"NumArticle", "A1"}});
    const qint32 libre = fiche(jour(3, 1, 2024));
    ligne(libre, "A1", 10, 2);
    const qint32 pris = fiche(jour(4, 1, 2024));
    ligne(pris, "A1", 10, 2);
    // The year file already holds the key that pris would be archived under.
    ecrit(*archive(), "Location", {{"Cle", pris + 30000}, {"Nom", "Ancien"}});
    // The whole season is refused, not just pris: libre stays too, no totals are added, and the
    // archive keeps only its old record.
    EXPECT_EQ(errorOf([&] { archive2023(); }), db::err::DuplicateKey);
    EXPECT_EQ(cles(base(), "Select Cle from Location order by Cle"), (QList<qint32>{libre, pris}));
    EXPECT_EQ(cles(base(), "Select Count(*) from DetaiLoc"), QList<qint32>{2});
    EXPECT_EQ(cles(base(), "Select JoursLoc from Article"), QList<qint32>{0});
    EXPECT_EQ(cles(*archive(), "Select Count(*) from Location"), QList<qint32>{1});

    // A line number already held refuses the season the same way.
    db::Recordset r = archive()->openRecordset("Location");
    // Removes the only archive record, so only the line clash below remains.
    r.remove();
    const qint32 detail =
        cles(base(), "Select CleDetailLoc from DetaiLoc where CleLoc = " + QString::number(pris))
            .value(0);
    // Line keys are not shifted, so a copied line under pris's line key is enough to clash.
    ecrit(*archive(), "DetaiLoc", {{"CleDetailLoc", detail}, {"CleLoc", 1}});
    EXPECT_EQ(errorOf([&] { archive2023(); }), db::err::DuplicateKey);
    // Both records are still in the main base after the second refusal.
    EXPECT_EQ(cles(base(), "Select Count(*) from Location"), QList<qint32>{2});
    EXPECT_EQ(cles(*archive(), "Select Count(*) from DetaiLoc"), QList<qint32>{1});
}

TEST_F(ArchivageSaisonStore, AFailedWriteLeavesBothFilesAsTheyWere) {
    ecrit(base(), "Article", {{"NumArticle", "A1"}});
    for (int i = 0; i < 2; ++i) {
        const qint32 f = fiche(jour(3 + i, 1, 2024));
        ligne(f, "A1", 10, 2);
    }
    // Both files are watched for writes, and errorOf catches the error of each run so that
    // counting continues.
    const int ecritures = testsupport::failEachWrite({sys::toLinuxPath(GlbBase), annee_},
                                                     {sys::toLinuxPath(GlbBase), annee_},
                                                     [&] { errorOf([&] { archive2023(); }); });
    // The article, two records and two lines copied and deleted, the year file's two counters.
    EXPECT_EQ(ecritures, 1 + 4 + 4 + 2);
    // After the counting, the year file is expected to hold both lines.
    EXPECT_EQ(cles(*archive(), "Select Count(*) from DetaiLoc"), QList<qint32>{2});
}

// A child archiving season after season, killed at any point: every record and line stays in
// exactly one file, and the articles' totals hold each archived line once.
TEST_F(ArchivageSaisonStore, AKilledRunLosesNothingAndCountsEachLineOnce) {
    // 24 seasons, 2000 to 2023, each with 15 records of two lines: 720 lines in all.
    constexpr int Saisons = 24;
    constexpr int Fiches = 15;
    const QString prefixe = *reports::prefixeArchives(Annee2023);
    QStringList fichiers;
    QSet<qint32> toutesFiches, toutesLignes;
    {
        // All setup rows go in one transaction, committed at the end.
        db::Transaction transaction(base());
        ecrit(base(), "Article", {{"NumArticle", "A1"}});
        for (int annee = 2000; annee < 2000 + Saisons; ++annee) {
            const QString fichier = reports::fichierSaison(prefixe, annee);
            fichiers << schema::localPath(fichier);
            // A year file is made only when missing, so a file left by an earlier test is reused.
            if (!schema::ExisteFichier(fichier))
                schema::createDatabase(schema::Kind::SeasonArchive, fichiers.last(), fichier);
            for (int i = 0; i < Fiches; ++i) {
                // Days 1 to 15 of July fall in season annee, which runs from June to the following
                // May.
                const qint32 f = fiche(jour(1 + i, 7, annee), {{"NbreArtL", 2}, {"NbreArtR", 2}});
                toutesFiches << f;
                ligne(f, "A1", 1, 1);
                ligne(f, "A1", 1, 1);
            }
        }
        for (qint32 detail : cles(base(), "Select CleDetailLoc from DetaiLoc"))
            toutesLignes << detail;
        transaction.commit();
    }
    // Each key once among the files, the archived ones less the shift for the records.
    const auto uneFois = [](const QList<QList<qint32>>& parFichier, const QSet<qint32>& tous) {
        QSet<qint32> vus;
        qsizetype total = 0;
        for (const QList<qint32>& cles : parFichier) {
            total += cles.size();
            for (qint32 cle : cles)
                vus << cle;
        }
        EXPECT_EQ(total, tous.size());
        EXPECT_EQ(vus, tous);
    };

    int archivees = 0;
    // At most 6 kills, stopping early once all 720 lines have left the main base.
    for (int essai = 0; essai < 6 && archivees < Saisons * Fiches * 2; ++essai) {
        SCOPED_TRACE(essai);
        ASSERT_TRUE(testsupport::killMidway([&](const std::function<void()>& premier) {
            // The child opens its own main database and archives season after season without end,
            // rerunning seasons already done.
            const auto principale = db::Database::open(sys::toLinuxPath(GlbBase));
            for (int n = 0;; ++n) {
                reports::archiveSaison(*principale, fichiers[n % Saisons],
                                       reports::saison(2000 + n % Saisons), {});
                // premier is called only after the first season's run has returned.
                if (n == 0) premier();
            }
        }));
        QList<QList<qint32>> fiches = {cles(base(), "Select Cle from Location")};
        QList<QList<qint32>> lignes = {cles(base(), "Select CleDetailLoc from DetaiLoc")};
        for (const QString& fichier : fichiers) {
            const auto annee = db::Database::open(fichier);
            QList<qint32> vivantes;
            for (qint32 cle : cles(*annee, "Select Cle from Location"))
                vivantes << cle - reports::DecalageArchive;
            fiches << vivantes;
            lignes << cles(*annee, "Select CleDetailLoc from DetaiLoc");
        }
        uneFois(fiches, toutesFiches);
        uneFois(lignes, toutesLignes);
        // Lines archived = 720 minus those still in the main base, e.g. 600 left gives 120.
        archivees = Saisons * Fiches * 2 - int(lignes.first().size());
        // Each line adds 1 day and 1 of amount, so both totals equal the archived count only if no
        // line was added twice.
        EXPECT_EQ(cles(base(), "Select JoursLoc from Article"), QList<qint32>{archivees});
        EXPECT_EQ(cles(base(), "Select Montantrap from Article"), QList<qint32>{archivees});
    }
    EXPECT_GT(archivees, 0);
}

// The whole run, as the main window's command starts it.
class ArchivageSaisonRun : public ArchivageSaisonStore {
protected:
    void SetUp() override {
        ArchivageSaisonStore::SetUp();
        // The run command reads its archive file from this global, here the Windows path of the
        // 2023 file.
        GlbBaseArchive = Annee2023;
    }
};

// What the updater tells while it upgrades the season archives.
struct MessagesMiseAJour : schema::UpgradeObserver {
    // Collects each text the upgrade reports, in order.
    void message(const QString& texte) override { textes << texte; }
    QStringList textes;
};

// The run with ArchivageAuto 0 (the list asked for) and 1 (printed without a question).
class ArchivageSaisonRunAuto : public ArchivageSaisonRun,
                               public ::testing::WithParamInterface<qint16> {};

TEST_P(ArchivageSaisonRunAuto, TheYearFilesAreMadeAndEachSeasonMovesToItsOwn) {
    GlbArchivageAuto = GetParam();
    ecrit(base(), "Article", {{"NumArticle", "A1"}});
    for (int i = 0; i < 2; ++i)
        ligne(fiche(jour(3 + i, 1, 2024), {{"Nom", i ? "Abt" : "Zahn"}}), "A1", 10, 2);
    // January 2011 falls in season 2010, so this record goes to 2010.mdb.
    ligne(fiche(jour(3, 1, 2011)), "A1", 5, 1); // a season of one line: no question, no list
    // Scripted answers: No to the zappings, OK to the 2023 file, OK to the 1997–2030 range, and OK
    // to every missing-file prompt.
    dialogs.answer("zappings payées", ui::vbNo)
        .answer("2023.mdb", ui::vbOK)
        .answer("Archivage des fichiers de 1997 à 2030", ui::vbOK)
        .answerEvery("Le fichier n existe pas", ui::vbOK);
    // With ArchivageAuto 1 the list prints without this question.
    if (GetParam() != 1) dialogs.answer("liste imprimée", ui::vbYes);
    openers().MNUARCHIVAGE();
    // Every scripted answer must have been used.
    EXPECT_TRUE(dialogs.unused().isEmpty());
    // 33 missing-file prompts against the 34 years from 1997 to 2030.
    EXPECT_EQ(dialogs.count("Le fichier n existe pas"), 33);
    EXPECT_EQ(dialogs.count("liste imprimée"), GetParam() == 1 ? 0 : 1);
    EXPECT_EQ(GlbBaseArchive, Annee2023);
    EXPECT_EQ(cles(base(), "Select Count(*) from Location"), QList<qint32>{0});
    EXPECT_EQ(cles(*archive(), "Select Count(*) from DetaiLoc"), QList<qint32>{2});
    const auto annee2010 =
        db::Database::open(sys::toLinuxPath("c:\\userdat\\magasin\\location\\Archive\\2010.mdb"));
    EXPECT_EQ(cles(*annee2010, "Select Count(*) from Location"), QList<qint32>{1});
    // 5 days = 2 + 2 from the 2023 season plus 1 from the 2010 season.
    EXPECT_EQ(cles(base(), "Select JoursLoc from Article"), QList<qint32>{5});

    QStringList textes;
    // Each log line starting with "text" holds a printed text after its tab-separated "text="
    // field.
    for (const QString& l : QString::fromUtf8(root.read("Caisse.log")).split('\n'))
        if (l.startsWith("text")) textes << l.section("\ttext=", 1);
    EXPECT_EQ(textes,
              (QStringList{"Location archivée le 05.03.2024", "Abt,  du 04.01.2024 au 04.01.2024",
                           "Zahn,  du 03.01.2024 au 03.01.2024"}));

    // The year files made are those the updater upgrades, making only the years beyond the
    // archiving's, and those the chooser lists.
    const QString dossier = "c:\\userdat\\magasin\\location\\Archive\\";
    MessagesMiseAJour miseAJour;
    // Only the files for 1997 to 2002 are passed to the upgrade.
    schema::upgradeSeasonArchives({dossier + "1997.mdb", dossier + "1998.mdb",
                                    dossier + "1999.mdb", dossier + "2000.mdb",
                                    dossier + "2001.mdb", dossier + "2002.mdb"},
                                   miseAJour);
    // Only 2031 and 2032 are reported as created.
    EXPECT_EQ(miseAJour.textes, (QStringList{"Creation de la base " + dossier + "2031.mdb",
                                             "Creation de la base " + dossier + "2032.mdb"}));
    // The upgrade keeps the two records archived into 2023.mdb.
    EXPECT_EQ(cles(*archive(), "Select Count(*) from Location"), QList<qint32>{2});
    const QStringList listees =
        masterdata::basesArchive(masterdata::dossierArchive(GlbBaseArchive));
    // Every year from PremiereSaison to DerniereSaison must be in the chooser's list, with case
    // ignored.
    for (int annee = reports::PremiereSaison; annee <= reports::DerniereSaison; ++annee)
        EXPECT_TRUE(
            listees.contains(dossier + QString::number(annee) + ".mdb", Qt::CaseInsensitive))
            << annee;
}

// Runs the suite with ArchivageAuto 0 and 1.
INSTANTIATE_TEST_SUITE_P(ArchivageAuto, ArchivageSaisonRunAuto, ::testing::Values(0, 1));

TEST_F(ArchivageSaisonRun, APathWithoutTheArchiveFolderMovesNothing) {
    fiche(jour(3, 1, 2024));
    // The path has no Archive folder, so the command only reports that nothing is archived.
    GlbBaseArchive = "c:\\donnees\\2023.mdb";
    dialogs.answer("zappings payées", ui::vbYes)
        .answer("c:\\donnees\\2023.mdb", ui::vbOK)
        .answer("rien n'est archivé", ui::vbOK);
    openers().MNUARCHIVAGE();
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(cles(base(), "Select Count(*) from Location"), QList<qint32>{1});
}

TEST_F(ArchivageSaisonRun, TheSpecialArchivingMovesTheFlaggedRecordsUnderTheirNumbers) {
    const qint32 signalee =
        fiche(jour(3, 1, 2015), {{"EtatLoc", true}, {"NbreArtR", 0}, {"Titre", "Madame"}});
    const qint32 restee = fiche(jour(3, 1, 2024));
    // Only the flagged record moves; restee stays in the main base.
    ArchivageSpecial();
    EXPECT_EQ(cles(base(), "Select Cle from Location"), QList<qint32>{restee});
    db::Recordset copie = archive()->openRecordset("Location");
    ASSERT_FALSE(copie.eof());
    // Stored under its own key, without the 30000 shift.
    EXPECT_EQ(copie.value("Cle").toInt(), signalee);
    EXPECT_TRUE(copie.value("EtatLoc").toBool());
    EXPECT_EQ(copie.value("NbreArtR").toInt(), 0);
    // EtatLoc and NbreArtR are copied, while Titre is cleared.
    EXPECT_TRUE(copie.value("Titre").isNull());

    // Held already: refused, both files as they were.
    ecrit(base(), "Location", {{"Cle", signalee}, {"EtatLoc", true}});
    dialogs.answer("Rien n'est changé dans", ui::vbOK);
    ArchivageSpecial();
    EXPECT_TRUE(dialogs.unused().isEmpty());
    // Both files are unchanged: 2 records in the main base, 1 in the archive.
    EXPECT_EQ(cles(base(), "Select Count(*) from Location"), QList<qint32>{2});
    EXPECT_EQ(cles(*archive(), "Select Count(*) from Location"), QList<qint32>{1});
}

TEST_F(ArchivageSaisonRun, TheDetailArchivingMovesTheLinesOfRecordsAllBack) {
    // All items returned, so both of its lines move.
    const qint32 rendue = fiche(jour(3, 1, 2024), {{"NbreArtL", 2}, {"NbreArtR", 2}});
    ligne(rendue, "A1", 10, 2);
    ligne(rendue, "A2", 20, 2, true);
    // One of two items returned, so its lines stay.
    const qint32 partielle = fiche(jour(4, 1, 2024), {{"NbreArtL", 2}, {"NbreArtR", 1}});
    ligne(partielle, "A3", 10, 2);
    // An unreturned line on the partial record.
    ecrit(base(), "DetaiLoc", {{"CleLoc", partielle}, {"Article", "A4"}, {"Rendu", false}});
    ArchivageDetail();
    // The main base keeps only partielle's two lines, and both records stay.
    EXPECT_EQ(cles(base(), "Select CleLoc from DetaiLoc"), (QList<qint32>{partielle, partielle}));
    EXPECT_EQ(cles(base(), "Select Count(*) from Location"), QList<qint32>{2});
    // Both rendue lines move, including the one written with Test true; the count below then finds
    // none flagged.
    EXPECT_EQ(cles(*archive(), "Select CleLoc from DetaiLoc"), (QList<qint32>{rendue, rendue}));
    // Test and Assurance stay behind.
    EXPECT_EQ(cles(*archive(), "Select Count(*) from DetaiLoc where Test = -1"), QList<qint32>{0});
}

} // namespace VELLORA_TEST_FILE
