/*
 * Checks how the Location window loads a stored record: every header field and total, the lines in
 * the grid with their colours, the empty line after them, the open flag, the client and credit
 * rows the record looks up, the header's pick lists and the payment history. The fixture sets the
 * change-over hour and the line order before each test. Each test writes rows with ajoute into the
 * main, archive or credit database, points GlbCleLocation at a key and opens the window, mostly in
 * mode 0, which loads the stored record. Each window is closed with Unload before the next one
 * opens. Under GlbModeAppel 50 the window reads the archive database instead of the main one.
 */
#include "tariff.h"

#include "common/sheetkey.h"
#include "platform/basic/seqfile.h"
#include "rental/historylist.h"
#include "rental/recordload.h"
#include "rental/recordrow.h"

namespace VELLORA_TEST_FILE {

using namespace rental;

using rentaltest::ajoute;
using Fields = std::vector<std::pair<const char*, QVariant>>;

// Midnight of day d of month m (March by default) in the year of the test clock.
QDateTime day(int d, int m = 3) {
    return QDateTime(QDate(2024, m, d), QTime());
}

// Stored rental records: the window's services as the program has them, and rows written by
// the record sets into the databases the installation made.
class Loading : public rentaltest::Installed {
protected:
    // Each test starts from the installation the base fixture makes, with the settings below
    // written on top of it.
    void SetUp() override {
        Installed::SetUp();
        set("Locconf.ini", "CONFIGURATION", "HeureChgS", QStringLiteral("18:00"));
        // Line order setting 0 is the one most tests expect; LinesComeInTheChosenOrder tries the
        // other settings.
        GlbListeDetailLoc = 0;
    }

    // Each call opens the database at the path held in the global, converted with
    // sys::toLinuxPath, so the test reads what the window wrote.
    static std::shared_ptr<db::Database> archive() {
        return db::Database::open(sys::toLinuxPath(GlbBaseArchive));
    }
    static std::shared_ptr<db::Database> credit() {
        return db::Database::open(sys::toLinuxPath(GlbBasePret));
    }

    // A record with every header field set, and its two lines.
    static void fullRecord(db::Database& base, qint32 cle) {
        ajoute(QStringLiteral("Location"),
               {{"Cle", cle},
                {"Hotel", "Bellevue"},
                {"Employe", 5},
                {"Nom", "Muster"},
                {"Prenom", "Hans"},
                {"Adresse", "Rue 1"},
                {"Npa", "1950"},
                {"Localite", "Sion"},
                {"Telephon", "027 123"},
                {"Identite", "ID9"},
                {"Pays", "Suisse"},
                {"Categorie", "Etudiant"},
                {"DateD", day(1)},
                {"DateF", day(4)},
                {"NbreArtL", 2},
                {"Assurance", 8},
                {"Rabais", 7},
                {"Escompte", 1.5},
                {"Encaissement", 12.5},
                {"Commentaire", "Casque rendu"},
                {"TypeLoc", false},
                {"AEncaisse", 7.0},
                {"TypePaiement", "Facturation"},
                {"Depot", 50.0},
                {"Prenom1", "Léa"},
                {"Sem1", 24},
                {"Poids1", 30},
                {"MontantNull", true},
                {"ZappingFlag", true},
                {"Titre", "Madame"},
                {"Adresse2", "Chalet"},
                {"Adresse3", "Etage 2"},
                {"NumCarteCredit", "4111"},
                {"DateEcheance", "12/26"},
                {"PasArchiver", true},
                {"Email", "h@m.ch"}},
               base);
        ajoute(QStringLiteral("DetaiLoc"),
               {{"CleLoc", cle},
                {"Loc", true},
                {"Du", day(1)},
                {"Au", day(4)},
                {"Article", "A100"},
                {"MarquesMod", "Sk Atomic 170 Redster"},
                {"Cat", "A"},
                {"NbreJours", 4},
                {"Montant", 60.0},
                {"Loueur", "Zoe"},
                {"Vendu", true},
                {"NbreJoursAvant", 0},
                {"DateFiche", 45678.6234567901},
                {"CatAss", "X"},
                {"MontantCatAss", 12.5},
                {"Consigne", "Marc"}},
               base);
        ajoute(QStringLiteral("DetaiLoc"),
               {{"CleLoc", cle},
                {"Rendu", true},
                {"Du", day(2)},
                {"Au", day(3)},
                {"Article", "B200"},
                {"Loueur", "Anna"},
                {"Montant", 40.0},
                {"Assurance", true},
                {"Test", true},
                {"DateFiche", 45600.25},
                {"DateFicheCours", 45600.5}},
               base);
    }

    // Reads the FicheOuverte column of row cle in the given database, so the archive's flags can
    // be checked as well as the main ones.
    static bool flagged(db::Database& base, qint32 cle) {
        return base
            .openRecordset(QStringLiteral("Select FicheOuverte from Location where Cle = ") +
                           QString::number(cle))
            .value("FicheOuverte")
            .toBool();
    }

    static QString cell(Location& window, int row, int col) {
        return window.Grid1->TextMatrix(row, col);
    }
    // Reads a cell's background by making that cell current, which leaves the grid's row and
    // column moved.
    static QColor colour(Location& window, int row, int col) {
        window.Grid1->setRow(row);
        window.Grid1->setCol(col);
        return window.Grid1->CellBackColor();
    }
};

TEST_F(Loading, EveryValueTakesItsPlaceInEachMode) {
    const auto main = common::mainDatabase();
    // Employee 5 is the record's Employe key, so the combo shows that employee's names followed by
    // \5, and GlbCleEmploye becomes 5.
    ajoute(QStringLiteral("Employe"), {{"Cle", 5}, {"Nom", "Favre"}, {"Prenom", "Anne"}});
    ajoute(QStringLiteral("Categorie"), {{"Nom", "Etudiant"}, {"Rabais", 10.0}, {"Escompte", 2.5}});
    fullRecord(*main, 57);
    fullRecord(*archive(), 30057);
    GlbOptionCaisse = 0;
    // The archive also holds a row numbered as the live one: only mode 50 may read the archive.
    ajoute(QStringLiteral("Location"), {{"Cle", 57}, {"Nom", "Archive"}}, *archive());

    // Modes 0 and 3 read key 57 from the main database; mode 0 under GlbModeAppel 50 reads key
    // 30057 from the archive.
    const struct {
        qint16 mode;
        qint16 appel;
        qint32 cle;
    } modes[] = {{0, 40, 57}, {3, 40, 57}, {0, 50, 30057}};
    for (const auto& m : modes) {
        // The trace number is the key plus the mode (57, 60, 30057), which differs for each pass.
        SCOPED_TRACE(m.cle + m.mode);
        GlbModeAppel = m.appel;
        GlbCleLocation = m.cle;
        Location& w = open(m.mode);
        // The record number is shown with a leading space, in the number label and at the start of
        // the window title.
        const QString numero = QLatin1Char(' ') + QString::number(m.cle);
        // Label9 counts the days from the 1st to the 4th inclusive, giving 4. MontantNonEncaisse
        // is gross 100 plus insurance 12.50 less the 40 of the test line, giving 72.50. Text17
        // then subtracts the discount 7 and the cash discount 1.50, giving 64.00. Label18
        // subtracts the 12.50 paid, giving 51.50. Text18 holds the deposit of 50.
        const std::pair<QString, QString> texts[] = {
            {w.LabelNumFiche->text(), numero},
            {w.windowTitle(), numero + QStringLiteral(" F9 Enregistrer et imprimer")},
            {w.Text9->Text(), "Bellevue"},
            {w.ComboEmploye->Text(), "Anne   Favre \\5"},
            {w.ComboTitre->Text(), "Madame"},
            {w.Text1->Text(), "Muster"},
            {w.text2->Text(), "Hans"},
            {w.Text3->Text(), "Rue 1"},
            {w.Text22->Text(), "Chalet"},
            {w.Text23->Text(), "Etage 2"},
            {w.Text4->Text(), "1950"},
            {w.Text5->Text(), "Sion"},
            {w.Text6->Text(), "027 123"},
            {w.Text7->Text(), "ID9"},
            {w.TextNumClient->text(), "Rien"},
            {w.TextCarteCredit->Text(), "4111"},
            {w.TextEcheance->Text(), "12/26"},
            {w.TextEmail->Text(), "h@m.ch"},
            {w.Combo1->Text(), "Suisse"},
            // Setting the category chooses no entry: the record's own discounts stay.
            {w.Combo2->Text(), "Etudiant"},
            {w.Text13->Text(), "7"},
            {w.Text12->Text(), "1.5"},
            {w.Combo5->Text(), "Facturation"},
            {w.PrenomInfo[0]->Text(), "Léa"},
            {w.Semelle[0]->Text(), "24"},
            {w.Poids[0]->Text(), "30"},
            {w.PrenomInfo[1]->Text(), ""},
            {w.Semelle[1]->Text(), "0"},
            {w.Poids[3]->Text(), "0"},
            {w.MaskedEditDateD->Text(), "01.03.2024"},
            {w.MaskedEditDateF->Text(), "04.03.2024"},
            {w.Label10->text(), NomJourSemaine(QDate(2024, 3, 1))},
            {w.Label11->text(), NomJourSemaine(QDate(2024, 3, 4))},
            {w.Label9->Text(), "4"},
            {w.Text16->Text(), "2"},
            {w.Text11->Text(), "8"},
            {w.Text14->Text(), "12.5"},
            {w.Text19->Text(), "12.5"},
            {w.Text15->Text(), "Casque rendu"},
            {w.Text18->Text(), "50.00"},
            // The totals of the lines below, at 8 %: gross 100, insurance 12.50 by the line's
            // category, discount 7 %, test 40, cash discount 1.50.
            {w.TotalBrut->text(), "100.00"},
            {w.TotalAssurance->text(), "12.50"},
            {w.TotalRabais->text(), "7.00"},
            {w.TotalTest->text(), "40.00"},
            {w.MontantNonEncaisse->text(), "72.50"},
            {w.Text17->Text(), "64.00"},
            {w.Label18->text(), "51.50"},
        };
        // A mismatch is reported with its index in texts, because the pairs carry no field names.
        for (size_t i = 0; i < std::size(texts); ++i)
            EXPECT_EQ(texts[i].first, texts[i].second) << i;
        EXPECT_EQ(w.Combo5->List(w.Combo5->ListIndex()), QStringLiteral("Facturation"));
        // MontantNull true checks CheckLocMN, and the stored TypeLoc false shows as a checked kind
        // box.
        EXPECT_EQ(w.CheckLocMN->Value(), ui::vbTrue);
        EXPECT_EQ(w.CheckTypeLoc->Value(), ui::vbChecked);
        EXPECT_EQ(w.CheckZapping->Value(), ui::vbChecked);
        EXPECT_EQ(w.CheckPasArchiver->Value(), ui::vbChecked);
        // No credit slip exists in this test, so the credit label stays hidden.
        EXPECT_TRUE(w.LabelCredit->isHidden());
        EXPECT_EQ(GlbCleEmploye, 5);

        // The lines by renter, the course colour over the mounting one, then the empty line.
        ASSERT_EQ(w.Grid1->Rows(), 3);
        // Expected cells of the B200 line by column. The entry for ColCleDetail (17) is null
        // because the loop skips that column.
        const char* anna[] = {"Oui",   "Oui",      "02.03.2024", "03.03.2024", "B200", "Anna", "",
                              "Non",   "Oui",      "Oui",        "",           "",     "0",    "0",
                              "40.00", "0.00",     "40.00",      nullptr,      "Oui",  "",     "",
                              "",      "45600.25", "45600.5",    "0.00"};
        const char* zoe[] = {"Non",
                             "Non",
                             "01.03.2024",
                             "04.03.2024",
                             "A100",
                             "Zoe",
                             "Marc",
                             "Oui",
                             "Oui",
                             "Non",
                             "Sk Atomic 170 Redster",
                             "A",
                             "4",
                             "0",
                             "60.00",
                             "12.50",
                             "72.50",
                             nullptr,
                             "Non",
                             "",
                             "X",
                             "12.50",
                             "45678.6234567901",
                             "0",
                             "0.00"};
        // The record's last day is already past, so the empty line starts and ends on the clock's
        // day and counts 1 day.
        const char* empty[] = {"Non",  "Non", "05.03.2024", "05.03.2024", "",  "", "", "Non",
                               "Non",  "Non", "",           "",           "1", "", "", "0.00",
                               "0.00", "",    "Non",        "",           "",  "", "", "",
                               ""};
        for (int col = 0; col < NombreColonnes; ++col) {
            // The keys of the lines (column 17) are the database's.
            if (col == ColCleDetail) continue;
            EXPECT_EQ(cell(w, 0, col), QLatin1String(anna[col])) << col;
            EXPECT_EQ(cell(w, 1, col), QLatin1String(zoe[col])) << col;
            EXPECT_EQ(cell(w, 2, col), QLatin1String(empty[col])) << col;
        }
        // The mounting key column keeps every digit of the stored number, so converting its text
        // back gives the same double.
        EXPECT_EQ(common::cleFicheDepuisTexte(cell(w, 1, ColFicheMontage)), 45678.6234567901);
        // Zoe's line was saved first.
        EXPECT_LT(cell(w, 1, ColCleDetail).toInt(), cell(w, 0, ColCleDetail).toInt());
        // After loading, the current row is the empty line.
        EXPECT_EQ(w.Grid1->Row(), 2);
        // Row 0 has both keys and shows CouleurCours. Row 1, with only DateFiche, shows
        // CouleurMontage. The empty line keeps the grid's own background.
        EXPECT_EQ(colour(w, 0, ColArticle), CouleurCours);
        EXPECT_EQ(colour(w, 1, ColArticle), CouleurMontage);
        EXPECT_EQ(colour(w, 2, ColArticle), w.Grid1->BackColor());

        // The flag was set in the record's own database.
        EXPECT_TRUE(flagged(m.appel == 50 ? *archive() : *main, m.cle));
        w.Unload();
    }
    // After the three passes, Unload has cleared the main record's flag, the archive record's flag
    // is still set, and the archive row numbered 57 was never flagged, since modes 0 and 3 read
    // the main database.
    EXPECT_FALSE(flagged(*main, 57));
    EXPECT_TRUE(flagged(*archive(), 30057));
    EXPECT_FALSE(flagged(*archive(), 57));
}

TEST_F(Loading, NewRecordKeepsItsDefaultsAndItsBooleansAreNeverNull) {
    // A row added without the flag has it false, so its first load sets it without warning.
    ajoute(QStringLiteral("Location"), {{"Cle", 8}, {"Nom", "Neu"}});
    EXPECT_EQ(common::mainDatabase()
                  ->openRecordset(QStringLiteral("Select FicheOuverte from Location"))
                  .value("FicheOuverte"),
              QVariant(false));
    // Mode 1 shows an empty new record with no number and only the empty line, even though
    // GlbCleLocation points at a stored row.
    GlbCleLocation = 8;
    Location& fresh = open(1);
    EXPECT_EQ(fresh.Text1->Text(), QString());
    EXPECT_EQ(fresh.LabelNumFiche->text(), QString());
    EXPECT_EQ(fresh.Grid1->Rows(), 1);
    EXPECT_EQ(fresh.Text17->Text(), QStringLiteral("0.00"));
    fresh.Unload();

    // Mode 0 loads the row. A missing employee, client, payment and dates show as (Aucun) / 0,
    // Rien, 0 and 0 days. The unset TypeLoc reads as false and so checks the kind box.
    Location& loaded = open(0);
    EXPECT_EQ(loaded.Text1->Text(), QStringLiteral("Neu"));
    EXPECT_EQ(loaded.ComboEmploye->Text(), QStringLiteral("(Aucun) / 0 "));
    EXPECT_EQ(loaded.TextNumClient->text(), QStringLiteral("Rien"));
    EXPECT_EQ(loaded.Text14->Text(), QStringLiteral("0"));
    EXPECT_EQ(loaded.Label9->Text(), QStringLiteral("0"));
    EXPECT_EQ(loaded.CheckTypeLoc->Value(), ui::vbChecked);
    EXPECT_EQ(loaded.CheckLocMN->Value(), ui::vbUnchecked);
    EXPECT_EQ(loaded.Grid1->Rows(), 1);
    // Loading the stored row sets its open flag.
    EXPECT_TRUE(flagged(*common::mainDatabase(), 8));
}

TEST_F(Loading, AnOpenRecordWarnsOnceAndLoadsExceptInTheArchive) {
    // storedRecord(true) stores the record with its open flag already set.
    GlbCleLocation = storedRecord(true);
    // The warning is answered once. The count below proves it was shown exactly once and that the
    // record still loaded.
    dialogs.answer(QStringLiteral("déjà ouverte"), ui::vbOK);
    Location& w = open(0);
    EXPECT_EQ(w.Text1->Text(), QStringLiteral("Muster"));
    EXPECT_EQ(dialogs.count(QStringLiteral("déjà ouverte")), 1);
    // The warning carries only an OK button and the critical icon.
    EXPECT_EQ(dialogs.shown().first().buttons, ui::vbOKOnly + ui::vbCritical);
    w.Unload();

    // An archive row already flagged as open and read under GlbModeAppel 50 must load without a
    // second warning.
    ajoute(QStringLiteral("Location"), {{"Cle", 30001}, {"Nom", "Alt"}, {"FicheOuverte", true}},
           *archive());
    GlbModeAppel = 50;
    GlbCleLocation = 30001;
    EXPECT_EQ(open(0).Text1->Text(), QStringLiteral("Alt"));
    EXPECT_EQ(dialogs.count(QStringLiteral("déjà ouverte")), 1);
}

TEST_F(Loading, ClientRowGivesTheAddressAndTheRecordKeepsCardCountryAndFamily) {
    const auto main = common::mainDatabase();
    // addNew gives the row its Cle before update, so the key can be read here to link the records
    // below.
    db::Recordset client = main->openRecordset(QStringLiteral("Client"));
    client.addNew();
    const qint32 cle = client["Cle"].value().toInt();
    for (const auto& [name, value] : Fields{{"Titre", "Monsieur"},
                                            {"Nom", "Muster"},
                                            {"Prenom", "Hans"},
                                            {"Adresse", "Neuweg 3"},
                                            {"Npa", "3960"},
                                            {"Localite", "Sierre"},
                                            {"Telephon", "079"},
                                            {"Identite", "P77"},
                                            {"Pays", "France"},
                                            {"Prenom1", "Max"},
                                            {"Poids1", 60},
                                            {"Sem1", 28},
                                            {"Adresse2", "Villa"},
                                            {"NumCarteCredit", "99"},
                                            {"Rabais", 5},
                                            {"CAClient", 1234.5}})
        client[name] = value;
    client.update();

    // Each record points at the client through NumClient. With the real key, the address, second
    // address line, discount and turnover (shown as 1234.50) come from the client row. An unknown
    // key 999 shows 0 and keeps the record's own values. A null key shows Rien.
    const struct {
        QVariant numClient;
        const char* shownNumber;
        const char* address;
        const char* discount;
        const char* turnover;
    } cases[] = {{cle, nullptr, "Neuweg 3", "5", "1234.50"},
                 {999, "0", "Rue 1", "", ""},
                 {QVariant(), "Rien", "Rue 1", "", ""}};
    // Each case gets its own record key, 101 to 103, so no pass reloads another case's row.
    qint32 record = 100;
    for (const auto& c : cases) {
        ajoute(QStringLiteral("Location"), {{"Cle", ++record},
                                            {"Nom", "Muster"},
                                            {"Adresse", "Rue 1"},
                                            {"Adresse2", "Chalet"},
                                            {"Pays", "Suisse"},
                                            {"Prenom1", "Léa"},
                                            {"Poids1", 30},
                                            {"NumCarteCredit", "4111"},
                                            {"NumClient", c.numClient}});
        GlbCleLocation = record;
        Location& w = open(0);
        const QString number =
            c.shownNumber ? QString::fromLatin1(c.shownNumber) : QString::number(cle);
        EXPECT_EQ(w.TextNumClient->text(), number);
        EXPECT_EQ(w.Text3->Text(), QLatin1String(c.address));
        EXPECT_EQ(w.TextRabais->Text(), QLatin1String(c.discount));
        EXPECT_EQ(w.TextCAClient->Text(), QLatin1String(c.turnover));
        EXPECT_EQ(w.Text22->Text(),
                  c.shownNumber ? QStringLiteral("Chalet") : QStringLiteral("Villa"));
        // Country, family first name and weight, and card number always stay the record's own,
        // even where the client row holds others.
        EXPECT_EQ(w.Combo1->Text(), QStringLiteral("Suisse"));
        EXPECT_EQ(w.PrenomInfo[0]->Text(), QStringLiteral("Léa"));
        EXPECT_EQ(w.Poids[0]->Text(), QStringLiteral("30"));
        EXPECT_EQ(w.TextCarteCredit->Text(), QStringLiteral("4111"));
        w.Unload();
    }
}

TEST_F(Loading, CreditMarkFollowsTheNamesAsTyped) {
    const auto pret = credit();
    // Slips in the credit database: 100 with 20 paid, 50 fully paid, 80 written off with PerteDeb,
    // and −5 with nothing paid.
    const Fields slips[] = {
        {{"Nom", "Du\"pont"},
         {"Prenom", "Jean"},
         {"Actif", true},
         {"TotalFrs", 100.0},
         {"TotalAcompte", 20.0}},
        {{"Nom", "Favre"},
         {"Prenom", "Anne"},
         {"Actif", true},
         {"TotalFrs", 50.0},
         {"TotalAcompte", 50.0}},
        {{"Nom", "Roth"},
         {"Prenom", "Marc"},
         {"Actif", true},
         {"PerteDeb", true},
         {"TotalFrs", 80.0}},
        {{"Nom", "O'Neil"},
         {"Prenom", "Sean"},
         {"Actif", true},
         {"TotalFrs", -5.0},
         {"TotalAcompte", 0.0}},
    };
    for (const Fields& slip : slips)
        ajoute(QStringLiteral("PretClient"), slip, *pret);

    // A record is marked when its name starts a slip's name, in any case, and its first name
    // starts the slip's first name, where an empty first name matches any. A * is no wildcard. A
    // fully paid or written-off slip marks nothing, the −5 slip does mark, and an empty name never
    // marks. Quotes in names are looked up as they stand.
    const struct {
        const char* nom;
        const char* prenom;
        bool marked;
    } cases[] = {{"Du\"pont", "Jean", true},
                 {"du\"p", "", true},
                 {"Du*", "", false},
                 {"Favre", "Anne", false},
                 {"Roth", "Marc", false},
                 {"O'Neil", "S", true},
                 {"", "", false},
                 {"", "Jean", false}};
    qint32 record = 200;
    for (const auto& c : cases) {
        // Each case gets its own record key, so every pass loads its own name.
        ajoute(QStringLiteral("Location"),
               {{"Cle", ++record}, {"Nom", c.nom}, {"Prenom", c.prenom}});
        GlbCleLocation = record;
        Location& w = open(0);
        EXPECT_EQ(w.Text1->Text(), QString::fromUtf8(c.nom));
        EXPECT_EQ(!w.LabelCredit->isHidden(), c.marked) << c.nom << " " << c.prenom;
        w.Unload();
    }
}

TEST_F(Loading, LinesComeInTheChosenOrderAndAReloadLeavesNothingOfTheLinesBefore) {
    const auto main = common::mainDatabase();
    // The record ends on day 20, so the empty line runs from the clock's day 5 to day 20
    // inclusive, 16 days.
    ajoute(QStringLiteral("Location"), {{"Cle", 3}, {"DateF", day(20)}});
    // Saved in the order 1, 2, 3.
    ajoute(QStringLiteral("DetaiLoc"), {{"CleLoc", 3},
                                        {"Article", "1"},
                                        {"Loueur", "Max"},
                                        {"Du", day(3)},
                                        {"Au", day(9)},
                                        {"DateFiche", 45600.25}});
    ajoute(QStringLiteral("DetaiLoc"),
           {{"CleLoc", 3}, {"Article", "2"}, {"Loueur", "Eva"}, {"Du", day(2)}, {"Au", day(8)}});
    ajoute(QStringLiteral("DetaiLoc"),
           {{"CleLoc", 3}, {"Article", "3"}, {"Loueur", "Eva"}, {"Du", day(1)}, {"Au", day(10)}});
    // A line of record 4 that no ordering may bring into record 3's grid, which therefore has four
    // rows.
    ajoute(QStringLiteral("DetaiLoc"), {{"CleLoc", 4}, {"Article", "other record"}});
    GlbCleLocation = 3;
    Location& w = open(0);

    // Settings 1 and 7 give the saved order 1, 2, 3. Setting 2 sorts by start day (days 1, 2, 3
    // belong to articles 3, 2, 1). Setting 3 sorts by end day (days 8, 9, 10 belong to articles 2,
    // 1, 3). Setting 0 gives 3, 2, 1.
    const struct {
        qint16 setting;
        const char* order;
    } cases[] = {{0, "321"}, {1, "123"}, {2, "321"}, {3, "213"}, {7, "123"}};
    for (const auto& c : cases) {
        GlbListeDetailLoc = c.setting;
        // ChargeLignes reloads the lines into the same open window, so every reload must replace
        // the rows that were there before.
        w.ChargeLignes();
        QString order;
        for (int row = 0; row < 3; ++row)
            order += cell(w, row, ColArticle);
        EXPECT_EQ(order, QLatin1String(c.order)) << c.setting;
        // The grid holds three lines plus the empty line, and the cursor ends on the empty line's
        // day count.
        EXPECT_EQ(w.Grid1->Rows(), 4);
        EXPECT_EQ(w.Grid1->Row(), 3);
        EXPECT_EQ(w.Grid1->Col(), ColJours);
        // The empty line runs from today to the record's last day.
        EXPECT_EQ(cell(w, 3, ColAu), QStringLiteral("20.03.2024"));
        EXPECT_EQ(cell(w, 3, ColJours), QStringLiteral("16"));
    }

    // After the deletion of every line, the first row is the empty line alone, without the
    // text or colour of the line that stood there.
    GlbListeDetailLoc = 1;
    w.ChargeLignes();
    ASSERT_EQ(colour(w, 0, ColArticle), CouleurMontage);
    // Every line of record 3 is deleted directly in the database while the window stays open.
    for (db::Recordset lines =
             main->openRecordset(QStringLiteral("Select * from DetaiLoc where CleLoc = 3"));
         !lines.eof(); lines.moveNext())
        lines.remove();
    w.ChargeLignes();
    EXPECT_EQ(w.Grid1->Rows(), 1);
    // The reload after the deletion must leave none of the old row 0's article, renter, line key
    // or mounting key, and must reset its paid cell to Non.
    for (int col : {ColArticle, ColLoueur, ColCleDetail, ColFicheMontage})
        EXPECT_EQ(cell(w, 0, col), QString()) << col;
    EXPECT_EQ(cell(w, 0, ColPaye), QStringLiteral("Non"));
    EXPECT_EQ(colour(w, 0, ColArticle), w.Grid1->BackColor());
}

TEST_F(Loading, EmptyLineStartsTomorrowAfterTheChangeOverHour) {
    const struct {
        const char* heure;
        const char* debut;
        const char* fin;
        const char* jours;
    } cases[] = {{"14:30", "05.03.2024", "05.03.2024", "1"},
                 {"14:29", "06.03.2024", "06.03.2024", "1"}};
    // The record's last day, the 4th, is past, so the empty line ends on its own start day and is
    // one day long.
    ajoute(QStringLiteral("Location"), {{"Cle", 4}, {"DateF", day(4)}});
    ajoute(QStringLiteral("DetaiLoc"), {{"CleLoc", 4}, {"Article", "A1"}});
    GlbCleLocation = 4;
    // The clock reads 14:30. A change-over hour of 14:30 is not yet passed, so the line starts on
    // the clock's day; a change-over one minute earlier is passed, so the line starts on the next
    // day.
    for (const auto& c : cases) {
        set("Locconf.ini", "CONFIGURATION", "HeureChgS", QLatin1String(c.heure));
        Location& w = open(0);
        // Row 1 is the empty line after the single stored line.
        EXPECT_EQ(cell(w, 1, ColDu), QLatin1String(c.debut)) << c.heure;
        EXPECT_EQ(cell(w, 1, ColAu), QLatin1String(c.fin)) << c.heure;
        EXPECT_EQ(cell(w, 1, ColJours), QLatin1String(c.jours)) << c.heure;
        w.Unload();
    }
}

TEST_F(Loading, PickListsOfTheHeader) {
    // Two categories share a name. The second has no cash discount, which lists as 0.
    ajoute(QStringLiteral("Categorie"), {{"Nom", "Club"}, {"Rabais", 10.0}, {"Escompte", 2.5}});
    ajoute(QStringLiteral("Categorie"), {{"Nom", "Club"}, {"Rabais", 15.0}});
    // An employee without a first name lists with two spaces before its key.
    ajoute(QStringLiteral("Employe"), {{"Cle", 7}, {"Nom", "Roth"}});
    ajoute(QStringLiteral("Employe"), {{"Cle", 9}, {"Nom", "Favre"}, {"Prenom", "Anne"}});
    {
        // A line of the country file may hold several names separated by commas, and the combo
        // lists all the names sorted.
        basic::SeqWriter pays(sys::toLinuxPath(GlbEmplacementProgramme + "\\pays.dat"));
        pays.print(QStringLiteral("Suisse"));
        pays.print(QStringLiteral("Italie,Autriche"));
        pays.close();
    }
    // Without the first-name file, the window shows a message naming prenom.dat, which is answered
    // here.
    QFile::remove(sys::toLinuxPath(GlbEmplacementProgramme + "\\prenom.dat"));
    dialogs.answer(QStringLiteral("prenom.dat"), ui::vbOK);
    Location& w = open(1);

    // Joins every entry of a list with '|' so that a whole list compares in one check.
    const auto entries = [](const ui::ItemList& list) {
        QStringList all;
        for (int i = 0; i < list.ListCount(); ++i)
            all << list.List(i);
        return all.join(u'|');
    };
    EXPECT_EQ(entries(*w.Combo2), QStringLiteral("Club|Club"));
    EXPECT_EQ(entries(*w.Combo3), QStringLiteral(" 10| 15"));
    EXPECT_EQ(entries(*w.Combo4), QStringLiteral(" 2.5| 0"));
    // ComboEmploye starts with (Aucun) for key 0 and ends each name with a backslash and the
    // employee's key; ComboVendeur holds only the names.
    EXPECT_EQ(entries(*w.ComboEmploye), QStringLiteral("(Aucun) \\0|Roth  \\7|Favre Anne \\9"));
    EXPECT_EQ(entries(*w.ComboVendeur), QStringLiteral("Roth |Favre Anne"));
    EXPECT_EQ(entries(*w.Combo1), QStringLiteral("Autriche|Italie|Suisse"));
    // A missing list is said and leaves the window open with that list empty.
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(w.text2->ListCount(), 0);
    EXPECT_TRUE(w.isLoaded());

    // Each of two equal names brings its own discounts.
    for (int i : {1, 0}) {
        w.Combo2->setListIndex(i);
        EXPECT_EQ(w.Text13->Text(), i == 0 ? QStringLiteral("10") : QStringLiteral("15"));
        EXPECT_EQ(w.Text12->Text(), i == 0 ? QStringLiteral("2.5") : QStringLiteral("0"));
    }
}

TEST_F(Loading, PaymentHistoryListsTheSavedRecordsOwnRowsOnly) {
    ajoute(QStringLiteral("Location"), {{"Cle", 12}, {"Nom", "Muster"}});
    // Two history rows of record 12, one with every field and one with only an amount, plus a row
    // of record 13 that must not be listed.
    ajoute(QStringLiteral("HistoEnc"), {{"Date", QDateTime(QDate(2024, 3, 1), QTime(9, 15))},
                                        {"Qui", "Favre Anne"},
                                        {"TypePaiement", "Visa"},
                                        {"Montant", 50.0},
                                        {"NumFiche", 12}});
    ajoute(QStringLiteral("HistoEnc"), {{"Montant", -10.0}, {"NumFiche", 12}});
    ajoute(QStringLiteral("HistoEnc"), {{"Montant", 99.0}, {"NumFiche", 13}});
    GlbCleLocation = 12;

    Location& loaded = open(0);
    // The answer matches the history message by the Visa it contains, and Command8 brings up that
    // message.
    dialogs.answer(QStringLiteral("Visa"), ui::vbOK);
    loaded.Command8->click();
    const auto& shown = dialogs.shown().last();
    EXPECT_EQ(shown.title, QStringLiteral("Historique des encaissements"));
    // One line per row, with fields separated by tabs and amounts shown with two decimals. The row
    // written without a date lists with the clock's day and 14:30:00 and has empty name and type
    // fields.
    EXPECT_EQ(shown.text, QStringLiteral("01.03.2024 09:15:00\tFavre Anne\tVisa\t50.00\r"
                                         "05.03.2024 14:30:00\t\t\t-10.00\r"));
    loaded.Unload();

    // A new record has no history yet, whatever record was opened before it.
    Location& fresh = open(1);
    // GlbCleLocation still holds 12, yet the new record's history message must be empty under the
    // same title.
    dialogs.answer(QString(), ui::vbOK);
    fresh.Command8->click();
    EXPECT_EQ(dialogs.shown().last().text, QString());
    EXPECT_EQ(dialogs.shown().last().title, QStringLiteral("Historique des encaissements"));
}

} // namespace
