/*
 * Tests article entry in the rental window's grid. The fixture installs tariffs and can add
 * articles and rentals not yet returned. Each test opens the window, types an article number into
 * the article column, and checks the filled cells and the message boxes, which are answered in
 * advance through dialogs. A table covers category, insurance and free-record cases. Other tests
 * cover articles still out, a main database switched meanwhile, creating missing articles, seller
 * and multi-category questions, criterion lines starting with "+", and extracting the WHERE
 * condition from a stored query.
 */
#include "support/casename.h"
#include "tariff.h"

#include "common/querycondition.h"

#include <ostream>
#include <utility>
#include <vector>

namespace VELLORA_TEST_FILE {

using rentaltest::tarif;

using namespace rental;
using Cells = std::vector<std::pair<int, QString>>;

// The rental window on a shop with tariffs A (its insurance row X), B, W (its insurance row V
// missing) and the articles of `article()`.
class ArticleEntry : public rentaltest::Installed {
protected:
    void SetUp() override {
        // The base installation comes first, then GlbPrefixeArticle is cleared so each test starts
        // from the same global.
        rentaltest::Installed::SetUp();
        GlbPrefixeArticle.clear();
        // The cases expect the amount for n days to be entry n of the list: 2 days on A give 36.00
        // and 1 day gives 20.00. X is A's insurance row. V, named for W, is never created, which
        // the "insurance row missing" case relies on.
        tarif(QStringLiteral("A"), {8, 20, 36, 50}, QStringLiteral("X"));
        tarif(QStringLiteral("B"), {5, 15, 25});
        tarif(QStringLiteral("X"), {1, 5, 10}, {}, true);
        tarif(QStringLiteral("W"), {6, 16, 26}, QStringLiteral("V"));
    }

    // An article; a null QVariant leaves the field empty.
    static void article(const QString& numero, const QVariant& type, const QString& marque,
                        const QString& modele, const QVariant& grandeur, const QVariant& categorie,
                        const QString& multi = {}, int autoMulti = 0) {
        // An empty multi-category string is stored as null rather than an empty text.
        rentaltest::ajoute(QStringLiteral("Article"),
                           {{"NumArticle", numero},
                            {"Type", type},
                            {"Marque", marque},
                            {"Modele", modele},
                            {"Grandeur", grandeur},
                            {"CatPrix", categorie},
                            {"MultiCategorie", multi.isEmpty() ? QVariant() : multi},
                            {"AutoMulti", autoMulti}});
    }

    // The categories "a" and "b" are lower case, while the cases expect "A" and "B" in the grid.
    // E1 has no type and no size, and Z1's category Z has no tariff.
    static void articles() {
        article(QStringLiteral("S1"), QStringLiteral("Ski"), QStringLiteral("Atomic"),
                QStringLiteral("Redster"), 170, QStringLiteral("a"));
        article(QStringLiteral("C1"), QStringLiteral("Chaussures"), QStringLiteral("Lange"),
                QStringLiteral("RX"), 27, QStringLiteral("b"));
        article(QStringLiteral("E1"), {}, QStringLiteral("Rossignol"), QStringLiteral("Hero"), {},
                QStringLiteral("A"));
        article(QStringLiteral("Z1"), QStringLiteral("Ski"), QStringLiteral("Head"),
                QStringLiteral("i"), 160, QStringLiteral("Z"));
        article(QStringLiteral("W1"), QStringLiteral("Ski"), QStringLiteral("Fischer"),
                QStringLiteral("RC4"), 165, QStringLiteral("W"));
    }

    // A saved record of that client whose line holds the article, not returned.
    static void dehors(const QString& numero, const QString& nom, const QString& prenom) {
        // The key is read from the new record before update, and the line refers to it through
        // CleLoc.
        db::Recordset fiche = common::mainDatabase()->openRecordset(QStringLiteral("Location"));
        fiche.addNew();
        fiche["Nom"] = nom;
        fiche["Prenom"] = prenom;
        const qint32 cle = fiche["Cle"].value().toInt();
        fiche.update();
        db::Recordset ligne = common::mainDatabase()->openRecordset(QStringLiteral("DetaiLoc"));
        ligne.addNew();
        ligne["CleLoc"] = cle;
        ligne["Article"] = numero;
        // Rendu false is what leaves the article out.
        ligne["Rendu"] = false;
        ligne.update();
    }

    // The new daily record, its first line of `jours` days with the cells given, the number
    // typed into its article column.
    Location& entre(const QString& numero, const Cells& avant = {},
                    const QString& jours = QStringLiteral("2")) {
        // The days are set before the number is typed, since the amount filled in depends on them.
        Location& window = open(1);
        window.Grid1->setFocus();
        window.Grid1->setTextMatrix(0, ColJours, jours);
        for (const auto& [col, text] : avant)
            window.Grid1->setTextMatrix(0, col, text);
        window.Grid1->setCol(ColArticle);
        type(window, numero + u'\r');
        return window;
    }

    // Only row 0 is checked.
    static void expectCells(const Location& window, const Cells& cells) {
        for (const auto& [col, text] : cells)
            EXPECT_EQ(window.Grid1->TextMatrix(0, col), text) << "column " << col;
    }
};

struct Case {
    const char* name;
    const char* numero;
    Cells avant;
    std::vector<std::pair<QString, int>> reponses; // message boxes answered, in order
    Cells apres;
    int test = 0; // the "Test" box
    // Copied into GlbCatPasAss before the window opens. "C,A" makes the line uninsured.
    const char* catPasAss = "";
};

// Lets gtest print a case by its name instead of its raw fields.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class ArticleEntryTable : public ArticleEntry, public ::testing::WithParamInterface<Case> {};

TEST_P(ArticleEntryTable, LineFilledFromTheArticle) {
    const Case& c = GetParam();
    articles();
    GlbCatPasAss = QLatin1String(c.catPasAss);
    // Each reply is prepared before the window opens and is consumed in the order given.
    for (const auto& [fragment, reply] : c.reponses)
        dialogs.answer(fragment, reply);
    Location& window = open(1);
    window.CheckLocMN->setValue(c.test);
    window.Grid1->setFocus();
    window.Grid1->setTextMatrix(0, ColJours, QStringLiteral("2"));
    for (const auto& [col, text] : c.avant)
        window.Grid1->setTextMatrix(0, col, text);
    window.Grid1->setCol(ColArticle);
    type(window, QLatin1String(c.numero) + u'\r');
    expectCells(window, c.apres);
    EXPECT_EQ(dialogs.shown().size(), c.reponses.size());
    // Together with the count above, this proves that every prepared answer was used by exactly
    // one box.
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(GlbArticleTrouve, -1);
    // A filled line leaves one more empty row in the grid.
    EXPECT_EQ(window.Grid1->Rows(), 2);
}

const QString Oui = QStringLiteral("Oui");
const QString Non = QStringLiteral("Non");
// Matched as a fragment of the box text, like the other answer keys.
const QString Question = QStringLiteral("catégorie de l'article");

// An article with no type, E1, gets both insurance and poles and a marques text with blanks for
// the missing parts. Boots clear an insurance category already on the line. A "Test" value of
// vbTrue fills 0.00 without any box. vbChecked reads the tariff and reports that Z has none.
INSTANTIATE_TEST_SUITE_P(
    Articles, ArticleEntryTable,
    ::testing::Values(
        Case{"ski: insured, poles, priced with its insurance category",
             "S1",
             {},
             {},
             {{ColArticle, "S1"},
              {ColAss, Oui},
              {ColBat, Oui},
              {ColMarques, "Sk Atomic 170 Redster"},
              {ColCat, "A"},
              {ColMontant, "36.00"},
              {ColCatAss, "X"},
              {ColMontantCatAss, "10.00"}}},
        Case{"boots: neither insured nor poles",
             "C1",
             {{ColCatAss, "X"}, {ColMontantCatAss, "3.00"}},
             {},
             {{ColAss, Non},
              {ColBat, Non},
              {ColMarques, "Ch Lange 27 RX"},
              {ColCat, "B"},
              {ColMontant, "25.00"},
              {ColCatAss, ""},
              {ColMontantCatAss, ""}}},
        Case{"insured line stays insured",
             "C1",
             {{ColAss, Oui}},
             {},
             {{ColAss, Oui}, {ColBat, Non}}},
        Case{"no type belongs to every list",
             "E1",
             {},
             {},
             {{ColAss, Oui},
              {ColBat, Oui},
              {ColMarques, " Rossignol  Hero"},
              {ColMontant, "36.00"}}},
        Case{"other category kept on No",
             "S1",
             {{ColCat, "B"}},
             {{Question, ui::vbNo}},
             {{ColCat, "B"}, {ColMontant, "25.00"}}},
        Case{"other category replaced on Yes",
             "S1",
             {{ColCat, "B"}},
             {{Question, ui::vbYes}},
             {{ColCat, "A"}, {ColMontant, "36.00"}}},
        Case{"category never insured", "S1", {}, {}, {{ColAss, Non}, {ColBat, Oui}}, 0, "C,A"},
        Case{"insurance row missing: said, insurance kept",
             "W1",
             {{ColCatAss, "Q"}, {ColMontantCatAss, "9.00"}},
             {{QStringLiteral("La categorie d'assurance"), ui::vbOK}},
             {{ColCat, "W"}, {ColMontant, "26.00"}, {ColCatAss, "Q"}, {ColMontantCatAss, "9.00"}}},
        Case{"free record: no tariff read",
             "Z1",
             {},
             {},
             {{ColCat, "Z"}, {ColMontant, "0.00"}, {ColCatAss, ""}},
             ui::vbTrue},
        Case{"test ticked: tariff read and free",
             "Z1",
             {},
             {{QStringLiteral("aucun tarif"), ui::vbOK}},
             {{ColCat, "Z"}, {ColMontant, "0.00"}},
             ui::vbChecked}),
    testsupport::CaseNames());

TEST_F(ArticleEntry, StillOutArticleIsReportedAndEntered) {
    articles();
    // Two out records hold S1 and one holds C1. Names are shown first name first, with their
    // spaces as stored, so " Muster " and the empty first name of Dupont keep their blanks.
    dehors(QStringLiteral("S1"), QStringLiteral(" Muster "), QStringLiteral("Hans"));
    dehors(QStringLiteral("S1"), QStringLiteral("Dupont"), {});
    dehors(QStringLiteral("C1"), QStringLiteral("Meier"), QStringLiteral("Eva"));
    dialogs.answer(QStringLiteral("appartenant"), ui::vbOK);
    Location& window = entre(QStringLiteral("S1"));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("La fiche de location appartenant à : \r\rHans Muster \r\r Dupont "
                             "\r\r  comporte déjà l'article loué veuillez la contrôler."));
    // The warning is a critical box with only an OK button, and the line is still filled.
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::vbOKOnly + ui::vbCritical);
    expectCells(window, {{ColMarques, "Sk Atomic 170 Redster"}, {ColMontant, "36.00"}});

    // Boots are not among the types checked: no warning although they are out.
    type(window, QStringLiteral("C1\r"));
    EXPECT_EQ(dialogs.shown().size(), 1);
}

// The window keeps the main database open between lines; another main database named meanwhile
// is the one read from then on.
TEST_F(ArticleEntry, AnotherMainDatabaseNamedMeanwhileIsRead) {
    articles();
    Location& window = entre(QStringLiteral("S1"));
    expectCells(window, {{ColMarques, "Sk Atomic 170 Redster"}});

    // The next lookup goes to this path, converted by sys::toLinuxPath. There S1 is a pair of
    // boots of category B, with no size, hence the double space in its marques text.
    GlbBase = QStringLiteral("c:\\userdat\\magasin\\location\\Test\\Locati.MDB");
    const auto test = db::Database::open(sys::toLinuxPath(GlbBase));
    rentaltest::ajoute(QStringLiteral("Article"),
                       {{"NumArticle", QStringLiteral("S1")},
                        {"Type", QStringLiteral("Chaussures")},
                        {"Marque", QStringLiteral("Nordica")},
                        {"Modele", QStringLiteral("Test")},
                        {"CatPrix", QStringLiteral("B")}},
                       *test);
    dialogs.answer(QStringLiteral("aucun tarif"), ui::vbOK);
    type(window, QStringLiteral("S1\r")); // on the next line
    EXPECT_EQ(window.Grid1->TextMatrix(1, ColMarques), QStringLiteral("Ch Nordica  Test"));
    // The window says that the category has no tariff.
    EXPECT_EQ(dialogs.shown().last().buttons, ui::vbOKOnly + ui::vbExclamation);
}

TEST_F(ArticleEntry, MissingArticleOfferedForCreation) {
    // No, and Yes while the program has no article editor: no article, no new line.
    dialogs.answer(QStringLiteral("n'existe pas"), ui::vbNo)
        .answer(QStringLiteral("n'existe pas"), ui::vbYes);
    Location& window = entre(QStringLiteral("N'1"));
    // After each refusal the article cell is empty, GlbArticleTrouve is 0, no row is added, and
    // the cursor returns to row 0 in the article column.
    for (const int fois : {1, 2}) {
        if (fois == 2) type(window, QStringLiteral("N'1\r"));
        ASSERT_EQ(dialogs.shown().size(), fois);
        EXPECT_EQ(
            dialogs.shown().last().text,
            QStringLiteral("L'article no : N'1 n'existe pas.\n\n    Voulez-vous le créer ?\n"));
        EXPECT_EQ(dialogs.shown().last().buttons, ui::vbYesNo);
        EXPECT_EQ(window.Grid1->TextMatrix(0, ColArticle), QString());
        EXPECT_EQ(GlbArticleTrouve, 0);
        EXPECT_EQ(window.Grid1->Rows(), 1);
        EXPECT_EQ(window.Grid1->Row(), 0);
        EXPECT_EQ(window.Grid1->Col(), ColArticle);
    }
}

TEST_F(ArticleEntry, ArticleCreatedInTheEditorFillsTheLine) {
    int ouvert = 0;
    // Stands in for the article editor. It checks the globals set before the editor is called, and
    // adds the article as the editor would.
    openers().ArticleED = [&] {
        ++ouvert;
        EXPECT_EQ(GlbModeAppel, 10);
        EXPECT_EQ(GlbModeArticle, 1);
        EXPECT_EQ(GlbOperateur1, 0);
        EXPECT_EQ(GlbNumArticleNouveau, QStringLiteral("N1"));
        article(GlbNumArticleNouveau, QStringLiteral(" skwal "), QStringLiteral("Burton"),
                QStringLiteral("Custom"), 158, {});
    };
    GlbTypeMatAss = QStringLiteral("CHAUSSURES");
    dialogs.answer(QStringLiteral("n'existe pas"), ui::vbYes);
    Location& window = entre(QStringLiteral("N1"));
    EXPECT_EQ(ouvert, 1);
    // After the editor returns, the window sets GlbModeAppel to 40 and fills the line from the new
    // article.
    EXPECT_EQ(GlbModeAppel, 40);
    expectCells(window, {{ColArticle, "N1"},
                         {ColAss, Oui},
                         {ColMarques, "Burton Custom 158"},
                         {ColCat, "A"},
                         {ColMontant, "36.00"},
                         {ColCatAss, ""}});
    EXPECT_EQ(window.Grid1->Rows(), 2);

    // Cancelled in the editor: the number stays, nothing else, and the caller goes on.
    openers().ArticleED = [] {};
    dialogs.answer(QStringLiteral("n'existe pas"), ui::vbYes);
    type(window, QStringLiteral("N2\r"));
    EXPECT_EQ(window.Grid1->TextMatrix(1, ColArticle), QStringLiteral("N2"));
    EXPECT_EQ(window.Grid1->TextMatrix(1, ColMarques), QString());
    EXPECT_EQ(window.Grid1->Rows(), 3);
}

TEST_F(ArticleEntry, SellerAskedOnceAndCategoryChosenFromTheArticlesList) {
    article(QStringLiteral("M1"), QStringLiteral("Ski"), QStringLiteral("K2"),
            QStringLiteral("Mind"), 175, QStringLiteral("A"),
            QStringLiteral("Bbon marché;;Cenfant"), 1);
    GlbCtrNumVendeur = 1;
    GlbMultiCategorie = 1;
    GlbVendeurLigne = QStringLiteral("Aucun");
    // The seller answer "1" picks the second combo entry. The two category answers are "b" for
    // this line and "x" for the next.
    dialogs.type(QStringLiteral("Qui êtes-vous"), QStringLiteral("1"))
        .type(QStringLiteral("bon marché"), QStringLiteral("b"))
        .type(QStringLiteral("bon marché"), QStringLiteral("x"));
    Location& window = open(1);
    window.ComboVendeur->AddItem(QStringLiteral("Anna Meier"));
    window.ComboVendeur->AddItem(QStringLiteral(" Ben Roth "));
    window.Grid1->setFocus();
    window.Grid1->setTextMatrix(0, ColJours, QStringLiteral("2"));
    type(window, QStringLiteral("M1\r"));
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Qui êtes-vous ?\r\r0 Anna Meier\r1  Ben Roth \r"));
    EXPECT_EQ(dialogs.shown()[0].title, QStringLiteral("Vendeur"));
    // Entries of the multi-category text are split at ';', so the empty entry between ";;" becomes
    // an empty line.
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Bbon marché\r\rCenfant\r"));
    EXPECT_EQ(dialogs.shown()[1].title, QStringLiteral("Multi Categorie"));
    EXPECT_EQ(dialogs.shown()[1].answer, QStringLiteral("b"));
    // The seller cell is trimmed while GlbVendeurLigne keeps the spaces. Category B for 2 days
    // gives 25.00.
    expectCells(window, {{ColConsigne, "Ben Roth"}, {ColCat, "B"}, {ColMontant, "25.00"}});
    EXPECT_EQ(GlbVendeurLigne, QStringLiteral(" Ben Roth "));
    EXPECT_EQ(GlbGrandeurArticle, 175);

    // The next line: the same seller without a question; a letter not offered keeps "A".
    window.Grid1->setTextMatrix(1, ColJours, QStringLiteral("1"));
    type(window, QStringLiteral("M1\r"));
    // Only the category question was shown again. "x" is not offered, so "A" is kept, and 1 day
    // gives 20.00.
    EXPECT_EQ(dialogs.shown().size(), 3);
    EXPECT_EQ(window.Grid1->TextMatrix(1, ColConsigne), QStringLiteral("Ben Roth"));
    EXPECT_EQ(window.Grid1->TextMatrix(1, ColCat), QStringLiteral("A"));
    EXPECT_EQ(window.Grid1->TextMatrix(1, ColMontant), QStringLiteral("20.00"));
}

TEST_F(ArticleEntry, CriterionLineCountsWhatIsLeft) {
    articles();
    article(QStringLiteral("S2"), QStringLiteral("Skwal"), QStringLiteral("Lacroix"),
            QStringLiteral("One"), 150, QStringLiteral("A"));
    dehors(QStringLiteral("S1"), QStringLiteral("Muster"), QStringLiteral("Hans"));
    dehors(QStringLiteral("S1"), QStringLiteral("Dupont"), QStringLiteral("Marie"));
    dehors(QStringLiteral("S2"), QStringLiteral("Meier"), QStringLiteral("Eva"));
    // Adds a criterion row whose Description fills the marques cell and whose category is "a".
    // Assurance is set, so the line ends insured although the cell was Non.
    const auto critere = [](const QString& nom, const QString& requete) {
        db::Recordset row =
            common::mainDatabase()->openRecordset(QStringLiteral("ArticleDisponible"));
        row.addNew();
        row["Critere"] = nom;
        row["Description"] = QStringLiteral("Carving ") + nom;
        row["Requete"] = requete;
        row["CatPrix"] = QStringLiteral("a");
        row["Assurance"] = true;
        row["Controle"] = true;
        row.update();
    };
    // Every article that matches is out: the warning, then the line all the same.
    const struct {
        const char* nom;
        const char* requete;
        bool avertit;
    } cases[] = {
        {"Carv'ing",
         "Select * from Article WHERE  (Marque = \"Atomic\" or Marque = \"Lacroix\") ORDER BY "
         "NumArticle",
         true},
        {"atomic", "Select * from Article where Marque = \"Atomic\"", true},
        {"tout", "Select * from Article", false},
        {"cat", "Select * from Article WHERE CatPrix = \"A\"  order by Marque", false},
        // Words in quoted values do not cut the condition.
        {"cite",
         "Select * from Article WHERE Marque = 'order by' or Marque = \"Lacroix\" ORDER BY "
         "NumArticle",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nom);
        critere(QString::fromUtf8(c.nom), QString::fromUtf8(c.requete));
        // A warning is expected only when every article matching the query's condition is out. S1
        // and S2 are both out, so the Atomic and Lacroix queries warn. The other queries also
        // match articles that are not out.
        if (c.avertit) dialogs.answer(QStringLiteral("plus d'article disponible"), ui::vbOK);
        const int avant = dialogs.count(QStringLiteral("plus d'article disponible"));
        Location& window = entre(QStringLiteral("+") + QString::fromUtf8(c.nom), {{ColAss, Non}});
        EXPECT_EQ(dialogs.count(QStringLiteral("plus d'article disponible")) - avant,
                  c.avertit ? 1 : 0);
        if (c.avertit) {
            EXPECT_EQ(dialogs.shown().last().title, QStringLiteral("Info"));
        }
        expectCells(window, {{ColArticle, QStringLiteral("+") + QString::fromUtf8(c.nom)},
                             {ColMarques, QStringLiteral("Carving ") + QString::fromUtf8(c.nom)},
                             {ColCat, "A"},
                             {ColAss, Oui},
                             {ColMontant, "36.00"}});
        EXPECT_EQ(window.Grid1->Rows(), 2);
        // Closes the forms so the next case opens a fresh window on row 0.
        ui::resetForms();
    }

    // A name that no criterion has: the offer to create it.
    dialogs.answer(QStringLiteral("L'article no : +rien n'existe pas."), ui::vbNo);
    Location& window = entre(QStringLiteral("+rien"));
    EXPECT_EQ(window.Grid1->TextMatrix(0, ColArticle), QString());
}

TEST(StoredQuery, ConditionBetweenWhereAndOrder) {
    const struct {
        const char* requete;
        const char* condition;
    } cases[] = {
        {"Select * from Article WHERE  Type = \"SKI\"  ORDER BY NumArticle", "Type = \"SKI\""},
        {"Select * from Article where (Grandeur > 150) order by Grandeur", "(Grandeur > 150)"},
        {"Select * from Article WHERE Modele = \"BORDER\"", "Modele = \"BORDER\""},
        {"Select * from Article ORDER BY NumArticle", ""},
        {"Select * from Article", ""},
        {"Select * From Article where Modele = \"BORDER\" and Grandeur > 150 order by NumArticle",
         "Modele = \"BORDER\" and Grandeur > 150"},
        {"Select * from Article where Modele = 'x order by y' or Modele = \"where\" ORDER  BY Type",
         "Modele = 'x order by y' or Modele = \"where\""},
        {"Select * from Article where Marque = \"A\"\"B\" order by Type", "Marque = \"A\"\"B\""},
        {"Select * from Article where Type = \"SKI\" or Type = \"SNOW\"",
         "Type = \"SKI\" or Type = \"SNOW\""},
        {"Select * From Article where  NumArticle Like \"12*\" order by NumArticle",
         "NumArticle Like \"12*\""},
    };
    // The condition is the text between WHERE and ORDER BY, found in any letter case and trimmed.
    // It is empty when there is no WHERE. Quoted values, including doubled quotes, are passed
    // over, so "order by" or "where" inside them does not cut the condition.
    for (const auto& c : cases)
        EXPECT_EQ(common::conditionRequete(QString::fromUtf8(c.requete)),
                  QString::fromUtf8(c.condition))
            << c.requete;
}

} // namespace VELLORA_TEST_FILE
