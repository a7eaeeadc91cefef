// The credit account search and the till's slip commands: the query, the article search,
// taking and deleting an account, the till's search and cancel, and the window's layout.
#include "support/casename.h"
#include "support/layoutcheck.h"
#include "till.h"

#include "common/invoicehooks.h"
#include "common/language.h"
#include "common/openers.h"
#include "platform/print/printers.h"
#include "platform/sys/paths.h"

#include "till/recherchepret.h"
#include <QFile>

#include <QTimer>

namespace VELLORA_TEST_FILE {

using Champs = std::vector<std::pair<const char*, QVariant>>;

// --- The query --------------------------------------------------------------------------------

struct QueryCase {
    const char* name;
    till::CriteresPret criteres;
    const char* conditions; // after the base
    int base;               // 0 open accounts, 1 every account, 2 paid-up accounts
};

class SearchQuery : public ::testing::TestWithParam<QueryCase> {};

TEST_P(SearchQuery, BaseConditionsAndOrder) {
    const QueryCase& q = GetParam();
    const char* const bases[] = {
        "Select cle,NbreImpression, nom, Prenom, TotalFrs,TotalAcompte from pretclient where "
        "actif = -1 and (TotalFrs<>TotalAcompte) and PerteDeb = 0 ",
        "Select cle, NbreImpression,nom, Prenom, TotalFrs, TotalAcompte from pretclient where "
        "PerteDeb = 0 ",
        "Select cle, NbreImpression,nom, Prenom, TotalFrs,TotalAcompte from pretclient where "
        "TotalFrs=TotalAcompte and PerteDeb = 0 "};
    EXPECT_EQ(till::requeteRecherchePret(q.criteres), QString::fromUtf8(bases[q.base]) +
                                                          QString::fromUtf8(q.conditions) +
                                                          " order by nom,prenom, cle");
}

INSTANTIATE_TEST_SUITE_P(
    Till, SearchQuery,
    ::testing::Values(
        QueryCase{"NothingTyped", {}, "", 0},
        QueryCase{"Name", {"DUP", "", "", "", false, false}, " and nom like \"DUP*\"", 0},
        QueryCase{"Address", {"", "Rue", "", "", false, false}, " and adresse like \"Rue*\"", 0},
        QueryCase{"Date",
                  {"", "", "05.02.2024", "", false, false},
                  " and DateDerniereImpression < 45327",
                  0},
        QueryCase{"NoDate", {"", "", "31.02.2024", "", false, false}, "", 0},
        QueryCase{"Count", {"", "", "", "2x", false, false}, " and NbreImpression =  2", 0},
        QueryCase{"NegativeCount", {"", "", "", "-1", false, false}, " and NbreImpression = -1", 0},
        QueryCase{"All",
                  {"DUP", "Rue", "05.02.2024", "0", false, true},
                  " and nom like \"DUP*\" and adresse like \"Rue*\" and DateDerniereImpression < "
                  "45327 and NbreImpression =  0",
                  1},
        QueryCase{"PaidWinsOverHistory", {"", "", "", "", true, true}, "", 2},
        QueryCase{
            "Quote", {"D\"Am'ato", "", "", "", false, false}, " and nom like \"D\"\"Am'ato*\"", 0},
        QueryCase{"StarAlone", {"*", "", "", "", false, true}, " and nom like \"**\"", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The window -----------------------------------------------------------------------------

class SlipSearch : public tilltest::Installed {
protected:
    void TearDown() override {
        facturation() = {};
        openers().ImpressionFacture = {};
        tilltest::Installed::TearDown();
    }

    static std::shared_ptr<db::Database> credit() {
        return db::Database::open(sys::toLinuxPath(GlbBasePret));
    }
    static qint64 nombre(const QString& requete) {
        return credit()->openRecordset(requete).value(0).toLongLong();
    }
    static qint32 ajoute(const char* table, const Champs& champs) {
        db::Recordset rs = credit()->openRecordset(QLatin1String(table));
        rs.addNew();
        const qint32 cle = rs.value("Cle").toInt();
        for (const auto& [champ, valeur] : champs)
            rs[champ] = valeur;
        rs.update();
        return cle;
    }
    // A slip with lines of these stock codes.
    static qint32 pret(const char* nom, const Champs& autres, const QStringList& codes = {}) {
        Champs champs = {{"Nom", nom},        {"Prenom", "Anna"},     {"Adresse", "Rue 1"},
                         {"TotalFrs", 100.0}, {"TotalAcompte", 40.0}, {"Actif", true},
                         {"PerteDeb", false}, {"NbreImpression", 1}};
        champs.insert(champs.end(), autres.begin(), autres.end());
        const qint32 cle = ajoute("PretClient", champs);
        for (const QString& code : codes)
            ajoute("DetailPretClient",
                   {{"CleClient", cle},
                    {"ListStock", code},
                    {"DetailRubrique", "01 Veste                 50.00   0    50.00"},
                    {"DetailPrixNet", "50.00"},
                    {"ListNet", "50.00"},
                    {"ListDate", QDate(2024, 3, 1)}});
        return cle;
    }

    static RecherchePret& fenetre() { return uitest::shown<RecherchePret>(); }
    static QStringList liste(const RecherchePret& r) { return entries(*r.ListNom); }
};

// The entries of the two searches, each an account with its key first; the list shows with the
// first search that finds a row, and a search without one leaves it empty.
TEST_F(SlipSearch, EntriesOfBothSearches) {
    const qint32 dupont = pret("Dupont", {{"NbreImpression", QVariant()}}, {"100000000101"});
    const qint32 durand =
        pret("Durand", {{"TotalAcompte", 12.5}}, {"100000000101", "100000000101", "100000000202"});
    pret("Dupuis", {{"Actif", false}}, {"100000000101"});
    pret("Dubois", {{"PerteDeb", true}});
    RecherchePret& r = fenetre();
    EXPECT_FALSE(r.ListNom->isVisible());
    r.Nom->setText(QStringLiteral("Zzz"));
    press(r.Nom, Qt::Key_Return);
    EXPECT_FALSE(r.ListNom->isVisible());

    r.Nom->setText(QStringLiteral("D"));
    press(r.Nom, Qt::Key_Return);
    EXPECT_TRUE(r.ListNom->isVisible());
    EXPECT_EQ(liste(r),
              (QStringList{QString::number(dupont) + ":  0 Dupont Anna   40.00 100.00 60.00",
                           QString::number(durand) + ":  1 Durand Anna   12.50 100.00 87.50"}));

    // The article search: accounts in force, once per line, whatever the boxes.
    r.Historique->setValue(ui::vbChecked);
    r.NoArticle->setText(QStringLiteral("100000000101"));
    press(r.NoArticle, Qt::Key_Return);
    EXPECT_EQ(liste(r), (QStringList{QString::number(dupont) + " - Dupont Anna",
                                     QString::number(durand) + " 1 Durand Anna",
                                     QString::number(durand) + " 1 Durand Anna"}));
    r.NoArticle->setText(QStringLiteral("1'0\"0"));
    press(r.NoArticle, Qt::Key_Return);
    EXPECT_TRUE(liste(r).isEmpty());
    EXPECT_TRUE(r.ListNom->isVisible());

    // Enter in the reminder field writes the date only.
    r.TextJourRappel->setText(QStringLiteral("30"));
    press(r.TextJourRappel, Qt::Key_Return);
    EXPECT_EQ(r.TextDateImpression->Text(), QStringLiteral("04.02.2024"));
    EXPECT_TRUE(liste(r).isEmpty());
}

// Enter takes the current entry, the first when none above the first is current; an empty list
// hands back nothing; "&Quitter" writes "0" into the till's slip key.
TEST_F(SlipSearch, TakingAndQuitting) {
    const qint32 a = pret("Aebi", {});
    const qint32 b = pret("Berger", {});
    RecherchePret& r = fenetre();
    press(r.Nom, Qt::Key_Return);
    ASSERT_EQ(r.ListNom->ListCount(), 2);
    GlbClePret = 0;
    press(r.ListNom, Qt::Key_Return);
    EXPECT_EQ(GlbClePret, a);
    EXPECT_EQ(ui::loadedForm(QStringLiteral("RecherchePret")), nullptr);

    RecherchePret& s = fenetre();
    press(s.Nom, Qt::Key_Return);
    s.ListNom->setListIndex(1);
    s.AppelFiche();
    EXPECT_EQ(GlbClePret, b);
    s.Unload();

    GlbClePret = 7;
    RecherchePret& vide = fenetre();
    press(vide.ListNom, Qt::Key_Return);
    EXPECT_EQ(GlbClePret, 7);

    GlbClePret = 0;
    Caisse& c = till();
    c.ClePret->setText(QStringLiteral("12"));
    GlbClePret = 7;
    RecherchePret& q = fenetre();
    click(q.Command2);
    EXPECT_EQ(c.ClePret->Text(), QStringLiteral("0"));
    EXPECT_EQ(GlbClePret, 7);
}

// Delete asks; No keeps the account, Yes deletes it with its lines and searches again from the
// fields, also after an article search; an account whose header is gone loses its lines too.
TEST_F(SlipSearch, Deleting) {
    const qint32 a = pret("Aebi", {}, {"1", "2"});
    const qint32 b = pret("Berger", {}, {"1"});
    RecherchePret& r = fenetre();
    r.NoArticle->setText(QStringLiteral("1"));
    press(r.NoArticle, Qt::Key_Return);
    ASSERT_EQ(r.ListNom->ListCount(), 2);
    r.ListNom->setListIndex(0);
    r.ListNom->setSelected(0, true);
    dialogs.answer(QStringLiteral("effacer l'enregistrement"), ui::vbNo);
    press(r.ListNom, Qt::Key_Delete);
    EXPECT_EQ(nombre(QStringLiteral("Select count(*) from DetailPretClient")), 3);
    EXPECT_EQ(r.ListNom->ListCount(), 2);

    dialogs.answer(QStringLiteral("effacer l'enregistrement"), ui::vbYes);
    press(r.ListNom, Qt::Key_Delete);
    EXPECT_EQ(dialogs.shown().last().title, "Credit");
    EXPECT_EQ(
        nombre(QStringLiteral("Select count(*) from PretClient where Cle = ") + QString::number(a)),
        0);
    EXPECT_EQ(nombre(QStringLiteral("Select count(*) from DetailPretClient")), 1);
    EXPECT_EQ(liste(r), QStringList{QString::number(b) + ":  1 Berger Anna   40.00 100.00 60.00"});

    // Gone at another workstation: its lines are deleted, and it is said.
    credit()
        ->openRecordset(QStringLiteral("Select * from PretClient where Cle = ") +
                        QString::number(b))
        .remove();
    r.ListNom->setListIndex(0);
    r.ListNom->setSelected(0, true);
    dialogs.answer(QStringLiteral("effacer l'enregistrement"), ui::vbYes)
        .answer(QStringLiteral("already deleted"), ui::vbOK);
    press(r.ListNom, Qt::Key_Delete);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(nombre(QStringLiteral("Select count(*) from DetailPretClient")), 0);
    EXPECT_TRUE(liste(r).isEmpty());
}

// The load: the first print layout, the printers in the system's order with the current one as
// text; without the logo file the window opens all the same; the print run waits for invoicing.
TEST_F(SlipSearch, Opening) {
    GlbSectionImpression.clear();
    QFile::remove(
        sys::toLinuxPath(QStringLiteral("c:\\userdat\\magasin\\facture magasin\\logoimp1.bmp")));
    RecherchePret& r = fenetre();
    EXPECT_EQ(GlbSectionImpression, "IMPRESSION1");
    QStringList imprimantes;
    for (const print::PrinterInfo& p : print::Printers())
        imprimantes << p.DeviceName;
    EXPECT_EQ(entries(*r.ListImprimante), imprimantes);
    EXPECT_EQ(r.ListImprimante->Text(), print::printer().DeviceName());
    EXPECT_TRUE(r.Picture1->Picture().isNull());
    EXPECT_FALSE(r.Command3->isEnabled());
}

// The till's search loads the account taken with its totals recomputed from its lines; cancel
// asks, closes the loaded slip and the till, and a slip gone meanwhile is said.
TEST_F(SlipSearch, TillSearchAndCancel) {
    const qint32 cle = pret("Aebi", {{"TotalFrs", 999.0}}, {"1"});
    Caisse& c = till();
    c.FrameAcompte->setVisible(false);
    QTimer::singleShot(0, [&] {
        auto* r = dynamic_cast<RecherchePret*>(ui::loadedForm(QStringLiteral("RecherchePret")));
        ASSERT_NE(r, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(r));
        press(r->Nom, Qt::Key_Return);
        press(r->ListNom, Qt::Key_Return);
    });
    click(c.Command5);
    EXPECT_EQ(c.ClePret->Text(), QString::number(cle));
    EXPECT_EQ(c.TotalAEncaisser->text(), "50.00");
    EXPECT_EQ(c.AcompteResteDu->text(), "50.00");
    EXPECT_TRUE(c.FrameAcompte->isVisible());
    EXPECT_EQ(GlbClePret, 0);
    EXPECT_FALSE(c.Command7->isEnabled());

    dialogs.answer(QStringLiteral("annuler ce Choix"), ui::vbNo);
    click(c.Command6);
    EXPECT_TRUE(ui::loadedForm(QStringLiteral("Caisse")));
    dialogs.answer(QStringLiteral("annuler ce Choix"), ui::vbYes);
    click(c.Command6);
    EXPECT_FALSE(ui::loadedForm(QStringLiteral("Caisse")));
    EXPECT_EQ(nombre(QStringLiteral("Select count(*) from PretClient where Actif = 0")), 1);
    EXPECT_EQ(nombre(QStringLiteral("Select count(*) from DetailPretClient")), 1);
    EXPECT_EQ(base().openRecordset(QStringLiteral("Select count(*) from Caisse")).value(0).toInt(),
              0);

    // Without a slip, and with its row gone.
    Caisse& sans = till();
    dialogs.answer(QStringLiteral("annuler ce Choix"), ui::vbYes);
    click(sans.Command6);
    EXPECT_FALSE(ui::loadedForm(QStringLiteral("Caisse")));
    Caisse& parti = till();
    parti.ClePret->setText(QStringLiteral("4321"));
    dialogs.answer(QStringLiteral("annuler ce Choix"), ui::vbYes)
        .answer(QStringLiteral("no longer exists"), ui::vbOK);
    click(parti.Command6);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_FALSE(ui::loadedForm(QStringLiteral("Caisse")));
}

// The slip's print-out through invoicing: the merge file from the till, the count raised on
// Yes in the till and the slip, the print window; without a name nothing.
TEST_F(SlipSearch, TillPrintThroughInvoicing) {
    QList<qint32> fichiers;
    int fenetres = 0;
    facturation().EcritFichierFacture = [&](qint32 abonne, qint32, const FactureCaisse& f) {
        fichiers << abonne;
        EXPECT_EQ(f.client.Nom, "Aebi");
        EXPECT_EQ(f.listes.value("DetailArticle").size(), 1);
    };
    openers().ImpressionFacture = [&] { ++fenetres; };
    const qint32 cle = pret("Aebi", {}, {"1"});
    GlbClePret = cle;
    Caisse& c = till();
    ASSERT_TRUE(c.Command7->isEnabled());
    dialogs.answer(QStringLiteral("incrémenter"), ui::vbYes)
        .answer(QStringLiteral("incrémenter"), ui::vbNo);
    click(c.Command7);
    click(c.Command7);
    EXPECT_EQ(fichiers, (QList<qint32>{cle, cle}));
    EXPECT_EQ(fenetres, 2);
    EXPECT_EQ(c.NbreImpression->Text(), "2");
    db::Recordset rs = credit()->openRecordset(
        QStringLiteral("Select NbreImpression, DateDerniereImpression from PretClient"));
    EXPECT_EQ(rs.value(0).toInt(), 2);
    EXPECT_EQ(rs.value(1).toDate(), QDate(2024, 3, 5));

    c.Text1->clear();
    c.Text2->clear();
    dialogs.answer(QStringLiteral("aucun nom de saisi"), ui::vbOK);
    click(c.Command7);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(fenetres, 2);
}

// The window's captions whole in each language (its texts are French in all three).
class SearchScreens : public SlipSearch, public ::testing::WithParamInterface<qint16> {};

TEST_P(SearchScreens, EveryCaptionWhole) {
    common::selectLanguage(GetParam());
    pret("Aebi", {});
    RecherchePret& r = fenetre();
    press(r.Nom, Qt::Key_Return);
    EXPECT_EQ(uitest::layoutFaults(&r), QStringList());
    uitest::pictureOf(&r, QStringLiteral("RecherchePret-%1").arg(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Till, SearchScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
