/*
 * Tests the client and period header of the rental window (Location) by driving it with simulated
 * keys, clicks and focus changes, and tests the card-swipe parser directly. Table-driven cases run
 * as gtest value-parameterised suites, and each case gets a readable name through PrintTo and
 * CaseNames. The Header fixture builds on rentaltest::Installed. It sets GlbNomMaj to 0 before
 * each test, clears pickTargets afterwards, and provides helpers that write Client and Hotel rows
 * into the main database. Tests that open a list replace an openers() callback, which captures the
 * query the window put in a global and can push a choice back through pickTargets. Dialog answers
 * are queued before the action that shows them.
 */
#include "rental.h"
#include "support/casename.h"

#include "common/hotelkey.h"
#include "common/maintexts.h"
#include "common/pickedchoice.h"
#include "rental/cardswipe.h"
#include "rental/headerentry.h"

#include <optional>
#include <ostream>
#include <vector>

namespace VELLORA_TEST_FILE {

using namespace rental;

using common::langue;

// --- Card swipe ----------------------------------------------------------------------------------

struct Swipe {
    // Case name, shown by PrintTo and used by CaseNames to name the generated test.
    const char* name;
    QString track;
    // First name already in the window, which LitCarte keeps when the track carries none, as in
    // the "ROSSI" case where "marie-claire" becomes "MarieClaire".
    QString prenomAvant;
    // Initialised in the order number, country, surname, first name, card type, expiry, which are
    // the six fields the test compares.
    CarteLue expected;
};

// Without this overload gtest would print the whole struct on failure; only the case name is
// written.
void PrintTo(const Swipe& s, std::ostream* out) {
    *out << s.name;
}

class SwipeTable : public ::testing::TestWithParam<Swipe> {};

// EstCarte is asserted first, so a track that is not recognised fails here and not as a field
// mismatch.
TEST_P(SwipeTable, FillsTheClientBlock) {
    const Swipe& s = GetParam();
    ASSERT_TRUE(EstCarte(s.track));
    const CarteLue carte = LitCarte(s.track, s.prenomAvant);
    EXPECT_EQ(carte.numero, s.expected.numero);
    EXPECT_EQ(carte.pays, s.expected.pays);
    EXPECT_EQ(carte.nom, s.expected.nom);
    EXPECT_EQ(carte.prenom, s.expected.prenom);
    EXPECT_EQ(carte.genre, s.expected.genre);
    EXPECT_EQ(carte.echeance, s.expected.echeance);
}

// Worked example: "B455612345678^DUPONT/JEAN PIERRE^2512101" keeps "B455612345678^" (14
// characters, caret included) as the number. The surname before "/" becomes "Dupont", and the
// first-name words are joined as "JeanPierre". The first four expiry digits YYMM "2512" give
// "12-25". Without a slash, one blank splits the two names, while with two blanks the first two
// words form the surname. Country and card type follow the leading digits, and a 19-digit number
// is cut to 17 characters.
INSTANTIATE_TEST_SUITE_P(
    Tracks, SwipeTable,
    ::testing::Values(
        Swipe{"slash between names",
              "B455612345678^DUPONT/JEAN PIERRE^2512101",
              "",
              {"B455612345678^", "ALLEMAGNE", "Dupont", "JeanPierre", "Visa corner", "12-25"}},
        Swipe{"one blank",
              "B491112345678^MULLER HANS^2603",
              "",
              {"B491112345678^", "ALLEMAGNE", "Muller", "Hans", "Visa corner", "03-26"}},
        Swipe{"two blanks: the surname keeps two words",
              "B513012345678^DE LA CRUZ ANA^2701",
              "",
              {"B513012345678^", "FRANCE", "DeLa", "CruzAna", "Eurocard", "01-27"}},
        Swipe{"no first name on the card keeps the typed one",
              "B600012345678^ROSSI^2811",
              "marie-claire",
              {"B600012345678^", "", "Rossi", "MarieClaire", "Carte de crédit", "11-28"}},
        Swipe{"four characters tested before five",
              "B375812345678^VAN DAM^2402",
              "",
              {"B375812345678^", "HOLLANDE", "Van", "Dam", "American exp.", "02-24"}},
        Swipe{"five characters",
              "B455601234567^X/Y^2402",
              "",
              {"B455601234567^", "ALLEMAGNE", "X", "Y", "Visa corner", "02-24"}},
        Swipe{"six characters",
              "B540440000000^A/B^2402",
              "",
              {"B540440000000^", "SUISSE", "A", "B", "Eurocard", "02-24"}},
        Swipe{"diners",
              "B360000000000^A/B^2402",
              "",
              {"B360000000000^", "", "A", "B", "Diners club", "02-24"}},
        Swipe{"19 digits: the number field takes 17 characters",
              "B4000123456789012345^LEE/AMY^3001",
              "",
              {"B4000123456789012", "", "Lee", "Amy", "Visa corner", "01-30"}},
        Swipe{"doubled separators",
              "B455612345678^^DUPONT/JEAN PIERRE^^2512101",
              "",
              {"B455612345678^", "ALLEMAGNE", "Dupont", "JeanPierre", "Visa corner", "12-25"}},
        Swipe{"apostrophe and digits dropped",
              "B491112345678^O'NEIL 2/ANN^2603",
              "",
              {"B491112345678^", "ALLEMAGNE", "Oneil", "Ann", "Visa corner", "03-26"}},
        Swipe{"damaged: no second separator",
              "B491112345678^MULLER HANS",
              "Eva",
              {"B491112345678^", "ALLEMAGNE", "", "Eva", "Visa corner", ""}},
        Swipe{"damaged: expiry cut short",
              "B491112345678^MULLER/HANS^26",
              "",
              {"B491112345678^", "ALLEMAGNE", "Muller", "Hans", "Visa corner", ""}}),
    testsupport::CaseNames());

// A track is recognised only with "^" as its thirteenth character, so twelve characters must come
// before it; "B1234567890^" has only eleven.
TEST(Swipe, IsRecognisedFromTheThirteenthPosition) {
    EXPECT_FALSE(EstCarte("B1234567890^NAME^2512")); // "^" at 12
    EXPECT_TRUE(EstCarte("B12345678901^NAME^2512")); // at 13
    EXPECT_FALSE(EstCarte("Dupont"));
}

// --- The window -------------------------------------------------------------------------------

class Header : public rentaltest::Installed {
protected:
    // GlbNomMaj 0 gives title-case surnames when the field is left; LeavingTheNameCapitalisesIt
    // shows that 1 gives capitals.
    void SetUp() override {
        Installed::SetUp();
        GlbNomMaj = 0;
    }
    // pickTargets is cleared so a pick set up by one test cannot reach a window opened by the
    // next.
    void TearDown() override {
        pickTargets() = {};
        Installed::TearDown();
    }

    // Focus comes first, so the key clicks reach the field's own key handling as typing would.
    static void typeInto(QWidget* field, const QString& text) {
        field->setFocus();
        QTest::keyClicks(field, text);
    }

    // Only Nom and Prenom are written; every other column keeps the table's default.
    static void addClient(const QString& nom, const QString& prenom) {
        db::Recordset client = common::mainDatabase()->openRecordset(QStringLiteral("Client"));
        client.addNew();
        client["Nom"] = nom;
        client["Prenom"] = prenom;
        client.update();
    }

    // Each row gives "Nom Prenom" in the order the recordset returns; callers sort when the query
    // has no "order by".
    static QStringList names(const QString& query) {
        QStringList found;
        db::Recordset rs = common::mainDatabase()->openRecordset(query);
        for (; !rs.eof(); rs.moveNext())
            found << rs.field("Nom").text() + u' ' + rs.field("Prenom").text();
        return found;
    }

    // std::nullopt leaves Cle unset, which gives a hotel row without a key for
    // FirstFreeHotelKeyLooksAtEveryKey.
    static void addHotel(std::optional<qint16> cle, const QString& residence = "H") {
        db::Recordset hotel = common::mainDatabase()->openRecordset(QStringLiteral("Hotel"));
        hotel.addNew();
        if (cle) hotel["Cle"] = *cle;
        hotel["Residence"] = residence;
        hotel.update();
    }
};

// The track is typed into the surname field with a trailing "?"; Return parses it, and the surname
// field keeps only "Dupont".
TEST_F(Header, SwipeTypedIntoTheNameFillsTheBlock) {
    Location& window = open(1);
    typeInto(window.Text1, "B455612345678^DUPONT/JEAN PIERRE^2512101?");
    QTest::keyClick(window.Text1, Qt::Key_Return);
    EXPECT_EQ(window.Text1->Text(), "Dupont");
    EXPECT_EQ(window.text2->Text(), "JeanPierre");
    EXPECT_EQ(window.TextCarteCredit->Text(), "B455612345678^");
    EXPECT_EQ(window.Combo1->Text(), "ALLEMAGNE");
    EXPECT_EQ(window.Text3->Text(), "Visa corner");
    EXPECT_EQ(window.TextEcheance->Text(), "12-25");
}

// Return drops the apostrophe, hyphen, blank and digit, so "O'Neil-Smith 2" becomes "ONeilSmith",
// while the two-character "a." is left as typed.
TEST_F(Header, EnterInTheNameKeepsItsLettersUnlessItIsShort) {
    Location& window = open(1);
    typeInto(window.Text1, "O'Neil-Smith 2");
    QTest::keyClick(window.Text1, Qt::Key_Return);
    EXPECT_EQ(window.Text1->Text(), "ONeilSmith");
    window.Text1->setText("a.");
    QTest::keyClick(window.Text1, Qt::Key_Return);
    EXPECT_EQ(window.Text1->Text(), "a.");
}

// Moving the focus from Text1 to Text9 runs the leave handling. The loop checks both GlbNomMaj
// settings on "dupont et fils". The first name capitalises each hyphen-separated part: "jean-luc"
// becomes "Jean-Luc".
TEST_F(Header, LeavingTheNameCapitalisesIt) {
    Location& window = open(1);
    for (const auto& [maj, expected] : {std::pair{0, "Dupont et Fils"}, {1, "DUPONT ET FILS"}}) {
        GlbNomMaj = static_cast<qint16>(maj);
        window.Text1->setText("dupont et fils");
        window.Text1->setFocus();
        window.Text9->setFocus();
        EXPECT_EQ(window.Text1->Text(), expected);
    }
    window.text2->setText("jean-luc");
    window.text2->setFocus();
    window.Text9->setFocus();
    EXPECT_EQ(window.text2->Text(), "Jean-Luc");
}

// F12 swaps the two names even when one is empty.
TEST_F(Header, F12ExchangesSurnameAndFirstName) {
    Location& window = open(1);
    window.Text1->setText("Dupont");
    window.text2->setText("");
    press(window.Text1, Qt::Key_F12);
    EXPECT_EQ(window.Text1->Text(), "");
    EXPECT_EQ(window.text2->Text(), "Dupont");
}

// F6 in a field of the client block: the query the list gets, which the database reads.
struct Search {
    const char* name;
    // Found with findChild, so it must match the widget's object name exactly.
    const char* field; // object name
    QString nom;
    QString prenom;
    // Expected text of GlbRequeteClient when the list opener runs.
    QString query;
    QStringList found;
};

void PrintTo(const Search& s, std::ostream* out) {
    *out << s.name;
}

class SearchTable : public Header, public ::testing::WithParamInterface<Search> {};

// Column list and "where" shared by every ranged client query below.
const QString Select = "Select cle,nom,prenom,adresse,npa,localite,identite from Client where ";

// Six clients are stored, among them a lowercase "dupuis" and a surname with a quote. The replaced
// LocClient opener records GlbRequeteClient and checks GlbAppelClient is 2 at that moment. The
// captured query is then run against the database to check which clients fall in its range, and F6
// must leave both name fields unchanged.
TEST_P(SearchTable, ListsTheClientsOfTheRange) {
    const Search& s = GetParam();
    for (const auto& [nom, prenom] : {std::pair{"Dupont", "Jean"},
                                      {"dupuis", "Anne"},
                                      {"Durand", "Jo"},
                                      {"Mc\"Coy", "Bill"},
                                      {"B", "Bob"},
                                      {"Dupont", "Joe"}})
        addClient(nom, prenom);
    QString query;
    openers().LocClient = [&query] {
        EXPECT_EQ(GlbAppelClient, 2);
        query = GlbRequeteClient;
    };
    Location& window = open(1);
    window.Text1->setText(s.nom);
    window.text2->setText(s.prenom);
    press(window.findChild<QWidget*>(s.field), Qt::Key_F6);
    EXPECT_EQ(query, s.query);
    QStringList found = names(query);
    // Without "order by" the row order is not fixed, so both lists are compared sorted.
    if (!query.contains("order by")) found.sort();
    EXPECT_EQ(found, s.found);
    EXPECT_EQ(window.Text1->Text(), s.nom);
    EXPECT_EQ(window.text2->Text(), s.prenom);
}

// The bounds come from the typed prefix with its last character lowered and raised by one. "Dup"
// gives "Duo".."Duq", which takes in "Dupont" and "dupuis" but not "Durand". A quote is doubled
// inside the literal. A single "A" gives "@".."B", and the stored surname "B" falls inside. Text7
// with no surname queries the whole table.
INSTANTIATE_TEST_SUITE_P(
    Fields, SearchTable,
    ::testing::Values(
        Search{"surname from the name field",
               "Text1",
               "Dup",
               "",
               Select + "Nom Between \"Duo\" and \"Duq\"  order by nom, prenom",
               {"Dupont Jean", "Dupont Joe", "dupuis Anne"}},
        Search{"both names from the name field",
               "Text1",
               "Dup",
               "Jo",
               Select + "Nom Between \"Duo\" and \"Duq\"  and Prenom Between \"Jn\" and \"Jp\" "
                        "order by nom, prenom",
               {"Dupont Joe"}},
        Search{"surname from the first name: no order",
               "text2",
               "Dup",
               "",
               Select + "Nom Between \"Duo\" and \"Duq\"",
               {"Dupont Jean", "Dupont Joe", "dupuis Anne"}},
        Search{"first name alone",
               "text2",
               "",
               "Jo",
               Select + "prenom Between \"Jn\" and \"Jp\" order by nom, prenom",
               {"Dupont Joe", "Durand Jo"}},
        Search{"a quote in the name",
               "Text1",
               "Mc\"Co",
               "",
               Select + "Nom Between \"Mc\"\"Cn\" and \"Mc\"\"Cp\"  order by nom, prenom",
               {"Mc\"Coy Bill"}},
        Search{"address field: surname only",
               "Text4",
               "Dur",
               "Anne",
               Select + "Nom Between \"Duq\" and \"Dus\"",
               {"Durand Jo"}},
        Search{"country field, one letter: from code 64 to B",
               "Combo1",
               "A",
               "",
               Select + "Nom Between \"@\" and \"B\"",
               {"B Bob"}},
        Search{"address field without a name: every client",
               "Text7",
               "",
               "Jean",
               "Select * from Client",
               {"B Bob", "Dupont Jean", "Dupont Joe", "Durand Jo", "Mc\"Coy Bill", "dupuis Anne"}}),
    testsupport::CaseNames());

// F6 with both names empty shows MsgAucNomDon as a critical "Error" dialog, and LocClient must not
// be called.
TEST_F(Header, F6WithoutAnyNameOpensNoList) {
    openers().LocClient = [] { ADD_FAILURE() << "no list without a name"; };
    dialogs.answer(langue("MsgAucNomDon"), ui::vbOK);
    Location& window = open(1);
    press(window.text2, Qt::Key_F6);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].title, "Error");
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::vbCritical);
}

// The first F6 closes the list without a choice, so the focus stays in Text1 and TextNumClient
// stays hidden. The second F6 picks client 12, which fills the block, keeps the typed e-mail,
// moves the focus to Text9 and shows the key in red and disabled. The third F6, from Text3,
// returns the same client, and the focus stays where it was.
TEST_F(Header, ChosenClientFillsTheBlockAndAnotherNameMovesOnToTheHotel) {
    PickedClient client;
    client.Cle = "12";
    client.client.Nom = "Durand";
    client.client.Prenom = "Jo";
    // Four weight entries, matching the window's Poids fields; only the first is checked.
    client.client.Poids = {"70", "", "", ""};
    client.client.Rabais = "0";
    client.client.CAClient = "12.50";
    std::optional<PickedClient> pick;
    openers().LocClient = [&pick] {
        if (pick) pickTargets().LocationClient(*pick);
    };
    Location& window = open(1);
    window.TextEmail->setText("a@b.ch");
    window.Text1->setText("Dur");

    press(window.Text1, Qt::Key_F6); // closed without a choice
    EXPECT_TRUE(window.Text1->hasFocus());
    EXPECT_FALSE(window.TextNumClient->isVisible());

    pick = client;
    press(window.Text1, Qt::Key_F6);
    EXPECT_TRUE(window.Text9->hasFocus());
    EXPECT_EQ(window.Text1->Text(), "Durand");
    EXPECT_EQ(window.text2->Text(), "Jo");
    EXPECT_EQ(window.Poids[0]->Text(), "70");
    EXPECT_EQ(window.TextCAClient->Text(), "12.50");
    EXPECT_EQ(window.TextEmail->Text(), "a@b.ch");
    EXPECT_EQ(window.TextNumClient->Text(), "12");
    EXPECT_TRUE(window.TextNumClient->isVisible());
    EXPECT_FALSE(window.TextNumClient->isEnabled());
    EXPECT_EQ(window.TextNumClient->BackColor(), QColor(255, 0, 0));

    press(window.Text3, Qt::Key_F6); // the same client again: the focus stays
    EXPECT_TRUE(window.Text3->hasFocus());
}

// An empty Text9 lists the whole Hotel table. For "Bel\"" the last character '"' is lowered to '!'
// and raised to '#'. A hotel picked with true ticks CheckLocMN, sets Combo5 to "Sans paiement" and
// moves the focus to Combo2.
TEST_F(Header, HotelSearchAndChoice) {
    QString query;
    std::optional<PickedHotel> pick;
    openers().LocHotel = [&] {
        query = GlbRequeteHotel;
        if (pick) pickTargets().LocationHotel(*pick);
    };
    Location& window = open(1);
    press(window.Text9, Qt::Key_F6);
    EXPECT_EQ(query, "Select * from Hotel");
    EXPECT_TRUE(window.Text9->hasFocus());

    window.Text9->setText("Bel\"");
    pick = PickedHotel{"Bellevue", true};
    press(window.Text9, Qt::Key_F6);
    EXPECT_EQ(query, "Select * from Hotel where Residence Between \"Bel!\" and \"Bel#\"");
    EXPECT_EQ(window.Text9->Text(), "Bellevue");
    EXPECT_EQ(window.CheckLocMN->Value(), ui::vbTrue);
    EXPECT_EQ(window.Combo5->Text(), "Sans paiement");
    EXPECT_TRUE(window.Combo2->hasFocus());

    // A hotel whose guests pay clears the box, ticked by hand too; the payment type stays.
    window.CheckLocMN->setValue(ui::vbChecked);
    // false clears CheckLocMN even though it was ticked by hand, while Combo5 keeps its earlier
    // value.
    pick = PickedHotel{"Alpina", false};
    press(window.Text9, Qt::Key_F6);
    EXPECT_EQ(window.CheckLocMN->Value(), ui::vbUnchecked);
    EXPECT_EQ(window.Combo5->Text(), "Sans paiement");
}

// CleLibreHotel returns the smallest positive key not in use and also stores it in GlbCleHotel.
// The {5,1,2,3,4} case gives 6, so every row is read and not only the first, and rows without a
// key are skipped.
TEST_F(Header, FirstFreeHotelKeyLooksAtEveryKey) {
    const struct {
        const char* name;
        std::vector<std::optional<qint16>> keys;
        qint16 free;
    } cases[] = {{"empty", {}, 1},
                 {"no gap", {1, 2, 3}, 4},
                 {"gap", {1, 3, 4}, 2},
                 {"no 1", {2, 3}, 1},
                 {"out of order", {3, 1, 2}, 4},
                 {"a larger key first", {5, 1, 2, 3, 4}, 6},
                 {"hotels without key", {std::nullopt, 1, std::nullopt, 2}, 3}};
    for (const auto& c : cases) {
        // The Hotel table is emptied before each case so keys from the previous case do not count.
        db::Recordset hotels = common::mainDatabase()->openRecordset(QStringLiteral("Hotel"));
        for (; !hotels.eof(); hotels.moveNext())
            hotels.remove();
        for (const std::optional<qint16>& cle : c.keys)
            addHotel(cle);
        // GlbCleHotel is reset so the second check shows that CleLibreHotel wrote it.
        GlbCleHotel = 0;
        EXPECT_EQ(common::CleLibreHotel(), c.free) << c.name;
        EXPECT_EQ(GlbCleHotel, c.free) << c.name;
    }
}

// With keys 1, 2 and 4, the two F7 presses store "Chalet Bleu" under 3 and then 5. "-" is written
// into Telephone and Localite, and each press shows an "Info" dialog.
TEST_F(Header, F7AddsTheTypedHotelUnderTheFirstFreeKey) {
    for (qint16 cle : {1, 2, 4})
        addHotel(cle);
    dialogs.answerEvery(langue("MsgHotEnre"), ui::vbOK);
    Location& window = open(1);
    window.Text9->setText("Chalet Bleu");
    press(window.Text9, Qt::Key_F7);
    press(window.Text9, Qt::Key_F7);
    db::Recordset added = common::mainDatabase()->openRecordset(
        "Select * from Hotel where Residence = \"Chalet Bleu\" order by Cle");
    ASSERT_FALSE(added.eof());
    EXPECT_EQ(added.value("Cle").toInt(), 3);
    EXPECT_EQ(added.field("Telephone").text(), "-");
    EXPECT_EQ(added.field("Localite").text(), "-");
    added.moveNext();
    ASSERT_FALSE(added.eof());
    EXPECT_EQ(added.value("Cle").toInt(), 5);
    EXPECT_EQ(dialogs.count(langue("MsgHotEnre")), 2);
    EXPECT_EQ(dialogs.shown()[0].title, "Info");
}

// Shift+F7 and F7 in Combo1 each store the block as a new client, so two identical rows result.
// "72kg" is stored as 72, "abc" as 0, and the e-mail is not stored. TextNumClient then shows
// "Rien".
TEST_F(Header, F7InTheCountryAddsTheBlockAsANewClient) {
    dialogs.answerEvery(langue("MsgClientEnr"), ui::vbOK);
    Location& window = open(1);
    window.Text1->setText("Keller");
    window.text2->setText("Ruth");
    window.Text22->setText("c/o Hotel");
    window.Poids[1]->setText("72kg");
    window.Semelle[0]->setText("abc");
    window.TextEmail->setText("r@k.ch");
    press(window.Combo1, Qt::Key_F7, Qt::ShiftModifier);
    press(window.Combo1, Qt::Key_F7);
    db::Recordset clients = common::mainDatabase()->openRecordset("Select * from Client");
    int rows = 0;
    for (; !clients.eof(); clients.moveNext(), ++rows) {
        EXPECT_EQ(clients.field("Nom").text(), "Keller");
        EXPECT_EQ(clients.field("Prenom").text(), "Ruth");
        EXPECT_EQ(clients.field("Adresse2").text(), "c/o Hotel");
        EXPECT_EQ(clients.value("Poids2").toInt(), 72);
        EXPECT_EQ(clients.value("Sem1").toInt(), 0);
        EXPECT_TRUE(clients.value("Email").isNull());
    }
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(dialogs.count(langue("MsgClientEnr")), 2);
    EXPECT_EQ(window.TextNumClient->Text(), "Rien");
}

// Two localities share 1950. Leaving Text4 for Text6 runs the lookup. A code found fills the Text5
// list and sets SUISSE. "999" and "9659" leave the previous case's list and FRANCE untouched,
// while "1234", which has no row, empties the list.
TEST_F(Header, PostalCodeLooksUpItsLocalities) {
    db::Recordset npa = common::mainDatabase()->openRecordset(QStringLiteral("Tableloc"));
    for (const auto& [code, localite] :
         {std::pair{1950, "Sion"}, {1950, "Bramois"}, {1000, "Lausanne"}, {9658, "Wildhaus"}}) {
        npa.addNew();
        npa["NPA"] = code;
        npa["Localite"] = QString(localite);
        npa.update();
    }
    Location& window = open(1);
    const struct {
        const char* npa;
        const char* localite; // null: not looked at
        int count;
        const char* pays;
    } cases[] = {{"1950", "Bramois", 2, "SUISSE"},  {"999", "Bramois", 2, "FRANCE"},
                 {"1000", "Lausanne", 1, "SUISSE"}, {"9659", "Lausanne", 1, "FRANCE"},
                 {"9658", "Wildhaus", 1, "SUISSE"}, {"1234", nullptr, 0, "FRANCE"},
                 {"0", nullptr, 0, "FRANCE"}};
    for (const auto& c : cases) {
        window.Combo1->setText("FRANCE");
        window.Text4->setText(c.npa);
        window.Text4->setFocus();
        window.Text6->setFocus();
        if (c.localite) {
            EXPECT_EQ(window.Text5->Text(), c.localite) << c.npa;
        }
        EXPECT_EQ(window.Text5->ListCount(), c.count) << c.npa;
        EXPECT_EQ(window.Combo1->Text(), c.pays) << c.npa;
    }
}

// --- The period ---------------------------------------------------------------------------

struct Keys {
    const char* name;
    qint16 mode;
    const char* field; // object name of the field the keys go to
    QString keys;      // "+" and "-", or digits typed over the days
    QString debut, fin, jours;
};

void PrintTo(const Keys& k, std::ostream* out) {
    *out << k.name << " (mode " << k.mode << ")";
}

class PeriodTable : public Header, public ::testing::WithParamInterface<Keys> {};

// Each case starts from 10.01.2026 to 11.01.2026, counted as 2 days. The two weekday labels are
// checked against the final dates, so every key must keep them in step.
TEST_P(PeriodTable, KeysMoveTheDates) {
    const Keys& k = GetParam();
    Location& window = open(k.mode);
    window.MaskedEditDateD->setText("10.01.2026");
    window.MaskedEditDateF->setText("11.01.2026");
    window.Label9->setText("2");
    window.Label10->setText(NomJourSemaine(QDate(2026, 1, 10)));
    window.Label11->setText(NomJourSemaine(QDate(2026, 1, 11)));
    QWidget* field = window.findChild<QWidget*>(k.field);
    field->setFocus();
    if (field == window.Label9) {
        window.Label9->selectAll();
        // After selectAll, Backspace empties the days field for the "days cleared" case.
        if (k.keys.isEmpty()) QTest::keyClick(field, Qt::Key_Backspace);
    }
    QTest::keyClicks(field, k.keys);
    EXPECT_EQ(window.MaskedEditDateD->Text(), k.debut);
    EXPECT_EQ(window.MaskedEditDateF->Text(), k.fin);
    EXPECT_EQ(window.Label9->Text(), k.jours);
    EXPECT_EQ(window.Label10->text(), NomJourSemaine(basic::DateValue(k.debut).date()));
    EXPECT_EQ(window.Label11->text(), NomJourSemaine(basic::DateValue(k.fin).date()));
}

// Worked cases: "+" in the start gives 11..11 and 1 day, and a second "+" pushes the end to 12.
// "---" in the end ends at 08 with the start following to 09, where an end one day before the
// start counts 0 days. Typing 7 days sets the end to start + 6 (16.01) in modes 1 and 3; mode 0
// leaves the end at 11.01.
std::vector<Keys> periodCases() {
    std::vector<Keys> cases;
    for (qint16 mode : {1, 0, 3}) {
        const bool moves = mode != 0;
        cases.insert(
            cases.end(),
            {
                {"+ in the start", mode, "MaskedEditDateD", "+", "11.01.2026", "11.01.2026", "1"},
                {"++ in the start pushes the end", mode, "MaskedEditDateD", "++", "12.01.2026",
                 "12.01.2026", "1"},
                {"- in the start", mode, "MaskedEditDateD", "-", "09.01.2026", "11.01.2026", "3"},
                {"+ in the end", mode, "MaskedEditDateF", "+", "10.01.2026", "12.01.2026", "3"},
                {"- to a half day, then the start follows", mode, "MaskedEditDateF", "---",
                 "09.01.2026", "08.01.2026", "0"},
                {"days typed", mode, "Label9", "7", "10.01.2026",
                 moves ? "16.01.2026" : "11.01.2026", "7"},
                {"days 0", mode, "Label9", "0", "10.01.2026", moves ? "09.01.2026" : "11.01.2026",
                 "0"},
                {"days cleared", mode, "Label9", "", "10.01.2026",
                 moves ? "09.01.2026" : "11.01.2026", ""},
            });
    }
    return cases;
}

// The mode is appended because the same eight case names repeat for each of the three modes.
INSTANTIATE_TEST_SUITE_P(Modes, PeriodTable, ::testing::ValuesIn(periodCases()),
                         [](const auto& info) {
                             return testsupport::caseName(info.param.name) + "InMode" +
                                    std::to_string(info.param.mode);
                         });

// With equal dates, a click on Label10 moves both dates one day on, and a click on Label11 moves
// only the end. Setting Label9 directly moves the end: 40000 is beyond the 16-bit range and moves
// nothing, while 32767 puts the end at start + 32766.
TEST_F(Header, WeekdayClicksAndUnfinishedDates) {
    Location& window = open(1);
    window.MaskedEditDateD->setText("10.01.2026");
    window.MaskedEditDateF->setText("10.01.2026");
    QTest::mouseClick(window.Label10, Qt::LeftButton);
    EXPECT_EQ(window.MaskedEditDateD->Text(), "11.01.2026");
    EXPECT_EQ(window.MaskedEditDateF->Text(), "11.01.2026");
    QTest::mouseClick(window.Label11, Qt::LeftButton);
    EXPECT_EQ(window.MaskedEditDateF->Text(), "12.01.2026");
    EXPECT_EQ(window.Label9->Text(), "2");

    // Days beyond the Integer range move nothing.
    window.Label9->setText("40000");
    EXPECT_EQ(window.MaskedEditDateF->Text(), "12.01.2026");
    window.Label9->setText("32767");
    EXPECT_EQ(window.MaskedEditDateF->Text(), common::texteDate(QDate(2026, 1, 11).addDays(32766)));
    window.MaskedEditDateF->setText("12.01.2026");

    // An unfinished start is reported when it is left, an unfinished end when it is entered;
    // "+" then moves nothing.
    dialogs.answer(langue("MsgDateDebLocErr"), ui::vbOK)
        .answer(langue("MsgDateFinLocErr"), ui::vbOK);
    // The start is left unfinished, so "+" cannot move the end. Moving the focus to the end leaves
    // the start (MsgDateDebLocErr) and enters an unfinished end (MsgDateFinLocErr), each shown
    // once with an exclamation icon.
    window.MaskedEditDateD->setText("12.__.____");
    window.MaskedEditDateD->setFocus();
    QTest::keyClick(window.MaskedEditDateD, '+');
    EXPECT_EQ(window.MaskedEditDateF->Text(), "12.01.2026");
    window.MaskedEditDateF->setText("1_.__.____");
    window.MaskedEditDateF->setFocus();
    EXPECT_EQ(dialogs.count(langue("MsgDateDebLocErr")), 1);
    EXPECT_EQ(dialogs.count(langue("MsgDateFinLocErr")), 1);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::vbExclamation);
}

} // namespace VELLORA_TEST_FILE
