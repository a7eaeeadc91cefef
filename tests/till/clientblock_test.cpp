/*
 * Tests the client block of the till form: how Enter in the name field splits a typed name or a
 * card swipe into its fields, F12, the key field colour, the billing-frame button, the F6 client
 * search, the postal-code lookup and F7 saving. Every test runs on the ClientBlock fixture, which
 * brings the database (base), the till form, key presses, the dialog stubs and the form openers.
 * Parameterised suites feed one table row per case through a shared test body. Tests that need
 * Tableloc rows insert them before they fetch the till.
 */
#include "till.h"

#include "support/casename.h"
#include "support/queryplan.h"

#include "rentallists/locclient.h"
#include "rentallists/registration.h"

#include "platform/basic/conversion.h"

namespace VELLORA_TEST_FILE {

class ClientBlock : public tilltest::Installed {
protected:
    // Adds one postal-code row to Tableloc: addNew starts the row, the two fields are filled, and
    // update writes it.
    void localite(int npa, const QString& nom) {
        db::Recordset rs = base().openRecordset(QStringLiteral("Tableloc"));
        rs.addNew();
        rs["NPA"] = npa;
        rs["Localite"] = nom;
        rs.update();
    }
};

// --- Enter in the name field: a typed name or a card swipe ---------------------------------------

struct SwipeCase {
    // Case label. PostalCase carries one too; the Search suite builds its labels from its fields
    // instead.
    const char* name;
    // Typed into the name field just before Enter.
    const char* text;
    // First-name field before Enter. A swipe with no first name keeps it, capitalised ("jean"
    // becomes "Jean").
    const char* prenomBefore;
    // The card number, country, name, first name and expiry afterwards.
    const char* numero;
    const char* pays;
    const char* nom;
    const char* prenom;
    const char* echeance;
};

// Binds the ClientBlock fixture to the SwipeCase table.
class NameEnter : public ClientBlock, public ::testing::WithParamInterface<SwipeCase> {};

// Card number, country and expiry start as marker texts, so a case can show which fields Enter
// left alone. Typed names keep all three markers, while a swipe with an unknown prefix clears the
// country to "".
TEST_P(NameEnter, FillsTheFiveFields) {
    const SwipeCase& c = GetParam();
    Caisse& till = this->till();
    till.NumCarteCredit->setText(QStringLiteral("before"));
    till.Combo1->setText(QStringLiteral("BEFORE"));
    till.TxtDateEcheance->setText(QStringLiteral("before"));
    till.Text2->setText(QString::fromUtf8(c.prenomBefore));
    till.Text1->setText(QString::fromUtf8(c.text));
    press(till.Text1, Qt::Key_Return);
    // The five checks run in the order the fields appear in SwipeCase.
    EXPECT_EQ(till.NumCarteCredit->Text(), QString::fromUtf8(c.numero));
    EXPECT_EQ(till.Combo1->Text(), QString::fromUtf8(c.pays));
    EXPECT_EQ(till.Text1->Text(), QString::fromUtf8(c.nom));
    EXPECT_EQ(till.Text2->Text(), QString::fromUtf8(c.prenom));
    EXPECT_EQ(till.TxtDateEcheance->Text(), QString::fromUtf8(c.echeance));
    // The main window's caption follows the name field.
    EXPECT_EQ(main.caption(), QStringLiteral("Caisse : ") + till.Text1->Text());
}

// Worked cases. "Le Gall-2" keeps only letters, giving "LeGall". In "B1234567890^NOM^2501" the
// caret sits at position 12 and counts as a letter, giving "B^NOM^". One more digit moves it to 13
// and makes it a swipe. The number runs up to and including the first caret, and "2501" becomes
// "01-25". A 21-digit number is cut to 17 characters, with no caret. With no second caret, only
// the number and the country change, and the name keeps the whole raw text.
INSTANTIATE_TEST_SUITE_P(
    Till, NameEnter,
    ::testing::Values(
        // Typed names: two characters stay, more keep their letters; a "^" up to position 12
        // is a letter too.
        SwipeCase{"two characters stay", "L2", "", "before", "BEFORE", "L2", "", "before"},
        SwipeCase{"a typed name keeps its letters", "Le Gall-2", "", "before", "BEFORE", "LeGall",
                  "", "before"},
        SwipeCase{"a typed name with an umlaut", "Müller 3a", "", "before", "BEFORE", "Müllera", "",
                  "before"},
        SwipeCase{"a caret up to position twelve is a letter", "B1234567890^NOM^2501", "", "before",
                  "BEFORE", "B^NOM^", "", "before"},
        // A swipe from the thirteenth position on.
        SwipeCase{"a swipe from position thirteen", "B12345678901^NOM^2501", "eva", "B12345678901^",
                  "", "Nom", "Eva", "01-25"},
        SwipeCase{"a swipe with its start character", "%B4910000000000000^NOM/PRENOM^2706?", "",
                  "B4910000000000000^", "ALLEMAGNE", "Nom", "Prenom", "06-27"},
        SwipeCase{"a swipe without start character", "B4910000000000000^NOM/PRENOM^2706?", "",
                  "B4910000000000000^", "ALLEMAGNE", "Nom", "Prenom", "06-27"},
        // A start character above code 110 goes too; a lower-case format letter stays.
        SwipeCase{"a start character above code 110", "~B4910000000000000^NOM/PRENOM^2706", "",
                  "B4910000000000000^", "ALLEMAGNE", "Nom", "Prenom", "06-27"},
        SwipeCase{"a lower case format letter", "b4910000000000000^nom/prenom^2706", "",
                  "b4910000000000000^", "ALLEMAGNE", "Nom", "Prenom", "06-27"},
        // Each prefix length, and "B3758" read by its four characters.
        SwipeCase{"prefix 5130 France", "%B5130000000000000^A/B^2706", "", "B5130000000000000^",
                  "FRANCE", "A", "B", "06-27"},
        SwipeCase{"prefix 3741 Belgium", "%B3741000000000000^A/B^2706", "", "B3741000000000000^",
                  "BELGIQUE", "A", "B", "06-27"},
        SwipeCase{"prefix 4556 Germany", "%B4556000000000000^A/B^2706", "", "B4556000000000000^",
                  "ALLEMAGNE", "A", "B", "06-27"},
        SwipeCase{"prefix 54044 Switzerland", "%B5404400000000000^A/B^2706", "",
                  "B5404400000000000^", "SUISSE", "A", "B", "06-27"},
        SwipeCase{"prefix 54133 Netherlands", "%B5413300000000000^A/B^2706", "",
                  "B5413300000000000^", "HOLLANDE", "A", "B", "06-27"},
        SwipeCase{"prefix 3758 read by four characters", "%B3758000000000000^A/B^2706", "",
                  "B3758000000000000^", "HOLLANDE", "A", "B", "06-27"},
        SwipeCase{"an unknown prefix", "%B6000000000000000^A/B^2706", "", "B6000000000000000^", "",
                  "A", "B", "06-27"},
        // Holders: one blank, two blanks (the name keeps its blank), none.
        SwipeCase{"a holder with one blank", "%B4910000000000000^NOM PRENOM^2706", "",
                  "B4910000000000000^", "ALLEMAGNE", "Nom", "Prenom", "06-27"},
        SwipeCase{"a holder with two blanks", "%B4910000000000000^NOM DE FAMILLE^2706", "",
                  "B4910000000000000^", "ALLEMAGNE", "Nom De ", "Famille", "06-27"},
        SwipeCase{"a holder with a slash", "%B4910000000000000^DUPONT ET DURAND/JEAN-LUC^2706", "",
                  "B4910000000000000^", "ALLEMAGNE", "Dupont et Durand", "Jean-Luc", "06-27"},
        SwipeCase{"a holder without first name keeps the typed one", "%B4910000000000000^NOM^2706",
                  "jean", "B4910000000000000^", "ALLEMAGNE", "Nom", "Jean", "06-27"},
        // 15 digits: the number keeps its separator; beyond 17 characters it is cut.
        SwipeCase{"fifteen digits keep the separator", "%B491000000000000^A/B^2706", "",
                  "B491000000000000^", "ALLEMAGNE", "A", "B", "06-27"},
        SwipeCase{"a number beyond seventeen characters is cut",
                  "B49100000000000000000^LEE/AMY^3001", "", "B4910000000000000", "ALLEMAGNE", "Lee",
                  "Amy", "01-30"},
        // No second separator: only the card number and the country.
        SwipeCase{"no second separator", "%B4910000000000000^MULLER HANS", "Eva",
                  "B4910000000000000^", "ALLEMAGNE", "%B4910000000000000^MULLER HANS", "Eva",
                  "before"}),
    testsupport::CaseNames());

// --- F12 and the caption
// --------------------------------------------------------------------------

TEST_F(ClientBlock, F12SwapsNameAndFirstNameWhateverTheirLength) {
    // The empty and 100-character entries show that the swap ignores length and emptiness.
    const std::pair<QString, QString> cases[] = {
        {"Dupont", "Jean"}, {"Dupont", ""}, {"", "Jean"}, {"Du", QString(100, u'x')}};
    Caisse& till = this->till();
    for (const auto& [nom, prenom] : cases) {
        till.Text1->setText(nom);
        till.Text2->setText(prenom);
        press(till.Text1, Qt::Key_F12);
        EXPECT_EQ(till.Text1->Text(), prenom);
        EXPECT_EQ(till.Text2->Text(), nom);
        // The caption follows the name field, which now holds the old first name.
        EXPECT_EQ(main.caption(), QStringLiteral("Caisse : ") + prenom);
    }
}

// "0" leaves the background as it was, "12" turns it red, and the non-numeric "Rien" that follows
// does not turn it back.
TEST_F(ClientBlock, TheKeyFieldTurnsRedAboveZeroAndStaysRed) {
    Caisse& till = this->till();
    // The starting colour is read rather than assumed, so the first check only proves that "0"
    // changes nothing.
    const QColor before = till.TextNumClient->BackColor();
    till.TextNumClient->setText(QStringLiteral("0"));
    EXPECT_EQ(till.TextNumClient->BackColor(), before);
    till.TextNumClient->setText(QStringLiteral("12"));
    EXPECT_EQ(till.TextNumClient->BackColor(), QColor(255, 0, 0));
    till.TextNumClient->setText(QStringLiteral("Rien"));
    EXPECT_EQ(till.TextNumClient->BackColor(), QColor(255, 0, 0));
}

// The billing frame starts hidden. Each click on Command8 toggles it, and after the first click
// the button reads "Adresse de facturation >>".
TEST_F(ClientBlock, TheButtonShowsAndHidesTheBillingFrame) {
    Caisse& till = this->till();
    EXPECT_FALSE(till.FrameAdresse->isVisible());
    QTest::mouseClick(till.Command8, Qt::LeftButton);
    EXPECT_TRUE(till.FrameAdresse->isVisible());
    EXPECT_EQ(till.Command8->text(), QStringLiteral("Adresse de facturation >>"));
    QTest::mouseClick(till.Command8, Qt::LeftButton);
    EXPECT_FALSE(till.FrameAdresse->isVisible());
}

// --- F6: the client search
// ------------------------------------------------------------------------

struct SearchCase {
    const char* nom;
    const char* prenom;
    // Selects which field receives F6. The generated query differs between the two fields (see the
    // suite below).
    bool fromName; // F6 in the name field, else in the first-name field
    // Expected text of GlbRequeteClient after F6.
    const char* query;
};

class Search : public ClientBlock, public ::testing::WithParamInterface<SearchCase> {};

// The LocClient opener is replaced by a counter, so F6 only builds the query and opens no window.
// The last check runs the query against the database to show that any quoting in the typed text
// still yields valid SQL.
TEST_P(Search, BuildsTheListQuery) {
    const SearchCase& c = GetParam();
    int shown = 0;
    openers().LocClient = [&] { ++shown; };
    Caisse& till = this->till();
    till.Text1->setText(QString::fromUtf8(c.nom));
    till.Text2->setText(QString::fromUtf8(c.prenom));
    press(c.fromName ? till.Text1 : till.Text2, Qt::Key_F6);
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(GlbAppelClient, 1);
    EXPECT_EQ(GlbRequeteClient, QString::fromUtf8(c.query));
    // Whatever was typed, the query reads.
    EXPECT_NO_THROW(base().openRecordset(GlbRequeteClient).eof());
}

// Column list and table shared by every expected query, prepended to the WHERE clause of each
// case.
#define CLIENTS "Select cle,nom,prenom,adresse,npa,localite,identite from Client where "
// Each bound lowers or raises the last character by one: "Dupont" gives "Dupons" to "Duponu",
// "D'A" gives "D'@" to "D'B", and "l'*" gives "l')" to "l'+". A double quote is doubled, so
// "O\"Ne" gives "O\"\"Nd". From the first-name field, a name alone gets no ORDER BY. From the name
// field, the name clause is followed by two blanks.
INSTANTIATE_TEST_SUITE_P(
    Till, Search,
    ::testing::Values(
        SearchCase{"Dupont", "", true,
                   CLIENTS "Nom Between \"Dupons\" and \"Duponu\"  order by nom, prenom"},
        SearchCase{"Dupont", "", false, CLIENTS "Nom Between \"Dupons\" and \"Duponu\""},
        SearchCase{"", "Jean", true,
                   CLIENTS "prenom Between \"Jeam\" and \"Jeao\" order by nom, prenom"},
        SearchCase{"", "Jean", false,
                   CLIENTS "prenom Between \"Jeam\" and \"Jeao\" order by nom, prenom"},
        SearchCase{"Dupont", "Jean", true,
                   CLIENTS "Nom Between \"Dupons\" and \"Duponu\"  and Prenom Between \"Jeam\" "
                           "and \"Jeao\" order by nom, prenom"},
        SearchCase{"Dupont", "Jean", false,
                   CLIENTS "Nom Between \"Dupons\" and \"Duponu\" and Prenom Between \"Jeam\" "
                           "and \"Jeao\" order by nom, prenom"},
        SearchCase{"O\"Ne", "", true,
                   CLIENTS "Nom Between \"O\"\"Nd\" and \"O\"\"Nf\"  order by nom, prenom"},
        SearchCase{"D'A", "l'*", true,
                   CLIENTS "Nom Between \"D'@\" and \"D'B\"  and Prenom Between \"l')\" and "
                           "\"l'+\" order by nom, prenom"}),
    [](const auto& info) {
        // SearchCase has no label, so the case name joins the name, the first name and the field
        // pressed.
        return testsupport::caseName(std::string(info.param.nom) + " " + info.param.prenom +
                                     (info.param.fromName ? " from name" : " from first name"));
    });
#undef CLIENTS

// Both fields are empty. The OK answer is preloaded so the error box returns at once, and the
// opener counter shows that no list was opened.
TEST_F(ClientBlock, F6WithoutANameSaysSoAndOpensNoList) {
    int shown = 0;
    openers().LocClient = [&] { ++shown; };
    dialogs.answer(QStringLiteral("Aucun nom n'a été donné"), ui::vbOK);
    Caisse& till = this->till();
    press(till.Text2, Qt::Key_F6);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(dialogs.shown().last().title, QStringLiteral("Error"));
}

// F6 on "Dup": the real client list, Enter on the client copies it into the block.
TEST_F(ClientBlock, F6TakesTheChosenClientFromTheList) {
    // Real openers, so F6 loads the actual LocClient form instead of a stub.
    registerRentalListsOpeners();
    GlbBaseClientRecherche.clear();
    db::Recordset rs = base().openRecordset(QStringLiteral("Client"));
    rs.addNew();
    // The key is read right after addNew, before update. It is compared later with TextNumClient.
    const qint32 cle = rs["Cle"].value().toInt();
    const std::pair<const char*, const char*> fields[] = {
        {"Titre", "Monsieur"},     {"Nom", "Dupont"},      {"Prenom", "Jean"},
        {"Adresse", "Rue 1"},      {"Adresse2", "Bat A"},  {"Adresse3", "Etage 2"},
        {"Npa", "3960"},           {"Localite", "Sierre"}, {"Telephon", "027"},
        {"Identite", "P1"},        {"Pays", "SUISSE"},     {"NumCarteCredit", "B49^"},
        {"DateEcheance", "06-27"}, {"FacTitre", "Madame"}, {"FacNom", "Fac"},
        {"FacPrenom", "Ture"},     {"FacAdresse1", "F1"},  {"FacAdresse2", "F2"},
        {"FacAdresse3", "F3"},     {"FacNpa", "1950"},     {"FacLocalite", "Sion"},
        {"FacPays", "FRANCE"}};
    for (const auto& [field, value] : fields)
        rs[field] = QString::fromUtf8(value);
    // Stored as 1234.5 and expected back as "1234.50", with two decimals.
    rs["CAClient"] = 1234.5;
    rs.update();

    Caisse& till = this->till();
    till.Text1->setText(QStringLiteral("Dup"));
    // Queued with a zero delay so it runs from the event loop while the F6 press waits on the
    // list. Enter picks the grid's current row, and "Dup" matches the only client.
    QTimer::singleShot(0, [] {
        auto* list = dynamic_cast<LocClient*>(ui::loadedForm(QStringLiteral("LocClient")));
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(list));
        QTest::keyClick(list->Grid1, Qt::Key_Return);
        // A list that stayed open fails the case instead of waiting.
        if (ui::loadedForm(QStringLiteral("LocClient")))
            QTest::keyClick(list->Grid1, Qt::Key_Escape);
    });
    press(till.Text1, Qt::Key_F6);

    // The chosen client closes the list.
    EXPECT_EQ(ui::loadedForm(QStringLiteral("LocClient")), nullptr);
    // TextRabais reads "0" although the record never sets Rabais. The billing fields come from the
    // Fac columns, and the key field shows the row's key.
    const std::pair<QString, QString> shown[] = {
        {till.ComboTitre->Text(), "Monsieur"},
        {till.Text1->Text(), "Dupont"},
        {till.Text2->Text(), "Jean"},
        {till.Text3->Text(), "Rue 1"},
        {till.TxtAdresse2->Text(), "Bat A"},
        {till.TxtAdresse3->Text(), "Etage 2"},
        {till.Text4->Text(), "3960"},
        {till.Text5->Text(), "Sierre"},
        {till.Text6->Text(), "027"},
        {till.Text7->Text(), "P1"},
        {till.TextRabais->Text(), "0"},
        {till.NumCarteCredit->Text(), "B49^"},
        {till.TxtDateEcheance->Text(), "06-27"},
        {till.Combo1->Text(), "SUISSE"},
        {till.ComboFacTitre->Text(), "Madame"},
        {till.TxtFacNom->Text(), "Fac"},
        {till.TxtFacPrenom->Text(), "Ture"},
        {till.TxtFacAdresse->Text(), "F1"},
        {till.TxtFacAdresse2->Text(), "F2"},
        {till.TxtFacAdresse3->Text(), "F3"},
        {till.TxtFacNpa->Text(), "1950"},
        {till.TxtFacLocalite->Text(), "Sion"},
        {till.ComboTxtFacPays->Text(), "FRANCE"},
        {till.TextCAClient->Text(), "1234.50"},
        {till.TextNumClient->Text(), QString::number(cle)}};
    for (const auto& [text, expected] : shown)
        EXPECT_EQ(text, expected);
    // The key is above zero, so the field is red.
    EXPECT_EQ(till.TextNumClient->BackColor(), QColor(255, 0, 0));
    EXPECT_EQ(main.caption(), QStringLiteral("Caisse : Dupont"));
}

// The name range of F6 is served by the index on the names, not by reading every client.
TEST_F(ClientBlock, TheNameRangeUsesTheNameIndex) {
    // The same two name-range queries that the Search suite expects from the name field, with and
    // without a first name.
    const QStringList queries = {
        QStringLiteral("Select cle,nom,prenom,adresse,npa,localite,identite from Client where "
                       "Nom Between \"Dupons\" and \"Duponu\"  order by nom, prenom"),
        QStringLiteral("Select cle,nom,prenom,adresse,npa,localite,identite from Client where "
                       "Nom Between \"Dupons\" and \"Duponu\"  and Prenom Between \"Jeam\" and "
                       "\"Jeao\" order by nom, prenom")};
    for (const QString& query : queries) {
        // The plan lines are joined so one text can be searched and printed when a check fails.
        const QString details = testsupport::queryPlan(base(), query).join(u'\n');
        EXPECT_TRUE(details.contains(QStringLiteral("SEARCH")) &&
                    details.contains(QStringLiteral("INDEX")))
            << details.toStdString();
        // Any full read of a table would show up as SCAN.
        EXPECT_FALSE(details.contains(QStringLiteral("SCAN"))) << details.toStdString();
    }
}

// --- Postal codes
// ---------------------------------------------------------------------------------

struct PostalCase {
    const char* name;
    const char* typed;
    // The locality list expected after focus leaves the code field.
    QStringList localities; // the list afterwards
    const char* locality;   // the one shown
    const char* country;
};

class PostalCode : public ClientBlock, public ::testing::WithParamInterface<PostalCase> {};

// Tableloc holds codes from 999 to 9658, with two localities for 3960. The list starts with
// "Before" and the country with FRANCE. The code field is painted cyan, and moving focus to Text6
// triggers the leaving handler.
TEST_P(PostalCode, LeavingTheFieldLooksUpItsLocalities) {
    const PostalCase& c = GetParam();
    localite(1000, QStringLiteral("Lausanne"));
    localite(3960, QStringLiteral("Sierre"));
    localite(3960, QStringLiteral("Corin"));
    localite(1950, QStringLiteral("Sion"));
    localite(9658, QStringLiteral("Wildhaus"));
    localite(999, QStringLiteral("Nowhere"));
    Caisse& till = this->till();
    till.Text5->AddItem(QStringLiteral("Before"));
    till.Text5->setListIndex(0);
    till.Combo1->setText(QStringLiteral("FRANCE"));
    // Focus goes to the code field first, so that the later move to Text6 is a departure from it.
    till.Text4->setFocus();
    till.Text4->setText(QString::fromUtf8(c.typed));
    till.Text4->setBackColor(QColor(0, 255, 255));
    till.Text6->setFocus();
    EXPECT_EQ(entries(*till.Text5), c.localities);
    EXPECT_EQ(till.Text5->Text(), QString::fromUtf8(c.locality));
    EXPECT_EQ(till.Combo1->Text(), QString::fromUtf8(c.country));
    // In every case, unchanged ones included, leaving resets the code field to white.
    EXPECT_EQ(till.Text4->BackColor(), QColor(255, 255, 255));
}

// Codes count only between 1000 and 9658. 999 has a Tableloc row ("Nowhere") yet changes nothing.
// A found code sets SUISSE and shows the first sorted locality: Corin before Sierre, although
// Corin was inserted later. "3961" is in range with no row, so the list empties but FRANCE stays.
// The number is read from the start: "1950 x" is 1950, "x1950" has none.
INSTANTIATE_TEST_SUITE_P(
    Till, PostalCode,
    ::testing::Values(PostalCase{"the lowest code", "1000", {"Lausanne"}, "Lausanne", "SUISSE"},
                      PostalCase{"the highest code", "9658", {"Wildhaus"}, "Wildhaus", "SUISSE"},
                      PostalCase{
                          "two localities sorted", "3960", {"Corin", "Sierre"}, "Corin", "SUISSE"},
                      PostalCase{"a code followed by text", "1950 x", {"Sion"}, "Sion", "SUISSE"},
                      // In the range without localities: the list empties, the country stays.
                      PostalCase{"no locality in the range", "3961", {}, "", "FRANCE"},
                      // Outside the range, or no number: nothing changes.
                      PostalCase{"below the range", "999", {"Before"}, "Before", "FRANCE"},
                      PostalCase{"above the range", "9659", {"Before"}, "Before", "FRANCE"},
                      PostalCase{"no leading number", "x1950", {"Before"}, "Before", "FRANCE"},
                      PostalCase{"empty", "", {"Before"}, "Before", "FRANCE"}),
    testsupport::CaseNames());

// --- F7 in the country field
// ----------------------------------------------------------------------

TEST_F(ClientBlock, F7AppendsTheAddressEachTimeAndKeepsTheKey) {
    // F7 is pressed twice on the same entries. Each press appends a new Client row rather than
    // updating the first one.
    Caisse& till = this->till();
    till.ComboTitre->setText(QStringLiteral("Monsieur"));
    // 30 characters, stored as 25 (see the check on Nom).
    till.Text1->setText(QString(30, u'N'));
    till.Text2->setText(QStringLiteral("Jean"));
    till.Text4->setText(QStringLiteral("3960"));
    till.Text7->setText(QStringLiteral("P1"));
    till.Combo1->setText(QStringLiteral("SUISSE"));
    till.NumCarteCredit->setText(QStringLiteral("B4910000000000000^"));
    till.TxtDateEcheance->setText(QStringLiteral("06-27"));
    till.TextRabais->setText(QStringLiteral("15"));
    till.TextCAClient->setText(QStringLiteral("99.00"));
    till.TxtFacNom->setText(QStringLiteral("Fac"));
    // Answers every "Client enregistré" box, since two of them appear.
    dialogs.answerEvery(QStringLiteral("Client enregistré"), ui::vbOK);

    press(till.Combo1, Qt::Key_F7);
    press(till.Combo1, Qt::Key_F7);

    EXPECT_EQ(dialogs.count(QStringLiteral("Client enregistré")), 2);
    EXPECT_EQ(dialogs.shown().last().title, QStringLiteral("Info"));
    // After both saves the key field reads "Rien", not the key of either new row.
    EXPECT_EQ(till.TextNumClient->Text(), QStringLiteral("Rien"));
    db::Recordset rows = base().openRecordset(QStringLiteral("Select * from Client order by cle"));
    int count = 0;
    for (; !rows.eof(); rows.moveNext(), ++count) {
        EXPECT_EQ(rows["Titre"].text(), QStringLiteral("Monsieur"));
        // The 30-character name is cut to 25.
        EXPECT_EQ(rows["Nom"].text(), QString(25, u'N'));
        EXPECT_EQ(rows["Npa"].text(), QStringLiteral("3960"));
        EXPECT_EQ(rows["Identite"].text(), QStringLiteral("P1"));
        EXPECT_EQ(rows["Pays"].text(), QStringLiteral("SUISSE"));
        EXPECT_EQ(rows["NumCarteCredit"].text(), QStringLiteral("B4910000000000000^"));
        EXPECT_EQ(rows["DateEcheance"].text(), QStringLiteral("06-27"));
        // The discount, turnover and billing address are not among them.
        EXPECT_TRUE(rows["Rabais"].isNull());
        EXPECT_TRUE(rows["CAClient"].isNull());
        EXPECT_EQ(rows["FacNom"].text(), QString());
    }
    // One row per F7 press.
    EXPECT_EQ(count, 2);
}

} // namespace VELLORA_TEST_FILE
