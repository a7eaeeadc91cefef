/*
 * Tests the analysis of one second-hand article and the update of every article's earnings, both
 * of which add up rental lines from the main base and from the yearly archive files. OccasionCase
 * adds articles and DetaiLoc lines to the main base or to year files made by annee, builds the
 * list of year files from the archive in use, and reads back each article's JoursLoc and
 * Montantrap. OccasionWindow drives the Occasion window: its settings, the F7 analysis and the
 * figures shown, the detail frame and the update menu. The screens suite checks each language's
 * layout with the frame both shown and hidden.
 */
#include "reports/earnings.h"
#include "reports/occasion.h"
#include "secondhandfixture.h"
#include "support/casename.h"
#include "support/layoutcheck.h"
#include "support/progressrecord.h"
#include "support/writefailures.h"

namespace VELLORA_TEST_FILE {

using secondhandtest::Champs;
using secondhandtest::ecrit;
using secondhandtest::fichierAnnee;

QVariant jour(int j, int m, int a, QTime heure = QTime(0, 0)) {
    return basic::dateTime(QDate(a, m, j), heure);
}

// A year file as the earnings name it.
QString anneeGains(int annee) {
    // Upper-case full path, the form the earnings code gives the year files.
    return QStringLiteral("C:\\USERDAT\\MAGASIN\\LOCATION\\ARCHIVE\\%1.mdb").arg(annee);
}

// The second-hand analysis and the update of the earnings.
class OccasionCase : public secondhandtest::SecondHand {
protected:
    void article(const QString& numero, const Champs& champs = {}) {
        ecrit(base(), "Article", Champs{{"NumArticle", numero}} + champs);
    }
    static void ligne(db::Database& base, const QString& numero, double montant,
                      const QVariant& jours, const QVariant& au) {
        ecrit(base, "DetaiLoc",
              {{"Article", numero}, {"Montant", montant}, {"NbreJours", jours}, {"Au", au}});
    }

    // Year files found from the prefix of GlbBaseArchive, starting at PremiereAnneeGains.
    static QStringList annees() {
        return reports::fichiersAnnees(reports::prefixeGains(GlbBaseArchive),
                                       reports::PremiereAnneeGains);
    }
    std::optional<reports::AnalyseArticle> analyse(const QString& numero) {
        return reports::analyseArticle(base(), numero, annees());
    }

    // One "number|days|amount" row per article, in Cle order.
    QStringList totaux() {
        QStringList lignes;
        for (db::Recordset r = base().openRecordset(
                 "Select NumArticle, JoursLoc, Montantrap from Article order by Cle");
             !r.eof(); r.moveNext())
            lignes << r.text(0) + '|' + r.text(1) + '|' + r.text(2);
        return lignes;
    }
};

TEST_F(OccasionCase, TheYearFilesFollowTheArchiveInUse) {
    // The expected prefixes are upper-cased in every case, and each is cut at a different point.
    EXPECT_EQ(reports::prefixeGains("c:\\userdat\\Archive\\1998.mdb"), "C:\\USERDAT\\ARCHIVE\\");
    EXPECT_EQ(reports::prefixeGains("d:\\archives\\x.mdb"), "D:\\ARCHIVES");
    EXPECT_EQ(reports::prefixeGains("d:\\saisons\\2001.mdb"), "D:\\SAIS");
    // The installation's archive in use, 2023, and the years made here; 1998 comes before the
    // first year that counts.
    annee(1998);
    annee(2020);
    annee(2030);
    // 1998 is left out, and 2023 comes from the installation's archive rather than from this test.
    EXPECT_EQ(annees(), (QStringList{anneeGains(2020), anneeGains(2023), anneeGains(2030)}));
}

TEST_F(OccasionCase, TheAnalysisCountsTheLinesEndedAfterTheCommissioningDay) {
    article("A1", {{"MiseEnService", jour(10, 12, 2019, QTime(15, 0))},
                   {"ValVente", 800},
                   {"MontantTest", 12.5},
                   {"PrixVenteSki", QVariant()},
                   {"PrixVenteFix", 90.125}});
    // Commissioning is on 10 December at 15:00. A line ending at midnight that day is left out,
    // yet one ending at 9:00 that day is counted, so the lines counted end after the day's
    // midnight.
    ligne(base(), "A1", 10, 1, jour(10, 12, 2019));              // on the day: not counted
    ligne(base(), "A1", 20, 2, jour(10, 12, 2019, QTime(9, 0))); // its morning: counted
    ligne(base(), "a1", 30, 3, jour(11, 12, 2019));              // letter case aside
    ligne(base(), "A2", 1000, 100, jour(11, 12, 2019));
    ligne(*annee(2020), "A1", 400, 4, jour(1, 1, 2021));
    ligne(*annee(2023), "A1", 5000.5, 5, jour(1, 1, 2024));
    ligne(*annee(2023), "A1", 7, 7, jour(1, 1, 2019)); // before the commissioning
    ligne(*annee(1998), "A1", 60000, 600, jour(1, 1, 2021));
    ligne(*annee(2030), "A1", 0.25, QVariant(), jour(1, 1, 2031));

    // Counted lines: 20, 30, 400, 5000.5 and 0.25, giving 5450.75. Their days are 2 + 3 + 4 + 5,
    // giving 14, with the line without days adding none. Left out are the midnight line, the one
    // before commissioning, A2 and the 1998 file.
    const auto trouve = analyse("A1");
    ASSERT_TRUE(trouve.has_value());
    EXPECT_EQ(trouve->gains.jours, 14);
    EXPECT_DOUBLE_EQ(trouve->gains.montant, 5450.75);
    EXPECT_EQ(trouve->miseEnService.date(), QDate(2019, 12, 10));
    EXPECT_EQ(trouve->valVente, 800);
    // A null PrixVenteSki comes back as 0, and an unknown number gives no result.
    EXPECT_EQ(trouve->prixVenteSki, 0);
    EXPECT_EQ(trouve->prixVenteFix, 90.125);
    EXPECT_FALSE(analyse("A3").has_value());
}

TEST_F(OccasionCase, WithoutCommissioningDateTheLinesCountFromToday) {
    article("B\"1");
    // Today is 5 March 2024.
    ligne(base(), "B\"1", 10, 1, jour(5, 3, 2024));
    ligne(base(), "B\"1", 20, 2, jour(6, 3, 2024));
    const auto a = analyse("B\"1");
    ASSERT_TRUE(a.has_value());
    EXPECT_FALSE(a->miseEnService.isValid());
    EXPECT_EQ(a->gains.jours, 2);
    EXPECT_EQ(a->gains.montant, 20);
}

TEST_F(OccasionCase, AnUnreadableYearFileIsNamed) {
    article("A1");
    // The year file for 2021 is made unreadable, and the error must contain its full path.
    illisible(2021);
    try {
        analyse("A1");
        ADD_FAILURE() << "no error";
    } catch (const basic::Error& e) {
        EXPECT_TRUE(e.description().contains(anneeGains(2021))) << e.description().toStdString();
    }
}

TEST_F(OccasionCase, TheRecommendedPriceTakesTheLargerBasis) {
    struct Cas {
        double valVente, gagne, pourcent, marge, prix;
    };
    // Every expected price equals marge times the larger of valVente − gagne and pourcent ×
    // valVente. For example, the third case gives 2 × max(150, 150) = 300, and the last gives 1.5
    // × max(50, 100) = 150.
    const Cas cas[] = {
        {500, 0, 0.3, 1.2, 600},   // no line: the whole sale value
        {500, 800, 0.3, 1, 150},   // earned more than it is worth: the floor
        {500, 350, 0.3, 2, 300},   // equal: the same number
        {500, 100, 0, 0, 0},       // settings missing
        {500, 450, 0.2, 1.5, 150}, // the floor above the rest
    };
    for (const Cas& c : cas)
        EXPECT_DOUBLE_EQ(reports::prixMinimumConseille(c.valVente, c.gagne, c.pourcent, c.marge),
                         c.prix)
            << c.valVente << ' ' << c.gagne;
}

// The window over the same installation.
class OccasionWindow : public OccasionCase {
protected:
    void SetUp() override {
        OccasionCase::SetUp();
        registerReportsOpeners();
    }
    // The article's figures in display order: date, days, amount, test amount, ski price, binding
    // price, sale value and recommended price.
    static QStringList figures(const Occasion& w) {
        QStringList textes;
        for (const QLabel* l :
             {w.Label10, w.Label4, w.Label9, w.MontantEnTest, w.PVski, w.PVFix, w.Label8, w.Label5})
            textes << l->text();
        return textes;
    }
};

TEST_F(OccasionWindow, OpensWithItsSettingsCaptionsAndCoveredDetail) {
    set("Locconf.ini", "CONFIGURATION", "PourcentMin", "0.3 soit 30%");
    set("Locconf.ini", "CONFIGURATION", "Marge", "1,5");
    Occasion& w = uitest::shown<Occasion>();
    // Both settings are shown as written, with no number read out of them.
    EXPECT_EQ(w.Text2->Text(), "0.3 soit 30%");
    EXPECT_EQ(w.Text3->Text(), "1,5");
    EXPECT_FALSE(w.Text2->isVisible());
    QStringList libelles;
    for (const QLabel* l : {w.Label1, w.Label11, w.Label2, w.Label7, w.Label12, w.Label13,
                            w.Label15, w.Label6, w.Label3})
        libelles << l->text();
    EXPECT_EQ(libelles, (QStringList{"Numéro d'article", "Mise en service", "Jours de loc.",
                                     "Montant rapp.", "Montant en test", "PV des skis",
                                     "PV des fixations", "Prix de vente", "PV min. conseillé"}));
    EXPECT_EQ(w.Command1->text(), "&Analye F7");
    EXPECT_EQ(w.Command2->text(), "&Quitter ESC");
    EXPECT_EQ(figures(w), (QStringList{"", "0", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(uitest::tabChain(), (QStringList{"Text1", "Command1", "Command2"}));

    // The frame covers the six detail rows, never the number, its date or the price.
    const QRect cadre = w.Frame1->geometry();
    EXPECT_TRUE(w.Frame1->isVisible());
    for (const QWidget* dessous : {w.Label4, w.Label9, w.MontantEnTest, w.PVski, w.PVFix, w.Label8})
        EXPECT_TRUE(cadre.contains(dessous->geometry())) << dessous->objectName().toStdString();
    for (const QWidget* libre :
         std::initializer_list<const QWidget*>{w.Text1, w.Label10, w.Label5, w.Command1})
        EXPECT_FALSE(cadre.intersects(libre->geometry())) << libre->objectName().toStdString();
    // The point halfway between the two buttons; each double-click there hides or shows the detail
    // frame.
    const QPoint entreBoutons((w.Command1->geometry().right() + w.Command2->geometry().left()) / 2,
                              w.Command1->geometry().center().y());
    QTest::mouseDClick(&w, Qt::LeftButton, {}, entreBoutons);
    EXPECT_FALSE(w.Frame1->isVisible());
    QTest::mouseDClick(&w, Qt::LeftButton, {}, entreBoutons);
    EXPECT_TRUE(w.Frame1->isVisible());
}

TEST_F(OccasionWindow, F7AnalysesATrimmedCopyAndShowsTheFigures) {
    set("Locconf.ini", "CONFIGURATION", "PourcentMin", "0.3");
    set("Locconf.ini", "CONFIGURATION", "Marge", "1.5abc");
    article("S 7", {{"MiseEnService", jour(1, 12, 2023)},
                    {"ValVente", 1000},
                    {"MontantTest", 12.5},
                    {"PrixVenteSki", 450},
                    {"PrixVenteFix", 99.996}});
    ligne(*annee(2023), "S 7", 300.004, 20, jour(3, 12, 2023));
    Occasion& w = uitest::shown<Occasion>();
    type(w.Text1, "  S 7 ");
    press(w.Text1, Qt::Key_F7);
    // The box keeps its spaces, while the analysis looks up "S 7". 99.996 is shown as 100.00.
    EXPECT_EQ(w.Text1->Text(), "  S 7 ");
    // 1.5 x (1000 - 300.004).
    EXPECT_EQ(figures(w), (QStringList{"01.12.2023", "20", "300.00", "12.5", "450.00", "100.00",
                                       "1000.00", "1049.99"}));

    // An unknown number is told and leaves the figures; a blank one does nothing.
    dialogs.answer(common::langue("MsgArtPasTrouve"), ui::vbOK);
    w.Text1->setText("X9");
    click(w.Command1);
    EXPECT_EQ(figures(w)[1], "20");
    w.Text1->setText("   ");
    press(w.Text1, Qt::Key_F7);
    EXPECT_EQ(dialogs.shown().size(), 1);
    // F7 elsewhere does nothing; Esc in the box closes.
    w.Text1->setText("S 7");
    // Escape closes the window only from the number box.
    press(w.Command1, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    press(w.Text1, Qt::Key_Escape);
    EXPECT_EQ(ui::loadedForm("Occasion"), nullptr);
}

TEST_F(OccasionWindow, MissingSettingsGiveNoPrice) {
    article("M1", {{"ValVente", 700}});
    Occasion& w = uitest::shown<Occasion>();
    w.Text1->setText("M1");
    click(w.Command1);
    // Without PourcentMin and Marge, the recommended price is 0.00.
    EXPECT_EQ(figures(w), (QStringList{"", "0", "0.00", "0", "0.00", "0.00", "700.00", "0.00"}));
}

TEST_F(OccasionWindow, EveryOpenerShowsTheWindow) {
    // Each call must show the window with an empty number box, so a second opening starts empty as
    // well.
    const auto ouvert = [&] {
        during<Occasion>(
            "Occasion", [] { openers().Occasion(); },
            [](Occasion& w) { EXPECT_EQ(w.Text1->Text(), QString()); });
    };
    ASSERT_TRUE(openers().Occasion);
    ouvert();
    ouvert();
}

// The update of every article's earnings.
TEST_F(OccasionCase, TheUpdateWritesEveryNumberedArticleInOneGo) {
    // LONG has 4 × 9000 = 36,000 days and keeps its earlier 5 days, with amount 4. HAUT has 33,000
    // days, stored as 32767. VIDE has no lines and is reset to 0. The article without a number and
    // the blank one are not written. The lower-case "cents" is commissioned on 1 January 2024, so
    // only its 2.222 line counts.
    const QVariant debut = jour(1, 6, 2019);
    article("LONG", {{"MiseEnService", debut}, {"JoursLoc", 5}, {"Montantrap", 1}});
    article("HAUT", {{"MiseEnService", debut}, {"JoursLoc", 5}});
    article("VIDE", {{"MiseEnService", debut}, {"JoursLoc", 9}, {"Montantrap", 9}});
    article("CENTS", {{"MiseEnService", debut}});
    ecrit(base(), "Article", {{"JoursLoc", 3}, {"Montantrap", 3}}); // no number
    article("  ", {{"JoursLoc", 4}, {"Montantrap", 4}});            // a blank one
    article("cents", {{"MiseEnService", jour(1, 1, 2024)}});        // its own day
    for (int i = 0; i < 4; ++i)
        ligne(*annee(2020), "LONG", 1, 9000, jour(1, 1, 2021));
    ligne(base(), "HAUT", 2, 32000, jour(1, 1, 2024));
    ligne(*annee(2023), "HAUT", 3, 1000, jour(1, 1, 2024));
    ligne(base(), "CENTS", 0.125, 1, jour(1, 1, 2024));
    ligne(*annee(2023), "cents", 1.111, 1, jour(1, 12, 2023));
    ligne(*annee(2023), "CENTS", 2.222, 1, jour(2, 1, 2024));

    QStringList fichiers;
    const QList<reports::GainsArticle> gains =
        reports::gainsArticles(base(), annees(), [&](const QString& f) { fichiers << f; });
    // The first file reported is not checked; the next two are the 2020 and 2023 year files.
    EXPECT_EQ(fichiers.size(), 3);
    EXPECT_EQ(fichiers.mid(1), (QStringList{anneeGains(2020), anneeGains(2023)}));
    // Five articles are updated: LONG, HAUT, VIDE, CENTS and cents.
    ASSERT_EQ(gains.size(), 5);
    EXPECT_EQ(reports::ecritGains(base(), gains), 5);
    // 36,000 days leave the days; 33,000 do not fit the field; 0.125 + 1.111 + 2.222 is shown
    // 3.46.
    EXPECT_EQ(totaux(), (QStringList{"LONG|5|4", "HAUT|32767|5", "VIDE|0|0", "CENTS|3|3.46", "|3|3",
                                     "  |4|4", "cents|1|2.22"}));
}

TEST_F(OccasionCase, AFailedUpdateWritesNothing) {
    for (const char* numero : {"A", "B", "C"}) {
        article(numero);
        ligne(base(), numero, 10, 1, jour(6, 3, 2024));
    }
    const QStringList avant = totaux();
    // The helper reports three writes. Whenever one of them fails, the totals read back must equal
    // those taken before, so the update never leaves part of its work written.
    const int ecritures = testsupport::failEachWrite({base().path()}, {base().path()}, [&] {
        const auto gains = reports::gainsArticles(base(), annees());
        try {
            reports::ecritGains(base(), gains);
        } catch (const basic::Error& e) {
            EXPECT_TRUE(e.description().contains(testsupport::WriteFailureText));
            EXPECT_EQ(totaux(), avant);
        }
    });
    EXPECT_EQ(ecritures, 3);
    // After the failing runs the helper makes, the totals show the full update, one day and 10 for
    // each article.
    EXPECT_EQ(totaux(), (QStringList{"A|1|10", "B|1|10", "C|1|10"}));
}

TEST_F(OccasionWindow, TheMenuUpdatesAndEndsOnTheLastArticle) {
    article("P1", {{"ValVente", 100}, {"MiseEnService", jour(1, 1, 2020)}});
    article("P2", {{"ValVente", 200}, {"MiseEnService", jour(1, 1, 2020)}});
    ligne(*annee(2023), "P2", 50, 5, jour(1, 1, 2024));
    testsupport::RecordedProgress progression;
    ui::UseProgressService utilise(progression);
    Occasion& w = uitest::shown<Occasion>();
    // The menu update hides the frame and ends with the last article, P2, analysed in the window.
    w.MnuMiseAjour->trigger();
    EXPECT_FALSE(w.Frame1->isVisible());
    EXPECT_EQ(w.Text1->Text(), "P2");
    EXPECT_EQ(figures(w),
              (QStringList{"01.01.2020", "5", "50.00", "0", "0.00", "0.00", "200.00", "0.00"}));
    EXPECT_EQ(totaux(), (QStringList{"P1|0|0", "P2|5|50"}));
    // The update runs as one progress job, closed at the end, whose last label is the 2023 year
    // file.
    EXPECT_EQ(progression.jobs(), 1);
    EXPECT_EQ(progression.openJobs(), 0);
    EXPECT_EQ(progression.labels().last(), anneeGains(2023));
}

class OccasionScreens : public OccasionWindow, public ::testing::WithParamInterface<qint16> {};

TEST_P(OccasionScreens, TheWindowShowsEveryCaptionWhole) {
    common::selectLanguage(GetParam());
    Occasion& w = uitest::shown<Occasion>();
    EXPECT_EQ(uitest::layoutFaults(&w), QStringList());
    uitest::pictureOf(&w, QStringLiteral("Occasion-%1").arg(GetParam()));
    // The layout is checked and pictured a second time with the detail frame hidden.
    w.Frame1->setVisible(false);
    EXPECT_EQ(uitest::layoutFaults(&w), QStringList());
    uitest::pictureOf(&w, QStringLiteral("Occasion-%1-detail").arg(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Languages, OccasionScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
