/*
 * Tests the client search window (ClientRE) and the client list window (ClientSS) against rows
 * written to the test database. The fixture swaps ClientSS::ouvreEditeur for a lambda, so each
 * time the list asks for the editor it records the mode and key globals as text instead of opening
 * a window; TearDown puts the saved opener back. The search cases type into boxes, click operator
 * pictures and press F5, then compare the query left in GlbRequeteClient and the names that query
 * finds. The list cases drive keys, buttons, double-click, a search started from the list, and the
 * address export, whose file bytes are compared. Each window is also checked for layout in three
 * languages.
 */
#include "masterdata.h"
#include "support/casename.h"

#include "common/clientsearch.h"
#include "common/editor.h"
#include "common/language.h"
#include "common/listfile.h"
#include "masterdata/clientre.h"
#include "masterdata/clientss.h"
#include "support/layoutcheck.h"
#include "support/maintexts.h"

#include <QDir>
#include <QFile>
#include <QTimer>

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

// The list query with no conditions; a built search query is this text with its conditions placed
// just before " order by".
const QString Tous =
    QStringLiteral("Select cle, nom,prenom,adresse,npa,localite,identite From Client order by "
                   "nom,prenom");

class ClientWindows : public Editor {
protected:
    void SetUp() override {
        Editor::SetUp();
        // Kept so that TearDown can restore the real opener; without it, later tests would keep
        // recording instead of opening the editor.
        editeur_ = ClientSS::ouvreEditeur;
        ClientSS::ouvreEditeur = [this] {
            // Captures the globals at the moment the list asks for the editor, e.g. "0 17" for
            // editing the client with key 17.
            ouvert_ << QStringLiteral("%1 %2").arg(GlbModeClient).arg(GlbCleClient);
        };
    }
    void TearDown() override {
        // Restored before the base teardown runs, the reverse of the order in SetUp.
        ClientSS::ouvreEditeur = editeur_;
        Editor::TearDown();
    }

    // A client row with those fields, and its key.
    static qint32 client(const Champs& champs) { return rangee(QStringLiteral("Client"), champs); }

    // The names the query finds, in its order.
    static QStringList noms(const QString& requete) {
        QStringList trouves;
        // Reads the Nom column of each row until eof, so a query that finds nobody gives an empty
        // list.
        for (db::Recordset r = common::mainDatabase()->openRecordset(requete); !r.eof();
             r.moveNext())
            trouves << r["Nom"].text();
        return trouves;
    }

    // The bytes of the export file in the list folder, or "absent" when it cannot be opened, so a
    // missing file is told apart from an empty one.
    static QByteArray adresses() {
        QFile fichier(sys::toLinuxPath(cheminListe(QStringLiteral("adresse.txt"))));
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("absent");
    }

    QStringList ouvert_; // the editor's openings: mode and key
    // The real opener, saved in SetUp.
    std::function<void()> editeur_;
    // Holds the status and panel texts the list writes, which the tests clear and compare.
    testsupport::MainTexts labels_;
};

// The search: the boxes typed, the operator pictures clicked, and the query left.
struct Recherche {
    // Case name, printed by PrintTo and used for the case's test name.
    const char* name;
    // Object name of each box and the text set into it; a control that is no TextBox is taken to
    // be a ComboBox.
    std::vector<std::pair<const char*, QString>> boites;
    // Object name of each operator picture and how many times it is clicked; one click on Picture3
    // gives ">", three on Picture5 give BETWEEN, four on Picture2 give NOT BETWEEN.
    std::vector<std::pair<const char*, int>> clics;
    // The text expected between "From Client" and " order by", with its exact spacing; empty for
    // no where clause.
    QString conditions;
    // Names the built query finds, in name order.
    QStringList trouves;
};

// Lets googletest print a failing case by its name instead of its raw bytes.
void PrintTo(const Recherche& r, std::ostream* out) {
    *out << r.name;
}

class ClientSearch : public ClientWindows, public ::testing::WithParamInterface<Recherche> {};

TEST_P(ClientSearch, BuildsTheQueryOfTheRowsAndFindsTheirClients) {
    const Recherche& r = GetParam();
    // Eleven clients placed around the bounds the search computes: near neighbours of Muller,
    // one-letter and quoted names, and postal codes that sort differently as text than as numbers.
    const struct {
        const char *nom, *prenom, *npa, *localite, *pays, *moniteur, *provenance;
    } clients[] = {
        {"Muller", "Anna", "1950", "Sion", "SUISSE", "Hans", "Web"},
        {"Mullerat", "Paul", "1000", "Lausanne", "SUISSE", "", ""},
        {"Mulleq", "Zoe", "400", "Sion", "France", "", "Web"},
        {"Mulles", "Jo", "3000", "Sion", "", "Hans", ""},
        {"Mullet", "Anna", "1999", "Sion", "", "", ""},
        {"Mullesi", "Annb", "10000", "Bex", "", "", ""},
        {"Avril", "Ann", "1200", "Genève", "", "", ""},
        {"Berset", "Annabelle", "", "", "", "", ""},
        {"C", "Luc", "", "", "", "", ""},
        {"Carron", "Léa", "", "", "", "", ""},
        {"Mc\"Coy", "Bill", "", "", "", "", ""},
    };
    for (const auto& c : clients)
        client({{"Nom", c.nom},
                {"Prenom", QString::fromUtf8(c.prenom)},
                {"Npa", c.npa},
                {"Localite", QString::fromUtf8(c.localite)},
                {"Pays", c.pays},
                {"TxtMoniteur", c.moniteur},
                {"Provenance", c.provenance}});
    // Set to a non-default value before the window opens, so a case without clicks still expects
    // the equal operator.
    GlbOperateur3 = 4; // another search's state never carries over
    ClientRE& search = uitest::shown<ClientRE>();
    // Boxes are filled before any operator is clicked.
    for (const auto& [boite, texte] : r.boites) {
        QWidget* control = search.findChild<QWidget*>(QLatin1String(boite));
        if (auto* t = qobject_cast<ui::TextBox*>(control))
            t->setText(texte);
        else
            qobject_cast<ui::ComboBox*>(control)->setText(texte);
    }
    // One click at a time, since each click moves that row's operator on by one state.
    for (const auto& [image, clics] : r.clics)
        for (int i = 0; i < clics; ++i)
            QTest::mouseClick(search.findChild<QWidget*>(QLatin1String(image)), Qt::LeftButton);
    // F5 in the name box runs the search, and the window must be unloaded afterwards.
    press(search.Text1, Qt::Key_F5);
    EXPECT_EQ(ui::loadedForm(QStringLiteral("ClientRE")), nullptr);
    // Compared as a whole string, so the spacing of each clause matters.
    EXPECT_EQ(GlbRequeteClient,
              QStringLiteral("Select cle, nom,prenom,adresse,npa,localite,identite From Client") +
                  r.conditions + QStringLiteral(" order by nom,prenom"));
    // Runs the built query itself, which shows the conditions select the intended rows.
    EXPECT_EQ(noms(GlbRequeteClient), r.trouves);
    // A search that runs shows no message box.
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// Every name in name order; Mc"Coy sorts before Mulleq.
const QStringList TousLesNoms{"Avril",  "Berset",   "C",      "Carron",  "Mc\"Coy", "Mulleq",
                              "Muller", "Mullerat", "Mulles", "Mullesi", "Mullet"};

// A name is searched as a prefix range with both bounds shown: Muller gives Mulles (last letter
// raised) and Mulleq (lowered), B gives C and A, Anna gives Annb and Ann`, Mc"Coy gives Mc""Coz
// and Mc""Cox with its quote doubled. The two postal-code range cases find the same rows with the
// bounds in either order. Codes compare as text, so Npa > "3000" finds only "400" and "10000"
// falls between "1000" and "1999". A range with no upper text adds no condition, and an upper box
// is ignored while its operator stays equal.
INSTANTIATE_TEST_SUITE_P(
    Rows, ClientSearch,
    ::testing::Values(
        Recherche{"no criterion", {}, {}, "", TousLesNoms},
        Recherche{"Muller and Sion",
                  {{"Text1", "Muller"}, {"Text5", "Sion"}},
                  {},
                  " where  (Nom BETWEEN \"Mulles\"  AND \"Mulleq\"  OR Nom = \"Mulles\") AND "
                  "Localite = \"Sion\" ",
                  {"Mulleq", "Muller", "Mulles"}},
        Recherche{"a one-letter name",
                  {{"Text1", "B"}},
                  {},
                  " where  (Nom BETWEEN \"C\"  AND \"A\"  OR Nom = \"C\")",
                  {"Avril", "Berset", "C"}},
        Recherche{"a first name alone",
                  {{"Text2", "Anna"}},
                  {},
                  " where  (Prenom BETWEEN \"Annb\"  AND \"Ann`\"  Or Prenom = \"Ann`\")",
                  {"Berset", "Muller", "Mullesi", "Mullet"}},
        Recherche{"a first name above",
                  {{"Text2", "Jo"}},
                  {{"Picture3", 1}},
                  " where  (Prenom > \"Jo\") ",
                  {"C", "Carron", "Mulleq", "Mullerat"}},
        Recherche{"a name outside a range",
                  {{"Text1", "B"}, {"Text101", "Md"}},
                  {{"Picture2", 4}},
                  " where  (Nom NOT BETWEEN \"B\"  AND \"Md\") ",
                  {"Avril", "Mulleq", "Muller", "Mullerat", "Mulles", "Mullesi", "Mullet"}},
        Recherche{"instructor and provenance",
                  {{"ComboMoniteur", "Hans"}, {"ProvenanceClient", "Web"}},
                  {},
                  " where  TxtMoniteur = \"Hans\"  AND Provenance = \"Web\" ",
                  {"Muller"}},
        Recherche{"provenance alone",
                  {{"ProvenanceClient", "Web"}},
                  {},
                  " where Provenance = \"Web\" ",
                  {"Mulleq", "Muller"}},
        Recherche{"a country",
                  {{"Combo1", "SUISSE"}},
                  {},
                  " where  Pays = \"SUISSE\" ",
                  {"Muller", "Mullerat"}},
        Recherche{"postal codes 1000 to 1999",
                  {{"Text4", "1000"}, {"Text104", "1999"}},
                  {{"Picture5", 3}},
                  " where  Npa BETWEEN \"1000\"  AND \"1999\" ",
                  {"Avril", "Muller", "Mullerat", "Mullesi", "Mullet"}},
        Recherche{"postal codes 1999 to 1000",
                  {{"Text4", "1999"}, {"Text104", "1000"}},
                  {{"Picture5", 3}},
                  " where  Npa BETWEEN \"1999\"  AND \"1000\" ",
                  {"Avril", "Muller", "Mullerat", "Mullesi", "Mullet"}},
        Recherche{"a postal code above, as text",
                  {{"Text4", "3000"}},
                  {{"Picture5", 1}},
                  " where  Npa > \"3000\" ",
                  {"Mulleq"}},
        Recherche{"a range without its upper bound",
                  {{"Text4", "1000"}},
                  {{"Picture5", 3}},
                  "",
                  TousLesNoms},
        Recherche{"a quote",
                  {{"Text1", "Mc\"Coy"}},
                  {},
                  " where  (Nom BETWEEN \"Mc\"\"Coz\"  AND \"Mc\"\"Cox\"  OR Nom = \"Mc\"\"Coz\")",
                  {"Mc\"Coy"}},
        Recherche{"an upper box in state equal",
                  {{"Text3", "Rue"}, {"Text103", "Zzz"}},
                  {},
                  " where  Adresse = \"Rue\" ",
                  {}}),
    testsupport::CaseNames());

TEST_F(ClientWindows, TheSearchOpensWithItsListsAndClosesOnlyFromItsBoxes) {
    // A marker; a window that closes without searching must leave it as it is.
    GlbRequeteClient = QStringLiteral("avant");
    ClientRE& search = uitest::shown<ClientRE>();
    const QStringList pays = entreesListe(QStringLiteral("pays.dat"));
    // Guards against an empty list file, which would make the count checks meaningless.
    ASSERT_FALSE(pays.isEmpty());
    EXPECT_EQ(search.Combo1->ListCount(), pays.size());
    EXPECT_EQ(search.Combo2->List(0), pays.front());
    EXPECT_EQ(search.ProvenanceClient->ListCount(),
              entreesListe(QStringLiteral("Provenances.dat")).size());
    EXPECT_EQ(search.ComboMoniteur->List(0), QStringLiteral("Moniteur 1"));
    // Every list opens with nothing chosen, so the search starts without a preset criterion.
    for (ui::ComboBox* liste : {search.Combo1, search.Combo2, search.ComboMoniteur, search.Activite,
                                search.ProvenanceClient})
        EXPECT_EQ(liste->Text(), QString()) << liste->objectName().toStdString();
    // The upper-bound box stays hidden while its row's operator is equal.
    EXPECT_FALSE(search.Text101->isVisibleTo(&search));
    search.Text1->setText(QStringLiteral("Muller"));
    // F5 from the hidden upper box and Escape from the activity list neither run the search nor
    // close the window.
    press(search.Text101, Qt::Key_F5);
    press(search.Activite, Qt::Key_Escape);
    EXPECT_EQ(GlbRequeteClient, QStringLiteral("avant"));
    // Escape on Cancel closes the window and still leaves the query untouched.
    press(search.Cancel, Qt::Key_Escape);
    EXPECT_EQ(GlbRequeteClient, QStringLiteral("avant"));
    EXPECT_EQ(ui::loadedForm(QStringLiteral("ClientRE")), nullptr);
}

TEST_F(ClientWindows, TheSearchOpensWithoutAMissingListFile) {
    // With Activites.dat removed, the search tells of it once, answered here, and opens with an
    // empty activity list.
    QFile::remove(sys::toLinuxPath(cheminListe(QStringLiteral("Activites.dat"))));
    // An instructor file that does not exist gives an empty instructor list, while the provenance
    // list still loads.
    GlbFichierMoniteur = QStringLiteral("c:\\nulle\\part.txt");
    dialogs.answer(QStringLiteral("Activites.dat"), ui::vbOK);
    ClientRE& search = uitest::shown<ClientRE>();
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(search.Activite->ListCount(), 0);
    EXPECT_EQ(search.ComboMoniteur->ListCount(), 0);
    EXPECT_GT(search.ProvenanceClient->ListCount(), 0);
    // A blank instructor file name also gives an empty list.
    GlbFichierMoniteur = QStringLiteral("  ");
    search.Unload();
    // The search does not create the missing file, so opening it again tells of it again.
    dialogs.answer(QStringLiteral("Activites.dat"), ui::vbOK);
    EXPECT_EQ(uitest::shown<ClientRE>().ComboMoniteur->ListCount(), 0);
}

// A key on the list, Shift held: with the query empty, with the header row current, or with row 2
// current. "%1" stands for the first client's key, "%2" for the second's.
struct Touche {
    const char* requete; // "": empty; "t": the search's; "*": every field of every client
    // Grid row made current before the key; 0 is the header row.
    int ligne;
    Qt::Key touche;
    const char* ouvert; // the editor's mode and key, "" when it did not open
    // Status text expected afterwards, empty when none is written.
    const char* statut;
    const char* cle; // the key global after the key
};

TEST_F(ClientWindows, EachKeyOfTheListActsOnTheCurrentClient) {
    const qint32 a = client({{"Nom", "Aebi"}});
    const qint32 b = client({{"Nom", "Bonvin"}});
    // Turns the placeholders into the keys the database gave the two clients.
    const auto cles = [&](const char* texte) {
        return QString::fromUtf8(texte)
            .replace(QLatin1String("%1"), QString::number(a))
            .replace(QLatin1String("%2"), QString::number(b));
    };
    // Modes as recorded: 0 edit, 1 add, 2 delete, matching the status texts. With an empty query
    // only F3 and Insert open the editor, in add mode with key 1. From the header row, edit and
    // delete take the first client. F7 and Down open nothing but set the edit status; after Down
    // the key is row 2's client, and F3 from row 2 opens an add with that key.
    const Touche cases[] = {
        {"", 0, Qt::Key_F2, "", "", "1"},
        {"", 0, Qt::Key_Return, "", "", "1"},
        {"", 0, Qt::Key_F4, "", "", "1"},
        {"", 0, Qt::Key_F3, "1 1", "Fonction d'ajout", "1"},
        {"", 0, Qt::Key_Insert, "1 1", "Fonction d'ajout", "1"},
        {"t", 0, Qt::Key_F2, "0 %1", "Fonction d'édition", "%1"},
        {"t", 0, Qt::Key_Return, "0 %1", "Fonction d'édition", "%1"},
        {"t", 0, Qt::Key_F4, "2 %1", "Fonction de suppression", "%1"},
        {"t", 0, Qt::Key_Delete, "2 %1", "Fonction de suppression", "%1"},
        {"t", 0, Qt::Key_F3, "1 1", "Fonction d'ajout", "1"},
        {"t", 0, Qt::Key_F7, "", "Fonction d'édition", "1"},
        {"t", 2, Qt::Key_F2, "0 %2", "Fonction d'édition", "%2"},
        {"*", 2, Qt::Key_Delete, "2 %2", "Fonction de suppression", "%2"},
        {"t", 2, Qt::Key_Down, "", "Fonction d'édition", "%2"},
        {"t", 2, Qt::Key_F3, "1 %2", "Fonction d'ajout", "%2"},
    };
    for (const Touche& c : cases) {
        const QString nom = QStringLiteral("%1 %2 %3").arg(c.requete).arg(c.ligne).arg(c.touche);
        // "t" is the standard list query and "*" one selecting every field; both list the same two
        // clients.
        GlbRequeteClient = *c.requete == 't'   ? Tous
                           : *c.requete == '*' ? QStringLiteral("Select * from Client")
                                               : QString();
        labels_.status.clear();
        ouvert_.clear();
        // 9 is no mode, so a key that opens nothing must leave it as it is.
        GlbModeClient = 9;
        // Shown again for each case, so no grid state carries over between cases.
        ClientSS& liste = uitest::shown<ClientSS>();
        liste.Grid1->setRow(c.ligne);
        // Shift is held on every key, which shows the keys act with it.
        press(liste.Grid1, c.touche, Qt::ShiftModifier);
        EXPECT_EQ(ouvert_, *c.ouvert ? QStringList{cles(c.ouvert)} : QStringList())
            << nom.toStdString();
        EXPECT_EQ(labels_.status, QString::fromUtf8(c.statut)) << nom.toStdString();
        EXPECT_EQ(QString::number(GlbCleClient), cles(c.cle)) << nom.toStdString();
        if (!*c.ouvert) {
            EXPECT_EQ(GlbModeClient, 9) << nom.toStdString();
        }
        liste.Unload();
    }
}

TEST_F(ClientWindows, TheButtonsAndTheDoubleClickTakeTheFirstClientFromTheHeaderRow) {
    GlbRequeteClient.clear();
    // With an empty query the grid holds only its header row.
    ClientSS& vide = uitest::shown<ClientSS>();
    GlbModeClient = 9;
    // With no rows the buttons still set the mode, but the editor does not open.
    click(vide.Editer);
    EXPECT_EQ(GlbModeClient, 0);
    click(vide.Del);
    EXPECT_EQ(GlbModeClient, 2);
    QTest::mouseDClick(vide.Grid1->viewport(), Qt::LeftButton);
    EXPECT_TRUE(ouvert_.isEmpty());
    vide.Unload();

    // Aebi sorts first, so it is the client the header row stands for.
    const qint32 a = client({{"Nom", "Aebi"}});
    client({{"Nom", "Bonvin"}});
    GlbRequeteClient = Tous;
    ClientSS& liste = uitest::shown<ClientSS>();
    // Editer with the header row current opens the first client for editing.
    click(liste.Editer);
    liste.Grid1->setRow(0);
    click(liste.Del);
    // The buttons leave the status empty; only the double-click below sets it.
    EXPECT_EQ(labels_.status, QString());
    liste.Grid1->setRow(0);
    liste.Grid1->onDblClick();
    EXPECT_EQ(labels_.status, QStringLiteral("Fonction d'édition"));
    EXPECT_EQ(ouvert_, (QStringList{QStringLiteral("0 %1").arg(a), QStringLiteral("2 %1").arg(a),
                                    QStringLiteral("0 %1").arg(a)}));
}

TEST_F(ClientWindows, TheListShowsAnyQueryByItsFieldsAndOpensFromTheMainWindow) {
    // Aebi fills Prénom, Npa and Ident., the columns checked below.
    client({{"Nom", "Aebi"}, {"Prenom", "Urs"}, {"Npa", "3920"}, {"Identite", "P123"}});
    const qint32 b = client({{"Nom", "Bonvin"}, {"Prenom", "Léa"}, {"Localite", "Sion"}});
    ASSERT_TRUE(openers().ClientSS);
    const QStringList entetes{"Cle", "Nom", "Prénom", "Adresse", "Npa", "Localite", "Ident."};
    // A first-name pick for Léa, which finds only Bonvin.
    const QString pick = requeteClientNoms(QString(), QStringLiteral("Léa"), false);
    // The grid shows the same seven columns whether the query is empty, selects every field, or
    // selects the standard columns.
    for (const QString& requete :
         {QString(), QStringLiteral("Select * from Client order by Nom"), pick, Tous}) {
        GlbRequeteClient = requete;
        // Opening the list sets the key to 1 whatever it was before.
        GlbCleClient = 7;
        ClientSS& liste = uitest::shown<ClientSS>();
        EXPECT_EQ(GlbCleClient, 1);
        const ui::FlexGrid& grid = *liste.Grid1;
        ASSERT_EQ(grid.Cols(), 7);
        QStringList titres;
        for (int col = 0; col < 7; ++col)
            titres << grid.TextMatrix(0, col);
        EXPECT_EQ(titres, entetes);
        EXPECT_EQ(grid.ColWidth(2), 1500);
        // Header row plus the clients found: 1 for the empty query, 2 for the pick, 3 for the
        // others.
        EXPECT_EQ(grid.Rows(), requete.isEmpty() ? 1 : requete == pick ? 2 : 3);
        if (requete == pick) {
            EXPECT_EQ(grid.TextMatrix(1, 0), QString::number(b));
            EXPECT_EQ(grid.TextMatrix(1, 5), QStringLiteral("Sion"));
        } else if (!requete.isEmpty()) {
            EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("Urs"));
            EXPECT_EQ(grid.TextMatrix(1, 4), QStringLiteral("3920"));
            EXPECT_EQ(grid.TextMatrix(1, 6), QStringLiteral("P123"));
        }
        // A search refills the list, its headers and widths kept.
        QTimer::singleShot(0, [] {
            // Runs from the event loop once F5 has opened the search, filling the name box and
            // pressing Ok.
            auto* search = dynamic_cast<ClientRE*>(ui::loadedForm(QStringLiteral("ClientRE")));
            ASSERT_NE(search, nullptr);
            search->Text1->setText(QStringLiteral("Bonvin"));
            click(search->Ok);
        });
        // F5 on Find opens the search; its Ok refills the list from the new query.
        press(liste.Find, Qt::Key_F5);
        EXPECT_EQ(grid.Rows(), 2);
        EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("Bonvin"));
        EXPECT_EQ(grid.TextMatrix(0, 6), QStringLiteral("Ident."));
        // The key column is kept at width 1 after the refill, as on opening.
        EXPECT_EQ(grid.ColWidth(0), 1);
        liste.Unload();
    }
}

// The export: the answers to its two questions, and the file's bytes.
TEST_F(ClientWindows, TheExportWritesTheListedAddressesAsTheClerkAnswers) {
    // With an empty query the export tells the resource text 73 and writes no file.
    GlbRequeteClient.clear();
    ClientSS& vide = uitest::shown<ClientSS>();
    dialogs.answer(common::resourceText(73), ui::vbOK);
    click(vide.Printing);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(adresses(), QByteArray("absent"));
    vide.Unload();

    // Zryd has every exported field, Aebi has an empty email, and the third client has only Nulls.
    client({{"Nom", "Zryd"},
            {"Prenom", "Jörg"},
            {"Adresse", " Rue 1 "},
            {"Adresse2", "c/o"},
            {"Npa", "3920"},
            {"Localite", "Zermatt"},
            {"Pays", "SUISSE"},
            {"Email", "z@y.ch"}});
    client({{"Nom", "Aebi"}, {"Email", ""}});
    client({});
    // The tab header; every line, the header included, ends with a separator before CRLF.
    const QByteArray tab =
        "Nom\tPrenom\tAdresse\tAdresse2\tAdresse3\tNpa\tlocalite\tPays\tEmail\t\r\n";
    // Semicolon format: the same header with each tab replaced.
    const QByteArray csv = QByteArray(tab).replace('\t', ';');
    // The ö is written as the single byte 0xF6, and the spaces around the address are kept.
    const QByteArray zryd = "Zryd\tJ\xf6rg\t Rue 1 \tc/o\t\t3920\tZermatt\tSUISSE\tz@y.ch\t\r\n";
    const QByteArray aebi = "Aebi\t\t\t\t\t\t\t\t\t\r\n";
    // The client made only of Nulls gives empty fields and sorts first by name.
    const QByteArray nul = "\t\t\t\t\t\t\t\t\t\r\n";
    const struct {
        // Answer to the email question; yes keeps only clients whose email is not empty, here Zryd
        // alone.
        bool oui;
        const char* type; // nullptr: Cancel
        bool vide;        // the list of a query that finds nobody
        QByteArray fichier;
    } cases[] = {
        {false, "1", false, tab + nul + aebi + zryd},
        {false, "2", false, csv + QByteArray(nul + aebi + zryd).replace('\t', ';')},
        {true, " 2", false, csv + QByteArray(zryd).replace('\t', ';')},
        {true, "2abc", false, csv + QByteArray(zryd).replace('\t', ';')},
        {true, "", false, tab + zryd},
        {false, nullptr, false, tab + nul + aebi + zryd},
        {true, "20", false, tab + zryd},
        {false, "2", true, csv},
    };
    // Semicolons are used only when the separator answer reads as 2: "2", " 2" and "2abc" do,
    // while "1", "", Cancel and "20" keep tabs. A query that finds nobody still writes the header.
    for (const auto& c : cases) {
        // The list's query selects only three columns, yet the file holds every address field of
        // each listed client.
        GlbRequeteClient = c.vide
                               ? QStringLiteral("Select * from Client where Nom = \"-\"")
                               : QStringLiteral("Select cle,nom,prenom from Client order by nom");
        ClientSS& liste = uitest::shown<ClientSS>();
        // A marker to show that the export clears the panel afterwards.
        labels_.panel = QStringLiteral("avant");
        dialogs.answer(QStringLiteral("adresse Email"), c.oui ? ui::vbYes : ui::vbNo);
        dialogs.type(QStringLiteral("Separateur TAB"), c.type ? QString::fromUtf8(c.type) : "");
        dialogs.answer(QStringLiteral("adresse.txt"), ui::vbOK);
        click(liste.Printing);
        EXPECT_TRUE(dialogs.unused().isEmpty()) << c.type;
        EXPECT_EQ(adresses(), c.fichier) << c.type;
        EXPECT_EQ(labels_.panel, QString());
        liste.Unload();
    }
    // The last dialog is the information naming the written file.
    const auto& fin = dialogs.shown().back();
    EXPECT_EQ(fin.buttons, ui::vbInformation);
    EXPECT_EQ(fin.text,
              QStringLiteral("Fichier crée : c:\\userdat\\magasin\\location\\adresse.txt"));
}

TEST_F(ClientWindows, TheExportTellsAFileItCannotWriteAndAQueryThatFails) {
    client({{"Nom", "Aebi"}});
    GlbRequeteClient = Tous;
    ClientSS& liste = uitest::shown<ClientSS>();
    const QString fichier = sys::toLinuxPath(cheminListe(QStringLiteral("adresse.txt")));
    // A folder in the file's place makes opening fail; this is told before the email question,
    // which is then never asked.
    QDir().mkpath(fichier); // a folder in the file's place
    dialogs.answer(QStringLiteral("adresse.txt"), ui::vbOK);
    click(liste.Printing);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_FALSE(dialogs.wasShown(QStringLiteral("adresse Email")));
    QDir(fichier).removeRecursively();

    // An unknown order column makes the export's query fail.
    GlbRequeteClient = QStringLiteral("Select cle, nom from Client order by Inconnu");
    // Answered however often that error is shown.
    dialogs.answerEvery(QStringLiteral("Inconnu"), ui::vbOK);
    dialogs.answer(QStringLiteral("adresse Email"), ui::vbNo);
    dialogs.type(QStringLiteral("Separateur TAB"), QStringLiteral("1"));
    dialogs.answer(QStringLiteral("n'ont pas pu être lus"), ui::vbOK);
    click(liste.Printing);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    // The file is left empty, without even the header.
    EXPECT_EQ(adresses(), QByteArray());
    EXPECT_EQ(labels_.panel, QString());
    // The mouse pointer and the panel are restored after the failure.
    EXPECT_EQ(liste.MousePointer(), ui::vbDefault);
}

// Both windows in each language (1 French, 2 German, 3 English).
class ClientScreens : public ClientWindows, public ::testing::WithParamInterface<qint16> {};

TEST_P(ClientScreens, ShowEveryCaptionWhole) {
    // Chosen before any window opens, so every caption is in that language.
    common::selectLanguage(GetParam());
    client({{"Nom", "Aebi"}});
    GlbRequeteClient = Tous;
    const QString suffix = QStringLiteral("-%1").arg(GetParam());
    ClientSS& liste = uitest::shown<ClientSS>();
    EXPECT_EQ(uitest::layoutFaults(&liste), QStringList()) << suffix.toStdString();
    // Saves a picture of the window for each language.
    uitest::pictureOf(&liste, QStringLiteral("ClientSS") + suffix);
    liste.Unload();
    ClientRE& search = uitest::shown<ClientRE>();
    // Each operator picture is clicked three times (for Picture5 that is BETWEEN), so captions are
    // checked with the range boxes showing.
    for (ui::PictureBox* bouton :
         {search.Picture2, search.Picture3, search.Picture4, search.Picture5, search.Picture6,
          search.Picture7, search.Picture8, search.Picture9})
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(uitest::layoutFaults(&search), QStringList()) << suffix.toStdString();
    uitest::pictureOf(&search, QStringLiteral("ClientRE") + suffix);
    search.Unload();
}

// One case per language code, named by LanguageNames.
INSTANTIATE_TEST_SUITE_P(Languages, ClientScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
