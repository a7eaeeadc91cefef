/*
 * Tests the category list, editor and search windows over the Categorie table. The fixture inserts
 * rows and reads the whole table back as "Nom|Complement|Rabais|Escompte" lines ordered by key, so
 * each test checks both what a window shows and what it writes. The list reads GlbRequeteCategorie
 * and writes its function and count to the main window's labels, the editor takes its mode and key
 * from GlbModeCategorie and GlbCleCategorie, and the search leaves its query in
 * GlbRequeteCategorie. A last suite shows each window in three languages and checks its layout.
 */
#include "masterdata.h"
#include "support/casename.h"
#include "support/maintexts.h"

#include "common/editor.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "masterdata/categorieed.h"
#include "masterdata/categoriere.h"
#include "masterdata/categoriess.h"
#include "support/layoutcheck.h"

#include <QTimer>

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

// The main window's two labels, which the list writes its function and its count into.
class CategorieTest : public Editor {
protected:
    // A category row, and its key.
    static qint32 categorie(const Champs& champs) {
        return rangee(QStringLiteral("Categorie"), champs);
    }
    // The categories, each as "Nom|Complement|Rabais|Escompte", in the order of their keys.
    static QStringList categories() {
        QStringList lignes;
        // A null field reads as empty text, as "Demie|c|12.5|" shows below.
        for (db::Recordset r = common::mainDatabase()->openRecordset(
                 QStringLiteral("Select * from Categorie order by Cle"));
             !r.eof(); r.moveNext())
            lignes << QStringList{r["Nom"].text(), r["Complement"].text(), r["Rabais"].text(),
                                  r["Escompte"].text()}
                          .join(u'|');
        return lignes;
    }
    static bool isOpen(const char* nom) { return ui::loadedForm(QLatin1String(nom)) != nullptr; }
    // The key defaults to 1; add mode tests rely on it to see that an add leaves the key
    // unchanged.
    static CategorieED& editor(qint16 mode, qint32 cle = 1) {
        GlbModeCategorie = mode;
        GlbCleCategorie = cle;
        return uitest::shown<CategorieED>();
    }

    // labels.panel receives the count line and labels.status the function name.
    testsupport::MainTexts labels;
};

TEST_F(CategorieTest, TheAmountTextKeepsAtLeastTwoDecimals) {
    // At least two decimals and more when present: 12.125 stays, 10 gets ".00" and a null value
    // reads as "0.00".
    const std::pair<QVariant, const char*> cases[] = {
        {10.0, "10.00"},    {0.0, "0.00"},   {12.5, "12.50"},      {12.25, "12.25"},
        {12.125, "12.125"}, {-5.0, "-5.00"}, {QVariant(), "0.00"}, {0.125, "0.125"}};
    for (const auto& [valeur, texte] : cases)
        EXPECT_EQ(CategorieSS::texteMontantListe(valeur), QLatin1String(texte)) << texte;
}

TEST_F(CategorieTest, TheListShowsTheQueryCountsItAndMakesTheFirstRowCurrent) {
    // A query that matches no row.
    GlbRequeteCategorie = QStringLiteral("select * from categorie where Nom = \"rien\"");
    CategorieSS& vide = uitest::shown<CategorieSS>();
    EXPECT_EQ(vide.windowTitle(), QStringLiteral("Categorie"));
    EXPECT_EQ(vide.Grid1->Rows(), 1);
    // The count follows two blanks after the colon.
    EXPECT_EQ(labels.panel, QStringLiteral("No enr. :  0"));
    // Column 0 carries an empty header.
    EXPECT_EQ(gridRows(*vide.Grid1, {0, 1, 2, 3}), QStringList{"|Nom|Rabais|Escompte"});
    EXPECT_EQ(vide.Annuler->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(vide.Printing->text(), QStringLiteral("Impression F6"));
    vide.Unload();

    const qint32 premiere = categorie({{"Nom", "Hôtel"}, {"Rabais", 15}, {"Escompte", 2.5}});
    categorie({{"Nom", "Ecole"}, {"Escompte", 0.125}});
    categorie({{"Nom", "Club"}, {"Rabais", 10}});
    categorie({{"Nom", "Guide"}, {"Rabais", 12.25}, {"Escompte", -5}});
    GlbRequeteCategorie = QStringLiteral("select * from categorie");
    GlbCleCategorie = 0;
    CategorieSS& liste = uitest::shown<CategorieSS>();
    EXPECT_EQ(gridRows(*liste.Grid1, {1, 2, 3}, 1),
              (QStringList{"Hôtel|15.00|2.50", "Ecole|0.00|0.125", "Club|10.00|0.00",
                           "Guide|12.25|-5.00"}));
    EXPECT_EQ(labels.panel, QStringLiteral("No enr. :  4"));
    EXPECT_EQ(liste.Grid1->Row(), 1);
    // Showing the list makes row 1 current and copies its key to GlbCleCategorie.
    EXPECT_EQ(GlbCleCategorie, premiere);
    // Only column 0 is hidden with a width of 1 or less.
    const int largeurs[] = {1, 2500, 1200, 1200};
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(liste.Grid1->ColWidth(col) <= 1, largeurs[col] == 1) << col;
    for (int col : {2, 3})
        EXPECT_EQ(liste.Grid1->ColAlignment(col), ui::flexAlignLeftCenter);

    // F6 only tells the print function; an empty query cuts the grid and leaves the rest.
    press(liste.Grid1, Qt::Key_F6);
    EXPECT_EQ(labels.status, QStringLiteral("Fonction d'impression"));
    EXPECT_TRUE(isOpen("CategorieSS"));
    GlbRequeteCategorie.clear();
    // 77 shows that refreshing with an empty query leaves the key alone.
    GlbCleCategorie = 77;
    liste.Rafraichit();
    EXPECT_EQ(liste.Grid1->Rows(), 1);
    // The panel keeps the old count, as nothing was read.
    EXPECT_EQ(labels.panel, QStringLiteral("No enr. :  4"));
    EXPECT_EQ(GlbCleCategorie, 77);
    liste.Unload();
}

// The editor's three modes: what it loads and what OK leaves in the table.
TEST_F(CategorieTest, TheEditorLoadsShortestAmountsAndWritesOnlyNumbersTypedInFull) {
    // Nulle has null amounts, Demie a null escompte.
    const qint32 nulle = categorie({{"Nom", "Nulle"}});
    const qint32 demie = categorie({{"Nom", "Demie"}, {"Complement", "c"}, {"Rabais", 12.5}});

    CategorieED& vide = editor(common::ModeModification, nulle);
    // A null amount loads as "0".
    EXPECT_EQ(vide.MaskedRabais->Text(), QStringLiteral("0"));
    EXPECT_EQ(vide.MaskedEscompte->Text(), QStringLiteral("0"));
    // OK writes both amounts as 0, as "Nulle||0|0" below shows.
    click(vide.Ok);
    EXPECT_FALSE(isOpen("CategorieED"));

    CategorieED& edite = editor(common::ModeModification, demie);
    // 12.5 loads as its shortest text, not "12.50".
    EXPECT_EQ(edite.MaskedRabais->Text(), QStringLiteral("12.5"));
    edite.MaskedEscompte->setText(QStringLiteral("abc"));
    // Stored without being shown back: what is no number is refused, and the window stays.
    dialogs.answer(QStringLiteral("Escompte"), ui::vbOK);
    click(edite.Ok);
    EXPECT_TRUE(isOpen("CategorieED"));
    edite.Unload();
    // Demie keeps its null escompte: the refused OK wrote nothing.
    EXPECT_EQ(categories(), (QStringList{"Nulle||0|0", "Demie|c|12.5|"}));

    const std::pair<const char*, const char*> ajouts[] = {
        {"12,5", nullptr}, {"12.5", "12.5"}, {"", "0"}, {"1 000", nullptr}};
    for (const auto& [texte, stocke] : ajouts) {
        const qsizetype avant = categories().size();
        CategorieED& ajout = editor(common::ModeAjout);
        EXPECT_EQ(ajout.Text1->Text(), QString());
        ajout.Text1->setText(QStringLiteral("Neuve"));
        ajout.MaskedRabais->setText(QLatin1String(texte));
        if (!stocke) {
            dialogs.answer(QStringLiteral("Rabais"), ui::vbOK);
            click(ajout.Ok);
            // Unloaded before the next add.
            ajout.Unload();
            EXPECT_EQ(categories().size(), avant) << texte;
            continue;
        }
        click(ajout.Ok);
        // The new row has the highest key, so it comes last.
        EXPECT_EQ(categories().last(), QStringLiteral("Neuve||%1|0").arg(QLatin1String(stocke)))
            << texte;
    }
    // The adds left the key at the 1 the helper set.
    EXPECT_EQ(GlbCleCategorie, 1);

    // A delete asks nothing; a key without row is told and nothing is written.
    click(editor(common::ModeSuppression, nulle).Ok);
    // Four rows before the delete, three after.
    EXPECT_EQ(categories().size(), 3);
    dialogs.answer(QStringLiteral("Un autre poste a supprimé"), ui::vbOK);
    // Nulle was deleted just above, so its key has no row.
    CategorieED& absente = editor(common::ModeModification, nulle);
    absente.Text1->setText(QStringLiteral("X"));
    click(absente.Ok);
    // The window closes after the message, without writing.
    EXPECT_FALSE(isOpen("CategorieED"));
    EXPECT_EQ(categories().size(), 3);
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// Rows filled with a state each: the query the search leaves, "" for a refusal.
struct CategorieCase {
    const char* nom;
    // Clicks on the row's operator picture before typing.
    int etatNom;
    const char* nom2;
    const char* rabais;
    int etatRabais;
    const char* rabais2;
    const char* escompte;
    int etatEscompte;
    const char* escompte2;
    // Null marks a refused value, where the window stays and the query is unchanged; an empty
    // string marks the no-condition message, after which the query is the bare base.
    const char* requete;
};

TEST_F(CategorieTest, TheSearchWritesTheQueryOfTheFilledRows) {
    const QString Base = QStringLiteral("Select * From Categorie");
    const CategorieCase cases[] = {
        {"", 0, "", "10", 1, "", "5", 3, "20",
         " where  Rabais > 10  and  Escompte BETWEEN 5  AND 20 "},
        {"", 0, "", "", 0, "", "20", 4, "5", " where  Escompte NOT BETWEEN 20  AND 5 "},
        {"Club ", 0, "", "", 0, "", "", 0, "", " where  Nom = \"Club \" "},
        {"a\"b", 2, "", "", 0, "", "", 0, "", " where  Nom < \"a\"\"b\" "},
        {"Club", 0, "", "", 0, "", "2", 0, "", " where  Nom = \"Club\"  and  Escompte = 2 "},
        {"", 0, "", "5", 2, "", "", 0, "", " where  Rabais < 5 "},
        {"", 0, "", "5", 3, "", "", 0, "", ""},
        {"", 0, "", "12,5", 0, "", "", 0, "", nullptr},
        {"", 0, "", "", 0, "", "abc", 0, "", nullptr},
    };
    for (const CategorieCase& c : cases) {
        GlbRequeteCategorie = QStringLiteral("avant");
        CategorieRE& w = uitest::shown<CategorieRE>();
        const std::tuple<ui::PictureBox*, QWidget*, QWidget*, const char*, int, const char*>
            lignes[] = {
                {w.Picture2, w.Text1, w.Text101, c.nom, c.etatNom, c.nom2},
                {w.Picture3, w.MaskedRabais, w.Masked1Rabais, c.rabais, c.etatRabais, c.rabais2},
                {w.Picture4, w.MaskedEscompte, w.Masked1Escompte, c.escompte, c.etatEscompte,
                 c.escompte2}};
        for (const auto& [image, premier, second, v, etat, v2] : lignes) {
            for (int i = 0; i < etat; ++i)
                QTest::mouseClick(image, Qt::LeftButton);
            // The clerk types into the box that has the focus.
            premier->setFocus();
            type(premier, QString::fromUtf8(v));
            second->setFocus();
            // The second box gets the focus even when nothing is typed there.
            if (*v2) type(second, QString::fromUtf8(v2));
        }
        // Each expected message is answered before OK, so dialogs.unused() can check that it
        // appeared.
        if (!c.requete) dialogs.answer(QStringLiteral(""), ui::vbOK);
        if (c.requete && !*c.requete) dialogs.answer(QStringLiteral("Aucunes"), ui::vbOK);
        click(w.Ok);
        if (!c.requete) {
            EXPECT_TRUE(isOpen("CategorieRE")) << c.rabais << c.escompte;
            EXPECT_EQ(GlbRequeteCategorie, QStringLiteral("avant"));
            // Cancel after a refusal leaves the query.
            click(w.Cancel);
        } else if (!*c.requete) {
            EXPECT_TRUE(isOpen("CategorieRE"));
            EXPECT_EQ(GlbRequeteCategorie, Base);
            click(w.Cancel);
        } else {
            EXPECT_EQ(GlbRequeteCategorie, Base + QLatin1String(c.requete)) << c.requete;
        }
        EXPECT_FALSE(isOpen("CategorieRE"));
        EXPECT_TRUE(dialogs.unused().isEmpty()) << c.rabais;
    }
}

TEST_F(CategorieTest, AnEmptySearchListsEveryCategoryAfterCancel) {
    categorie({{"Nom", "Club"}});
    categorie({{"Nom", "Guide"}});
    GlbRequeteCategorie = QStringLiteral("select * from categorie where Nom = \"Club\"");
    CategorieSS& liste = uitest::shown<CategorieSS>();
    // Header row plus Club.
    EXPECT_EQ(liste.Grid1->Rows(), 2);
    dialogs.answer(QStringLiteral("Aucunes"), ui::vbOK);
    // Runs inside the search window that F5 opens below.
    QTimer::singleShot(0, [&] {
        auto* w = dynamic_cast<CategorieRE*>(ui::loadedForm(QStringLiteral("CategorieRE")));
        ASSERT_NE(w, nullptr);
        // Enter, Esc and F5 do nothing in the search.
        for (Qt::Key touche : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_F5})
            press(w->Text1, touche);
        EXPECT_TRUE(isOpen("CategorieRE"));
        // A second rabais without a first gives no condition.
        w->Masked1Rabais->setFocus();
        type(w->Masked1Rabais, QStringLiteral("9"));
        // OK shows the no-condition message and the window stays, so Cancel closes it.
        click(w->Ok);
        click(w->Cancel);
    });
    press(liste.Grid1, Qt::Key_F5);
    EXPECT_EQ(labels.status, QStringLiteral("Fonction de recherche"));
    // The refused search left the bare base query.
    EXPECT_EQ(GlbRequeteCategorie, QStringLiteral("Select * From Categorie"));
    // The list read again with the base query shows both categories.
    EXPECT_EQ(gridRows(*liste.Grid1, {1}, 1), (QStringList{"Club", "Guide"}));
    EXPECT_TRUE(dialogs.unused().isEmpty());
    liste.Unload();
}

class CategorieScreens : public CategorieTest, public ::testing::WithParamInterface<qint16> {};

TEST_P(CategorieScreens, EveryWindowShowsEveryCaptionWhole) {
    common::selectLanguage(GetParam());
    const QString suffix = QStringLiteral("-%1").arg(GetParam());
    CategorieSS& liste = uitest::shown<CategorieSS>();
    EXPECT_EQ(uitest::layoutFaults(&liste), QStringList()) << suffix.toStdString();
    uitest::pictureOf(&liste, QStringLiteral("CategorieSS") + suffix);
    liste.Unload();
    CategorieED& edite = editor(common::ModeAjout);
    EXPECT_EQ(uitest::layoutFaults(&edite), QStringList()) << suffix.toStdString();
    uitest::pictureOf(&edite, QStringLiteral("CategorieED") + suffix);
    edite.Unload();
    CategorieRE& search = uitest::shown<CategorieRE>();
    // Three clicks put each row in between, so its second box and caption are checked too.
    for (ui::PictureBox* bouton : {search.Picture2, search.Picture3, search.Picture4})
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(uitest::layoutFaults(&search), QStringList()) << suffix.toStdString();
    uitest::pictureOf(&search, QStringLiteral("CategorieRE") + suffix);
    search.Unload();
}

// Runs the screens in languages 1, 2 and 3, each named by testsupport::LanguageNames.
INSTANTIATE_TEST_SUITE_P(Languages, CategorieScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
