/*
 * Drives the hotel and client pick lists against the installation's databases and checks what each
 * one hands back. The fixture points the global base at Base, registers the rental-list openers
 * and routes each picked hotel or client into an optional member, so a test sees a choice only
 * once the list has delivered one. Tests add rows with addHotel or addClient, set the global query
 * the list reads, and open the list through show. They then press keys in its grid and compare
 * grid columns and the captured choice. TearDown empties the pick targets before the installation
 * is torn down.
 */
#include "rentallists/locclient.h"
#include "rentallists/lochotel.h"
#include "rentallists/registration.h"

#include "common/pickedchoice.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "support/installed.h"
#include "support/layoutcheck.h"

#include <optional>
#include <vector>

namespace VELLORA_TEST_FILE {

// Windows-style paths: database() converts them with sys::toLinuxPath before opening, while
// GlbBase and GlbBaseClientRecherche take them as they stand.
const QString Base = "c:\\userdat\\magasin\\location\\Locati.MDB";
const QString Search = "c:\\userdat\\magasin\\location\\ClientRecherche.mdb";

// Values written into one Client row by addClient. The tests pass {} for each QVariant a client
// lacks, and then read Rabais back as "0", CAClient as "0.00" and Poids[0] as empty.
struct Client {
    QString nom, prenom;
    QVariant rabais;
    QVariant ca;
    QVariant poids1;
};

// The pick lists on the installation's databases, their choices caught where the rental
// window would take them.
class PickLists : public testsupport::Installed {
protected:
    // Installed::SetUp runs first, so the installation is in place before the globals point at it.
    // The two lambdas capture this and copy each delivered choice into hotel or client.
    void SetUp() override {
        Installed::SetUp();
        GlbBase = Base;
        GlbFichierLangue = FichierFrancais;
        registerRentalListsOpeners();
        pickTargets().LocationHotel = [this](const PickedHotel& h) { hotel = h; };
        pickTargets().LocationClient = [this](const PickedClient& c) { client = c; };
    }
    void TearDown() override {
        // Resetting the targets drops the lambdas that hold this, so no later pick can write into
        // a fixture that is being destroyed.
        pickTargets() = {};
        Installed::TearDown();
    }

    static std::shared_ptr<db::Database> database(const QString& path) {
        return db::Database::open(sys::toLinuxPath(path));
    }

    static void addHotel(qint16 cle, const QString& residence, bool free) {
        // Each call opens the base afresh and writes one Hotel row. free lands in MontantNull,
        // which the hotel list shows in column 5 as -1 for true and 0 for false.
        db::Recordset rs = database(Base)->openRecordset("Hotel");
        rs.addNew();
        rs["Cle"] = cle;
        rs["Residence"] = residence;
        rs["Telephone"] = QStringLiteral("027 111");
        rs["MontantNull"] = free;
        rs.update();
    }

    static qint32 addClient(const QString& path, const Client& c) {
        db::Recordset rs = database(path)->openRecordset("Client");
        rs.addNew();
        // The key is read between addNew and update, so the value the table gives the new row is
        // the one returned. Adresse2 is derived from the name, e.g. "Chalet Dupuis", so a test can
        // tell that the whole row was copied and not only the listed columns.
        const qint32 cle = rs["Cle"].value().toInt();
        rs["Nom"] = c.nom;
        rs["Prenom"] = c.prenom;
        rs["Rabais"] = c.rabais;
        rs["CAClient"] = c.ca;
        rs["Poids1"] = c.poids1;
        rs["Adresse2"] = QStringLiteral("Chalet ") + c.nom;
        rs.update();
        return cle;
    }

    // Shows the form and fails the test if it does not become the active window. It then gives
    // Grid1 the focus, so the following QTest key clicks reach the grid rather than another
    // control.
    template <class List> static List& show() {
        List& list = ui::form<List>();
        list.Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&list));
        list.Grid1->setFocus();
        return list;
    }

    // Row 0 is the grid's header, so the list starts with the caption, e.g. "Résidence" for column
    // 1 of the hotel list, followed by one entry per data row.
    static QStringList column(const ui::FlexGrid& grid, int col) {
        QStringList cells;
        for (int row = 0; row < grid.Rows(); ++row)
            cells << grid.TextMatrix(row, col);
        return cells;
    }

    // Empty until the list's pick target fires. Tests reset it before opening a list a second
    // time, so the next check sees only the new choice.
    std::optional<PickedHotel> hotel;
    std::optional<PickedClient> client;
};

TEST_F(PickLists, HotelListHandsOverTheCurrentHotel) {
    addHotel(1, "Alpina", false);
    addHotel(2, "Bellevue", true);
    addHotel(3, "Beau-Site", false);
    // Only names from "Bd" to "Bf" qualify: Bellevue and Beau-Site pass, Alpina does not. The grid
    // then lists them as written, Bellevue before Beau-Site, though Beau-Site sorts first.
    GlbRequeteHotel = "Select * from Hotel where Residence Between \"Bd\" and \"Bf\"";
    LocHotel& list = show<LocHotel>();
    EXPECT_EQ(list.windowTitle(), "Liste des hotels");
    EXPECT_EQ(column(*list.Grid1, 1), QStringList({"Résidence", "Bellevue", "Beau-Site"}));
    EXPECT_EQ(column(*list.Grid1, 5), QStringList({"", "-1", "0"}));
    // Column 0 carries the hotel keys 2 and 3 and is only one unit wide, while row 1 is current as
    // soon as the list opens.
    EXPECT_EQ(column(*list.Grid1, 0), QStringList({"", "2", "3"}));
    EXPECT_EQ(list.Grid1->Row(), 1);
    EXPECT_EQ(list.Grid1->ColWidth(0), 1);
    EXPECT_TRUE(uitest::layoutFaults(&list).isEmpty());
    uitest::pictureOf(&list, "LocHotel");

    // Return hands over the current row (row 1, Bellevue, whose MontantNull is true) and unloads
    // the form.
    QTest::keyClick(list.Grid1, Qt::Key_Return);
    ASSERT_TRUE(hotel);
    EXPECT_EQ(hotel->Residence, "Bellevue");
    EXPECT_TRUE(hotel->MontantNull);
    EXPECT_EQ(ui::loadedForm("LocHotel"), nullptr);

    hotel.reset();
    LocHotel& again = show<LocHotel>();
    // Down moves from row 1 to row 2, so Return now hands over Beau-Site with MontantNull false.
    QTest::keyClick(again.Grid1, Qt::Key_Down);
    QTest::keyClick(again.Grid1, Qt::Key_Return);
    ASSERT_TRUE(hotel);
    EXPECT_EQ(hotel->Residence, "Beau-Site");
    EXPECT_FALSE(hotel->MontantNull);
}

TEST_F(PickLists, EscapeAndAnEmptyListHandNothingOver) {
    addHotel(1, "Alpina", true);
    GlbRequeteHotel = "Select * from Hotel";
    LocHotel& list = show<LocHotel>();
    // Escape unloads the list without handing anything over.
    QTest::keyClick(list.Grid1, Qt::Key_Escape);
    EXPECT_EQ(ui::loadedForm("LocHotel"), nullptr);

    GlbRequeteHotel = "Select * from Hotel where Residence = \"Nowhere\"";
    LocHotel& empty = show<LocHotel>();
    // No hotel matches, so only the header row is left. Return then neither closes the list nor
    // fires the pick target.
    EXPECT_EQ(empty.Grid1->Rows(), 1);
    QTest::keyClick(empty.Grid1, Qt::Key_Return);
    EXPECT_NE(ui::loadedForm("LocHotel"), nullptr);
    EXPECT_FALSE(hotel);
}

TEST_F(PickLists, ClientListCopiesTheWholeRowFromTheSearchDatabase) {
    GlbBaseClientRecherche = Search;
    // This client is written only to Base. With GlbBaseClientRecherche set, the list reads Search,
    // so this client must not appear.
    addClient(Base, {"Main only", "X", {}, {}, {}});
    addClient(Search, {"Dupont", "Jean", 10, 12.5, 72});
    const qint32 dupuis = addClient(Search, {"Dupuis", "Anne", {}, {}, {}});
    GlbAppelClient = 2;
    // The query names seven columns and sorts by name descending, so Dupuis comes before Dupont.
    // The handed client still carries Adresse2, Rabais, CAClient and Poids1, which the query never
    // selected.
    GlbRequeteClient = "Select cle,nom,prenom,adresse,npa,localite,identite from Client order by "
                       "nom desc";
    LocClient& list = show<LocClient>();
    EXPECT_EQ(list.windowTitle(), "Liste des clients");
    EXPECT_EQ(column(*list.Grid1, 1), QStringList({"Nom", "Dupuis", "Dupont"}));
    EXPECT_EQ(list.Grid1->Row(), 1);
    EXPECT_TRUE(uitest::layoutFaults(&list).isEmpty());
    uitest::pictureOf(&list, "LocClient");

    QTest::keyClick(list.Grid1, Qt::Key_Return);
    ASSERT_TRUE(client);
    EXPECT_EQ(client->Cle, QString::number(dupuis));
    EXPECT_EQ(client->client.Nom, "Dupuis");
    EXPECT_EQ(client->client.Adresse2, "Chalet Dupuis");
    // Dupuis was written with no discount, turnover or weight, which come back as "0", "0.00" and
    // an empty weight. Dupont's 12.5 is later shown with two decimals as "12.50".
    EXPECT_EQ(client->client.Rabais, "0");
    EXPECT_EQ(client->client.CAClient, "0.00");
    EXPECT_EQ(client->client.Poids[0], "");

    client.reset();
    LocClient& again = show<LocClient>();
    QTest::keyClick(again.Grid1, Qt::Key_Down);
    QTest::keyClick(again.Grid1, Qt::Key_Return);
    ASSERT_TRUE(client);
    EXPECT_EQ(client->client.Nom, "Dupont");
    EXPECT_EQ(client->client.Rabais, "10");
    EXPECT_EQ(client->client.CAClient, "12.50");
    EXPECT_EQ(client->client.Poids[0], "72");
}

// Every client, a list longer than a block of rows: each row is what the whole read of its
// query shows, in the table's order, though the clients' names and postcodes are in no order.
TEST_F(PickLists, EveryClientListsInTheTablesOrder) {
    // More than two blocks of rows, so the list has to deliver rows past the first and second
    // block.
    constexpr int Clients = 2 * db::BlockRows::BlockSize + 10;
    std::vector<QStringList> expected;
    {
        auto base = database(Base);
        db::Transaction transaction(*base);
        db::Recordset rs = base->openRecordset("Client");
        for (int i = 0; i < Clients; ++i) {
            rs.addNew();
            const QString cle = rs["Cle"].value().toString();
            // Names are scattered against the write order: i = 0 gives "Nom 0000" and i = 1 gives
            // 7919 mod Clients padded to four digits. Postcodes run 1000 + (i * 31) mod 97, e.g.
            // 1000 and then 1031.
            const QString nom = QStringLiteral("Nom %1").arg(
                QString::number((i * 7919) % Clients).rightJustified(4, u'0'));
            const QString npa = QString::number(1000 + (i * 31) % 97);
            rs["Nom"] = nom;
            rs["Npa"] = npa;
            rs.update();
            // Each expected row records the key, name and postcode in write order, and the grid's
            // columns 0, 1 and 4 must match them.
            expected.push_back({cle, nom, npa});
        }
        transaction.commit();
    }
    GlbAppelClient = 2;
    GlbRequeteClient = "Select * from Client";
    LocClient& list = show<LocClient>();
    ASSERT_EQ(list.Grid1->Rows(), Clients + 1);
    // Row 0 is the header, so row r holds the r-th client written. The rows are checked from the
    // last back to the first.
    for (int row = Clients; row > 0; --row) {
        const QStringList& client = expected[size_t(row - 1)];
        ASSERT_EQ(QStringList({list.Grid1->TextMatrix(row, 0), list.Grid1->TextMatrix(row, 1),
                               list.Grid1->TextMatrix(row, 4)}),
                  client)
            << "row " << row;
    }
}

// Clients whose keys run against the order they were written in (given by hand, as an import
// does) still list in the table's order, whichever index gives their keys.
TEST_F(PickLists, EveryClientListsInTheTablesOrderWhateverTheirKeys) {
    constexpr int Clients = db::BlockRows::BlockSize + 10;
    {
        auto base = database(Base);
        db::Transaction transaction(*base);
        db::Recordset rs = base->openRecordset("Client");
        for (int i = 0; i < Clients; ++i) {
            rs.addNew();
            // Keys fall as rows are written: the first row gets 100000, the second 99999 and so
            // on, so key order is the reverse of write order.
            rs["Cle"] = 100000 - i;
            rs["Nom"] = QStringLiteral("Nom %1").arg(i);
            rs.update();
        }
        transaction.commit();
    }
    GlbAppelClient = 2;
    GlbRequeteClient = "Select * from Client";
    LocClient& list = show<LocClient>();
    ASSERT_EQ(list.Grid1->Rows(), Clients + 1);
    // Row r must show key 100000 - (r - 1): row 1 shows 100000 and row 2 shows 99999, which is
    // write order, not key order.
    for (int row = 1; row <= Clients; ++row)
        ASSERT_EQ(list.Grid1->TextMatrix(row, 0), QString::number(100000 - (row - 1)))
            << "row " << row;
}

TEST_F(PickLists, OneClientIsCurrentAtOnce) {
    addClient(Base, {"Mc\"Coy", "Bill", {}, {}, {}});
    GlbAppelClient = 2;
    // Inside the double-quoted literal a doubled quote stands for one, so the bounds are Mc"Cn and
    // Mc"Cp. Mc"Coy lies between them, giving one header row and one data row.
    GlbRequeteClient = "Select * from Client where Nom Between \"Mc\"\"Cn\" and \"Mc\"\"Cp\"";
    LocClient& list = show<LocClient>();
    EXPECT_EQ(list.Grid1->Rows(), 2);
    EXPECT_EQ(list.Grid1->Row(), 1);
    QTest::keyClick(list.Grid1, Qt::Key_Return);
    ASSERT_TRUE(client);
    EXPECT_EQ(client->client.Nom, "Mc\"Coy");
}

TEST_F(PickLists, AnEmptyQueryListsNothingAndEscapeCopiesNothing) {
    addClient(Base, {"Dupont", "Jean", {}, {}, {}});
    GlbAppelClient = 2;
    // An empty query leaves only the header row. Escape then unloads the list and no client is
    // handed over.
    GlbRequeteClient.clear();
    LocClient& list = show<LocClient>();
    EXPECT_EQ(list.Grid1->Rows(), 1);
    QTest::keyClick(list.Grid1, Qt::Key_Escape);
    EXPECT_EQ(ui::loadedForm("LocClient"), nullptr);
    EXPECT_FALSE(client);
}

} // namespace VELLORA_TEST_FILE
