/*
 * These tests cover how the till saves its client block into the Client table through
 * EnregistreModifieClient, with ControleClient checking the block first. The ClientSave fixture
 * seeds rows as another window would, counts rows and reads one back by key. Each test fills the
 * till's text boxes, runs the save, then checks the table and the TextNumClient box.
 * GlbEnrClientIdentite is set before the save and decides whether a new client with an identity
 * gets a row.
 */
#include "till.h"

#include "support/casename.h"

#include "platform/basic/conversion.h"

#include <sqlite3.h>

namespace VELLORA_TEST_FILE {

class ClientSave : public tilltest::Installed {
protected:
    // A client row as another window stored it, with a field the till never writes.
    qint32 storedClient(const QString& nom, const QString& identite = {}) const {
        db::Recordset client = base().openRecordset(QStringLiteral("Client"));
        client.addNew();
        client["Nom"] = nom;
        client["Identite"] = identite;
        // The till never writes Email, so a stored Email that survives an edit shows the save
        // touched only the block's fields, and an empty Email marks a row the till added itself.
        client["Email"] = QStringLiteral("kept@example.ch");
        // The key is read from the new record before update(); tests put it in TextNumClient to
        // make the till treat this client as known.
        const qint32 cle = client["Cle"].value().toInt();
        client.update();
        return cle;
    }

    // Counting rows is how the tests tell an edit, which leaves the count unchanged, from an
    // insert, which raises it by one.
    int clients() const {
        return base()
            .openRecordset(QStringLiteral("Select count(cle) from Client"))
            .value(0)
            .toInt();
    }

    // The result is at eof when no row has that key, which the tests check before reading fields.
    db::Recordset row(qint64 cle) const {
        return base().openRecordset(QStringLiteral("Select * from Client where cle = ") +
                                    QString::number(cle));
    }

    // The client block of a sale: name, first name, identity.
    static void block(Caisse& till, const QString& nom, const QString& identite) {
        // Only these three boxes are filled; every other field of the block stays as the till left
        // it.
        till.Text1->setText(nom);
        till.Text2->setText(QStringLiteral("Anna"));
        till.Text7->setText(identite);
    }
};

// The identity rule: the setting, a known client or a new one, an identity or none.
struct RuleCase {
    qint16 setting;
    bool known;
    bool identity;
    // Edited means the known row changed in place, Added means a second row, and None means the
    // table is untouched and the number box reads "Rien".
    enum { Edited, Added, None } result;
};

class IdentityRule : public ClientSave, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(IdentityRule, EditsAddsOrLeavesTheTable) {
    const RuleCase& c = GetParam();
    GlbEnrClientIdentite = c.setting;
    const qint32 known = storedClient(QStringLiteral("Avant"), QStringLiteral("ID-OLD"));
    Caisse& till = this->till();
    // A number in TextNumClient makes the client known; left empty, the block counts as a new
    // client.
    if (c.known) till.TextNumClient->setText(QString::number(known));
    block(till, QStringLiteral("Berger"), c.identity ? QStringLiteral("P1234") : QString());

    till.EnregistreModifieClient();

    db::Recordset avant = row(known);
    switch (c.result) {
    case RuleCase::Edited:
        EXPECT_EQ(clients(), 1);
        EXPECT_EQ(avant["Nom"].text(), QStringLiteral("Berger"));
        // Even an empty identity replaces the stored one.
        EXPECT_EQ(avant["Identite"].text(), c.identity ? QStringLiteral("P1234") : QString());
        EXPECT_EQ(avant["Email"].text(), QStringLiteral("kept@example.ch"));
        // After an edit the number box still shows the edited row's key.
        EXPECT_EQ(till.TextNumClient->Text(), QString::number(known));
        break;
    case RuleCase::Added: {
        ASSERT_EQ(clients(), 2);
        EXPECT_EQ(avant["Nom"].text(), QStringLiteral("Avant"));
        // The save puts the new row's key into the number box; basic::Val turns that text back
        // into a number.
        const qint64 cle = qint64(basic::Val(till.TextNumClient->Text()));
        EXPECT_GT(cle, known);
        db::Recordset nouveau = row(cle);
        ASSERT_FALSE(nouveau.eof());
        EXPECT_EQ(nouveau["Nom"].text(), QStringLiteral("Berger"));
        EXPECT_EQ(nouveau["Email"].text(), QString());
        // After an insert the number box turns pure red.
        EXPECT_EQ(till.TextNumClient->BackColor(), QColor(255, 0, 0));
        break;
    }
    case RuleCase::None:
        EXPECT_EQ(clients(), 1);
        EXPECT_EQ(avant["Nom"].text(), QStringLiteral("Avant"));
        EXPECT_EQ(till.TextNumClient->Text(), QStringLiteral("Rien"));
        break;
    }
}

// The eight cases cover every combination of the three flags. A known client is edited under
// either setting. A new client gets a row only with setting 1 and an identity; otherwise nothing
// is written.
INSTANTIATE_TEST_SUITE_P(Till, IdentityRule,
                         ::testing::Values(RuleCase{0, true, false, RuleCase::Edited},
                                           RuleCase{0, true, true, RuleCase::Edited},
                                           RuleCase{0, false, false, RuleCase::None},
                                           RuleCase{0, false, true, RuleCase::None},
                                           RuleCase{1, true, false, RuleCase::Edited},
                                           RuleCase{1, true, true, RuleCase::Edited},
                                           RuleCase{1, false, false, RuleCase::None},
                                           RuleCase{1, false, true, RuleCase::Added}),
                         [](const auto& info) {
                             const RuleCase& c = info.param;
                             // For example, {1, false, true} is named ByIdentityNewWithIdentity.
                             return std::string(c.setting ? "ByIdentity" : "ByNumber") +
                                    (c.known ? "Known" : "New") +
                                    (c.identity ? "WithIdentity" : "WithoutIdentity");
                         });

// Overlong texts are cut to the column width: 30 N's to 25, the 23-character card number to 20,
// "06-27 and more" to "06-27 and ". CAClient "1234.50" reads back as "1234.5", and the empty
// discount is stored as 0.
TEST_F(ClientSave, WritesEveryFieldOfTheBlockCutToItsWidth) {
    GlbEnrClientIdentite = 1;
    Caisse& till = this->till();
    const QString longName = QString(30, u'N');
    till.ComboTitre->setText(QStringLiteral("Monsieur"));
    till.Text1->setText(longName);
    till.Text2->setText(QStringLiteral("Hans"));
    till.Text3->setText(QStringLiteral("Rue 1"));
    till.TxtAdresse2->setText(QStringLiteral("Case 2"));
    till.TxtAdresse3->setText(QStringLiteral("Etage 3"));
    till.Text4->setText(QStringLiteral("3960"));
    till.Text5->setText(QStringLiteral("Sierre"));
    till.Text6->setText(QStringLiteral("027 455 00 00"));
    till.Text7->setText(QStringLiteral("P1"));
    till.Combo1->setText(QString(30, u'P'));
    till.NumCarteCredit->setText(QStringLiteral("B4910000000000000^12345"));
    till.TxtDateEcheance->setText(QStringLiteral("06-27 and more"));
    till.TextCAClient->setText(QStringLiteral("1234.50"));
    till.ComboFacTitre->setText(QStringLiteral("Madame"));
    till.TxtFacNom->setText(QStringLiteral("Fac"));
    till.TxtFacPrenom->setText(QStringLiteral("Ture"));
    till.TxtFacAdresse->setText(QStringLiteral("A1"));
    till.TxtFacAdresse2->setText(QStringLiteral("A2"));
    till.TxtFacAdresse3->setText(QStringLiteral("A3"));
    till.TxtFacNpa->setText(QStringLiteral("1950"));
    till.TxtFacLocalite->setText(QStringLiteral("Sion"));
    till.ComboTxtFacPays->setText(QStringLiteral("SUISSE"));

    // ControleClient must accept the block before the save.
    ASSERT_TRUE(till.ControleClient());
    till.EnregistreModifieClient();

    db::Recordset client = row(qint64(basic::Val(till.TextNumClient->Text())));
    ASSERT_FALSE(client.eof());
    const std::pair<const char*, QString> expected[] = {{"Titre", "Monsieur"},
                                                        {"Nom", QString(25, u'N')},
                                                        {"Prenom", "Hans"},
                                                        {"Adresse", "Rue 1"},
                                                        {"Adresse2", "Case 2"},
                                                        {"Adresse3", "Etage 3"},
                                                        {"Npa", "3960"},
                                                        {"Localite", "Sierre"},
                                                        {"Telephon", "027 455 00 00"},
                                                        {"Identite", "P1"},
                                                        {"Pays", QString(25, u'P')},
                                                        {"NumCarteCredit", "B4910000000000000^12"},
                                                        {"DateEcheance", "06-27 and "},
                                                        {"Rabais", "0"},
                                                        {"CAClient", "1234.5"},
                                                        {"FacTitre", "Madame"},
                                                        {"FacNom", "Fac"},
                                                        {"FacPrenom", "Ture"},
                                                        {"FacAdresse1", "A1"},
                                                        {"FacAdresse2", "A2"},
                                                        {"FacAdresse3", "A3"},
                                                        {"FacNpa", "1950"},
                                                        {"FacLocalite", "Sion"},
                                                        {"FacPays", "SUISSE"}};
    for (const auto& [field, value] : expected)
        EXPECT_EQ(client[field].text(), value) << field;
}

// A number with no matching row inserts nothing and leaves 77 in the box.
TEST_F(ClientSave, AKnownClientWhoseRowIsGoneWritesNothing) {
    Caisse& till = this->till();
    till.TextNumClient->setText(QStringLiteral("77"));
    block(till, QStringLiteral("Berger"), QStringLiteral("P1"));
    till.EnregistreModifieClient();
    EXPECT_EQ(clients(), 0);
    EXPECT_EQ(till.TextNumClient->Text(), QStringLiteral("77"));
}

// The discount is a 16-bit field: beyond it the block is refused before anything is written.
struct DiscountCase {
    const char* name;
    const char* text;
    bool accepted;
};

class Discount : public ClientSave, public ::testing::WithParamInterface<DiscountCase> {};

TEST_P(Discount, IsCheckedBeforeTheSave) {
    const DiscountCase& c = GetParam();
    const qint32 known = storedClient(QStringLiteral("Avant"));
    Caisse& till = this->till();
    till.TextNumClient->setText(QString::number(known));
    till.TextRabais->setText(QLatin1String(c.text));
    // A refused discount shows a message containing "Le rabais du client", answered OK in advance
    // so the check can return.
    if (!c.accepted) dialogs.answer(QStringLiteral("Le rabais du client"), ui::vbOK);
    ASSERT_EQ(till.ControleClient(), c.accepted);
    if (!c.accepted) return;
    till.EnregistreModifieClient();
    // The stored discount is the text's value rounded to the nearest integer. This is also why
    // "32767.6" is refused: it rounds to 32768.
    EXPECT_EQ(row(known)["Rabais"].value().toDouble(), std::nearbyint(basic::Val(c.text)));
}

INSTANTIATE_TEST_SUITE_P(
    Till, Discount,
    ::testing::Values(DiscountCase{"empty", "", true}, DiscountCase{"fifteen", "15", true},
                      DiscountCase{"the largest", "32767", true},
                      DiscountCase{"the smallest", "-32768", true},
                      DiscountCase{"rounded beyond the largest", "32767.6", false},
                      DiscountCase{"above the range", "40000", false},
                      DiscountCase{"below the range", "-40000", false}),
    testsupport::CaseNames());

// Inside the checkout's transaction the save is a savepoint: the checkout's rollback takes it
// back too.
TEST_F(ClientSave, NestsInTheCallersTransaction) {
    GlbEnrClientIdentite = 1;
    Caisse& till = this->till();
    block(till, QStringLiteral("Berger"), QStringLiteral("P1"));
    {
        // The transaction ends at the closing brace without a commit, so the nested save is rolled
        // back with it.
        db::Transaction checkout(base());
        till.EnregistreModifieClient();
        EXPECT_EQ(clients(), 1);
    }
    EXPECT_EQ(clients(), 0);
}

// Another workstation adds a client right after this till's row: the till keeps its own key,
// and its next save rewrites its own client, not the stranger.
TEST_F(ClientSave, TwoWorkstationsAddingKeepTheirOwnKeys) {
    GlbEnrClientIdentite = 1;
    char* error = nullptr;
    // After Berger is inserted, this temporary trigger adds a Stranger row with key Berger's key +
    // 1000. The newest row after the save is then not the till's.
    ASSERT_EQ(sqlite3_exec(base().handle(),
                           "CREATE TEMP TRIGGER elsewhere AFTER INSERT ON Client "
                           "WHEN new.Nom = 'Berger' BEGIN "
                           "INSERT INTO Client (Cle, Nom) VALUES (new.Cle + 1000, 'Stranger'); END",
                           nullptr, nullptr, &error),
              SQLITE_OK)
        << error;
    Caisse& till = this->till();
    block(till, QStringLiteral("Berger"), QStringLiteral("P1"));
    till.EnregistreModifieClient();
    ASSERT_EQ(clients(), 2);
    // The key in the box must still be Berger's, not the Stranger's.
    const qint64 cle = qint64(basic::Val(till.TextNumClient->Text()));
    EXPECT_EQ(row(cle)["Nom"].text(), QStringLiteral("Berger"));

    till.Text2->setText(QStringLiteral("Beat"));
    // With Berger's key now in the box, this save edits that row: the count stays 2 and the
    // Stranger's Prenom stays empty.
    till.EnregistreModifieClient();
    EXPECT_EQ(clients(), 2);
    EXPECT_EQ(row(cle)["Prenom"].text(), QStringLiteral("Beat"));
    EXPECT_EQ(row(cle + 1000)["Nom"].text(), QStringLiteral("Stranger"));
    EXPECT_EQ(row(cle + 1000)["Prenom"].text(), QString());
}

} // namespace
