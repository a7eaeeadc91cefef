// The credit account search and the till's slip commands: the query, the article search,
// taking and deleting an account, the till's search and cancel, and the window's layout.
#include "support/casename.h"
#include "support/layoutcheck.h"
#include "till.h"

#include "common/invoicing.h"
#include "common/language.h"
#include "common/openers.h"
#include "invoicing/impressionfacture.h"
#include "invoicing/registration.h"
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
        invoicing() = {};
        tillInvoice() = {};
        impressionReleve() = {};
        openers().ImpressionFacture = {};
        openers().Facturation = {};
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
        .answer(QStringLiteral("déjà supprimé"), ui::vbOK);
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
        .answer(QStringLiteral("n'existe plus"), ui::vbOK);
    click(parti.Command6);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_FALSE(ui::loadedForm(QStringLiteral("Caisse")));
}

// --- The counted print-outs, through invoicing ------------------------------------------------

// The invoicing registered; its documents print on the recording printer "Facture.log" while
// another one is current.
class SlipPrint : public SlipSearch {
protected:
    void SetUp() override {
        SlipSearch::SetUp();
        print::resetPrinters();
        print::addDevice("record:" + root.path("Autre.log"));
        print::addDevice("record:" + root.path("Facture.log"));
        print::setPrinter("record:" + root.path("Autre.log"));
        registerInvoicingOpeners();
    }
    void TearDown() override {
        print::resetPrinters();
        SlipSearch::TearDown();
    }

    QString fichierFusion() const {
        return root.path("c/userdat/magasin/facture Magasin/print.txt");
    }
    int documents() const {
        return int(QString::fromUtf8(root.read("Facture.log")).count("enddoc"));
    }
    // A slip's count and last print date as stored.
    static std::pair<QVariant, QDate> impression(qint32 cle) {
        db::Recordset rs = credit()->openRecordset(
            QStringLiteral("Select NbreImpression, DateDerniereImpression from PretClient where "
                           "Cle = ") +
            QString::number(cle));
        return {rs.value(0), rs.value(1).toDate()};
    }
};

// The fixture's answers, noting at each counting question whether the merge file stood.
class FichierALaQuestion : public ui::Dialogs {
public:
    FichierALaQuestion(ui::Dialogs& script, QString fichier)
        : script_(script), fichier_(std::move(fichier)) {}
    int message(const QString& prompt, int buttons, const QString& title) override {
        if (prompt.contains(QStringLiteral("incrémenter"))) present << QFile::exists(fichier_);
        return script_.message(prompt, buttons, title);
    }
    QString input(const QString& prompt, const QString& title,
                  const QString& defaultAnswer) override {
        return script_.input(prompt, title, defaultAnswer);
    }
    QString file(const ui::FileRequest& request) override { return script_.file(request); }
    QString printer(const QStringList& printers, const QString& current) override {
        return script_.printer(printers, current);
    }
    QList<bool> present;

private:
    ui::Dialogs& script_;
    QString fichier_;
};

// The till's print-out: the merge file written before the question, Yes raising the count in the
// till and the slip with today's date, the print window whose invoice dates the till; No keeps
// the count and still opens the window; without a name nothing.
TEST_F(SlipPrint, TillPrintOut) {
    const qint32 cle = pret("Aebi", {}, {"1"});
    GlbClePret = cle;
    Caisse& c = till();
    ASSERT_TRUE(c.Command7->isEnabled());
    FichierALaQuestion sonde(dialogs, fichierFusion());
    ui::UseDialogs use(sonde);

    QFile::remove(fichierFusion());
    dialogs.answer(QStringLiteral("incrémenter"), ui::vbYes)
        .answer(QStringLiteral("bulletin de versement"), ui::vbNo)
        .answer(QStringLiteral("Acompte"), ui::vbNo);
    during<ImpressionFacture>(
        QStringLiteral("ImpressionFacture"), [&] { click(c.Command7); },
        [&](ImpressionFacture& w) {
            w.ListImprimante->setText(QStringLiteral("Facture.log"));
            click(w.Command1);
        });
    EXPECT_EQ(c.NbreImpression->Text(), "2");
    EXPECT_EQ(impression(cle), std::pair(QVariant(2), QDate(2024, 3, 5)));
    EXPECT_EQ(c.DateDerniereImpression->Text(), "05.03.2024");
    EXPECT_EQ(documents(), 1);
    EXPECT_TRUE(QString::fromUtf8(root.read("c/userdat/magasin/facture Magasin/print.txt"))
                    .contains(QString::number(cle).rightJustified(6, u'0')));

    QFile::remove(fichierFusion());
    c.DateDerniereImpression->setText(QStringLiteral("01.01.2024"));
    dialogs.answer(QStringLiteral("incrémenter"), ui::vbNo);
    during<ImpressionFacture>(
        QStringLiteral("ImpressionFacture"), [&] { click(c.Command7); }, [](ImpressionFacture&) {});
    EXPECT_EQ(sonde.present, (QList<bool>{true, true}));
    EXPECT_EQ(c.NbreImpression->Text(), "2");
    EXPECT_EQ(impression(cle).first, QVariant(2));
    EXPECT_EQ(c.DateDerniereImpression->Text(), "01.01.2024");

    c.Text1->clear();
    c.Text2->clear();
    dialogs.answer(QStringLiteral("aucun nom de saisi"), ui::vbOK);
    click(c.Command7);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(sonde.present.size(), 2);
}

// The search's print run: every listed account loaded into the till, printed with the window's
// printer and payment slip, its count raised (an empty one becoming 0) and dated today; the list
// keeps its entries, the till and GlbClePret the last account.
TEST_F(SlipPrint, SearchPrintRun) {
    set("Facture.ini", "IMPRESSION1", "NumCompte", "01-12345-6");
    const qint32 a = pret("Aebi", {{"NbreImpression", QVariant()}}, {"1"});
    const qint32 b = pret("Berger", {{"NbreImpression", 2}}, {"2"});
    Caisse& c = till();
    RecherchePret& r = fenetre();
    ASSERT_TRUE(r.Command3->isEnabled());
    press(r.Nom, Qt::Key_Return);
    const QStringList avant = liste(r);
    ASSERT_EQ(avant.size(), 2);
    r.ListImprimante->setText(QStringLiteral("Facture.log"));
    r.CheckBVR->setValue(ui::vbChecked);
    GlbClePret = 0;
    click(r.Command3);

    const QDate aujourdhui(2024, 3, 5);
    EXPECT_EQ(impression(a), std::pair(QVariant(0), aujourdhui));
    EXPECT_EQ(impression(b), std::pair(QVariant(3), aujourdhui));
    EXPECT_EQ(documents(), 2);
    EXPECT_EQ(QString::fromUtf8(root.read("Facture.log")).count("text=01-12345-6"), 4);
    EXPECT_TRUE(root.read("Autre.log").isEmpty());
    EXPECT_EQ(liste(r), avant);
    EXPECT_EQ(GlbClePret, b);
    EXPECT_EQ(c.ClePret->Text(), QString::number(b));
    EXPECT_EQ(c.Text1->Text(), "Berger");
    EXPECT_TRUE(r.isLoaded());
    EXPECT_TRUE(dialogs.shown().isEmpty());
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
