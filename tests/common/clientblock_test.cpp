/*
 * Checks the client block's writers and readers against a fresh main database. Each case writes a
 * new row of Client, Location or CaisseClient with one writer, selects it again by its key and
 * reads it with the matching reader. The parts chosen by a writer's mask must come back whole,
 * while the other fields read as that table's empty row. Numbers must come back as their values, a
 * stored title must survive a rewrite, and long texts must be cut to each table's widths or stop
 * the write.
 */
#include "common/clientblock.h"

#include "platform/db/database.h"
#include "platform/db/errors.h"
#include "support/errorof.h"
#include "support/tempdir.h"
#include "testing.h"
#include "schema/schema.h"

#include <gtest/gtest.h>

#include <functional>

namespace VELLORA_TEST_FILE {

using common::BlocClient;
using common::ChampClient;

// Relies on FacPays being the last of ChampClient's values, counted from 0, so the loops below
// reach every text field.
constexpr int NombreChamps = static_cast<int>(ChampClient::FacPays) + 1;

// Every field of the block with a text of its own; the numbers as a window shows them.
BlocClient plein() {
    BlocClient b;
    for (int i = 0; i < NombreChamps; ++i)
        common::texteClient(b, ChampClient(i)) = QStringLiteral("t%1").arg(i);
    b.Poids = {"70", "55", "32", "21"};
    b.Sem = {"27", "24", "19", "17"};
    b.Rabais = "12";
    b.CAClient = "1234.50";
    return b;
}

// The fields of `b` in `parties`, the others as a row without them reads.
BlocClient parties(const BlocClient& b, unsigned gardees, const BlocClient& vide) {
    // For gardees = Coordonnees | PaysCarte, the fields of those two parts come from b, and all
    // others keep vide's values.
    BlocClient r = vide;
    for (int i = 0; i < NombreChamps; ++i)
        if (common::partieClient(ChampClient(i)) & gardees)
            common::texteClient(r, ChampClient(i)) = common::texteClient(b, ChampClient(i));
    return r;
}

// What a row without the block reads as, by table.
BlocClient videClient() {
    // Client reads a missing Rabais as 0 and a missing CAClient as 0.00; its texts read empty.
    BlocClient b;
    b.Rabais = "0";
    b.CAClient = "0.00";
    return b;
}
// A Location row reads its four Poids and Sem entries as 0 and leaves Rabais and CAClient empty.
BlocClient videLocation() {
    BlocClient b;
    b.Poids = {"0", "0", "0", "0"};
    b.Sem = {"0", "0", "0", "0"};
    return b;
}
BlocClient videCaisse() {
    BlocClient b;
    b.Rabais = "0";
    return b;
}

using Ecrit = std::function<void(db::Recordset&, const BlocClient&)>;
using Lit = std::function<BlocClient(db::Recordset&)>;

struct Table {
    const char* nom;
    Ecrit ecrit;
    Lit lit;
};

// The writer keeps the mask p, so one Table entry can choose which parts of the block ecritClient
// writes.
Ecrit client(unsigned p) {
    return [p](db::Recordset& r, const BlocClient& b) { common::ecritClient(r, b, p); };
}
Ecrit location(common::EcritureLocation e) {
    return [e](db::Recordset& r, const BlocClient& b) { common::ecritLocation(r, b, e); };
}
const Lit lisClient = common::lisClient;
const Lit lisLocation = common::lisLocation;
const Lit lisCaisse = common::lisCaisseClient;

class BlocClientTest : public ::testing::Test, public FreshGlobals {
protected:
    // Each test starts from a newly created main database in its own temporary folder.
    BlocClientTest() {
        schema::createDatabase(schema::Kind::Main, dir.file("locati.mdb"));
        base = db::Database::open(dir.file("locati.mdb"));
    }

    // A new row of `table` written by `ecrit`, read back by `lit`.
    BlocClient allerRetour(const Table& t, const BlocClient& b) {
        db::Recordset r = base->openRecordset(QLatin1String(t.nom));
        r.addNew();
        t.ecrit(r, b);
        // The key, the table's first field, is taken between addNew and update; the row is then
        // read through a new query rather than through the recordset that wrote it.
        const qint32 cle = r.value(0).toInt();
        r.update();
        db::Recordset relue = ligne(t.nom, cle);
        return t.lit(relue);
    }

    db::Recordset ligne(const char* table, qint32 cle) {
        const QString cleNom = base->tableDef(QLatin1String(table)).fields[0].name;
        // For Client and key 5, this reads Select * from Client where <first field's name> = 5.
        return base->openRecordset(QStringLiteral("Select * from %1 where %2 = %3")
                                       .arg(QLatin1String(table), cleNom)
                                       .arg(cle));
    }

    // The width of a text field as the database defines it.
    int largeur(const char* table, const QString& champ) {
        const db::TableDef def = base->tableDef(QLatin1String(table));
        return def.fields[def.indexOf(champ)].size;
    }

    testsupport::TempDir dir;
    std::shared_ptr<db::Database> base;
};

TEST_F(BlocClientTest, EachTableKeepsItsFieldsAndReadsNullsAsTheWindowsShowThem) {
    using namespace common;
    // Client with mask 0 writes nothing, so its row reads as videClient. The new Location record
    // keeps Coordonnees, PaysCarte and Famille, and CaisseClient keeps Coordonnees and PaysCarte.
    // A CaisseClient writer that does nothing gives videCaisse.
    const struct {
        const char* name;
        Table table;
        BlocClient ecrit;
        BlocClient lu;
    } cases[] = {
        {"Client, every part", {"Client", client(ToutClient), lisClient}, plein(), plein()},
        {"Client, the till's F7",
         {"Client", client(Coordonnees | PaysCarte), lisClient},
         plein(),
         parties(plein(), Coordonnees | PaysCarte, videClient())},
        {"Client, the rental window's",
         {"Client", client(Coordonnees | PaysCarte | Famille), lisClient},
         plein(),
         parties(plein(), Coordonnees | PaysCarte | Famille, videClient())},
        {"Client, nothing", {"Client", client(0), lisClient}, plein(), videClient()},
        {"Location, new record",
         {"Location", location(EcritureLocation::Nouvelle), lisLocation},
         plein(),
         parties(plein(), Coordonnees | PaysCarte | Famille, videLocation())},
        {"Location, an empty block",
         {"Location", location(EcritureLocation::Nouvelle), lisLocation},
         {},
         videLocation()},
        {"CaisseClient",
         {"CaisseClient", common::ecritCaisseClient, lisCaisse},
         plein(),
         parties(plein(), Coordonnees | PaysCarte, videCaisse())},
        {"CaisseClient, nothing",
         {"CaisseClient", [](db::Recordset&, const BlocClient&) {}, lisCaisse},
         plein(),
         videCaisse()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(allerRetour(c.table, c.ecrit), c.lu);
    }
}

TEST_F(BlocClientTest, NumbersAreStoredAsTheirValues) {
    // Numbers keep their leading value: 72kg reads as 72, abc as 0, a Rabais of 7.6 as 8 and a
    // CAClient of 99.5 as 99.50.
    BlocClient b;
    b.Poids[1] = "72kg";
    b.Sem[0] = "abc";
    b.Rabais = "7.6";
    b.CAClient = "99.5";
    const BlocClient lu = allerRetour({"Client", client(common::ToutClient), lisClient}, b);
    EXPECT_EQ(lu.Poids[1], "72");
    EXPECT_EQ(lu.Sem[0], "0");
    EXPECT_EQ(lu.Rabais, "8");
    EXPECT_EQ(lu.CAClient, "99.50");
    // Location stores Poids the same way.
    EXPECT_EQ(
        allerRetour({"Location", location(common::EcritureLocation::Nouvelle), lisLocation}, b)
            .Poids[1],
        "72");
}

TEST_F(BlocClientTest, StoredRecordKeepsItsTitle) {
    db::Recordset r = base->openRecordset(QStringLiteral("Location"));
    r.addNew();
    // Titre is set directly, outside the block's writers, before the row is first stored.
    r["Titre"] = QStringLiteral("Madame");
    const qint32 cle = r.value(0).toInt();
    r.update();
    db::Recordset stockee = ligne("Location", cle);
    stockee.edit();
    // Rewriting the stored record with plein() must leave its title as it was while replacing its
    // name.
    common::ecritLocation(stockee, plein(), common::EcritureLocation::Existante);
    stockee.update();
    db::Recordset relue = ligne("Location", cle);
    const BlocClient lu = common::lisLocation(relue);
    EXPECT_EQ(lu.Titre, "Madame");
    EXPECT_EQ(lu.Nom, plein().Nom);
}

// Texts longer than a field are cut to the width the database gives it; the checkout keeps the
// first 25 characters of the title and the address lines, as the till's fields hold them; a
// record's text that no save cuts stops the write instead.
TEST_F(BlocClientTest, LongTextsAreCutToTheFieldsOfEachTable) {
    BlocClient longs;
    // Each field gets 300 copies of one letter, a for field 0, b for field 1 and so on, so each
    // cut is checked against its own text.
    for (int i = 0; i < NombreChamps; ++i)
        common::texteClient(longs, ChampClient(i)) = QString(300, QChar(u'a' + i % 26));
    // Numbers get short valid values, so only the texts' lengths are at stake.
    for (QString* nombre : {&longs.Rabais, &longs.CAClient})
        *nombre = "1";
    for (auto* rang : {&longs.Poids, &longs.Sem})
        *rang = {"1", "2", "3", "4"};

    const auto attendu = [&](const char* table, const BlocClient& lu, ChampClient champ,
                             const QString& nom, int premiers) {
        SCOPED_TRACE(std::string(table) + "." + nom.toStdString());
        // The kept length is the smaller of the field's width and the writer's own limit: a Titre
        // field 40 wide would keep 25 characters in CaisseClient but 40 in Client.
        const int n = std::min(largeur(table, nom), premiers);
        EXPECT_GT(n, 0);
        EXPECT_EQ(common::texteClient(lu, champ), common::texteClient(longs, champ).left(n));
    };
    const struct {
        ChampClient champ;
        const char* client; // as the Client and Location tables name it
        const char* caisse; // the CaisseClient table, nullptr when it has not the field
        bool location;      // the new record's save cuts it
        int premiersCaisse; // the checkout's own limit
    } textes[] = {
        {ChampClient::Titre, "Titre", "Titre", true, 25},
        {ChampClient::Nom, "Nom", "Nom", true, 300},
        {ChampClient::Prenom, "Prenom", "Prenom", true, 300},
        {ChampClient::Adresse, "Adresse", "Adresse", false, 300},
        {ChampClient::Adresse2, "Adresse2", "Adresse2", false, 25},
        {ChampClient::Adresse3, "Adresse3", "Adresse3", false, 25},
        {ChampClient::Npa, "Npa", "Npa", true, 300},
        {ChampClient::Localite, "Localite", "Localite", true, 300},
        {ChampClient::Telephone, "Telephon", "Telephone", false, 300},
        {ChampClient::Identite, "Identite", "Identite", false, 300},
        {ChampClient::Pays, "Pays", "Pays", true, 300},
        {ChampClient::NumCarteCredit, "NumCarteCredit", "NumCarteCredit", true, 300},
        {ChampClient::DateEcheance, "DateEcheance", "DateEcheance", false, 300},
        {ChampClient::Prenom1, "Prenom1", nullptr, true, 0},
        {ChampClient::Prenom4, "Prenom4", nullptr, true, 0},
        {ChampClient::FacTitre, "FacTitre", nullptr, false, 0},
        {ChampClient::FacAdresse1, "FacAdresse1", nullptr, false, 0},
        {ChampClient::FacNpa, "FacNpa", nullptr, false, 0},
        {ChampClient::FacPays, "FacPays", nullptr, false, 0},
    };

    // The helper must be qualified, because the variable being declared is already in scope in its
    // own initializer.
    const BlocClient client =
        allerRetour({"Client", VELLORA_TEST_FILE::client(common::ToutClient), lisClient}, longs);
    const BlocClient caisse =
        allerRetour({"CaisseClient", common::ecritCaisseClient, lisCaisse}, longs);
    BlocClient courts = longs;
    // Fields that the new record's save does not cut get short texts so that the row can be
    // written. The Facturation part keeps its long texts, since the new Location record keeps
    // nothing of that part.
    for (const auto& t : textes)
        if (!t.location && common::partieClient(t.champ) != common::Facturation)
            common::texteClient(courts, t.champ) = QStringLiteral("court");
    const BlocClient location = allerRetour(
        {"Location", VELLORA_TEST_FILE::location(common::EcritureLocation::Nouvelle), lisLocation}, courts);
    for (const auto& t : textes) {
        // Client is limited by its field widths alone.
        attendu("Client", client, t.champ, QLatin1String(t.client), 300);
        if (t.caisse)
            attendu("CaisseClient", caisse, t.champ, QLatin1String(t.caisse), t.premiersCaisse);
        if (t.location) attendu("Location", location, t.champ, QLatin1String(t.client), 300);
    }

    // Too long for the record's address field: nothing of the row is written.
    BlocClient adresse;
    // The address is one character over the width, so the write or its update fails with
    // FieldTooSmall.
    adresse.Adresse = QString(largeur("Location", "Adresse") + 1, u'x');
    db::Recordset r = base->openRecordset(QStringLiteral("Location"));
    r.addNew();
    EXPECT_EQ(errorOf([&] {
                  common::ecritLocation(r, adresse, common::EcritureLocation::Nouvelle);
                  r.update();
              }),
              db::err::FieldTooSmall);
}

} // namespace
