/*
 * Tests how the till loads, shows and writes a customer credit slip and its lines. The CreditSlip
 * fixture writes slip rows, their detail lines and linked client or rental rows straight into the
 * databases through record sets. It then sets GlbClePret and opens the till so that it loads that
 * slip. Helpers flatten the till's parallel list boxes into one string per line for comparison.
 * Parameterised suites cover the client link, stored header values, reminder-level invoice texts
 * and the open-rental warning, while plain tests cover reloads, a missing slip, the deposit line
 * format, the open-slip condition, whole-or-nothing writes of a new slip, the side panes and the
 * layout in each language.
 */
#include "support/casename.h"
#include "till.h"

#include "common/saleline.h"
#include "platform/basic/error.h"
#include "platform/sys/paths.h"
#include "support/layoutcheck.h"
#include "support/writefailures.h"
#include "till/creditslip.h"
#include "till/totals.h"

#include <QFile>

namespace VELLORA_TEST_FILE {

using Champs = std::vector<std::pair<const char*, QVariant>>;

// A slip as a clerk would have left it: a client, a billing address, totals, a comment and a
// print count, and three lines written out of their days' order, one without a day.
class CreditSlip : public tilltest::Installed {
protected:
    // Opens the slip database named by GlbBasePret, converted to a Linux path. Every helper that
    // writes slip rows goes through it, while client and rental rows go through base().
    static std::shared_ptr<db::Database> credit() {
        return db::Database::open(sys::toLinuxPath(GlbBasePret));
    }

    // A row added to a table with its fields; returns its key.
    static qint32 ajoute(db::Database& base, const char* table, const Champs& champs) {
        db::Recordset rs = base.openRecordset(QLatin1String(table));
        rs.addNew();
        // The key is read right after addNew, before any field is set, and is what callers use as
        // the row's identity. The fields are then assigned in list order, so a later pair for the
        // same field overwrites an earlier one.
        const qint32 cle = rs.value("Cle").toInt();
        for (const auto& [champ, valeur] : champs)
            rs[champ] = valeur;
        rs.update();
        return cle;
    }

    // The slip with `autres` over its usual fields, and its lines.
    static qint32 pret(const Champs& autres = {}, bool avecLignes = true) {
        Champs champs = {{"Titre", "Monsieur"},
                         {"Nom", "Bonvin"},
                         {"Prenom", "Pierre"},
                         {"Adresse", QString::fromUtf8("Rue du Rhône 3")},
                         {"Adresse2", "Case postale 12"},
                         {"Adresse3", QString::fromUtf8("Vétroz")},
                         {"Npa", "1950"},
                         {"Localite", "Sion"},
                         {"Telephone", "027 322 11 11"},
                         {"Identite", "CH 1234"},
                         {"Pays", "Suisse"},
                         {"NumCarteCredit", "5412345678901234"},
                         {"DateEcheance", "12/26"},
                         {"Rabais", 5},
                         {"FacTitre", "Madame"},
                         {"FacNom", "Bonvin SA"},
                         {"FacPrenom", "Claire"},
                         {"FacAdresse1", "Route 1"},
                         {"FacAdresse2", QString::fromUtf8("Bât. B")},
                         {"FacAdresse3", "c/o Fiduciaire"},
                         {"FacNpa", "1951"},
                         {"FacLocalite", "Sion 1"},
                         {"FacPays", "Valais"},
                         {"TotalNet", 300},
                         {"TotalRabais", 15},
                         {"TotalFrs", 285},
                         {"TotalEuro", 296.4},
                         {"TotalAcompte", 100},
                         {"Actif", true},
                         {"NbreImpression", 1},
                         {"DateDerniereImpression", QDate(2024, 2, 20)},
                         {"Commentaire", QStringLiteral("Paiera fin mars")}};
        // Overrides are appended after the defaults rather than merged, and ajoute assigns in
        // order, so an override such as TotalFrs wins. Fields absent from the defaults, such as
        // NumeroClient or PerteDeb, are simply added.
        champs.insert(champs.end(), autres.begin(), autres.end());
        const qint32 cle = ajoute(*credit(), "PretClient", champs);
        // With avecLignes false the slip has no detail lines at all; the header and open-condition
        // tests use this.
        if (avecLignes) {
            ligne(cle, QDate(2024, 3, 3), 1);
            ligne(cle, QVariant(), 2);
            ligne(cle, QDate(2024, 3, 1), 3);
        }
        return cle;
    }

    // A line whose every text names its field and its number, so that a field in the wrong
    // list shows.
    static void ligne(qint32 cle, const QVariant& date, int n) {
        const QString i = QString::number(n);
        // TypeRayon gets the number itself rather than text, so the type column can be matched
        // against n.
        ajoute(*credit(), "DetailPretClient",
               {{"CleClient", cle},
                {"DetailMarqMod", "Marque" + i},
                {"DetailPrixNet", "Total" + i},
                {"DetailRabais", "Rabais" + i},
                {"ListNet", "Net" + i},
                {"ListStock", "Stock" + i},
                {"DetailRubrique", "Rubrique" + i},
                {"ListDate", date},
                {"DetailRubriqueLng", "Longue" + i},
                {"Acheteur", "Acheteur" + i},
                {"TypeRayon", n}});
    }

    // The till opened on slip `cle`.
    Caisse& ouvre(qint32 cle) {
        // The key is set before till() so that the till loads this slip. The tests use 0 and a
        // negative key to mean no slip.
        GlbClePret = cle;
        return till();
    }

    // Each line as its ten entries, in the order of the lists of the till line.
    static QStringList lignes(const Caisse& c) {
        // Each row joins the ten lists at index i with '|'. Afterwards every other list must hold
        // as many entries as DetailArticle, and a mismatch is reported under that list's object
        // name. So a list filled from the wrong place or left stale fails even when the first rows
        // agree.
        QStringList all;
        for (int i = 0; i < c.DetailArticle->ListCount(); ++i)
            all << QStringList{c.DetailArticle->List(i), c.ListDesc->List(i),
                               c.Totaux->List(i),        c.Listrabais->List(i),
                               c.StockList->List(i),     c.ListNet->List(i),
                               c.LstDate->List(i),       c.DetailTypeRayon->List(i),
                               c.ListAcheteur->List(i),  c.DetailArticle2->List(i)}
                       .join(u'|');
        for (const ui::ListBox* l :
             {c.ListDesc, c.Totaux, c.Listrabais, c.StockList, c.ListNet, c.LstDate,
              c.DetailTypeRayon, c.ListAcheteur, c.DetailArticle2})
            EXPECT_EQ(l->ListCount(), c.DetailArticle->ListCount())
                << l->objectName().toStdString();
        return all;
    }

    // Builds the expected row for line n in the order lignes uses. DetailArticle holds
    // DetailRubrique, ListDesc DetailMarqMod, Totaux DetailPrixNet, Listrabais DetailRabais,
    // StockList ListStock, ListNet ListNet, LstDate the date text, DetailTypeRayon the number,
    // ListAcheteur Acheteur and DetailArticle2 DetailRubriqueLng. For n = 2 the row starts
    // "Rubrique2|Marque2|Total2|Rabais2".
    static QString attendue(int n, const char* date) {
        const QString i = QString::number(n);
        return QStringList{"Rubrique" + i, "Marque" + i, "Total" + i, "Rabais" + i,   "Stock" + i,
                           "Net" + i,      date,         i,           "Acheteur" + i, "Longue" + i}
            .join(u'|');
    }
};

// A slip written through the record sets opens with every value in its place: the client of its
// linked row (an empty field of that row empties its control), the slip's own billing address,
// card, expiry and discount, its totals as stored, its counters and comment, and its lines by
// day, the line without a day first.
TEST_F(CreditSlip, EveryValueInItsPlace) {
    // The client row differs from the slip's own copy in each field it sets. It has an empty
    // Adresse2 and no Adresse3 or Telephone, so each control shows which source filled it.
    const qint32 client = ajoute(base(), "Client",
                                 {{"Titre", "Famille"},
                                  {"Nom", "Bonvin"},
                                  {"Prenom", "Jean"},
                                  {"Adresse", "Chemin neuf 8"},
                                  {"Adresse2", ""},
                                  {"Npa", "1964"},
                                  {"Localite", "Conthey"},
                                  {"Identite", "CH 9999"},
                                  {"Pays", "France"},
                                  {"NumCarteCredit", "999"},
                                  {"Rabais", 20}});
    // A second slip with one line of its own is written first, so a till that loaded lines without
    // filtering by slip key would show a fourth line.
    const qint32 autre = pret({}, false);
    ligne(autre, QDate(2024, 3, 2), 9);
    // The open-rental warning is for the client as the till shows him.
    ajoute(base(), "Location", {{"Nom", "Bonvin"}, {"Prenom", "Jean"}, {"AEncaisse", 30}});
    const qint32 cle = pret({{"NumeroClient", client}});

    Caisse& c = ouvre(cle);
    // The client controls carry the client row's values, empty where the row has none, while card
    // number, expiry, discount and billing address still come from the slip. Amounts show with two
    // decimals, and the rest due is goods minus deposits: 285 - 100 = 185.00.
    const std::pair<QWidget*, QString> attendus[] = {
        {c.ComboTitre, "Famille"},
        {c.Text1, "Bonvin"},
        {c.Text2, "Jean"},
        {c.Text3, "Chemin neuf 8"},
        {c.TxtAdresse2, ""},
        {c.TxtAdresse3, ""},
        {c.Text4, "1964"},
        {c.Text5, "Conthey"},
        {c.Text6, ""},
        {c.Text7, "CH 9999"},
        {c.Combo1, "France"},
        {c.TextNumClient, QString::number(client)},
        {c.NumCarteCredit, "5412345678901234"},
        {c.TxtDateEcheance, "12/26"},
        {c.TextRabais, "5"},
        {c.ComboFacTitre, "Madame"},
        {c.TxtFacNom, "Bonvin SA"},
        {c.TxtFacPrenom, "Claire"},
        {c.TxtFacAdresse, "Route 1"},
        {c.TxtFacAdresse2, "Bât. B"},
        {c.TxtFacAdresse3, "c/o Fiduciaire"},
        {c.TxtFacNpa, "1951"},
        {c.TxtFacLocalite, "Sion 1"},
        {c.ComboTxtFacPays, "Valais"},
        {c.TotalNet, "300.00"},
        {c.TotalRabais, "15.00"},
        {c.TotalAEncaisser, "285.00"},
        {c.TotalEuro, "296.40"},
        {c.MontantAcompteDirect, "100.00"},
        {c.MontantAcompte, "100.00"},
        {c.AcompteResteDu, "185.00"},
        {c.NbreImpression, "1"},
        {c.DateDerniereImpression, "20.02.2024"},
        {c.Commentaire, "Paiera fin mars"},
        {c.ClePret, QString::number(cle)},
        {c.Label32, "Attention : le client a une fiche de loc ouverte"},
    };
    // texteControle reads the text of each kind of control, and the object name labels any
    // failure.
    for (const auto& [controle, texte] : attendus)
        EXPECT_EQ(common::texteControle(controle), texte) << controle->objectName().toStdString();
    // Command10's caption turns italic when the slip has a comment, yet the comment pane stays
    // hidden until it is opened. Command2 is shown on load.
    EXPECT_TRUE(c.Command10->font().italic());
    EXPECT_TRUE(c.Command2->isVisible());
    EXPECT_FALSE(c.Commentaire->isVisible());
    // The dayless line sorts first and shows a fixed default date. The dated lines follow from
    // earliest to latest, whatever order they were written in.
    EXPECT_EQ(lignes(c), (QStringList{attendue(2, "01.01.1997"), attendue(3, "01.03.2024"),
                                      attendue(1, "03.03.2024")}));
    // The caption follows the name; a known client's number is red.
    EXPECT_EQ(main.caption(), QStringLiteral("Caisse : Bonvin"));
    EXPECT_EQ(c.TextNumClient->BackColor(), QColor(255, 0, 0));
}

// The client link: the client's row when it exists, else the slip's copy.
struct LinkCase {
    const char* name;
    // lien chooses what NumeroClient holds: the client's key, the key of a row deleted before
    // loading, Null or 0.
    enum { Present, Deleted, Null, Zero } lien;
    const char* numero; // "*" for the client's key
    const char* adresse;
    const char* pays;
};

class Link : public CreditSlip, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(Link, ClientRowOrTheSlipsCopy) {
    const LinkCase& l = GetParam();
    const qint32 client = ajoute(
        base(), "Client", {{"Nom", "Bonvin"}, {"Adresse", "Chemin neuf 8"}, {"Pays", "France"}});
    QVariant numero = client;
    // The client row is deleted after its key is taken, so the slip points at a key with no row.
    if (l.lien == LinkCase::Deleted) {
        base()
            .openRecordset(QStringLiteral("Select * from Client where Cle = ") +
                           QString::number(client))
            .remove();
    }
    if (l.lien == LinkCase::Null) numero = QVariant();
    if (l.lien == LinkCase::Zero) numero = 0;
    Caisse& c = ouvre(pret({{"NumeroClient", numero}}));
    // With a live row, the number and address come from that row. With a deleted row or 0 the
    // number shows 0, and with Null it shows empty; in those three cases the address and country
    // fall back to the slip's own copy. Card, discount and billing name come from the slip in
    // every case.
    EXPECT_EQ(c.TextNumClient->Text(),
              QString(l.numero) == "*" ? QString::number(client) : QLatin1String(l.numero));
    EXPECT_EQ(c.Text3->Text(), QString::fromUtf8(l.adresse));
    EXPECT_EQ(c.Combo1->Text(), QLatin1String(l.pays));
    EXPECT_EQ(c.NumCarteCredit->Text(), QStringLiteral("5412345678901234"));
    EXPECT_EQ(c.TextRabais->Text(), QStringLiteral("5"));
    EXPECT_EQ(c.TxtFacNom->Text(), QStringLiteral("Bonvin SA"));
}

INSTANTIATE_TEST_SUITE_P(
    Till, Link,
    ::testing::Values(LinkCase{"present", LinkCase::Present, "*", "Chemin neuf 8", "France"},
                      LinkCase{"deleted", LinkCase::Deleted, "0", "Rue du Rhône 3", "Suisse"},
                      LinkCase{"null number", LinkCase::Null, "", "Rue du Rhône 3", "Suisse"},
                      LinkCase{"number 0", LinkCase::Zero, "0", "Rue du Rhône 3", "Suisse"}),
    testsupport::CaseNames());

// The header as stored: a Null total is an empty caption and counts 0 in the rest due, which
// keeps its minus sign; empty counters and comment; a closed or written-off slip loads alike.
struct HeaderCase {
    const char* name;
    Champs champs;
    QStringList totaux; // net, discount, goods, currency, deposits, deposits stored, rest due
    const char* impressions;
    const char* derniere;
    // The expected italic state of Command10's caption, which these cases tie to a non-empty
    // comment.
    bool italique;
};

class Header : public CreditSlip, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(Header, AsStored) {
    const HeaderCase& h = GetParam();
    Caisse& c = ouvre(pret(h.champs));
    EXPECT_EQ((QStringList{c.TotalNet->text(), c.TotalRabais->text(), c.TotalAEncaisser->text(),
                           c.TotalEuro->text(), c.MontantAcompteDirect->text(),
                           c.MontantAcompte->text(), c.AcompteResteDu->text()}),
              h.totaux);
    EXPECT_EQ(c.NbreImpression->Text(), QLatin1String(h.impressions));
    EXPECT_EQ(c.DateDerniereImpression->Text(), QLatin1String(h.derniere));
    EXPECT_EQ(c.Command10->font().italic(), h.italique);
    EXPECT_EQ(c.DetailArticle->ListCount(), 3);
    EXPECT_TRUE(c.Command2->isVisible());
}

// A null QVariant, written to a field to store Null rather than a value.
const QVariant Nul;

// With null totals every total shows empty, yet the rest due is 0 - 0 = 0.00. With null goods and
// 40 deposited it is 0 - 40 = -40.00, and with 150.50 deposited on 100 it is -50.50. A Null print
// count shows 0 and a Null date shows empty, and an empty or Null comment leaves the caption
// upright. Inactive and written-off slips still load all three lines.
INSTANTIATE_TEST_SUITE_P(
    Till, Header,
    ::testing::Values(
        HeaderCase{"null totals",
                   {{"TotalNet", Nul},
                    {"TotalRabais", Nul},
                    {"TotalFrs", Nul},
                    {"TotalEuro", Nul},
                    {"TotalAcompte", Nul}},
                   {"", "", "", "", "", "", "0.00"},
                   "1",
                   "20.02.2024",
                   true},
        HeaderCase{"null goods",
                   {{"TotalFrs", Nul}, {"TotalAcompte", 40}},
                   {"300.00", "15.00", "", "296.40", "40.00", "40.00", "-40.00"},
                   "1",
                   "20.02.2024",
                   true},
        HeaderCase{"deposits above the goods",
                   {{"TotalFrs", 100}, {"TotalAcompte", 150.5}},
                   {"300.00", "15.00", "100.00", "296.40", "150.50", "150.50", "-50.50"},
                   "1",
                   "20.02.2024",
                   true},
        HeaderCase{"null counters and comment",
                   {{"NbreImpression", Nul}, {"DateDerniereImpression", Nul}, {"Commentaire", Nul}},
                   {"300.00", "15.00", "285.00", "296.40", "100.00", "100.00", "185.00"},
                   "0",
                   "",
                   false},
        HeaderCase{"closed and written off",
                   {{"Actif", false}, {"PerteDeb", true}, {"Commentaire", ""}},
                   {"300.00", "15.00", "285.00", "296.40", "100.00", "100.00", "185.00"},
                   "1",
                   "20.02.2024",
                   false}),
    testsupport::CaseNames());

// A second load replaces the lists, also by none, and leaves the client's turnover; a load
// without a slip only shows "&Enregistrer" again.
TEST_F(CreditSlip, ReloadAndNoSlip) {
    Caisse& c = ouvre(pret());
    ASSERT_EQ(c.DetailArticle->ListCount(), 3);
    // The turnover is set by hand so that the reload can be seen to leave it alone.
    c.TextCAClient->setText(QStringLiteral("77.00"));
    // The second slip has no lines, no comment and goods of 12. An empty list, an upright caption
    // and 12.00 therefore prove that the reload replaced the first slip rather than adding to it.
    const qint32 vide = pret({{"Commentaire", Nul}, {"TotalFrs", 12}}, false);
    GlbClePret = vide;
    c.RempliCaisseFiche();
    EXPECT_EQ(lignes(c), QStringList());
    EXPECT_EQ(c.TotalAEncaisser->text(), QStringLiteral("12.00"));
    EXPECT_FALSE(c.Command10->font().italic());
    EXPECT_EQ(c.TextCAClient->Text(), QStringLiteral("77.00"));
    EXPECT_EQ(c.ClePret->Text(), QString::number(vide));

    // Keys 0 and -3 both count as no slip: only Command2 is shown again, while the previous slip's
    // key, totals and client name remain. Hiding Command2 after each pass makes the next pass show
    // it anew.
    for (const qint32 aucun : {0, -3}) {
        GlbClePret = aucun;
        c.RempliCaisseFiche();
        EXPECT_TRUE(c.Command2->isVisible());
        EXPECT_EQ(c.ClePret->Text(), QString::number(vide));
        EXPECT_EQ(c.TotalAEncaisser->text(), QStringLiteral("12.00"));
        EXPECT_EQ(c.Text1->Text(), QStringLiteral("Bonvin"));
        c.Command2->setVisible(false);
    }
}

// A slip deleted at another workstation is said, and the till goes on without a slip.
TEST_F(CreditSlip, KeyNamingNoSlip) {
    // The dialog stub answers OK to the message naming the missing key, and unused() being empty
    // proves that the message was shown.
    dialogs.answer(QStringLiteral("4321"), ui::vbOK);
    Caisse& c = ouvre(4321);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    // The key control falls back to 0 and no lines load, yet the form stays the loaded Caisse and
    // GlbClePret keeps the missing key.
    EXPECT_EQ(c.ClePret->Text(), QStringLiteral("0"));
    EXPECT_TRUE(c.Command2->isVisible());
    EXPECT_EQ(c.DetailArticle->ListCount(), 0);
    EXPECT_EQ(ui::loadedForm(QStringLiteral("Caisse")), &c);
    EXPECT_EQ(GlbClePret, 4321);
}

// The invoice texts of the slip's reminder level, the title dated today.
struct LevelCase {
    const char* name;
    // The stored print count, Null included, and the text set expected for it.
    QVariant impressions;
    const char* jeu;
};

class Levels : public CreditSlip, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(Levels, TextsOfTheReminderLevel) {
    // Writes three sets of title and paragraph texts into the IMPFACTURE section. Each value
    // carries its set number, so the chosen set shows.
    for (const char* jeu : {"1", "2", "3"}) {
        // A quoted value keeps its blanks in the file; the till drops the leading ones.
        set("LOCCONF.ini", "IMPFACTURE", (QByteArray("TxtTitre_") + jeu).constData(),
            QStringLiteral("\"  Titre%1\"").arg(jeu));
        set("LOCCONF.ini", "IMPFACTURE", (QByteArray("TxtPar1_") + jeu).constData(),
            QStringLiteral("Premier%1").arg(jeu));
        set("LOCCONF.ini", "IMPFACTURE", (QByteArray("TxtPar2_") + jeu).constData(),
            QStringLiteral("Second%1").arg(jeu));
    }
    Caisse& c = ouvre(pret({{"NbreImpression", GetParam().impressions}}));
    const QString jeu = QLatin1String(GetParam().jeu);
    // The title is followed by a space and today's date.
    EXPECT_EQ(c.TextTitre->Text(), "Titre" + jeu + " 05.03.2024");
    EXPECT_EQ(c.TextPar1->Text(), "Premier" + jeu);
    EXPECT_EQ(c.TextPar2->Text(), "Second" + jeu);
}

// The set is the print count plus one, capped at three, with Null counted as 0. Counts 0 and Null
// pick set 1, 1 picks set 2, and 2 or 10 pick set 3.
INSTANTIATE_TEST_SUITE_P(Till, Levels,
                         ::testing::Values(LevelCase{"never printed", 0, "1"},
                                           LevelCase{"null count", QVariant(), "1"},
                                           LevelCase{"printed once", 1, "2"},
                                           LevelCase{"printed twice", 2, "3"},
                                           LevelCase{"printed ten times", 10, "3"}),
                         testsupport::CaseNames());

// The installation's texts open the till without a slip; without the section the title is a
// blank and the date.
TEST_F(CreditSlip, InstalledTextsAndMissingSection) {
    // With key 0 the texts come from the installed LOCCONF.ini, so only their presence is checked.
    Caisse& c = ouvre(0);
    EXPECT_EQ(c.TextTitre->Text(), QStringLiteral("Facture 05.03.2024"));
    EXPECT_FALSE(c.TextPar1->Text().isEmpty());
    EXPECT_FALSE(c.TextPar2->Text().isEmpty());
    c.Unload();

    // Renames the IMPFACTURE header in LOCCONF.ini under the Windows directory, reached through
    // its Linux path, so the keys stay but their section is gone. The file is truncated and the
    // whole edited text is written back.
    QFile fichier(sys::toLinuxPath(sys::GetWindowsDirectory() + QStringLiteral("\\LOCCONF.ini")));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    QByteArray texte = fichier.readAll();
    fichier.close();
    ASSERT_TRUE(texte.contains("[IMPFACTURE]"));
    texte.replace("[IMPFACTURE]", "[AUTRE]");
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fichier.write(texte);
    fichier.close();
    // With no section the title is just a blank before the date, and both paragraphs are empty,
    // even at print count 1.
    Caisse& sans = ouvre(pret({{"NbreImpression", 1}}));
    EXPECT_EQ(sans.TextTitre->Text(), QStringLiteral(" 05.03.2024"));
    EXPECT_EQ(sans.TextPar1->Text(), QString());
    EXPECT_EQ(sans.TextPar2->Text(), QString());
}

// The open-rental warning: each name a prefix taken letter for letter, an amount to cash.
struct RentalCase {
    const char* name;
    const char* nom;
    const char* prenom;
    // Whether the warning is expected to show.
    bool averti;
};

class OpenRental : public CreditSlip, public ::testing::WithParamInterface<RentalCase> {};

TEST_P(OpenRental, PrefixOfNameAndFirstNameWithAnAmountToCash) {
    // The rental rows include a name extending a shorter one and names holding a quote, a double
    // quote and a star. Other rows owe nothing or a negative amount, so the name matching and the
    // amount rule can be tested apart.
    for (const auto& [nom, prenom, montant] :
         {std::tuple{"Bonvinelli", "Marc", 20.0}, std::tuple{"O'Neil", "Ann", 10.0},
          std::tuple{"Du\"Pont", "Luc", 5.0}, std::tuple{"Sta*r", "Zoe", 5.0},
          std::tuple{"Muster", "Anna", 0.0}, std::tuple{"Keller", "Eva", -4.0}})
        ajoute(base(), "Location",
               {{"Nom", QLatin1String(nom)},
                {"Prenom", QLatin1String(prenom)},
                {"AEncaisse", montant}});
    Caisse& c = till();
    // A stale warning text is set first, so a case without a match must clear it rather than just
    // leave it.
    c.Label32->setText(QStringLiteral("ancien"));
    c.ControleClientLoc(QString::fromUtf8(GetParam().nom), QString::fromUtf8(GetParam().prenom));
    EXPECT_EQ(c.Label32->text(), GetParam().averti
                                     ? QStringLiteral("Attention : le client a une fiche de "
                                                      "loc ouverte")
                                     : QString());
}

// A name matches as a prefix of the stored one, and empty names match the rows that owe something.
// Quote, double quote, star and question mark are taken literally, so "S*r" and "Mus?er" find
// nothing. Only an amount above 0 warns; rows holding 0 or -4 do not.
INSTANTIATE_TEST_SUITE_P(
    Till, OpenRental,
    ::testing::Values(RentalCase{"a longer stored name", "Bonvin", "Marc", true},
                      RentalCase{"an empty first name", "Bonvinelli", "", true},
                      RentalCase{"empty names", "", "", true},
                      RentalCase{"another first name", "Bonvin", "Luc", false},
                      RentalCase{"a quote", "O'Neil", "A", true},
                      RentalCase{"a double quote", "Du\"P", "", true},
                      RentalCase{"a star taken as a star", "Sta*", "", true},
                      RentalCase{"a star that would widen", "S*r", "", false},
                      RentalCase{"a question mark", "Mus?er", "", false},
                      RentalCase{"nothing to cash", "Muster", "Anna", false},
                      RentalCase{"a credit to the client", "Keller", "", false}),
    testsupport::CaseNames());

// The deposit line's ten entries; an amount longer than its column stays whole and pushes what
// follows, and the line reads back as a deposit of its amount.
TEST_F(CreditSlip, DepositLine) {
    // Each case pairs an amount with its expected 45-character detail line and its amount text.
    // The second amount is wider than its column.
    const struct {
        double montant;
        const char* detail;
        const char* texte;
    } cas[] = {
        {50, "01 Acompte                 50.00   0    50.00", "50.00"},
        {123456789.5, "01 Acompte              123456789.50   0 123456789.50", "123456789.50"}};
    for (const auto& a : cas) {
        // ligneAcompte builds the line from the amount, a date and a department type. Its discount
        // is 0.00, and its buyer and stock code are single blanks.
        const till::TextesLigne t = till::ligneAcompte(a.montant, "28.02.2024", "6");
        EXPECT_EQ(t.Ligne, QLatin1String(a.detail));
        // The complete line is the detail line with 31 more blanks after the word Acompte.
        EXPECT_EQ(t.LigneComplete, QString(QLatin1String(a.detail))
                                       .replace(QStringLiteral("Acompte "),
                                                QStringLiteral("Acompte") + QString(31, u' ')));
        EXPECT_EQ(t.TypeRayon, QStringLiteral("6"));
        EXPECT_EQ(t.Acheteur, QStringLiteral(" "));
        EXPECT_EQ(t.CodeStock, QStringLiteral(" "));
        EXPECT_EQ(t.Date, QStringLiteral("28.02.2024"));
        EXPECT_EQ(t.RabaisFr, QStringLiteral("0.00"));
        EXPECT_EQ(t.PrixTotalPce, QLatin1String(a.texte));
        EXPECT_EQ(t.Prixpce, QLatin1String(a.texte));
        EXPECT_EQ(t.Description, till::Acompte);
        // Parsing the detail line back gives the amount as its total. totauxVente counts the line
        // as a deposit, not a sale, so the sale total stays 0.
        EXPECT_EQ(common::lireLigne(t.Ligne).total, a.montant);
        const till::TotauxVente sommes =
            till::totauxVente({{t.Ligne, t.RabaisFr, t.Prixpce, t.PrixTotalPce, t.Description}});
        EXPECT_EQ(sommes.acompte, a.montant);
        EXPECT_EQ(sommes.total, 0);
    }
    // An empty date still leaves the detail line at 45 characters.
    EXPECT_EQ(till::ligneAcompte(50, "", "6").Ligne.size(), 45);
}

// The open test, exactly: in force and the deposits not equal to the goods.
TEST_F(CreditSlip, OpenSlips) {
    // presque differs from its deposits by 0.001 yet counts as open, so the condition compares
    // exactly, without rounding. Equal amounts close a slip, and an inactive slip or one with Null
    // goods is left out, while a written-off slip stays in. The keys are expected in the order
    // they were written.
    const qint32 ouvert = pret({{"TotalFrs", 100}, {"TotalAcompte", 40}}, false);
    const qint32 presque = pret({{"TotalFrs", 100.001}, {"TotalAcompte", 100}}, false);
    pret({{"TotalFrs", 100}, {"TotalAcompte", 100}}, false);
    pret({{"Actif", false}}, false);
    pret({{"TotalFrs", Nul}, {"TotalAcompte", 40}}, false);
    const qint32 perte = pret({{"PerteDeb", true}}, false);
    // ConditionPretOuvert is a where-clause fragment appended to a select on PretClient.
    db::Recordset rs = credit()->openRecordset(QStringLiteral("Select Cle from PretClient where ") +
                                               till::ConditionPretOuvert);
    QList<qint32> cles;
    for (; !rs.eof(); rs.moveNext())
        cles << rs.value(0).toInt();
    EXPECT_EQ(cles, (QList<qint32>{ouvert, presque, perte}));
}

// A new slip is written whole or not at all, and reads back as it was given; a description
// longer than its field is cut.
TEST_F(CreditSlip, NewSlipWholeOrNothing) {
    // A new slip with client fields, header texts and two lines; the first line has a 60-character
    // description.
    till::Pret pret;
    pret.client.Nom = QStringLiteral("Rey");
    pret.client.Prenom = QStringLiteral("Anne");
    pret.client.Telephone = QStringLiteral("079 111 22 33");
    pret.client.Rabais = QStringLiteral("10");
    pret.client.FacNom = QStringLiteral("Rey & Fils");
    pret.fiche = {
        {"TotalNet", "120.00"},         {"TotalRabais", "0.00"},        {"TotalFrs", "120.00"},
        {"TotalEuro", "125.00"},        {"TotalAcompte", "50.00"},      {"NbreImpression", "0"},
        {"DateDerniereImpression", ""}, {"Commentaire", "  A choix  "}, {"NumeroClient", "Rien"}};
    const till::TextesLigne ski =
        till::textesLigne({"1", "Ski service", "120", "0", "120", "Anne", "1", "100123456712",
                           QString(60, u'x'), "04.03.2024"},
                          till::ColonneRabais::Valeur);
    pret.lignes = {ski, till::ligneAcompte(50, "05.03.2024", "3")};

    qint32 cle = 0;
    // The block is run with writes to the slip database made to fail, and the count of writes is
    // returned. A failure must raise a basic::Error quoting the write-failure text. cle is reset
    // on failure, so a key remains only when the last run wrote the slip.
    const int writes = testsupport::failEachWrite({credit()->path()}, {root.path()}, [&] {
        try {
            cle = till::ajoutePret(*credit(), pret);
        } catch (const basic::Error& e) {
            EXPECT_TRUE(e.description().contains(testsupport::WriteFailureText));
            cle = 0;
        }
    });
    EXPECT_GE(writes, 3); // the header and two lines, and the counters' next numbers
    ASSERT_GT(cle, 0);

    const std::optional<till::Pret> lu = till::lisPret(*credit(), cle);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->client.Nom, QStringLiteral("Rey"));
    EXPECT_EQ(lu->client.FacNom, QStringLiteral("Rey & Fils"));
    EXPECT_EQ(lu->client.Rabais, QStringLiteral("10"));
    // Reading back trims the comment's blanks on both sides and turns the non-numeric client
    // number into 0. The rest due is 120 - 50 = 70.00.
    common::Saisie attendue = pret.fiche;
    attendue[QStringLiteral("Commentaire")] = QStringLiteral("A choix");
    attendue[QStringLiteral("NumeroClient")] = QStringLiteral("0");
    EXPECT_EQ(lu->fiche, attendue);
    EXPECT_EQ(lu->resteDu, QStringLiteral("70.00"));
    ASSERT_EQ(lu->lignes.size(), 2);
    // The 60-character description comes back cut to 50, while the line text itself returns
    // unchanged.
    till::TextesLigne coupee = ski;
    coupee.Description = QString(50, u'x');
    EXPECT_EQ(lu->lignes[0].Description, coupee.Description);
    EXPECT_EQ(lu->lignes[0].Ligne, ski.Ligne);
    EXPECT_EQ(lu->lignes[0].Date, QStringLiteral("04.03.2024"));
    EXPECT_EQ(lu->lignes[1].Ligne, pret.lignes[1].Ligne);
    EXPECT_EQ(lu->lignes[1].CodeStock, QStringLiteral(" "));
    EXPECT_EQ(lu->lignes[1].TypeRayon, QStringLiteral("3"));
    // A new slip is written in force and not written off.
    db::Recordset actif = credit()->openRecordset(
        QStringLiteral("Select Actif, PerteDeb from PretClient where Cle = ") +
        QString::number(cle));
    EXPECT_TRUE(actif.value(0).toBool());
    EXPECT_FALSE(actif.value(1).toBool());
}

// The two panes share their corner: one open at most, each caption telling its pane's state.
TEST_F(CreditSlip, Panes) {
    Caisse& c = ouvre(pret());
    // Joins both captions with the visible state of each pane, one token per pane.
    const auto etat = [&] {
        return QStringList{c.Command10->text(), c.Command11->text(),
                           c.Commentaire->isVisible() ? "commentaire" : "-",
                           c.TextImpression->isVisible() ? "texte" : "-"}
            .join(u'|');
    };
    // Closed panes show "<<". Opening one turns its caption to ">>" and closes the other pane, and
    // opening the comment pane gives focus to the comment box. A second click closes the open pane
    // again.
    EXPECT_EQ(etat(), QStringLiteral("Commentaire <<|Texte Impression <<|-|-"));
    click(c.Command10);
    EXPECT_EQ(etat(), QStringLiteral("Commentaire >>|Texte Impression <<|commentaire|-"));
    EXPECT_EQ(QApplication::focusWidget(), c.Commentaire);
    click(c.Command11);
    EXPECT_EQ(etat(), QStringLiteral("Commentaire <<|Texte Impression >>|-|texte"));
    click(c.Command11);
    EXPECT_EQ(etat(), QStringLiteral("Commentaire <<|Texte Impression <<|-|-"));
    click(c.Command10);
    click(c.Command10);
    EXPECT_EQ(etat(), QStringLiteral("Commentaire <<|Texte Impression <<|-|-"));
}

// The till with a slip and each pane open, in each language, shows every caption whole.
struct ScreenCase {
    // The language number passed to selectLanguage, and which pane is opened.
    qint16 langue;
    bool commentaire;
};

class SlipScreens : public CreditSlip, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(SlipScreens, EveryCaptionWhole) {
    common::selectLanguage(GetParam().langue);
    // The language is applied to the forms with a callback that ignores its two texts.
    AppliqueLangue([](const QString&, const QString&) {});
    // The rental row matches the slip's default names and has an amount to cash, so the warning
    // label is shown and checked for layout too.
    ajoute(base(), "Location", {{"Nom", "Bonvin"}, {"Prenom", "Pierre"}, {"AEncaisse", 30}});
    Caisse& c = ouvre(pret());
    ASSERT_FALSE(c.Label32->text().isEmpty());
    click(GetParam().commentaire ? c.Command10 : c.Command11);
    // The form must report no layout faults, and a picture of it is saved under its language and
    // pane.
    EXPECT_EQ(uitest::layoutFaults(&c), QStringList());
    uitest::pictureOf(&c, QStringLiteral("Caisse-pret-%1-%2")
                              .arg(GetParam().langue)
                              .arg(GetParam().commentaire ? "commentaire" : "texte"));
}

INSTANTIATE_TEST_SUITE_P(Till, SlipScreens,
                         ::testing::Values(ScreenCase{1, true}, ScreenCase{1, false},
                                           ScreenCase{2, true}, ScreenCase{2, false},
                                           ScreenCase{3, true}, ScreenCase{3, false}),
                         [](const auto& info) {
                             // Each case is named by the language's name followed by the pane that
                             // was opened.
                             return testsupport::languageName(info.param.langue) +
                                    (info.param.commentaire ? "Comment" : "InvoiceTexts");
                         });

} // namespace VELLORA_TEST_FILE
