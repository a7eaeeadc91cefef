/*
 * Drives the tariff windows against the main database. The list TarifSS shows the rows of the kind
 * in GlbTarifAssurance and opens the editor or the search. The editor TarifED adds, changes or
 * deletes a row as GlbModeTarif and GlbCleTarif say, and the search TarifRE writes GlbRequeteTarif
 * for the list. ExportTarif writes rows as a semicolon-separated file. The helpers write, clear
 * and read Tarif rows directly, and the fixture empties the table before each test, so each test
 * sees only the rows it inserts. The windows pass their data through those globals, so each test
 * sets them before showing a window.
 */
#include "masterdata.h"
#include "support/casename.h"
#include "support/maintexts.h"

#include "common/maintexts.h"
#include "common/tariff.h"
#include "masterdata/tarifed.h"
#include "masterdata/tarifre.h"
#include "masterdata/tarifss.h"
#include "masterdata/tarifstore.h"
#include "support/layoutcheck.h"

#include <QFile>

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

// A Tarif row with those fields.
void tarif(const Champs& champs) {
    // Each named field is set on a new record, and fields left out are not written, which later
    // tests read as zero or empty.
    db::Recordset row = common::mainDatabase()->openRecordset(QStringLiteral("Tarif"));
    row.addNew();
    for (const auto& [champ, valeur] : champs)
        row[QLatin1String(champ)] = valeur;
    row.update();
}

// No tariff row left.
void videTarifs() {
    // Walks the table, removing the current row and then moving on, until the end.
    for (db::Recordset r = common::mainDatabase()->openRecordset(QStringLiteral("Tarif")); !r.eof();
         r.moveNext())
        r.remove();
}

// The tariff rows by key, each as the fields named joined by "|".
QStringList tarifs(std::initializer_list<const char*> champs) {
    QStringList lignes;
    // Ordered by Cle so tests can compare whole lists and take last() as the row with the largest
    // key.
    for (db::Recordset r = common::mainDatabase()->openRecordset(
             QStringLiteral("Select * from Tarif order by Cle"));
         !r.eof(); r.moveNext()) {
        QStringList valeurs;
        for (const char* champ : champs)
            valeurs << r[QLatin1String(champ)].text();
        lignes << valeurs.join(u'|');
    }
    return lignes;
}

class TarifWindows : public testsupport::WindowTest {
protected:
    // Openers are registered before any window is shown, and Tarif is emptied so rows from earlier
    // tests never appear.
    void SetUp() override {
        WindowTest::SetUp();
        registerMasterDataOpeners();
        videTarifs();
    }

    // Mode 0 edits, 1 adds and 2 deletes, as the action table below shows; both globals are set
    // before the window is shown.
    static TarifED& editor(qint16 mode, qint16 cle = 0) {
        GlbModeTarif = mode;
        GlbCleTarif = cle;
        return uitest::shown<TarifED>();
    }
    // True only while the editor is loaded; after OK closes it this is false.
    static bool editorOpen() { return ui::loadedForm(QStringLiteral("TarifED")) != nullptr; }

    // Captures the status text and the panel text that the windows set.
    testsupport::MainTexts status;
};

// --- The list ----------------------------------------------------------------------------------

TEST_F(TarifWindows, TheListShowsTheKindItOpensForWithNullsAsZeroAndTheCount) {
    // Key 3 has a semicolon in its name and a negative price, key 4 is of the insurance kind, and
    // key 5 has only a name, so its prices are unset.
    tarif({{"Cle", 3},
           {"NomCat", "Ski; fond"},
           {"CategoriePrix", "A"},
           {"0jour", 15},
           {"1jour", 25},
           {"2jours", -5},
           {"CatAssurance", 0}});
    tarif({{"Cle", 4}, {"CategoriePrix", "Z"}, {"1jour", 3}, {"CatAssurance", 1}});
    tarif({{"Cle", 5}, {"NomCat", "Luge"}, {"CatAssurance", 0}});

    GlbTarifAssurance = 0;
    TarifSS& liste = uitest::shown<TarifSS>();
    // The list builds its own query from the kind, with two blanks before the number.
    EXPECT_EQ(GlbRequeteTarif, QStringLiteral("select * from tarif where CatAssurance =  0"));
    ASSERT_EQ(liste.Grid1->Cols(), 35);
    // Columns 0 to 6 and the last one, 34, read from row 1; key 4 is left out as the other kind,
    // and key 5's unset letter and prices show as empty and 0.
    EXPECT_EQ(gridRows(*liste.Grid1, {0, 1, 2, 3, 4, 5, 6, 34}, 1),
              (QStringList{"3|Ski; fond|A|15|25|-5|0|0", "5|Luge||0|0|0|0|0"}));
    // The panel counts the rows shown.
    EXPECT_EQ(status.panel, QStringLiteral("No. enr. :  2"));
    // Showing the list selects its first row and puts that row's key into GlbCleTarif.
    EXPECT_EQ(GlbCleTarif, 3);
    EXPECT_EQ(liste.Grid1->Row(), 1);
    EXPECT_TRUE(liste.Grid1->isVisible());
    EXPECT_EQ(liste.Grid1->ColWidth(1), 2000);
    EXPECT_EQ(liste.windowTitle(), QStringLiteral("Tarif"));
    liste.Unload();

    GlbTarifAssurance = 1;
    TarifSS& assurances = uitest::shown<TarifSS>();
    EXPECT_EQ(GlbRequeteTarif, QStringLiteral("select * from tarif where CatAssurance =  1"));
    EXPECT_EQ(gridRows(*assurances.Grid1, {0, 2, 4}, 1), QStringList{"4|Z|3"});
    assurances.Unload();
}

struct TarifAction {
    // Whether the table holds rows when the action is taken.
    bool lignes;
    const char* nom;
    std::function<void(TarifSS&)> faire;
    // What opened: the editor with the mode and key it read, TarifRE, or empty when nothing
    // opened.
    const char* ouvert;
    // Status text expected; the keys and the double-click set one, the buttons set none.
    const char* statut;
};

// Rows of keys 4 and 7, the second one current: the editor gets the current row's key, the
// search nothing, and after either the first row's key is the list's again.
TEST_F(TarifWindows, EachKeyButtonAndDoubleClickOpensWhatItNames) {
    // f presses a key on the grid, and b clicks a button of ListeMaitre through a member pointer.
    const auto f = [](Qt::Key k) { return [k](TarifSS& l) { QTest::keyClick(l.Grid1, k); }; };
    using L = common::ListeMaitre;
    const auto b = [](ui::CommandButton* L::*bouton) {
        return [bouton](TarifSS& l) { click(l.*bouton); };
    };
    // Double-clicks the second column of the current row.
    const auto double_ = [](TarifSS& l) {
        ui::FlexGrid& g = *l.Grid1;
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {},
                           g.visualRect(g.model()->index(g.Row(), 1)).center());
    };
    const TarifAction cases[] = {
        // An empty list hides its grid: only the buttons are there to press.
        {false, "Editer", b(&L::Editer), "", ""},
        {false, "Del", b(&L::Del), "", ""},
        {false, "Add", b(&L::Add), "TarifED 1 1", ""},
        {false, "Find", b(&L::Find), "TarifRE", ""},
        {true, "F2", f(Qt::Key_F2), "TarifED 0 7", "Fonction d'édition"},
        {true, "Enter", f(Qt::Key_Return), "TarifED 0 7", "Fonction d'édition"},
        {true, "DoubleClick", double_, "TarifED 0 7", "Fonction d'édition"},
        {true, "Editer", b(&L::Editer), "TarifED 0 7", ""},
        {true, "F3", f(Qt::Key_F3), "TarifED 1 7", "Fonction d'ajout"},
        {true, "Insert", f(Qt::Key_Insert), "TarifED 1 7", "Fonction d'ajout"},
        {true, "Add", b(&L::Add), "TarifED 1 4", ""},
        {true, "F4", f(Qt::Key_F4), "TarifED 2 7", "Fonction de suppression"},
        {true, "Delete", f(Qt::Key_Delete), "TarifED 2 7", "Fonction de suppression"},
        {true, "Del", b(&L::Del), "TarifED 2 7", ""},
        {true, "F5", f(Qt::Key_F5), "TarifRE", "Fonction de recherche"},
        {true, "Find", b(&L::Find), "TarifRE", ""},
    };
    GlbTarifAssurance = 0;
    for (const TarifAction& c : cases) {
        // The name tells which case failed and whether the table had rows.
        const std::string nom = c.nom + std::string(c.lignes ? " rows" : " empty");
        // Rows are inserted once, at the first case that needs them, and kept for the rest,
        // because every empty case comes first.
        if (c.lignes && tarifs({"Cle"}).isEmpty()) {
            tarif({{"Cle", 4}, {"NomCat", "Skis"}, {"CategoriePrix", "A"}, {"CatAssurance", 0}});
            tarif({{"Cle", 7}, {"NomCat", "Bottes"}, {"CategoriePrix", "B"}, {"CatAssurance", 0}});
        }
        status.status.clear();
        TarifSS& liste = uitest::shown<TarifSS>();
        // Row 2 is key 7. F3 and Insert pass that key, but the Add button passes the first row's
        // key 4.
        if (c.lignes) liste.Grid1->setRow(2);
        // The editor is labelled from the mode and key globals as it opens, and the search only by
        // its name.
        const QString vu = ouvertPar(
            [&] { c.faire(liste); },
            {{"TarifED",
              [] { return QStringLiteral("TarifED %1 %2").arg(GlbModeTarif).arg(GlbCleTarif); }},
             {"TarifRE", [] { return QStringLiteral("TarifRE"); }}},
            "TarifSS");
        EXPECT_EQ(vu, QString::fromUtf8(c.ouvert)) << nom;
        EXPECT_EQ(status.status, QString::fromUtf8(c.statut)) << nom;
        if (c.lignes && !vu.isEmpty()) {
            EXPECT_EQ(GlbCleTarif, 4) << nom;
        }
        liste.Unload();
    }
}

TEST_F(TarifWindows, AnEmptyListHidesItsGridAndKeepsTheKey) {
    GlbCleTarif = 9;
    GlbTarifAssurance = 1;
    TarifSS& liste = uitest::shown<TarifSS>();
    EXPECT_FALSE(liste.Grid1->isVisible());
    EXPECT_EQ(liste.Grid1->Rows(), 1);
    EXPECT_EQ(status.panel, QStringLiteral("No. enr. :  0"));
    // With no row of kind 1 the grid keeps only its fixed row, and the key becomes 1 rather than
    // staying at 9.
    EXPECT_EQ(GlbCleTarif, 1);
    liste.Unload();
}

// --- The export --------------------------------------------------------------------------------

TEST_F(TarifWindows, TheExportWritesEveryFieldButTheKindInTheTableOrder) {
    // One row with each sort of value, including a semicolon inside the name, which the file
    // writes without quotes.
    tarif({{"Cle", 3},
           {"NomCat", "Ski; fond"},
           {"CategoriePrix", "A"},
           {"0jour", 15},
           {"1jour", 25},
           {"2jours", -5},
           {"CatAssurance", 1},
           {"TextCatAssurance", "Z"}});
    const QString fichier = root.path() + QStringLiteral("/Tarif.txt");
    masterdata::ExportTarif(*common::mainDatabase(), QStringLiteral("Select * From Tarif"),
                            fichier);
    QFile lu(fichier);
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
    // Numbers that are not negative get a leading blank, as " 3", " 25" and " 15" beside "-5"
    // show; the name goes out unquoted despite its semicolon.
    QByteArray attendu = " 3;Ski; fond;A; 25;-5;";
    // One empty field for each day price from 3 to 31.
    for (int jours = 3; jours <= 31; ++jours)
        attendu += ";";
    attendu += " 15;;Z;\r\n";
    EXPECT_EQ(lu.readAll(), attendu);
}

TEST_F(TarifWindows, F6ExportsTheListAndNamesTheFile) {
    tarif({{"Cle", 1}, {"NomCat", QString::fromUtf8("Été")}, {"CatAssurance", 0}});
    TarifSS& liste = uitest::shown<TarifSS>();
    // The confirmation names the fixed export path, and answering it lets F6 finish.
    dialogs.answer(QString::fromUtf8("Fichier créé : c:\\userdat\\magasin\\location\\Tarif.txt"),
                   ui::vbOK);
    press(liste.Grid1, Qt::Key_F6);
    EXPECT_EQ(status.status, QStringLiteral("Fonction d'impression"));
    QFile lu(sys::toLinuxPath(QStringLiteral("c:\\userdat\\magasin\\location\\Tarif.txt")));
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
    // The name is written one byte per letter: É and é come out as the single bytes shown.
    EXPECT_TRUE(lu.readAll().startsWith(" 1;\xC9t\xE9;;"));
    liste.Unload();
}

// --- The editor --------------------------------------------------------------------------------

TEST_F(TarifWindows, TheInsuranceLetterShowsOnlyOnARentalRow) {
    // Key 1 is a rental row that carries a letter, and key 2 an insurance row.
    tarif({{"Cle", 1}, {"NomCat", "Ski"}, {"CatAssurance", 0}, {"TextCatAssurance", "Z"}});
    tarif({{"Cle", 2}, {"NomCat", "Assur"}, {"CatAssurance", 1}});
    // mode, list kind, row, clicks on the box -> shown
    const std::tuple<qint16, qint16, qint16, int, bool> cas[] = {
        {1, 0, 0, 0, true},  {1, 1, 0, 0, false}, {1, 1, 0, 1, true},  {0, 1, 1, 0, true},
        {0, 0, 2, 0, false}, {0, 0, 2, 1, true},  {2, 0, 1, 1, false}, {0, 1, 1, 2, true},
    };
    for (const auto& [mode, genre, cle, clics, montre] : cas) {
        GlbTarifAssurance = genre;
        TarifED& fenetre = editor(mode, cle);
        for (int i = 0; i < clics; ++i)
            click(fenetre.CatAssurance);
        EXPECT_EQ(fenetre.TextCatAssurance->isVisible(), montre)
            << mode << " " << genre << " " << cle << " " << clics;
        EXPECT_EQ(fenetre.CaptionCatAssurance->isVisible(), montre);
        if (cle == 1) {
            // Key 1's stored letter Z is loaded into the box.
            EXPECT_EQ(fenetre.TextCatAssurance->Text(), QStringLiteral("Z"));
        }
        fenetre.Unload();
    }
}

TEST_F(TarifWindows, ChargeTarifFillsEveryBoxWithNullsAsTheyShow) {
    tarif(
        {{"Cle", 4}, {"CategoriePrix", "B"}, {"0jour", 15}, {"31jours", 400}, {"CatAssurance", 0}});
    TarifED& fenetre = editor(0, 4);
    // Key 4 has no name, yet the name box shows 0, as an unset price does.
    EXPECT_EQ(fenetre.Text1->Text(), QStringLiteral("0"));
    EXPECT_EQ(fenetre.Text2->Text(), QStringLiteral("B"));
    EXPECT_EQ(common::qbe::texteBoite(fenetre.prix(0)), QStringLiteral("15"));
    EXPECT_EQ(common::qbe::texteBoite(fenetre.prix(1)), QStringLiteral("0"));
    EXPECT_EQ(common::qbe::texteBoite(fenetre.prix(31)), QStringLiteral("400"));
    // Index 0 is the half day, and the others are labelled by their count of days.
    EXPECT_EQ(fenetre.libellePrix(0)->text(), QStringLiteral("1/2 j."));
    EXPECT_EQ(fenetre.libellePrix(31)->text(), QStringLiteral("31 jours"));
    fenetre.Unload();
}

TEST_F(TarifWindows, OkRefusesANamelessRowAndStoresTheBoxesAsTheyStand) {
    struct Cas {
        QString nom, lettre, prix1;
        bool refus;    // message 573
        QString ligne; // NomCat|CategoriePrix|1jour|0jour after OK
    };
    // A name of blanks only is refused, but an empty name with a letter is accepted. Names are
    // stored untrimmed, and an empty price is stored as 0.
    const Cas cas[] = {
        {"   ", "", "5", true, ""},
        {"", "B", "", false, "|B|0|0"},
        {"  Ski  ", "", "120", false, "  Ski  ||120|0"},
    };
    for (const Cas& c : cas) {
        videTarifs();
        TarifED& fenetre = editor(1);
        type(fenetre.Text1, c.nom);
        type(fenetre.Text2, c.lettre);
        // Focus comes first so the typed keys reach the price box.
        fenetre.prix(1)->setFocus();
        type(fenetre.prix(1), c.prix1);
        // The answer to the refusal dialog is queued before OK and matched by its text.
        if (c.refus) dialogs.answer(QString::fromUtf8("Vous devez indiquer un nom"), ui::vbOK);
        click(fenetre.Ok);
        EXPECT_EQ(editorOpen(), c.refus) << c.nom.toStdString();
        EXPECT_EQ(tarifs({"NomCat", "CategoriePrix", "1jour", "0jour"}),
                  c.refus ? QStringList() : QStringList{c.ligne});
        // A refused editor stays open, so it is unloaded here before the next case.
        if (c.refus) fenetre.Unload();
    }
}

TEST_F(TarifWindows, APriceBeyondTheFieldIsRefusedAndTheWindowStays) {
    tarif({{"Cle", 1}, {"NomCat", "Ski"}, {"5jours", 50}, {"CatAssurance", 0}});
    TarifED& fenetre = editor(0, 1);
    fenetre.prix(5)->setFocus();
    // 40000 is more than 5jours holds, so the stored 50 must survive.
    type(fenetre.prix(5), QStringLiteral("40000"));
    dialogs.answer(QStringLiteral("La valeur 40000 de 5 jours dépasse"), ui::vbOK);
    click(fenetre.Ok);
    EXPECT_TRUE(editorOpen());
    EXPECT_EQ(tarifs({"5jours"}), QStringList{"50"});
    fenetre.Unload();
}

TEST_F(TarifWindows, ANewRowTakesTheLargestKeyPlusOne) {
    // An empty table gives key 1, and keys 1, 2, 5 and 7 give 8, the largest over both kinds plus
    // one.
    const std::pair<std::vector<int>, int> cas[] = {{{}, 1}, {{1, 2, 5, 7}, 8}};
    for (const auto& [cles, nouvelle] : cas) {
        videTarifs();
        for (int cle : cles)
            tarif({{"Cle", cle}, {"CatAssurance", cle % 2}});
        GlbTarifAssurance = 1;
        TarifED& fenetre = editor(1);
        type(fenetre.Text1, QStringLiteral("Neu"));
        click(fenetre.Ok);
        EXPECT_FALSE(editorOpen());
        EXPECT_EQ(GlbCleTarif, nouvelle);
        EXPECT_EQ(tarifs({"Cle", "NomCat", "CatAssurance"}).last(),
                  QStringLiteral("%1|Neu|1").arg(nouvelle));
    }
    // No key is left past the largest the field holds.
    tarif({{"Cle", 32767}});
    // 32767 is the largest qint16, so the next key comes back as 0 instead of wrapping.
    EXPECT_EQ(masterdata::CleSuivanteTarif(*common::mainDatabase()), 0);
}

TEST_F(TarifWindows, OkDeletesTheRowWithoutAQuestionAndEditKeepsTheHiddenLetter) {
    tarif({{"Cle", 1}, {"NomCat", "Ski"}, {"CatAssurance", 0}});
    tarif({{"Cle", 2}, {"NomCat", "Assur"}, {"CatAssurance", 1}, {"TextCatAssurance", "Q"}});
    // Delete mode ignores what was typed in the name and removes key 1 without a dialog.
    TarifED& efface = editor(2, 1);
    type(efface.Text1, QStringLiteral("x"));
    click(efface.Ok);
    EXPECT_FALSE(editorOpen());
    // Key 2 is of kind 1, so its letter box is hidden, yet OK writes Q back unchanged.
    TarifED& modifie = editor(0, 2);
    click(modifie.Ok);
    EXPECT_EQ(tarifs({"Cle", "NomCat", "TextCatAssurance", "CatAssurance"}),
              QStringList{"2|Assur|Q|1"});
    // A key that names no row: told, and the editor does not stay.
    dialogs.answer(QStringLiteral("clé 9"), ui::vbOK);
    GlbModeTarif = 0;
    GlbCleTarif = 9;
    // Loading the form alone meets the unknown key, and the editor ends up unloaded.
    ui::form<TarifED>();
    EXPECT_FALSE(editorOpen());
}

// --- The search --------------------------------------------------------------------------------

TEST_F(TarifWindows, TheSearchBuildsTheListQuery) {
    struct Cas {
        qint16 genre;
        int option; // 1 Location, 2 Assurance, 3 Toutes
        QString nom;
        // Clicks on the name's operator box before typing; three clicks reach Entre, where Text101
        // becomes the upper bound.
        int clicsNom;
        QString nom2, lettre;
        const char* requete;
    };
    // Option1 adds CatAssurance 0, Option2 adds 1, and Option3 adds neither. An empty box adds
    // nothing, quotes are doubled, and a name in a range state without an upper bound is left out.
    const Cas cas[] = {
        {0, 1, "", 0, "", "", "Select * From Tarif where CatAssurance = 0"},
        {0, 3, "", 0, "", "", "Select * From Tarif"},
        {1, 2, "Ski", 0, "", "",
         "Select * From Tarif where  NomCat = \"Ski\"  AND CatAssurance = 1"},
        {0, 3, "A", 0, "", "b",
         "Select * From Tarif where  NomCat = \"A\"  AND CategoriePrix = \"b\" "},
        {0, 3, "A\"B", 0, "", "", "Select * From Tarif where  NomCat = \"A\"\"B\" "},
        {0, 1, "A", 3, "", "b",
         "Select * From Tarif where  CategoriePrix = \"b\"  AND CatAssurance = 0"},
        {0, 3, "A", 3, "M", "", "Select * From Tarif where  NomCat BETWEEN \"A\"  AND \"M\" "},
    };
    for (const Cas& c : cas) {
        GlbTarifAssurance = c.genre;
        // A marker first, so a query the window never wrote would show.
        GlbRequeteTarif = QStringLiteral("avant");
        TarifRE& fenetre = uitest::shown<TarifRE>();
        // The option buttons start from the list kind.
        EXPECT_EQ(fenetre.Option1->Value(), c.genre == 0);
        EXPECT_EQ(fenetre.Option2->Value(), c.genre == 1);
        for (int i = 0; i < c.clicsNom; ++i)
            QTest::mouseClick(fenetre.Picture2, Qt::LeftButton);
        type(fenetre.Text1, c.nom);
        type(fenetre.Text101, c.nom2);
        type(fenetre.Text2, c.lettre);
        (c.option == 1   ? fenetre.Option1
         : c.option == 2 ? fenetre.Option2
                         : fenetre.Option3)
            ->setValue(true);
        click(fenetre.Ok);
        EXPECT_EQ(GlbRequeteTarif, QLatin1String(c.requete));
    }
    TarifRE& annule = uitest::shown<TarifRE>();
    type(annule.Text1, QStringLiteral("x"));
    click(annule.Cancel);
    // Cancel leaves the query of the last case as it was.
    EXPECT_EQ(GlbRequeteTarif, QLatin1String(cas[std::size(cas) - 1].requete));
}

// --- The screens -------------------------------------------------------------------------------

class TarifScreens : public TarifWindows, public ::testing::WithParamInterface<qint16> {};

TEST_P(TarifScreens, TheThreeWindowsShowEveryCaptionWhole) {
    common::selectLanguage(GetParam());
    AppliqueLangue([](const QString&, const QString&) {});
    const QString suffix = QStringLiteral("-%1").arg(GetParam());
    tarif({{"Cle", 1}, {"NomCat", "Ski"}, {"CatAssurance", 0}});
    TarifSS& liste = uitest::shown<TarifSS>();
    EXPECT_EQ(uitest::layoutFaults(&liste), QStringList()) << suffix.toStdString();
    uitest::pictureOf(&liste, QStringLiteral("TarifSS") + suffix);
    liste.Unload();
    TarifED& fenetre = editor(1);
    EXPECT_EQ(uitest::layoutFaults(&fenetre), QStringList()) << suffix.toStdString();
    uitest::pictureOf(&fenetre, QStringLiteral("TarifED") + suffix);
    fenetre.Unload();
    TarifRE& recherche = uitest::shown<TarifRE>();
    // Three clicks put each row in a range state, so its second box is measured too.
    for (ui::PictureBox* bouton : {recherche.Picture2, recherche.Picture3})
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(uitest::layoutFaults(&recherche), QStringList()) << suffix.toStdString();
    uitest::pictureOf(&recherche, QStringLiteral("TarifRE") + suffix);
    recherche.Unload();
}

INSTANTIATE_TEST_SUITE_P(Languages, TarifScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
