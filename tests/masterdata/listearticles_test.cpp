/*
 * Covers the bulk article tools: cleaning of a typed article number, the change rules applied by
 * modifieListe, the ListeCat and ListeSup windows driven from the article list, their runs under
 * failing writes, the ModeleChange window renaming models and brands, and the layout of these
 * windows in three languages. Typed lines are cleaned before they are matched against NumArticle,
 * and the cases read the results back from the Article table through articles(). The window cases
 * answer every dialog ahead of time through the dialogs script and then check that no answer was
 * left unused.
 */
#include "masterdata.h"
#include "support/casename.h"

#include "masterdata/articless.h"
#include "masterdata/listearticles.h"
#include "masterdata/modelechange.h"
#include "support/layoutcheck.h"
#include "support/writefailures.h"

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

// One cleaning case: its name, the raw line and the number expected after cleaning.
struct Nettoyage {
    const char* nom;
    QString ligne;
    QString numero;
};

class BulkListCleaning : public ::testing::TestWithParam<Nettoyage> {};

// Read as character codes, the cases show the kept range. "(" is code 40 and is dropped, while ")"
// is 41 and is kept. Codes 33 to 39 are dropped, "?" (63) is kept, and blanks, tabs, line feeds
// and é are all removed.
TEST_P(BulkListCleaning, KeepsTheCodes41To139) {
    EXPECT_EQ(masterdata::numeroNettoye(GetParam().ligne), GetParam().numero);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BulkListCleaning,
    ::testing::Values(Nettoyage{"blanks inside and around", " 12 34 ", "1234"},
                      Nettoyage{"a tab between two numbers", "12\t34", "1234"},
                      Nettoyage{"the line feed of the line", "\nA7", "A7"},
                      Nettoyage{"an accented letter", QStringLiteral("S\u00e9ki"), "Ski"},
                      Nettoyage{"code 40 and 41", "(41)", "41)"},
                      Nettoyage{"codes 139 and 140, the euro", QStringLiteral("\u2039\u0152\u20ac"),
                                QStringLiteral("\u2039\u20ac")},
                      Nettoyage{"33 to 39", "!\"#$%&'9", "9"},
                      Nettoyage{"a question mark", "A?", "A?"}),
    [](const auto& info) { return testsupport::caseName(info.param.nom); });

// One change case: its name, the values typed in the window's four boxes, and the article's fields
// afterwards.
struct Regle {
    const char* nom;
    masterdata::ChangementListe changement;
    const char* apres; // CatPrix|PrixLocSaisFrs|PrixLocSaisPourcents|MultiCategorie
};

class BulkListChange : public Editor, public ::testing::WithParamInterface<Regle> {};

TEST_P(BulkListChange, FollowsTheRulesOfEachBox) {
    // Every case starts from the same article, so each expected line differs from "A|50|10|BC"
    // only in the fields its change touches.
    article({{"NumArticle", "A1"},
             {"CatPrix", "A"},
             {"PrixLocSaisFrs", 50},
             {"PrixLocSaisPourcents", 10},
             {"MultiCategorie", "BC"}});
    // The line "\nA 1" cleans to "A1" and so matches the article. The empty second line and the
    // ignored message callback leave only the change itself under test.
    masterdata::modifieListe(*common::mainDatabase(), {QStringLiteral("\nA 1"), QString()},
                             GetParam().changement, [](const QString&) {});
    EXPECT_EQ(articles({"CatPrix", "PrixLocSaisFrs", "PrixLocSaisPourcents", "MultiCategorie"}),
              QStringList{GetParam().apres});
}

// The cases show the rules. Empty boxes and zero amounts leave a field alone. "NO" empties
// MultiCategorie, but "no" is written as typed. Francs below zero become 0, and halves round to
// even (12.5 to 12, 13.5 to 14). A negative percent leaves the old 10.
INSTANTIATE_TEST_SUITE_P(
    Rules, BulkListChange,
    ::testing::Values(Regle{"nothing typed", {}, "A|50|10|BC"},
                      Regle{"a category", {"C", 0, 0, ""}, "C|50|10|BC"},
                      Regle{"NO empties", {"", 0, 0, "NO"}, "A|50|10|"},
                      Regle{"no in small letters", {"", 0, 0, "no"}, "A|50|10|no"},
                      Regle{"francs -1", {"", -1, 0, ""}, "A|0|10|BC"},
                      Regle{"francs 12.5 to even", {"", 12.5, 0, ""}, "A|12|10|BC"},
                      Regle{"francs 13.5 to even", {"", 13.5, 0, ""}, "A|14|10|BC"},
                      Regle{"percent", {"", 0, 12.5, "D;E"}, "A|50|12.5|D;E"},
                      Regle{"percent -5 left", {"", 0, -5, ""}, "A|50|10|BC"}),
    [](const auto& info) { return testsupport::caseName(info.param.nom); });

class BulkListWindows : public Editor {
protected:
    // The call mode and the query are set before shown(), so the list opens in mode 10 sorted by
    // NumArticle.
    ArticleSS& liste() {
        GlbModeAppel = 10;
        GlbRequeteArticle = QStringLiteral("Select * from Article order by NumArticle");
        return uitest::shown<ArticleSS>();
    }
};

// Sorted by NumArticle, the article with an empty number is row 1 and A1 to A3 are rows 2 to 4.
// Command3d2 imports the list, which starts with an empty line for that article. The grid's cursor
// is checked to be back on row 3, column 1.
TEST_F(BulkListWindows, ListeCatImportsTheListAndAsksForEachArticleFirst) {
    for (const char* numero : {"A1", "A2", "A3"})
        article({{"NumArticle", numero}, {"CatPrix", "A"}});
    article({{"NumArticle", ""}, {"CatPrix", "A"}});
    ArticleSS& articles = liste();
    articles.Grid1->setRow(3);
    ListeCat& window = uitest::shown<ListeCat>();
    type(window.Text2, "C");
    click(window.Command3d2);
    EXPECT_EQ(window.Text1->Text(), QStringLiteral("\r\nA1\r\nA2\r\nA3\r\n")); // trimmed rows
    EXPECT_EQ(articles.Grid1->Row(), 3);
    EXPECT_EQ(articles.Grid1->Col(), 1);

    // Answering Yes to the confirmation brings one question per non-empty line, each naming the
    // line. The No for A2 keeps its category A, and the article without a number is never changed.
    dialogs.answer(QStringLiteral("confirmer la modification"), ui::vbYes)
        .answer(QStringLiteral("\nA1"), ui::vbYes)
        .answer(QStringLiteral("\nA2"), ui::vbNo)
        .answer(QStringLiteral("\nA3"), ui::vbYes);
    click(window.Ok);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    ASSERT_EQ(dialogs.shown().size(), 4); // no question for the empty lines
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Modifier l'article : \nA1"));
    EXPECT_EQ(masterdatatest::articles({"NumArticle", "CatPrix"}),
              (QStringList{"A1|C", "A2|A", "A3|C", "|A"}));
    // After the run the list box is emptied, while the category box and the window stay for
    // another list.
    EXPECT_EQ(window.Text1->Text(), QString());
    EXPECT_EQ(window.Text2->text(), QStringLiteral("C"));
    EXPECT_TRUE(window.isLoaded());
}

// With the confirmation answered No, the deletions still run and no line-by-line question follows.
// Each line removes one matching row: "B" and " b" remove two of the three B rows, and C and the
// empty number stay.
TEST_F(BulkListWindows, ListeSupDeletesARowForEachLineWithoutAsking) {
    for (const char* numero : {"B", "B", "B", "C", ""})
        article({{"NumArticle", numero}});
    ListeSup& window = uitest::shown<ListeSup>();
    window.Text1->setText(QStringLiteral("B\r\n b\r\n"));
    dialogs.answer(QStringLiteral("confirmer la suppression"), ui::vbNo);
    click(window.Ok);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(articles({"NumArticle"}), (QStringList{"B", "C", ""}));
}

// F7 opens ListeSup and press() returns only after it has closed. The window's clicks therefore
// run from a zero timer that fires while it is showing, and vu proves they ran. Afterwards the
// list is read again: 2 rows before (header and D1), 1 after.
TEST_F(BulkListWindows, TheListButtonsOpenTheWindowsAndTheListIsReadAgain) {
    article({{"NumArticle", "D1"}});
    ArticleSS& articles = liste();
    ASSERT_EQ(articles.Grid1->Rows(), 2);
    bool vu = false;
    QTimer::singleShot(0, [&] {
        auto* window = dynamic_cast<ListeSup*>(ui::loadedForm(QStringLiteral("ListeSup")));
        ASSERT_NE(window, nullptr);
        click(window->Command3d2);
        dialogs.answer(QStringLiteral("confirmer la suppression"), ui::vbNo);
        click(window->Ok);
        click(window->Command3d1);
        vu = true;
    });
    press(articles.Grid1, Qt::Key_F7);
    EXPECT_TRUE(vu);
    EXPECT_EQ(articles.Grid1->Rows(), 1);
    EXPECT_TRUE(masterdatatest::articles({"NumArticle"}).isEmpty());
    EXPECT_TRUE(articles.Command3d2->isEnabled());
}

// failEachWrite is given a run and a check. resetForms starts every run with no window loaded, and
// the No to the confirmation means no question is asked per article. The check requires that
// ListeCat is still loaded with its list untouched. Two writes are counted, one per listed
// article, and the rows end with E1 and E3 at Z and E2 still A.
TEST_F(BulkListWindows, AFailedRunLeavesEveryRow) {
    for (const char* numero : {"E1", "E2", "E3"})
        article({{"NumArticle", numero}, {"CatPrix", "A"}});
    const int writes = testsupport::failEachWrite(
        {sys::toLinuxPath(GlbBase)}, {sys::toLinuxPath(GlbBase)},
        [&] {
            ui::resetForms();
            dialogs.answerEvery(QStringLiteral("confirmer la modification"), ui::vbNo)
                .answerEvery(testsupport::WriteFailureText, ui::vbOK);
            ListeCat& window = uitest::shown<ListeCat>();
            window.Text2->setText(QStringLiteral("Z"));
            window.Text1->setText(QStringLiteral("E1\r\nE3"));
            click(window.Ok);
        },
        [&] {
            auto* window = dynamic_cast<ListeCat*>(ui::loadedForm(QStringLiteral("ListeCat")));
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->Text1->Text(), QStringLiteral("E1\r\nE3"));
        });
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(articles({"CatPrix"}), (QStringList{"Z", "A", "Z"}));
}

class ModeleChangeWindow : public Editor {
protected:
    // Every entry of an item list, in index order.
    static QStringList entrees(const ui::ItemList& liste) {
        QStringList texte;
        for (int i = 0; i < liste.ListCount(); ++i)
            texte << liste.List(i);
        return texte;
    }
};

// Eight articles: Head in three spellings, Rossignol, O'Neil, one with an empty brand and one with
// no brand. The brand lists hold one spelling of Head plus O'Neil and Rossignol, so brands are
// merged regardless of case and empty or missing brands are left out. Head's models are no model,
// an empty one, and Kore merged from two spellings.
TEST_F(ModeleChangeWindow, ReplacesEverySpellingAndCountsTheArticles) {
    const Champs lignes[] = {{{"marque", "Head"}, {"Modele", "Kore"}},
                             {{"marque", "HEAD"}, {"Modele", "kore"}},
                             {{"marque", "head"}},
                             {{"marque", "Head"}, {"Modele", ""}},
                             {{"marque", "Rossignol"}, {"Modele", "Hero"}},
                             {{"marque", "O'Neil"}, {"Modele", "X"}},
                             {{"marque", ""}},
                             {{"Modele", "Y"}}};
    for (const Champs& champs : lignes)
        article(champs);
    ModeleChange& window = uitest::shown<ModeleChange>();
    ASSERT_EQ(window.ComboMarqueRecherche->ListCount(), 3);
    EXPECT_EQ(entrees(*window.ComboMarqueRecherche)[0].toLower(), QStringLiteral("head"));
    EXPECT_EQ(entrees(*window.ComboMarqueRecherche).mid(1), (QStringList{"O'Neil", "Rossignol"}));
    EXPECT_EQ(entrees(*window.ComboMarque), entrees(*window.ComboMarqueRecherche));
    EXPECT_EQ(window.ComboMarque->Text(), entrees(*window.ComboMarque)[0]);
    ASSERT_EQ(entrees(*window.ComboRecherche).size(), 3); // no model, an empty one, Kore
    EXPECT_EQ(entrees(*window.ComboRecherche)[2].toLower(), QStringLiteral("kore"));
    EXPECT_EQ(entrees(*window.ComboREmplace), entrees(*window.ComboRecherche));

    // The empty model and both spellings of Kore; the model without a value stays.
    window.ComboRecherche->setSelected(1, true);
    // Entries 1 and 2 are the empty model and Kore. Three rows change (the first, second and
    // fourth), while the third, which has no Modele, stays empty.
    window.ComboRecherche->setSelected(2, true);
    window.ComboREmplace->setText(QStringLiteral("Kore 2"));
    dialogs.answer(QStringLiteral("3 remplacement(s) effectué(s)"), ui::vbOK);
    click(window.Command1);
    EXPECT_EQ(dialogs.shown().last().title, QStringLiteral("Quenalto 2000"));
    EXPECT_EQ(articles({"Modele"}).mid(0, 4), (QStringList{"Kore 2", "Kore 2", "", "Kore 2"}));
    EXPECT_EQ(entrees(*window.ComboRecherche).size(), 2);
    EXPECT_FALSE(window.ComboRecherche->Selected(0));

    // Typing a brand leaves the models; choosing one in the list refills them.
    window.ComboMarque->setText(QStringLiteral("Rossignol"));
    EXPECT_EQ(entrees(*window.ComboRecherche).size(), 2);
    window.ComboMarque->setListIndex(2);
    EXPECT_EQ(entrees(*window.ComboRecherche), QStringList{"Hero"});

    // An apostrophe in the brand matches; the model lists are not refilled.
    QCoreApplication::processEvents();
    window.ComboMarqueRecherche->setSelected(1, true);
    // Entry 1 is O'Neil. The apostrophe does not stop the one match, and the brand list shows the
    // new spelling while the model list keeps Hero.
    window.ComboMarque->setText(QStringLiteral("ONeill"));
    dialogs.answer(QStringLiteral("1 remplacement(s) effectué(s)"), ui::vbOK);
    click(window.Command2);
    EXPECT_EQ(entrees(*window.ComboMarqueRecherche).mid(1), (QStringList{"ONeill", "Rossignol"}));
    EXPECT_EQ(window.ComboMarque->Text(), entrees(*window.ComboMarque)[0]);
    EXPECT_EQ(entrees(*window.ComboRecherche), QStringList{"Hero"});

    // A name longer than its field changes nothing.
    QCoreApplication::processEvents();
    // Entry 0 is Head. The 25-character name draws the "trop petit" message, and the first four
    // rows still read head in some spelling.
    window.ComboMarqueRecherche->setSelected(0, true);
    window.ComboMarque->setText(QString(25, u'W'));
    dialogs.answer(QStringLiteral("trop petit"), ui::vbOK);
    click(window.Command2);
    EXPECT_EQ(articles({"marque"}).mid(0, 4).join(u',').toLower(),
              QStringLiteral("head,head,head,head"));
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// The three windows in each language (1 French, 2 German, 3 English).
class BulkListScreens : public Editor, public ::testing::WithParamInterface<qint16> {};

TEST_P(BulkListScreens, TheBulkWindowsAndTheCleanUpShowEveryCaptionWhole) {
    // The language is chosen and applied before any window opens, so each window loads its
    // captions in that language.
    common::selectLanguage(GetParam());
    AppliqueLangue([](const QString&, const QString&) {});
    // "-1", "-2" or "-3" tells the failures and pictures of one language apart from the others.
    const QString suffix = QStringLiteral("-%1").arg(GetParam());
    ListeCat& cat = uitest::shown<ListeCat>();
    EXPECT_EQ(uitest::layoutFaults(&cat), QStringList()) << suffix.toStdString();
    uitest::pictureOf(&cat, QStringLiteral("ListeCat") + suffix);
    // Each window is unloaded before the next is shown and checked.
    cat.Unload();
    ListeSup& sup = uitest::shown<ListeSup>();
    EXPECT_EQ(uitest::layoutFaults(&sup), QStringList()) << suffix.toStdString();
    uitest::pictureOf(&sup, QStringLiteral("ListeSup") + suffix);
    sup.Unload();
    ModeleChange& modeles = uitest::shown<ModeleChange>();
    EXPECT_EQ(uitest::layoutFaults(&modeles), QStringList()) << suffix.toStdString();
    uitest::pictureOf(&modeles, QStringLiteral("ModeleChange") + suffix);
}

// Languages 1, 2 and 3, each case named by LanguageNames.
INSTANTIATE_TEST_SUITE_P(Languages, BulkListScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
