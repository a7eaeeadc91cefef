/*
 * Tests how the article list exports the articles its query selects into Article.txt in
 * GlbEmplacementProgramme, through the Command3d3 button or F6 on the grid. Each export writes a
 * header and one semicolon-separated line per article. It then names the file in a box and puts
 * the record count in the panel, which panels captures. The tests compare the file byte for byte
 * and check the panel, status, boxes and layout afterwards.
 */
#include "masterdata.h"
#include "support/maintexts.h"

#include "common/maintexts.h"
#include "masterdata/articless.h"
#include "platform/ui/keys.h"

#include <QDateTime>
#include <QFile>

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

// The export of the listed articles to Article.txt in the program folder.
class ArticleExport : public Editor {
protected:
    // The program folder is a Windows path; it is converted to the local path to be opened.
    static QString chemin() {
        return sys::toLinuxPath(GlbEmplacementProgramme + QStringLiteral("\\Article.txt"));
    }
    static QByteArray contenu() {
        QFile fichier(chemin());
        // "none" when the file cannot be opened, so a missing file never equals an expected
        // content.
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("none");
    }
    static ArticleSS& liste(const QString& requete) {
        GlbRequeteArticle = requete;
        return uitest::shown<ArticleSS>();
    }
    testsupport::MainTexts panels;
};

TEST_F(ArticleExport, WritesTheHeaderAndSeventeenFieldsALineByteForByte) {
    article({{"NumArticle", "12"},
             {"Type", "SKI"},
             {"marque", "Völkl; Racing"},
             {"Modele", " Mantra "},
             {"Grandeur", 170},
             {"CatPrix", "A"},
             {"ValAchat", 0.25},
             {"ValVente", 1250},
             {"JoursLoc", 3},
             {"MiseEnService", QDateTime(QDate(2024, 11, 3), QTime(0, 0))},
             {"PrixVenteSki", -1.5},
             {"EtatArticle", "Actif"}});
    article(
        {{"NumArticle", "13"}, {"MiseEnService", QDateTime(QDate(2025, 1, 9), QTime(14, 5, 7))}});
    article({{"NumArticle", "14"}});
    article({{"NumArticle", "99"}});
    dialogs.answer(QStringLiteral("Article.txt"), ui::vbOK);
    ArticleSS& window = liste(
        QStringLiteral("Select * from Article where NumArticle <> \"99\" order by NumArticle"));
    window.Grid1->setColWidth(1, 5);
    panels.status = QStringLiteral("avant");
    click(window.Command3d3);

    // Worked values from article 12: 0.25 is written ".25", 1250 stays "1250", and a midnight date
    // is written 03.11.2024. The semicolon inside the brand is written unescaped, so that line
    // splits into 18 fields. The spaces around Mantra are kept and ö is the single byte 0xf6.
    // Article 13's date keeps its time, 09.01.2025 14:05:07, and 99 is left out by the query.
    const QByteArray attendu =
        "NumArticle;Type;Marque;Modele;Grandeur;Couleur;CatPrix;NumSerie;Fixation;ValAchat;"
        "ValVente;JoursLoc;MontantRap;MisEnService;PrixVenteSki;PrixVenteFix;EtatArticle\r\n"
        "12;SKI;V\xf6lkl; Racing; Mantra ;170;;A;;;.25;1250;3;0;03.11.2024;-1.5;0;Actif\r\n"
        "13;;;;0;;;;;0;0;0;0;09.01.2025 14:05:07;0;0;\r\n"
        "14;;;;0;;;;;0;0;0;0;;0;0;\r\n";
    EXPECT_EQ(contenu(), attendu);
    EXPECT_EQ(panels.panel, QStringLiteral("Nbre d'enr. :  3"));
    EXPECT_EQ(panels.status, QStringLiteral("avant")); // the button leaves the status alone
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Le nom du fichier crée est : ") +
                                           GlbEmplacementProgramme +
                                           QStringLiteral("\\Article.txt"));
    EXPECT_GT(window.Grid1->ColWidth(1), 5); // the layout applied again
    EXPECT_EQ(window.MousePointer(), ui::vbDefault);
}

TEST_F(ArticleExport, NoRowKeepsTheEarlierFileAndSaysSoAndF6EmptiesTheStatus) {
    article({{"NumArticle", "12"}});
    // The first click writes a file containing article 12.
    dialogs.answerEvery(QStringLiteral("Article.txt"), ui::vbOK)
        .answer(QStringLiteral("rien n'a été exporté"), ui::vbOK);
    ArticleSS& window = liste(QStringLiteral("Select * from Article"));
    click(window.Command3d3);
    const QByteArray avant = contenu();
    ASSERT_TRUE(avant.endsWith("12;;;;0;;;;;0;0;0;0;;0;0;\r\n"));

    GlbRequeteArticle = QStringLiteral("Select * from Article where NumArticle = \"none\"");
    panels.status = QStringLiteral("avant");
    // With no row selected, F6 leaves the earlier file unchanged, empties the status, sets the
    // count to 0 and shows the "rien n'a été exporté" box.
    press(window.Grid1, Qt::Key_F6);
    EXPECT_EQ(contenu(), avant);
    EXPECT_EQ(panels.status, QString());
    EXPECT_EQ(panels.panel, QStringLiteral("Nbre d'enr. :  0"));
    EXPECT_TRUE(dialogs.unused().isEmpty());

    // An empty query does nothing at all.
    GlbRequeteArticle.clear();
    click(window.Command3d3);
    // Only the first export's box and the "rien" box were ever shown.
    EXPECT_EQ(dialogs.shown().size(), 2);
}

// The archived list exports the archive's articles by F6 too.
TEST_F(ArticleExport, F6ExportsTheArchivedListFromTheArchive) {
    article({{"NumArticle", "12"}});
    article({{"NumArticle", "77"}}, *archive());
    // Mode 20 makes the list read the archive, so only article 77 is exported, not the live
    // article 12.
    GlbModeAppel = 20;
    dialogs.answerEvery(QStringLiteral("Article.txt"), ui::vbOK);
    ArticleSS& window = liste(QStringLiteral("Select * from Article"));
    press(window.Grid1, Qt::Key_F6);
    EXPECT_TRUE(contenu().endsWith("\r\n77;;;;0;;;;;0;0;0;0;;0;0;\r\n")) << contenu().toStdString();
    EXPECT_EQ(panels.panel, QStringLiteral("Nbre d'enr. :  1"));
}

} // namespace VELLORA_TEST_FILE
