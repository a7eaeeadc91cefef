/*
 * Tests how the article list window ArticleSS moves articles between the live Article table and
 * the archive base. Its Command1 asks and then archives the SKI articles selected by
 * GlbRequeteArticle. In mode 20 its Command3d4 restores the grid's current row. SetUp adds
 * articles 7 and 8 (SKI) and 9 (SNOWBOARD) and keeps their moved fields in avant_, so that later
 * tests can compare either base with the starting state. The last test fails each write in turn
 * and checks the final state.
 */
#include "masterdata.h"

#include "masterdata/articless.h"
#include "support/writefailures.h"

#include "platform/basic/datetime.h"

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

// The eighteen fields that move, the four that stay behind, and the marks of the archive.
const std::initializer_list<const char*> Deplaces = {
    "NumArticle",   "Type",     "marque",     "Modele",      "Grandeur",    "Couleur",
    "CatPrix",      "NumSerie", "Fixation",   "ValAchat",    "ValVente",    "PrixVenteSki",
    "PrixVenteFix", "JoursLoc", "Montantrap", "MontantTest", "EtatArticle", "MiseEnService"};
// Left null in the archive and null again after a restore.
const std::initializer_list<const char*> Restes = {"PrixLocSaisFrs", "PrixLocSaisPourcents",
                                                   "MultiCategorie", "AutoMulti"};

class ArticleArchiving : public Editor {
protected:
    void SetUp() override {
        Editor::SetUp();
        // cle7_ keeps article 7's live key, so the restore test can check that the restored row
        // gets a new one.
        cle7_ = article({{"NumArticle", "7"},      {"Type", "SKI"},
                         {"marque", "Head"},       {"Modele", "Kore"},
                         {"Grandeur", 170},        {"Couleur", "Rouge"},
                         {"CatPrix", "A"},         {"NumSerie", "S1"},
                         {"Fixation", "Tyrolia"},  {"ValAchat", 300.5},
                         {"ValVente", 200},        {"PrixVenteSki", 150},
                         {"PrixVenteFix", 50},     {"JoursLoc", 12},
                         {"Montantrap", 480.25},   {"MontantTest", 30},
                         {"EtatArticle", "Actif"}, {"MiseEnService", QDate(2023, 12, 1)},
                         {"PrixLocSaisFrs", 99},   {"PrixLocSaisPourcents", 10},
                         {"MultiCategorie", "BC"}, {"AutoMulti", true}});
        // Article 8 is also SKI and article 9 is not, so the SKI query selects 7 and 8 only.
        article({{"NumArticle", "8"}, {"Type", "SKI"}});
        article({{"NumArticle", "9"}, {"Type", "SNOWBOARD"}});
        // One entry per article in the order 7, 8, 9, which the mid() comparisons below rely on.
        avant_ = articles(Deplaces);
    }

    // Sets the call mode and the SKI query before showing the list.
    static ArticleSS& liste(qint16 appel) {
        GlbModeAppel = appel;
        GlbRequeteArticle = QStringLiteral("Select * from Article where Type = \"SKI\" order by "
                                           "NumArticle");
        return uitest::shown<ArticleSS>();
    }

    qint32 cle7_ = 0;
    QStringList avant_;
};

TEST_F(ArticleArchiving, ArchivingThenRestoringKeepsTheFieldsUnderNewKeys) {
    dialogs.answer(QStringLiteral("archiver les articles"), ui::vbYes);
    // In archive mode the button moves the live articles that the query selects.
    ArticleSS& window = liste(20);
    click(window.Command1);
    EXPECT_EQ(window.LabelArchive->text(), QStringLiteral("8"));
    EXPECT_EQ(articles({"NumArticle"}), QStringList{"9"});
    // The archive holds articles 7 and 8 with their moved fields equal to the live ones before
    // archiving.
    EXPECT_EQ(articles(Deplaces, *archive()), avant_.mid(0, 2));
    for (db::Recordset r = archive()->openRecordset(QStringLiteral("Article")); !r.eof();
         r.moveNext()) {
        EXPECT_EQ(r["VentePrix"].text(), QStringLiteral("0.00"));
        EXPECT_EQ(r["VenteRemarques"].text(), QStringLiteral("Archivage auto"));
        EXPECT_EQ(r["VenteDate"].value().toDateTime().date(), basic::Now().date());
        for (const char* reste : Restes)
            EXPECT_TRUE(r[QLatin1String(reste)].isNull()) << reste;
    }
    // The header row plus the two archived articles.
    ASSERT_EQ(window.Grid1->Rows(), 3); // the list reloaded from the archive

    // The header row restores nothing.
    window.Grid1->setRow(0);
    click(window.Command3d4);
    // Clicking on the header row shows no further box, so the archiving question is still the only
    // one.
    EXPECT_EQ(dialogs.shown().size(), 1);

    window.Grid1->setRow(1);
    // Column 0 of the grid holds the archive key, which the confirmation message quotes.
    const qint32 cleArchive = window.Grid1->TextMatrix(1, 0).toInt();
    dialogs.answer(QStringLiteral(" : article restauré"), ui::vbOK);
    click(window.Command3d4);
    EXPECT_EQ(dialogs.shown().last().text,
              QStringLiteral(" %1 : article restauré").arg(cleArchive));
    // Only article 8 stays archived.
    EXPECT_EQ(articles(Deplaces, *archive()), avant_.mid(1, 1));
    // Article 7 comes back after 9 with its moved fields unchanged.
    EXPECT_EQ(articles(Deplaces), (QStringList{avant_[2], avant_[0]}));
    db::Recordset rendu = common::mainDatabase()->openRecordset(
        QStringLiteral("Select * from Article where NumArticle = \"7\""));
    EXPECT_NE(rendu["Cle"].value().toInt(), cle7_);
    for (const char* reste : Restes)
        EXPECT_TRUE(rendu[QLatin1String(reste)].isNull()) << reste;
    // The restored row leaves the archived list: header plus article 8.
    EXPECT_EQ(window.Grid1->Rows(), 2);
}

TEST_F(ArticleArchiving, NoLeavesEverythingAndAGoneArchiveRowIsTold) {
    // Answering No archives nothing; LabelArchive shows "-" and every live article keeps its
    // fields.
    dialogs.answer(QStringLiteral("archiver les articles"), ui::vbNo);
    ArticleSS& window = liste(10);
    click(window.Command1);
    EXPECT_EQ(window.LabelArchive->text(), QStringLiteral("-"));
    EXPECT_EQ(articles(Deplaces), avant_);

    window.Unload();
    const qint32 cle = article({{"NumArticle", "7"}, {"Type", "SKI"}}, *archive());
    ArticleSS& archives = liste(20);
    {
        // The scope closes the recordset before the click, once the archive's only row has been
        // deleted behind the open list.
        db::Recordset r = archive()->openRecordset(QStringLiteral("Article"));
        r.remove();
    }
    archives.Grid1->setRow(1);
    // Row 1 still shows the deleted row's key, so the restore must say it is gone and change no
    // live article.
    ASSERT_EQ(archives.Grid1->TextMatrix(1, 0).toInt(), cle);
    dialogs.answer(QStringLiteral("n'est plus dans l'archive"), ui::vbOK);
    click(archives.Command3d4);
    EXPECT_EQ(articles(Deplaces), avant_);
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(ArticleArchiving, AFailedWriteLeavesBothFilesAsTheyWere) {
    const int writes = testsupport::failEachWrite(
        {sys::toLinuxPath(GlbBase), sys::toLinuxPath(GlbBaseDonneearticle)},
        {sys::toLinuxPath(GlbBase), sys::toLinuxPath(GlbBaseDonneearticle)}, [&] {
            // Forms are reset on each run so each run starts from a fresh list; answerEvery covers
            // the boxes of every run.
            ui::resetForms();
            dialogs.answerEvery(QStringLiteral("archiver les articles"), ui::vbYes)
                .answerEvery(testsupport::WriteFailureText, ui::vbOK);
            click(liste(10).Command1);
        });
    EXPECT_GE(writes, 4); // two rows added, two deleted
    // After the runs, only article 9 is left live, as after one completed archiving.
    EXPECT_EQ(articles({"NumArticle"}), QStringList{"9"});
}

} // namespace VELLORA_TEST_FILE
