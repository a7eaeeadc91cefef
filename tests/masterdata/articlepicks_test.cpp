/*
 * Tests the article editor ArticleED's pick lists and its stepping through the live article list.
 * SetUp empties Tarif and adds articles 1 to 3, keeping their keys in cles_. With the list ordered
 * by NumArticle, grid row n belongs to cles_[n - 1], row 0 being the header. The tests check the
 * combos' sources, the model list reread on focus, the proposed sale value and the Previous/Next
 * buttons. The last test also takes a picture of the editor in each language.
 */
#include "masterdata.h"

#include "common/editor.h"
#include "masterdata/articless.h"
#include "platform/ui/keys.h"
#include "support/casename.h"
#include "support/layoutcheck.h"

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

// The editor's pick lists and its stepping through the live list: three listed articles, and
// tariffs of the editor's categories only.
class ArticlePicks : public Editor {
protected:
    void SetUp() override {
        Editor::SetUp();
        // Removes every tariff so that Combo3 lists only those a test adds.
        for (db::Recordset tarif = common::mainDatabase()->openRecordset(QStringLiteral("Tarif"));
             !tarif.eof(); tarif.moveNext())
            tarif.remove();
        // Head has Kore and KORE, and the third brand contains a double quote. Two articles share
        // Tyrolia.
        cles_ = {article({{"NumArticle", "1"},
                          {"marque", "Head"},
                          {"Modele", "Kore"},
                          {"Fixation", "Tyrolia"}}),
                 article({{"NumArticle", "2"}, {"marque", "Head"}, {"Modele", "KORE"}}),
                 article({{"NumArticle", "3"},
                          {"marque", "He\"ad"},
                          {"Modele", "Quoted"},
                          {"Fixation", "Tyrolia"}})};
    }

    static QStringList items(const ui::ComboBox* box) {
        QStringList liste;
        for (int i = 0; i < box->ListCount(); ++i)
            liste << box->List(i);
        return liste;
    }

    // The live list of the three articles, row `ligne` current, and the editor opened on it.
    ArticleED& depuisListe(int ligne) {
        // Ordered by NumArticle, so grid row ligne is article ligne and its key is cles_[ligne -
        // 1].
        GlbRequeteArticle = QStringLiteral("Select * from Article order by NumArticle");
        ArticleSS& liste = uitest::shown<ArticleSS>();
        liste.Grid1->setRow(ligne);
        return open(common::ModeModification, cles_[ligne - 1]);
    }

    static ArticleSS& liste() { return ui::form<ArticleSS>(); }

    std::vector<qint32> cles_;
};

TEST_F(ArticlePicks, TheListsComeFromTheFilesTheTariffsAndTheBindings) {
    {
        db::Recordset tarif = common::mainDatabase()->openRecordset(QStringLiteral("Tarif"));
        tarif.addNew();
        tarif["CategoriePrix"] = QStringLiteral("B");
        tarif["NomCat"] = QStringLiteral("Junior");
        tarif.update();
        tarif.addNew();
        tarif["CategoriePrix"] = QStringLiteral("Z");
        tarif.update();
    }
    ArticleED& window = open(common::ModeAjout);
    EXPECT_EQ(items(window.Combo1).mid(0, 3), (QStringList{"SKI", "SNOWBOARD", "CHAUSSURES"}));
    EXPECT_EQ(items(window.Combo2).mid(0, 2), (QStringList{"Atomic", "Blizzard"}));
    // Each tariff shows as "category : name"; an empty name gives "Z : ".
    EXPECT_EQ(items(window.Combo3), (QStringList{"B : Junior", "Z : "}));
    // "-" comes first, then Tyrolia once even though two articles use it.
    EXPECT_EQ(items(window.Text9), (QStringList{"-", "Tyrolia"}));
}

TEST_F(ArticlePicks, TheModelsOfTheBrandAreReadAtEachFocusAndTheTypedTextStays) {
    ArticleED& window = open(common::ModeAjout);
    window.Combo2->setText(QStringLiteral("Head"));
    window.Text4->setText(QStringLiteral("K"));
    window.Text4->setFocus();
    // Kore and KORE are both listed for Head; the typed "K" is not replaced.
    EXPECT_EQ(items(window.Text4).size(), 2);
    EXPECT_EQ(window.Text4->Text(), QStringLiteral("K"));
    EXPECT_EQ(window.Text4->BackColor(), ui::focusColour());

    // A brand holding a double quote is read as it is.
    window.Text1->setFocus();
    window.Combo2->setText(QStringLiteral("He\"ad"));
    window.Text4->setFocus();
    EXPECT_EQ(items(window.Text4), QStringList{"Quoted"});

    window.Text1->setFocus();
    window.Combo2->setText(QStringLiteral("Nobody"));
    window.Text4->setFocus();
    // A brand with no articles empties the model list but keeps the typed text.
    EXPECT_EQ(items(window.Text4), QStringList());
    EXPECT_EQ(window.Text4->Text(), QStringLiteral("K"));
}

TEST_F(ArticlePicks, EnterInTheSaleValueProposesTheSumOfTheSellingPrices) {
    ArticleED& window = open(common::ModeAjout);
    const std::tuple<const char*, const char*, const char*> cas[] = {
        {"", "", "0.00"}, {"120.5", "30", "150.50"}, {"99.99", "", "99.99"}};
    for (const auto& [ski, fixation, attendu] : cas) {
        window.PrixVenteSki->setText(QLatin1String(ski));
        window.PrixVenteFix->setText(QLatin1String(fixation));
        window.MaskedValVente->setText(QStringLiteral("7"));
        window.MaskedValVente->setFocus();
        QTest::keyClick(window.MaskedValVente, Qt::Key_Return);
        EXPECT_EQ(window.MaskedValVente->Text(), QLatin1String(attendu)) << ski << fixation;
    }
}

TEST_F(ArticlePicks, SteppingMovesTheListRowAndStopsAtEitherEndWithoutSaving) {
    ArticleED& window = depuisListe(1);
    ASSERT_TRUE(window.Command1->isVisible() && window.Command2->isVisible());
    window.Text8->setText(QStringLiteral("lost"));

    // Command1 steps back and Command2 forward. At row 3 a further step stays at 3, and each step
    // reloads the editor with that row's key.
    const std::pair<ui::CommandButton*, int> pas[] = {{window.Command1, 1},
                                                      {window.Command2, 2},
                                                      {window.Command2, 3},
                                                      {window.Command2, 3},
                                                      {window.Command1, 2}};
    for (const auto& [bouton, ligne] : pas) {
        click(bouton);
        EXPECT_EQ(liste().Grid1->Row(), ligne);
        EXPECT_EQ(GlbCleArticle, cles_[ligne - 1]);
        EXPECT_EQ(window.Text1->Text(), QString::number(ligne));
    }
    // The text typed into Text8 is never saved by stepping, so every NumSerie stays empty.
    EXPECT_EQ(articles({"NumSerie"}), (QStringList{"", "", ""}));

    click(window.Command3);
    // After Command3 neither stepping button is visible.
    EXPECT_FALSE(window.Command1->isVisible() || window.Command2->isVisible());
}

TEST_F(ArticlePicks, NoSteppingForAnAddOrAnArchivedArticle) {
    GlbRequeteArticle = QStringLiteral("Select * from Article order by NumArticle");
    uitest::shown<ArticleSS>();
    ArticleED& ajout = open(common::ModeAjout);
    EXPECT_FALSE(ajout.Command1->isVisible());
    ajout.Unload();
    GlbModeAppel = 20;
    // In mode 20 the editor opens an archived article and shows no Next button.
    ArticleED& archive = open(common::ModeModification, 1);
    EXPECT_FALSE(archive.Command2->isVisible());
}

// The editor with its stepping buttons in each language (1 French, 2 German, 3 English).
class ArticlePicksScreens : public ArticlePicks, public ::testing::WithParamInterface<qint16> {};

TEST_P(ArticlePicksScreens, TheSteppingButtonsShowWhole) {
    // Selects the language and applies it with a callback that does nothing, before the editor is
    // built.
    common::selectLanguage(GetParam());
    AppliqueLangue([](const QString&, const QString&) {});
    ArticleED& window = depuisListe(2);
    ASSERT_TRUE(window.Command2->isVisible());
    // No layout faults are allowed; the picture is saved under a name that carries the language
    // number.
    EXPECT_EQ(uitest::layoutFaults(&window), QStringList());
    uitest::pictureOf(&window, QStringLiteral("ArticleED-stepping-%1").arg(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Languages, ArticlePicksScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace
