/*
 * Tests the ListeMaitre scaffold and remplitListe through ListeEssai, a list that has only the
 * scaffold and records in ouvert what its editor and search callbacks would open. The query, key
 * and mode are file-wide values shared by the list and the cases, and the Liste fixture resets
 * them and writes two categories before every case. The first case fills a bare grid from several
 * queries. The second presses keys on lists in three states and compares what was opened and the
 * status text shown.
 */
#include "masterdata.h"
#include "support/casename.h"
#include "support/maintexts.h"

#include "common/editor.h"
#include "common/listemaitre.h"
#include "platform/basic/error.h"
#include "platform/ui/keys.h"

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

// The categories' list as a window declares it, its columns in another order than the table's.
const common::Colonne Colonnes[] = {
    {QStringLiteral("Cle"), 1, common::fixe(QStringLiteral("Clef")), &common::Nombre},
    {QStringLiteral("Escompte"), 900, common::ressource(391), &common::Montant},
    {QStringLiteral("nom"), 2000},
    {QStringLiteral("Rabais"), 800, common::langue(QStringLiteral("CategoriePrix")),
     &common::NombreOuVide, ui::flexAlignRightCenter},
};

// Shared with ListeEssai: the cases set requete before each list is shown, the key callback stores
// a row's key in cle, and the editor callback reports mode and cle as they stand when it runs.
QString requete;
qint32 cle = 0;
qint16 mode = -1;

// A list of the scaffold alone, which records what its editor and search would open.
class ListeEssai : public common::ListeMaitre {
public:
    // The callbacks capture this, so what they open is appended to this list's own ouvert.
    ListeEssai()
        : ListeMaitre(QStringLiteral("ListeEssai"),
                      {requete, [](qint32 c) { cle = c; }, mode,
                       [this] { ouvert << QStringLiteral("editeur %1 %2").arg(mode).arg(cle); },
                       [this] { ouvert << QStringLiteral("recherche"); }, Colonnes}) {}
    using ListeMaitre::touche;
    using ListeMaitre::touches_;

    QStringList ouvert;

protected:
    // The list fills itself when loaded and reads from the main database.
    void Form_Load() override { chargeListe(); }
    QString base() const override { return sys::toLinuxPath(GlbBase); }
};

class Liste : public Editor {
protected:
    void SetUp() override {
        // The file-wide values outlive each case, so they are reset before the two categories are
        // written.
        Editor::SetUp();
        requete.clear();
        cle = 0;
        mode = -1;
        // Two categories by name: row 1 "Alpin", row 2 "Nordique" with no cash discount.
        alpin_ = rangee(QStringLiteral("Categorie"),
                        {{"Nom", "Alpin"}, {"Rabais", 12.5}, {"Escompte", 3}});
        nordique_ = rangee(QStringLiteral("Categorie"), {{"Nom", "Nordique"}, {"Rabais", 7}});
    }

    // Every row of the grid, header included, as its cells joined by "|".
    static QStringList lignes(const ui::FlexGrid& grille) {
        QStringList vues;
        for (int ligne = 0; ligne < grille.Rows(); ++ligne) {
            QStringList cellules;
            for (int col = 0; col < grille.Cols(); ++col)
                cellules << grille.TextMatrix(ligne, col);
            vues << cellules.join(u'|');
        }
        return vues;
    }

    qint32 alpin_ = 0;
    qint32 nordique_ = 0;
    testsupport::MainTexts textes_;
};

// Each column shows its field found by name, through its conversion, whatever the query reads;
// a field the query does not read leaves its column empty.
TEST_F(Liste, EachColumnShowsItsFieldThroughItsConversion) {
    // The cases show the columns at work. "nom" finds the field Nom. The missing Escompte of
    // Nordique shows as "0.00" through Montant. A query that does not read Escompte leaves that
    // column empty. An empty query leaves the header alone.
    const QString entetes = QStringLiteral("Clef|Escompte|nom|Catégorie de prix");
    const QString a = QString::number(alpin_), n = QString::number(nordique_);
    const struct {
        const char* requete;
        QStringList lignes;
    } cases[] = {
        {"Select * from Categorie where Nom like \"*i*\" order by Nom desc",
         {entetes, n + "|0.00|Nordique|7", a + "|3.00|Alpin|12.5"}},
        {"Select Nom, Cle, Rabais from Categorie order by Nom",
         {entetes, a + "||Alpin|12.5", n + "||Nordique|7"}},
        {"", {entetes}},
    };
    // One grid with one fixed row is reused, so each fill must replace the rows of the fill
    // before.
    ui::FlexGrid grille(nullptr, QStringLiteral("Grid1"));
    grille.setFixedRows(1);
    grille.setFixedCols(0);
    for (const auto& c : cases) {
        const int vues = common::remplitListe(grille, sys::toLinuxPath(GlbBase),
                                              QString::fromUtf8(c.requete), Colonnes);
        // The count returned is the data rows: the expected lines less the header.
        EXPECT_EQ(vues, c.lignes.size() - 1) << c.requete;
        EXPECT_EQ(lignes(grille), c.lignes) << c.requete;
        EXPECT_EQ(grille.ColWidth(1), 900);
        EXPECT_EQ(grille.ColAlignment(3), ui::flexAlignRightCenter);
    }
    // A query the database refuses leaves the header row alone.
    EXPECT_THROW(common::remplitListe(grille, sys::toLinuxPath(GlbBase),
                                      QStringLiteral("Select * from Absente"), Colonnes),
                 basic::Error);
    EXPECT_EQ(lignes(grille), QStringList{entetes});
}

// The keys act as the table says: with rows listed or none, on the header row or a row, and
// with a key the window added or took out.
TEST_F(Liste, EachKeyActsAsItsTableSays) {
    // Vide has no query and no rows, Entete leaves the cursor on the header, and Deuxieme puts it
    // on row 2. In the expected text, @1 and @2 stand for the keys of Alpin and Nordique.
    enum Etat { Vide, Entete, Deuxieme };
    const QString n = QString::number(nordique_);
    const struct {
        Etat etat;
        int code;
        const char* ouvert;
        const char* statut;
        bool lignesSeulement = false;
    } cases[] = {
        {Vide, ui::vbKeyF2, "", "Fonction d'édition"},
        {Vide, ui::vbKeyF2, "", "", true},
        {Vide, ui::vbKeyF3, "editeur 1 1", "Fonction d'ajout", true},
        {Vide, ui::vbKeyF4, "", "Fonction de suppression"},
        {Vide, ui::vbKeyF5, "recherche", "Fonction de recherche"},
        {Entete, ui::vbKeyF2, "editeur 0 @1", "Fonction d'édition"},
        {Entete, ui::vbKeyF4, "editeur 2 1", "Fonction de suppression"},
        {Deuxieme, ui::vbKeyF2, "editeur 0 @2", "Fonction d'édition"},
        {Deuxieme, ui::vbKeyDelete, "editeur 2 @2", "Fonction de suppression", true},
        {Deuxieme, ui::vbKeyInsert, "editeur 1 @2", "Fonction d'ajout"},
        {Deuxieme, ui::vbKeyF6, "imprime", "Fonction d'impression"},
        {Deuxieme, ui::vbKeyF7, "", ""},
    };
    for (const auto& c : cases) {
        requete =
            c.etat == Vide ? QString() : QStringLiteral("Select * from Categorie order by Nom");
        ListeEssai& liste = uitest::shown<ListeEssai>();
        // Every pass adds F6 as a print key and removes F7, so the last two cases check a key the
        // window added and one it took out.
        liste.touches_.met({ui::vbKeyF6, "Fonction d'impression", false,
                            [&liste] { liste.ouvert << QStringLiteral("imprime"); }});
        liste.touches_.ote(ui::vbKeyF7);
        // With rows-only set, F2 on an empty list does nothing and shows no status, unlike the
        // first case without it.
        if (c.lignesSeulement) liste.touches_.surLignesSeulement();
        liste.Grid1->setRow(c.etat == Deuxieme ? 2 : 0);
        // Cleared so only the status of the pressed key is compared.
        textes_.status.clear();
        liste.touche(c.code);
        const QString attendu = QString::fromUtf8(c.ouvert)
                                    .replace(QStringLiteral("@1"), QString::number(alpin_))
                                    .replace(QStringLiteral("@2"), n);
        EXPECT_EQ(liste.ouvert.join(u','), attendu) << c.code << " " << c.etat;
        EXPECT_EQ(textes_.status, QString::fromUtf8(c.statut)) << c.code << " " << c.etat;
        liste.Unload();
    }
}

} // namespace VELLORA_TEST_FILE
