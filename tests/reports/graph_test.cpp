/*
 * Tests the chart window that the statistics window opens for its analysis. It covers what loading
 * sets for each mode, the clipboard export, the key and button that close the window, the
 * per-date, per-item and per-size series, a missing archive, and the layout in each language.
 * StatisticsChart puts client categories into the main database and records or lines into the
 * archive, installs a recorded progress service for the fixture's lifetime, and reads the chart
 * back column by column with colonnes. Each test picks a mode with ouvre, fills the criterion and
 * period fields, and checks the Graphiques form in the callback given to graphique.
 */
#include "reports/graphseries.h"
#include "reports/graphwindow.h"

#include "statisticsfixture.h"
#include "support/casename.h"
#include "support/layoutcheck.h"
#include "support/progressrecord.h"

#include <QFile>

namespace VELLORA_TEST_FILE {

using statisticstest::ecrit;
using statisticstest::jour;

// VideGraphique is expected when Tous is chosen and the list holds nothing else; AucuneLigne when
// a chosen item has no rows in the period.
const QString VideGraphique = "aucun élément";
const QString AucuneLigne = "Aucun enregistrement";

// The chart window over the statistics window, opened by its analysis.
class StatisticsChart : public statisticstest::Statistics {
protected:
    testsupport::RecordedProgress progression;
    // Installed for the fixture's lifetime so the per-size tests can count the jobs the chart
    // opens and closes.
    ui::UseProgressService utiliseProgression{progression};

    // Each column of the chart as "label=value".
    static QStringList colonnes(ui::Chart& chart) {
        // Columns are 1-based and each value is read from row 1, then joined to its label by =.
        QStringList textes;
        for (int c = 1; c <= chart.ColumnCount(); ++c) {
            chart.setColumn(c);
            chart.setRow(1);
            textes << chart.ColumnLabel() + "=" + chart.Data();
        }
        return textes;
    }

    static void categories(const QStringList& noms) {
        for (const QString& nom : noms)
            ecrit(*common::mainDatabase(), "Categorie", {{"Nom", nom}});
    }

    // A record of the archive: its client category, payment type, first day and amount cashed.
    static void fiche(const QVariant& categorie, const QVariant& paiement, const QVariant& debut,
                      double montant) {
        ecrit(*archive(), "Location",
              {{"Categorie", categorie},
               {"TypePaiement", paiement},
               {"DateD", debut},
               {"Encaissement", montant}});
    }
};

// ---- Loading ----

struct CasChargement {
    const char* nom;
    int mode;
    QString critere;
    bool liste; // three client categories besides "Tous"
    bool periode;
    QString type;
    QStringList messages; // fragments, in order
    QString titre;
    int colonnes; // the chart control starts with one
    int typeGraphique;
};

// Each case fixes the mode, the criterion, the chart-type text and the expected results. Barres 3D
// and 3D Bar give the 3D bar type, Camembert gives the 2D bar type, and a list of Tous plus three
// categories yields three columns.
const CasChargement Chargements[] = {
    {"all of a list of one",
     2,
     "Tous",
     false,
     false,
     "1. Barres",
     {VideGraphique},
     "Chiffre d'affaire par catégorie de client",
     1,
     ui::vtChChartType2dBar},
    {"all of a list of four",
     2,
     "Tous",
     true,
     false,
     "2. Barres 3D",
     {},
     "Chiffre d'affaire par catégorie de client",
     3,
     ui::vtChChartType3dBar},
    {"all hotels",
     3,
     "Tous",
     false,
     false,
     "3 - 2D Bar",
     {VideGraphique},
     "",
     1,
     ui::vtChChartType2dBar},
    {"one ski size", 6, "Ski", false, true, "4 - 3D Bar", {}, "", 1, ui::vtChChartType3dBar},
    {"one country without rows",
     4,
     "Suisse",
     false,
     true,
     "Camembert",
     {AucuneLigne},
     "Chiffre d'affaire pour le pays : Suisse",
     1,
     ui::vtChChartType2dBar},
    {"an article category without its table",
     1,
     "A   Skis adultes",
     false,
     true,
     "1. Barres",
     {"Locati.MDB", AucuneLigne},
     "Chiffre d'affaire cat. : A   Skis adultes",
     1,
     ui::vtChChartType2dBar},
    {"an untrimmed item",
     2,
     " VIP ",
     false,
     true,
     "1. Barres",
     {AucuneLigne},
     "Chiffre d'affaire cat. :  VIP ",
     1,
     ui::vtChChartType2dBar},
};

class StatisticsChartLoad : public StatisticsChart,
                            public ::testing::WithParamInterface<CasChargement> {};

TEST_P(StatisticsChartLoad, SetsTypeAndTitleAndRunsTheModesSeries) {
    const CasChargement& c = GetParam();
    if (c.liste) categories({"Alpha", "Zeta", "Beta"});
    for (const QString& m : c.messages)
        dialogs.answer(m, ui::vbOK);
    statistiques& w = ouvre(c.mode);
    w.Combo1->setText(c.critere);
    w.Combo2->setText(c.type);
    if (c.periode) w.Text2->setText("10.03.2024");
    graphique(w, [&](Graphiques& g) {
        EXPECT_EQ(g.Graph1->TitleText(), c.titre);
        EXPECT_EQ(g.Graph1->ColumnCount(), c.colonnes);
        EXPECT_EQ(g.Graph1->ChartType(), c.typeGraphique);
        EXPECT_EQ(g.Command2->text(), "&Exporte");
        EXPECT_EQ(g.Quitter->text(), "&Quitter");
    });
    // Every scripted message must be shown and no other, which the count check and the unused
    // check prove together.
    EXPECT_EQ(messages().size(), c.messages.size());
    EXPECT_TRUE(dialogs.unused().isEmpty()) << dialogs.unused().join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, StatisticsChartLoad, ::testing::ValuesIn(Chargements),
                         [](const auto& info) { return testsupport::caseName(info.param.nom); });

// ---- Export and keys ----

TEST_F(StatisticsChart, ExportsTitleLabelsAndValuesWithCrAlone) {
    // The zeta record counts under Zeta, so names are matched regardless of case, and Beta, with
    // no record, still gets a 0 column. The export is the title, then one label-tab-value-tab line
    // per column, each ended by CR alone.
    categories({"Alpha", "Beta", "Zeta"});
    fiche("Alpha", {}, jour(5, 1), 12.5);
    fiche("zeta", {}, jour(6, 1), 40);
    statistiques& w = ouvre(2);
    const QString texte = "Chiffre d'affaire par catégorie de client\r"
                          "Alpha\t12.5\t\r"
                          "Beta\t0\t\r"
                          "Zeta\t40\t\r";
    dialogs.answer("copiées", ui::vbOK);
    graphique(w, [&](Graphiques& g) {
        click(g.Command2);
        press(g.Command2, Qt::Key_Escape); // no key of the export button closes
        EXPECT_TRUE(ui::loadedForm("Graphiques"));
    });
    EXPECT_EQ(pressePapier(), texte);
    EXPECT_EQ(
        messages(),
        QStringList{"Les données suivantes ont été copiées dans le presse-papiers :\r" + texte});
    // The copy message carries the information icon.
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::vbInformation);
}

TEST_F(StatisticsChart, EscInTheQuitButtonAndItsClickReturnToTheStatistics) {
    categories({"Alpha", "Beta"});
    statistiques& w = ouvre(2);
    for (const bool clic : {false, true}) {
        active(w);
        // Queued before F7 so it runs from the event loop once the chart is up. It closes the
        // chart by Escape on the quit button or by its click, and unloads the chart itself if it
        // stayed open so the loop can go on.
        QTimer::singleShot(0, [&] {
            auto* g = dynamic_cast<Graphiques*>(ui::loadedForm("Graphiques"));
            ASSERT_NE(g, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(g));
            if (clic)
                click(g->Quitter);
            else
                press(g->Quitter, Qt::Key_Escape);
            if (ui::loadedForm("Graphiques")) {
                ADD_FAILURE() << "still open";
                g->Unload();
            }
        });
        press(w.Command1, Qt::Key_F7);
        // Both ways leave the statistics window loaded and the chart gone.
        EXPECT_EQ(ui::loadedForm("Graphiques"), nullptr);
        EXPECT_EQ(ui::loadedForm("statistiques"), &w);
    }
}

// ---- Per date ----

TEST_F(StatisticsChart, PerDateSumsAdjacentRowsOfOneDateInTheWidenedPeriod) {
    // The period 06.01 to 07.01 is widened to take in 05.01, but not 04.01 or 09.01. VIP and vip
    // on 05.01 are adjacent and sum to 30, for a total of 60. Ecole's two 05.01 rows are split by
    // a 06.01 row, so that date gives two columns, 1 and 4.
    fiche("VIP", {}, jour(4, 1), 100); // the day before the widened period
    fiche("VIP", {}, jour(5, 1), 10);
    fiche("vip", {}, jour(5, 1), 20);
    fiche("VIP", {}, jour(6, 1), 30);
    fiche("VIP", {}, jour(9, 1), 1000); // the day after it
    fiche("Ecole", {}, jour(5, 1), 1);
    fiche("Ecole", {}, jour(6, 1), 2);
    fiche("Ecole", {}, jour(5, 1), 4);
    fiche("Le \"Club\"", {}, jour(7, 1), 7);
    const struct {
        QString critere;
        QStringList colonnes;
        QString titre;
    } cas[] = {
        {"VIP", {"05.01.2024=30", "06.01.2024=30"}, "CA total 60.00"},
        {"Ecole", {"05.01.2024=1", "06.01.2024=2", "05.01.2024=4"}, "CA total 7.00"},
        {"Le \"Club\"", {"07.01.2024=7"}, "CA total 7.00"},
    };
    statistiques& w = ouvre(2);
    w.Text1->setText("06.01.2024");
    w.Text2->setText("07.01.2024");
    // One window serves all three criteria, and each run reloads the chart.
    for (const auto& c : cas) {
        w.Combo1->setText(c.critere);
        graphique(w, [&](Graphiques& g) {
            EXPECT_EQ(colonnes(*g.Graph1), c.colonnes) << c.critere.toStdString();
            EXPECT_EQ(g.Graph1->TitleText(), c.titre);
        });
    }
    EXPECT_EQ(messages(), QStringList());
}

// ---- Per item ----

TEST_F(StatisticsChart, PerItemGivesAColumnPerEntryInTheListsOrder) {
    // Mode 5 gives one column per payment type of the expected list, each summing the records in
    // the period; the Autres record of 01.01 lies outside the period, so it shows 0.
    fiche({}, "Facturation", jour(5, 1), 100);
    fiche({}, "carte de credit", jour(6, 1), 50); // as the database compares texts
    fiche({}, "Autres", jour(1, 1), 9);           // outside the period
    categories({"Alpha", "Beta", "Zeta"});
    fiche("Zeta", {}, jour(5, 1), 3);
    const auto base = common::mainDatabase();
    ecrit(*base, "Tarif", {{"CategoriePrix", "A"}, {"NomCat", "Skis adultes"}});
    ecrit(*base, "Tarif", {{"CategoriePrix", "B"}, {"NomCat", "Skis enfants"}});
    // Lines A and a, on 06.01 and 07.01, add up under A as 15; B's only line lies outside the
    // period, so B shows 0.
    for (const auto& [categorie, du, montant] :
         {std::tuple{"A", 6, 10.0}, {"a", 7, 5.0}, {"B", 20, 8.0}})
        ecrit(*archive(), "DetaiLoc",
              {{"Cat", categorie}, {"Du", jour(du, 1)}, {"Montant", montant}});

    const struct {
        int mode;
        QStringList colonnes;
    } cas[] = {
        {5,
         {"Autres=0", "Bon Voucher=0", "Carte de crédit=50", "Facturation=100",
          "Paiement comptant=0", "Sans paiement=0"}},
        {2, {"Alpha=0", "Beta=0", "Zeta=3"}}, // "Tous" in third place
        {1, {"A=15", "B=0"}},
    };
    for (const auto& c : cas) {
        // Mode 1 shows a message naming Locati.MDB, answered in advance.
        if (c.mode == 1) dialogs.answer("Locati.MDB", ui::vbOK);
        statistiques& w = ouvre(c.mode);
        w.Text1->setText("05.01.2024");
        w.Text2->setText("07.01.2024");
        graphique(w, [&](Graphiques& g) { EXPECT_EQ(colonnes(*g.Graph1), c.colonnes) << c.mode; });
        // Unloaded so the next mode opens a new window.
        w.Unload();
    }
}

// ---- By size ----

class StatisticsChartSizes : public StatisticsChart {
protected:
    // Sizes fall into classes of five, rounded down: 160, 163 and 164 give 160, 999 gives 995, and
    // no size gives 0. Types are matched regardless of case, as are article numbers (s164 for
    // S164). The size 1000 and the snowboard stay out of the ski file.
    void SetUp() override {
        StatisticsChart::SetUp();
        const auto m = common::mainDatabase();
        const auto article = [&](const char* numero, const char* type, QVariant taille) {
            ecrit(*m, "Article", {{"NumArticle", numero}, {"Type", type}, {"Grandeur", taille}});
        };
        article("S160", "ski", 160);
        article("S163", "SKI", 163);
        article("S164", "Ski", 164);
        article("S165", "Ski", 165);
        article("S999", "Ski", 999);
        article("S1000", "Ski", 1000);
        article("SX", "Ski", QVariant());
        article("S170a", "Ski", 170);
        article("S170b", "Ski", 170);
        article("B150", "Snowboard", 150);
        const auto a = archive();
        const auto ligne = [&](const char* numero, int du, double montant) {
            ecrit(*a, "DetaiLoc", {{"Article", numero}, {"Du", jour(du, 1)}, {"Montant", montant}});
        };
        ligne("S160", 10, 10);
        // The lines of 09.01 and 21.01 fall outside the 10.01 to 20.01 period.
        ligne("S160", 9, 100);
        ligne("S160", 21, 200);
        ligne("S163", 10, 1);
        ligne("s164", 20, 2);
        ligne("S165", 15, 5);
        ligne("S999", 15, 9);
        ligne("S1000", 15, 1000);
        ligne("SX", 15, 3);
        ligne("S170a", 15, 120);
        ligne("S170b", 15, 80.5);
        ligne("B150", 15, 50);
    }

    // The ski sizes of the period, the file's bytes.
    QByteArray fichier(statistiques& w, const QString& debut, const QString& fin) {
        w.Text1->setText(debut);
        w.Text2->setText(fin);
        dialogs.answer("base d'archive courrante", ui::vbOK);
        dialogs.answer("Fichier créé sous : c:\\userdat\\magasin\\location\\CaTaille.txt",
                       ui::vbOK);
        graphique(w, [&](Graphiques& g) {
            EXPECT_EQ(g.Graph1->TitleText(), "Chiffre d'affaire par taille de ski");
        });
        // The file is read after the chart is done, so its content is what this run wrote.
        QFile f(sys::toLinuxPath(reports::FichierCaTaille));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

TEST_F(StatisticsChartSizes, WritesTheTurnoverBySizeClassOfThePeriod) {
    statistiques& w = ouvre(6);
    // In the period, class 160 is 10 + 1 + 2 = 13 and class 170 is 120 + 80.5 = 200.5.
    EXPECT_EQ(fichier(w, "10.01.2024", "20.01.2024"),
              " 0; 3\r\n 160; 13\r\n 165; 5\r\n 170; 200.5\r\n 995; 9\r\n");
    // A reversed or one-day period counts every line, adding S160's 100 and 200 to give 313.
    const QByteArray tout = " 0; 3\r\n 160; 313\r\n 165; 5\r\n 170; 200.5\r\n 995; 9\r\n";
    EXPECT_EQ(fichier(w, "20.01.2024", "10.01.2024"), tout); // a second run replaces the file
    EXPECT_EQ(fichier(w, "10.01.2024", "10.01.2024"), tout);
    // Two messages and one progress job per run, with every job closed.
    EXPECT_EQ(messages().size(), 6);
    EXPECT_EQ(progression.jobs(), 3);
    EXPECT_EQ(progression.openJobs(), 0);
}

TEST_F(StatisticsChartSizes, SnowboardsAreTheBoardKinds) {
    // Mode 7 takes Snowboard and surf articles together: 152 falls into class 150, so 50 + 0.5 =
    // 50.5.
    ecrit(*common::mainDatabase(), "Article",
          {{"NumArticle", "B2"}, {"Type", "surf"}, {"Grandeur", 152}});
    ecrit(*archive(), "DetaiLoc", {{"Article", "B2"}, {"Du", jour(15, 1)}, {"Montant", 0.5}});
    statistiques& w = ouvre(7);
    dialogs.answer("base d'archive courrante", ui::vbOK);
    dialogs.answer("Fichier créé sous", ui::vbOK);
    graphique(w);
    QFile f(sys::toLinuxPath(reports::FichierCaTaille));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), " 150; 50.5\r\n");
}

TEST_F(StatisticsChart, AMissingArchiveIsNamedAndTheChartStaysAsLoaded) {
    // An archive file that is not there: its name is shown once, and the title is set regardless.
    GlbBaseArchive = "c:\\userdat\\magasin\\location\\Archive\\1901.mdb";
    categories({"Alpha", "Beta"});
    statistiques& w = ouvre(2);
    dialogs.answer("1901.mdb", ui::vbOK);
    graphique(w, [](Graphiques& g) {
        EXPECT_EQ(g.Graph1->TitleText(), "Chiffre d'affaire par catégorie de client");
    });
    EXPECT_EQ(messages().size(), 1);
}

// ---- Layout ----

class StatisticsChartLayout : public StatisticsChart,
                              public ::testing::WithParamInterface<qint16> {};

TEST_P(StatisticsChartLayout, ShowsEveryCaptionWhole) {
    // In each of the three languages, every caption must be shown in full.
    common::selectLanguage(GetParam());
    categories({"Alpha", "Beta"});
    statistiques& w = ouvre(2);
    graphique(w, [](Graphiques& g) { EXPECT_EQ(uitest::layoutFaults(&g), QStringList()); });
}

INSTANTIATE_TEST_SUITE_P(Languages, StatisticsChartLayout, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
