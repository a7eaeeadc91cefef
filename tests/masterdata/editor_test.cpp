/*
 * Tests the article editor ArticleED through the Editor fixture, which opens it in a mode on an
 * article key. In these cases, mode 0 edits, 1 adds and 2 deletes. Each test types into the boxes
 * and presses OK, F9 or Esc, after answering the expected messages in advance through dialogs. It
 * then checks the messages shown, the rows read back with articles() and whether the window is
 * still open. Two parameterised suites cover OK outcomes and values the table cannot hold. The
 * other tests cover the archive under call mode 20, the opening from call mode 40, rows changed
 * meanwhile, the management lock, key handling, focus colours and how libelleControle reads a
 * label.
 */
#include "masterdata.h"
#include "support/casename.h"
#include "support/maintexts.h"

#include "common/editor.h"
#include "common/maintexts.h"
#include "platform/basic/datetime.h"

#include <ostream>

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

// Message texts the editor shows, used both to answer its dialogs in advance and as the expected
// sequence in OkCase.
const QString Ajoute = QStringLiteral("Article ajouté");
const QString DejaAjoute = QStringLiteral("Vous ne pouvez enregistrer 2 fois le même article");
const QString Pris =
    QStringLiteral("Un article avec un numéro similaire a été trouvé. Impossible de l'ajouter");
const QString SansCategorie =
    QStringLiteral("Vous devez donner une catégorie prix (Location journalière)");
const QString Modifie = QStringLiteral("Article Modifié");
// List query set before each OK case; a case expecting it unchanged shows the editor left
// GlbRequeteArticle alone.
const QString Avant = QStringLiteral("select * from Article where Marque = \"K2\"");

// OK pressed `presses` times on the editor in `mode` (on the article "12" unless it adds), its
// number and category typed, staying open after an add or not: the messages shown, the live
// articles (number and category) and the list query afterwards, and whether it is still open.
struct OkCase {
    const char* name;
    // Mode passed to open(): 1 adds, 0 edits article 12, 2 deletes it.
    qint16 mode;
    const char* numero;
    const char* categorie;
    qint16 resteOuverte; // GlbOperateur1
    // Number of OK presses; two presses check a second save of the number just added.
    int presses;
    QStringList messages;
    // Expected live rows as "number|category", in the order articles() returns them.
    QStringList articles;
    // Adds close unless resteOuverte is 1, even when the number is taken; edits and deletes stay
    // open.
    bool ouverte;
    const char* requete; // "%cle" stands for the key of "12"
};

// Prints only the case name, so gtest names a failing case by it.
std::ostream& operator<<(std::ostream& out, const OkCase& c) {
    return out << c.name;
}

class OkPressed : public Editor, public ::testing::WithParamInterface<OkCase> {};

TEST_P(OkPressed, ShowsItsMessageWritesTheRowAndClosesOrStays) {
    const OkCase& c = GetParam();
    // Two live rows exist before every case: 12 in B, whose key the edit and delete cases open,
    // and 7 in C, which the edit to a taken number collides with.
    const qint32 cle12 = article({{"NumArticle", "12"}, {"CatPrix", "B"}});
    article({{"NumArticle", "7"}, {"CatPrix", "C"}});
    GlbRequeteArticle = Avant;
    GlbOperateur1 = c.resteOuverte;
    // Each expected message is answered with OK before the window opens, since the message boxes
    // appear during ok().
    for (const QString& message : c.messages)
        dialogs.answer(message, ui::vbOK);

    ArticleED& window = open(c.mode, cle12);
    window.Text1->setText(QString::fromUtf8(c.numero));
    window.Combo3->setText(QString::fromUtf8(c.categorie));
    for (int i = 0; i < c.presses; ++i)
        ok(window);

    QStringList shown;
    for (const auto& dialog : dialogs.shown())
        shown << dialog.text;
    EXPECT_EQ(shown, c.messages);
    EXPECT_EQ(articles({"NumArticle", "CatPrix"}), c.articles);
    EXPECT_EQ(isOpen(), c.ouverte);
    // The key is only known at run time, so %cle is replaced here for the edit cases whose query
    // selects by Cle.
    EXPECT_EQ(GlbRequeteArticle,
              QString::fromUtf8(c.requete).replace(QStringLiteral("%cle"), QString::number(cle12)));
}

const QString Parenthese = QStringLiteral(" select * from Article where NumArticle = ");

// Blank numbers or categories give SansCategorie and write nothing. Number and category are
// trimmed, so " 21 " and " D" store 21|D, and "A : Adultes" stores A. A quote is doubled inside
// the query. A taken number is refused on an add, while an edit to 7 is accepted and leaves two
// rows numbered 7. After an add the query selects the new number, after an edit it selects by Cle,
// and a delete leaves it unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, OkPressed,
    ::testing::Values(OkCase{"empty number",
                             1,
                             "",
                             "A",
                             0,
                             1,
                             {SansCategorie},
                             {"12|B", "7|C"},
                             true,
                             "select * from Article where Marque = \"K2\""},
                      OkCase{"empty category",
                             1,
                             "20",
                             "",
                             0,
                             1,
                             {SansCategorie},
                             {"12|B", "7|C"},
                             true,
                             "select * from Article where Marque = \"K2\""},
                      OkCase{"an add that closes",
                             1,
                             "20",
                             "A : Adultes",
                             0,
                             1,
                             {Ajoute},
                             {"12|B", "7|C", "20|A"},
                             false,
                             " select * from Article where NumArticle = \"20\""},
                      OkCase{"an add that stays open",
                             1,
                             "20",
                             "A : Adultes",
                             1,
                             1,
                             {Ajoute},
                             {"12|B", "7|C", "20|A"},
                             true,
                             " select * from Article where NumArticle = \"20\""},
                      OkCase{"the number just added",
                             1,
                             "20",
                             "A",
                             1,
                             2,
                             {Ajoute, DejaAjoute},
                             {"12|B", "7|C", "20|A"},
                             true,
                             " select * from Article where NumArticle = \"20\""},
                      OkCase{"a taken number closes",
                             1,
                             "12",
                             "A",
                             0,
                             1,
                             {Pris},
                             {"12|B", "7|C"},
                             false,
                             "select * from Article where Marque = \"K2\""},
                      OkCase{"a taken number stays open",
                             1,
                             "12",
                             "A",
                             1,
                             1,
                             {Pris},
                             {"12|B", "7|C"},
                             true,
                             "select * from Article where Marque = \"K2\""},
                      OkCase{"a taken number between blanks",
                             1,
                             " 12 ",
                             "A",
                             1,
                             1,
                             {Pris},
                             {"12|B", "7|C"},
                             true,
                             "select * from Article where Marque = \"K2\""},
                      OkCase{"a new number between blanks",
                             1,
                             " 21 ",
                             " D",
                             0,
                             1,
                             {Ajoute},
                             {"12|B", "7|C", "21|D"},
                             false,
                             " select * from Article where NumArticle = \"21\""},
                      OkCase{"a number holding a quote",
                             1,
                             "N\"1",
                             "A",
                             1,
                             1,
                             {Ajoute},
                             {"12|B", "7|C", "N\"1|A"},
                             true,
                             " select * from Article where NumArticle = \"N\"\"1\""},
                      OkCase{"an edit changing the number",
                             0,
                             "13",
                             "A",
                             0,
                             1,
                             {Modifie},
                             {"13|A", "7|C"},
                             true,
                             " select * from Article where  Cle = %cle"},
                      OkCase{"an edit to a taken number",
                             0,
                             "7",
                             "B",
                             0,
                             1,
                             {Modifie},
                             {"7|B", "7|C"},
                             true,
                             " select * from Article where  Cle = %cle"},
                      OkCase{"a delete",
                             2,
                             "12",
                             "B",
                             0,
                             1,
                             {Modifie},
                             {"7|C"},
                             true,
                             "select * from Article where Marque = \"K2\""}),
    testsupport::CaseNames());

TEST_F(Editor, AnAddWritesEveryBoxAsItsFieldHoldsIt) {
    dialogs.answer(Ajoute, ui::vbOK);
    ArticleED& window = open(1);
    // A new article: today in service, no binding, active.
    EXPECT_EQ(window.MiseEnService->Text(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(window.Text9->Text(), QStringLiteral("-"));
    EXPECT_EQ(window.ListeEtat->Text(), QStringLiteral("Actif"));
    EXPECT_FALSE(window.Panel3D1->isVisible());
    EXPECT_FALSE(window.Command3->isVisible());
    // Boxes of text fields take what the field holds.
    EXPECT_EQ(window.Text1->MaxLength(), 15);
    EXPECT_EQ(window.Text6->MaxLength(), 10);
    EXPECT_EQ(window.TxtCatMultiple->MaxLength(), 150);

    // Each box gets text that shows one conversion in the stored row, such as the blanks around "
    // S 9 " and the fraction of 120.5.
    const std::pair<ui::TextBox*, const char*> boites[] = {
        {window.Text1, " S 9 "},         {window.Text6, "rouge"},
        {window.TxtCatMultiple, "Bx;C"}, {window.Text8, "SN-1"},
        {window.MaskedValAchat, "400"},  {window.PrixVenteSki, "250.5"},
        {window.PrixVenteFix, "80"},     {window.MaskedValVente, "330.5"},
        {window.locSaisFr, "120.5"},     {window.LocSaisPr, "12.5"},
        {window.JoursLoca, "3"},         {window.MontantRapporte, "96"},
        {window.MontantTest, "12"}};
    for (const auto& [boite, texte] : boites)
        boite->setText(QString::fromUtf8(texte));
    window.MaskedGrandeur->setText(QStringLiteral("170"));
    window.Combo1->setText(QStringLiteral("Snowboards freeride"));
    window.Combo2->setText(QStringLiteral("Rossignol Experience Pro"));
    window.Text4->setText(QStringLiteral("Hero"));
    window.Combo3->setText(QStringLiteral("A : Adultes"));
    window.AutoMulti->setValue(ui::vbChecked);
    ok(window);

    // Expected row: S 9 trimmed, the two combo texts stored shortened, A taken from "A : Adultes",
    // the default "-" as binding, AutoMulti checked as 1, and 120.5 stored as 120.
    EXPECT_EQ(articles({"NumArticle",   "Type",           "marque",
                        "Modele",       "Grandeur",       "Couleur",
                        "CatPrix",      "NumSerie",       "Fixation",
                        "ValAchat",     "ValVente",       "PrixVenteSki",
                        "PrixVenteFix", "JoursLoc",       "Montantrap",
                        "MontantTest",  "EtatArticle",    "MultiCategorie",
                        "AutoMulti",    "PrixLocSaisFrs", "PrixLocSaisPourcents",
                        "MiseEnService"}),
              QStringList{"S 9|Snowboards|Rossignol Experience|Hero|170|rouge|A|SN-1|-|400|330.5|"
                          "250.5|80|3|96|12|Actif|Bx;C|1|120|12.5|05.03.2024"});

    // A date that is none leaves the field empty; a fraction of the season price rounds to even.
    window.Text1->setText(QStringLiteral("S10"));
    window.MiseEnService->setText(QString());
    window.locSaisFr->setText(QStringLiteral("121.5"));
    window.AutoMulti->setValue(ui::vbUnchecked);
    dialogs.answer(Ajoute, ui::vbOK);
    ok(window);
    // The second add leaves the first row in place, so the new one is read as the last row; 121.5
    // gives 122 where 120.5 gave 120.
    EXPECT_EQ(articles({"NumArticle", "MiseEnService", "PrixLocSaisFrs", "AutoMulti"}).last(),
              QStringLiteral("S10||122|0"));
}

TEST_F(Editor, AnArticleShowsItsFieldsAndNullsAsItsBoxesSay) {
    const qint32 plein = article({{"NumArticle", "S1"},
                                  {"marque", "Atomic"},
                                  {"Grandeur", 170},
                                  {"CatPrix", "A"},
                                  {"ValAchat", 400.5},
                                  {"JoursLoc", 12},
                                  {"Montantrap", 96},
                                  {"MiseEnService", QDate(2020, 11, 2)},
                                  {"PrixLocSaisFrs", 120},
                                  {"PrixLocSaisPourcents", 12.5},
                                  {"AutoMulti", 1}});
    const qint32 vide = article({{"NumArticle", "S2"}});
    // Opening an existing article in mode 0 shows Command3, which a new article hides.
    ArticleED& window = open(0, plein);
    EXPECT_TRUE(window.Command3->isVisible());
    const auto textes = [](const ArticleED& window) {
        return QStringList{window.Text1->Text(),
                           window.Combo2->Text(),
                           window.MaskedGrandeur->Text(),
                           window.Combo3->Text(),
                           window.MaskedValAchat->Text(),
                           window.JoursLoca->Text(),
                           window.MontantRapporte->Text(),
                           window.MiseEnService->Text(),
                           window.locSaisFr->Text(),
                           window.LocSaisPr->Text(),
                           QString::number(window.AutoMulti->Value()),
                           window.Text9->Text(),
                           window.ListeEtat->Text()};
    };
    // Money boxes show two decimals (400.5 as 400.50, 96 as 96.00), the percentage 12.5 shows as
    // 13, and Text9 and ListeEtat stay empty since the row holds no binding or state.
    EXPECT_EQ(textes(window), (QStringList{"S1", "Atomic", "170", "A", "400.50", "12", "96.00",
                                           "02.11.2020", "120.00", "13", "1", "", ""}));
    window.Unload();

    // A row holding only its number shows 0 or 0.00 in numeric boxes, the empty mask in the date
    // box, and an empty JoursLoca.
    EXPECT_EQ(textes(open(0, vide)), (QStringList{"S2", "", "0", "", "0.00", "", "0.00",
                                                  "__.__.____", "0.00", "0", "0", "", ""}));
}

TEST_F(Editor, AnArchivedArticleWritesItsSaleInTheArchiveOnly) {
    GlbModeAppel = 20;
    // The same number V1 exists in the archive with its sale and in the live table with other
    // values, so a write to the wrong table would show.
    const auto archives = archive();
    const qint32 cle = article({{"NumArticle", "V1"},
                                {"Modele", "Hero"},
                                {"CatPrix", "A"},
                                {"VentePrix", "150"},
                                {"VenteDate", QDate(2023, 4, 1)},
                                {"VenteRemarques", "Dupont"}},
                               *archives);
    article({{"NumArticle", "V1"}, {"Modele", "Live"}, {"CatPrix", "B"}});
    // Under call mode 20 the key is read from the archive and the sale frame Panel3D1 is shown.
    ArticleED& window = open(0, cle);
    EXPECT_TRUE(window.Panel3D1->isVisible());
    EXPECT_EQ(window.VentePrixText->Text(), QStringLiteral("150"));
    EXPECT_EQ(window.DateVenteText->Text(), QStringLiteral("01.04.2023"));
    EXPECT_EQ(window.REmarquesVenteText->Text(), QStringLiteral("Dupont"));

    window.Text4->setText(QStringLiteral("Hero Elite"));
    window.VentePrixText->setText(QStringLiteral("175"));
    window.DateVenteText->setText(QStringLiteral("02.04.2023"));
    window.REmarquesVenteText->setText(QStringLiteral("Durand"));
    dialogs.answer(Modifie, ui::vbOK);
    ok(window);
    const std::initializer_list<const char*> vente{"NumArticle", "Modele", "VentePrix", "VenteDate",
                                                   "VenteRemarques"};
    // The edit and the sale fields land in the archive only; the live V1 keeps Live and B.
    EXPECT_EQ(articles(vente, *archives), QStringList{"V1|Hero Elite|175|02.04.2023|Durand"});
    EXPECT_EQ(articles({"NumArticle", "Modele", "CatPrix"}), QStringList{"V1|Live|B"});
    // After an edit the list query selects the edited key.
    EXPECT_EQ(GlbRequeteArticle,
              QStringLiteral(" select * from Article where  Cle = ") + QString::number(cle));

    // "Mode Creation" adds the article shown to the live ones, and stays open.
    GlbOperateur1 = 0;
    // Command3 switches to adding (GlbModeArticle 1) and sets staying open (GlbOperateur1 1),
    // keeping the boxes' contents.
    click(window.Command3);
    EXPECT_EQ(GlbModeArticle, 1);
    EXPECT_EQ(GlbOperateur1, 1);
    window.Text1->setText(QStringLiteral("V2"));
    dialogs.answer(Ajoute, ui::vbOK);
    ok(window);
    EXPECT_TRUE(isOpen());
    // The new live row takes the model and category still in the boxes, while the archive row
    // keeps the sale saved before.
    EXPECT_EQ(articles({"NumArticle", "Modele", "CatPrix"}),
              (QStringList{"V1|Live|B", "V2|Hero Elite|A"}));
    EXPECT_EQ(articles(vente, *archives), QStringList{"V1|Hero Elite|175|02.04.2023|Durand"});
}

TEST_F(Editor, FromTheExchangeTheSaleFrameShowsEmptyAndIsNotSaved) {
    GlbModeAppel = 40;
    GlbOperateur1 = 0;
    // GlbNumArticleNouveau fills the number and is cleared by the opening, so it serves one
    // opening only.
    GlbNumArticleNouveau = QStringLiteral("X1");
    ArticleED& window = open(1);
    EXPECT_EQ(window.Text1->Text(), QStringLiteral("X1"));
    EXPECT_EQ(GlbNumArticleNouveau, QString());
    EXPECT_TRUE(window.Panel3D1->isVisible());
    window.Combo3->setText(QStringLiteral("A"));
    // An unreadable sale date raises no message here, because the sale frame is not saved under
    // call mode 40.
    window.DateVenteText->setText(QStringLiteral("no date"));
    dialogs.answer(Ajoute, ui::vbOK);
    ok(window);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(articles({"NumArticle"}), QStringList{"X1"});
    EXPECT_EQ(articles({"NumArticle"}, *archive()), QStringList());
}

// Boxes whose text the file cannot hold as it stands: a message, nothing written, the window
// open, although it closes after an add.
struct Refused {
    const char* name;
    // Call mode: 10 puts the article in the live table, any other value in the archive.
    qint16 appel;
    // Picks the box under test from the window; the common::controle instantiations serve as such
    // functions.
    QWidget* (*boite)(ArticleED& window);
    const char* texte;
    const char* libelle; // the box's caption, which the message names
};

std::ostream& operator<<(std::ostream& out, const Refused& c) {
    return out << c.name;
}

class RefusedBox : public Editor, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedBox, GivesAMessageAndWritesNothing) {
    const Refused& c = GetParam();
    GlbModeAppel = c.appel;
    GlbOperateur1 = 0;
    // The article and the row snapshot come from whichever database the call mode uses.
    const auto base = c.appel == 10 ? common::mainDatabase() : archive();
    const qint32 cle = article({{"NumArticle", "R1"}, {"CatPrix", "A"}}, *base);
    const QStringList avant = articles({"NumArticle", "Modele", "Grandeur", "JoursLoc"}, *base);
    // The same key is opened once for editing (0) and once for adding (1).
    for (const qint16 mode : {0, 1}) {
        ArticleED& window = open(mode, cle);
        window.Text1->setText(QStringLiteral("R2"));
        window.Combo3->setText(QStringLiteral("A"));
        common::montreTexte(c.boite(window), QString::fromUtf8(c.texte));
        // OK is pressed only when editing or under call mode 10; an add under the archive call
        // mode is only opened and closed.
        if (mode == 0 || c.appel == 10) {
            // The answer is matched on the rejected text, so the message must quote it; its
            // caption and buttons are checked after.
            dialogs.answer(QString::fromUtf8(c.texte), ui::vbOK);
            ok(window);
            EXPECT_TRUE(isOpen());
            EXPECT_TRUE(dialogs.shown().last().text.contains(QString::fromUtf8(c.libelle)));
            EXPECT_EQ(dialogs.shown().last().buttons, ui::vbOKOnly + ui::vbExclamation);
        }
        window.Unload();
    }
    // Compared with the snapshot taken before, so neither mode changed a row.
    EXPECT_EQ(articles({"NumArticle", "Modele", "Grandeur", "JoursLoc"}, *base), avant);
    // The live table holds R1 only when it was created there under call mode 10.
    EXPECT_EQ(articles({"NumArticle"}).size(), c.appel == 10 ? 1 : 0);
}

// Each value exceeds its column: model and binding longer than their fields, 40000 above the
// 16-bit maximum 32767, -32769 below the minimum -32768, and a sale date naming a day its month
// lacks.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedBox,
    ::testing::Values(Refused{"a long model", 10, common::controle<&ArticleED::Text4>,
                              "Redster Doubledeck 3.0", "Modèle"},
                      Refused{"a long binding", 10, common::controle<&ArticleED::Text9>,
                              "Marker Duke PT 16 Black", "Fixation"},
                      Refused{"a size beyond 16 bits", 10,
                              common::controle<&ArticleED::MaskedGrandeur>, "40000", "Grandeur"},
                      Refused{"a day count beyond 16 bits", 10,
                              common::controle<&ArticleED::JoursLoca>, "-32769", "Jours de loc."},
                      Refused{"a sale date that is none", 20,
                              common::controle<&ArticleED::DateVenteText>, "31.02.2023",
                              "Date de la vente"}),
    testsupport::CaseNames());

TEST_F(Editor, AnArticleChangedOrDeletedMeanwhileIsToldAndNothingIsWritten) {
    // Saved twice in one opening: the second save finds the row as the first left it.
    const qint32 cle = article({{"NumArticle", "D0"}, {"CatPrix", "A"}});
    ArticleED& window = open(0, cle);
    // answerEvery answers every Modifie message, here one for each of the two saves.
    dialogs.answerEvery(Modifie, ui::vbOK);
    for (const char* modele : {"Laser", "Laser SC"}) {
        window.Text4->setText(QLatin1String(modele));
        ok(window);
    }
    EXPECT_EQ(articles({"NumArticle", "Modele"}), QStringList{"D0|Laser SC"});
    window.Unload();
    // Removes D0 so each following case starts with no row before creating D1.
    common::mainDatabase()->openRecordset(QStringLiteral("Article")).remove();

    // Edit (0) and delete (2), each against a row that another recordset changes or removes after
    // the window has opened.
    for (const qint16 mode : {0, 2}) {
        for (const bool supprime : {false, true}) {
            const qint32 cle = article({{"NumArticle", "D1"}, {"CatPrix", "A"}});
            ArticleED& window = open(mode, cle);
            window.Text4->setText(QStringLiteral("Neuf"));
            db::Recordset ailleurs =
                common::mainDatabase()->openRecordset(QStringLiteral("Article"));
            if (supprime) {
                ailleurs.remove();
            } else {
                ailleurs.edit();
                ailleurs["Modele"] = QStringLiteral("Autre");
                ailleurs.update();
            }
            // The message names the article number and says whether the row was changed or
            // removed.
            dialogs.answer(supprime ? QStringLiteral("Un autre poste a supprimé l'article D1")
                                    : QStringLiteral("Un autre poste a modifié l'article D1"),
                           ui::vbOK);
            ok(window);
            EXPECT_TRUE(isOpen());
            // The other change is kept: a removed row stays gone, and a changed one keeps Autre
            // instead of the window's Neuf.
            EXPECT_EQ(articles({"NumArticle", "Modele"}),
                      supprime ? QStringList() : QStringList{"D1|Autre"});
            window.Unload();
            // A changed D1 remains, so it is removed before the next case creates D1 again.
            if (!supprime)
                common::mainDatabase()->openRecordset(QStringLiteral("Article")).remove();
        }
    }
    // Only the two saves of the first part showed Modifie; none of the four conflicting saves did.
    EXPECT_EQ(dialogs.count(Modifie), 2);
}

// The main window's management lock as the editor asks it.
TEST_F(Editor, F9SavesAsOkDoesAndOnlyWhileTheLockIsOpen) {
    // GlbCtrPassArt 1 makes the editor ask the lock, whose state testsupport::MainTexts holds in
    // unlocked.
    GlbCtrPassArt = 1;
    testsupport::MainTexts lock;
    ArticleED& fermee = open(1);
    // With the lock closed OK is disabled and F9 does nothing: no message and no row.
    EXPECT_FALSE(fermee.OK->isEnabled());
    fermee.Text1->setText(QStringLiteral("F1"));
    fermee.Combo3->setText(QStringLiteral("A"));
    press(fermee.Text1, Qt::Key_F9);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(articles({"NumArticle"}), QStringList());
    fermee.Unload();

    lock.unlocked = true;
    ArticleED& ouverte = open(1);
    EXPECT_TRUE(ouverte.OK->isEnabled());
    // F9 goes through OK's checks.
    ouverte.Text1->setText(QStringLiteral("F1"));
    // Answers in the order the presses raise them: the first F9 lacks a category, the next adds
    // F1, and the last finds F1 just added.
    dialogs.answer(SansCategorie, ui::vbOK).answer(Ajoute, ui::vbOK).answer(DejaAjoute, ui::vbOK);
    press(ouverte.Combo2, Qt::Key_F9);
    // Lets the first press finish before the category is filled.
    QCoreApplication::processEvents();
    ouverte.Combo3->setText(QStringLiteral("A"));
    press(ouverte.Combo3, Qt::Key_F9);
    // A second key before the first press is done with counts for nothing.
    press(ouverte.Combo3, Qt::Key_F9);
    QCoreApplication::processEvents();
    // This F9 saves F1 again and so gets DejaAjoute.
    press(ouverte.Text1, Qt::Key_F9);
    EXPECT_EQ(articles({"NumArticle"}), QStringList{"F1"});
    // Every answer given was used, so each expected message did appear.
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(Editor, EscClosesWithoutSavingFromTheBoxesThatSendTheirKeys) {
    ArticleED& window = open(1);
    window.Text1->setText(QStringLiteral("E1"));
    window.Combo3->setText(QStringLiteral("A"));
    // The counters send no key.
    press(window.JoursLoca, Qt::Key_Escape);
    press(window.JoursLoca, Qt::Key_F9);
    EXPECT_TRUE(isOpen());
    // Esc from Text6 closes without saving and without a message.
    press(window.Text6, Qt::Key_Escape);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(articles({"NumArticle"}), QStringList());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(Editor, OnlyTheListedBoxesTakeTheFocusColour) {
    ArticleED& window = open(1);
    // These three boxes take the focus colour; the four after keep the unfocused one while they
    // hold the focus.
    for (ui::TextBox* boite : {window.Text1, window.MaskedValAchat, window.PrixVenteFix}) {
        boite->setFocus();
        EXPECT_EQ(boite->BackColor(), ui::focusColour()) << boite->objectName().toStdString();
    }
    for (ui::TextBox* boite :
         {window.TxtCatMultiple, window.locSaisFr, window.JoursLoca, window.MontantTest}) {
        boite->setFocus();
        EXPECT_EQ(boite->BackColor(), ui::unfocusedColour()) << boite->objectName().toStdString();
    }
}

// A refusal names a box as the label beside it reads on screen: without the access-key mark (a
// doubled one shows one "&") and a closing colon; a box without a label has no caption.
TEST(LibelleControle, IsTheCaptionAsTheLabelShowsIt) {
    const std::pair<const char*, const char*> cas[] = {{"Mise en service", "Mise en service"},
                                                       {"&Nom :", "Nom"},
                                                       {"R&&D:", "R&D"},
                                                       {"Frais (ex : 3.75)", "Frais (ex : 3.75)"}};
    for (const auto& [legende, lu] : cas) {
        QWidget fenetre;
        auto* label = new ui::Label(&fenetre, "Label1", QString::fromUtf8(legende));
        auto* boite = new ui::TextBox(&fenetre, "Text1");
        // setBuddies links the label to the box, which is how libelleControle finds the caption.
        ui::setBuddies({{label, boite}});
        EXPECT_EQ(common::libelleControle(boite), QString::fromUtf8(lu)) << legende;
    }
    // A label that is not a buddy of the box gives no caption.
    QWidget fenetre;
    new ui::Label(&fenetre, "Label1", QStringLiteral("Nom"));
    EXPECT_EQ(common::libelleControle(new ui::TextBox(&fenetre, "Text1")), QString());
}

} // namespace VELLORA_TEST_FILE
