/*
 * Tests of the course sheet form and of the shared helpers that make, write and read back its key.
 * Each test adds rows with addSheet before it opens the form with open(key), so the form loads
 * what is already stored. The opened form is left with Unload, or with Quitter or the close box,
 * before the next case. Globals such as GlbDateFicheCours, GlbImprimanteLoc and the rental-mode
 * globals carry state between the form and the rental window. The locale and language are set per
 * test and put back where a test changes them.
 */
#include "courses/coursefixture.h"
#include "support/casename.h"
#include "support/layoutcheck.h"

#include <QLocale>

namespace VELLORA_TEST_FILE {

using coursetest::addSheet;
using coursetest::CourseSheet;
using coursetest::key;
using coursetest::Maintenant;

// The same moment is run under French and German Swiss locales. The key's text is placed straight
// into SQL below, so it must carry no decimal comma. It must also turn back into exactly the same
// double.
TEST_F(CourseSheet, AKeyMadeAtAnOddSecondComesBackThroughTheLineTextAndFindsItsRow) {
    for (const QLocale::Language langue : {QLocale::French, QLocale::German}) {
        // setDefault changes the whole process, so the C locale is restored after the loop.
        QLocale::setDefault(QLocale(langue, QLocale::Switzerland));
        const QDateTime moment(QDate(2024, 3, 5), QTime(9, 13, 27));
        const double cle = common::nouvelleCleCours(*common::mainDatabase(), moment);
        const QString texte = common::texteCleFiche(cle);
        EXPECT_FALSE(texte.contains(u',')) << texte.toStdString();
        EXPECT_EQ(common::cleFicheDepuisTexte(texte), cle);
        addSheet(common::cleFicheDepuisTexte(texte), {{"Prenom", QLatin1String("Lea")}});
        // Both windows must find the row stored under the round-tripped key. The stored DateFiche
        // must match the key to within 1e-8 in toSerial units.
        for (const double ecart : {common::EcartChargementCours, common::EcartEcritureCours}) {
            const QString requete = common::requeteFicheCours(cle, ecart);
            EXPECT_FALSE(requete.contains(u',')) << requete.toStdString();
            const db::Recordset r = common::mainDatabase()->openRecordset(requete);
            ASSERT_FALSE(r.eof()) << requete.toStdString();
            EXPECT_NEAR(basic::toSerial(r.value("DateFiche").toDateTime()), cle, 1e-8);
        }
        // Stored as it was handed over: the rental contract finds it by equality.
        EXPECT_FALSE(common::mainDatabase()
                         ->openRecordset(
                             QStringLiteral("Select * from FichesCours where DateFiche = ") + texte)
                         .eof());
        // The same second again: the new key moves on past the stored sheet and its window.
        const double suivante = common::nouvelleCleCours(*common::mainDatabase(), moment);
        // The stored sheet sits at 09:13:27, so a second key asked for at that second comes out at
        // 09:13:32, five seconds on.
        EXPECT_EQ(suivante, key(moment.addSecs(5)));
        // Every row is removed so the German round computes its keys against an empty table, as
        // the French round did.
        for (db::Recordset r = common::mainDatabase()->openRecordset(QStringLiteral("FichesCours"));
             !r.eof(); r.moveNext())
            r.remove();
    }
    QLocale::setDefault(QLocale::c());
}

// The sheets lie only 3 s apart. Each must still load its own name, and the write query must match
// exactly one row, so that window does not reach the neighbour.
TEST_F(CourseSheet, TwoSheetsThreeSecondsApartEachLoadTheirOwn) {
    const QDateTime moment(QDate(2024, 3, 5), QTime(10, 0, 0));
    addSheet(key(moment), {{"Prenom", QLatin1String("Anne")}});
    addSheet(key(moment.addSecs(3)), {{"Prenom", QLatin1String("Luc")}});
    for (const auto& [decalage, prenom] : {std::pair{0, "Anne"}, std::pair{3, "Luc"}}) {
        FicheCours& f = open(key(moment.addSecs(decalage)));
        EXPECT_EQ(f.TextPrenom->Text(), QLatin1String(prenom));
        f.Unload();
        // The query runs after Unload, so it reads what the form left in the table.
        const db::Recordset r = common::mainDatabase()->openRecordset(
            common::requeteFicheCours(key(moment.addSecs(decalage)), common::EcartEcritureCours));
        EXPECT_EQ(r.value("Prenom").toString(), QLatin1String(prenom));
        EXPECT_EQ(r.recordCount(), 1);
    }
}

// A new key opens with type "1", the copy button Command14 hidden, and the key's moment shown in
// Label5.
TEST_F(CourseSheet, ANewSheetOpensOnTodayWithTheFirstEntriesAndNoCopy) {
    FicheCours& f = open(key(Maintenant));
    EXPECT_EQ(f.LabelTypeTrait->text(), QStringLiteral("1"));
    EXPECT_FALSE(f.Command14->isVisible());
    EXPECT_EQ(f.Label5->text(), QStringLiteral("05.03.2024  15:37:41"));
    // The combos list their stored entries as they are, including an empty one and the padded "
    // Favre Luc ".
    EXPECT_EQ(entries(*f.ComboTypeCours), (QStringList{"Ski alpin", "Snowboard"}));
    EXPECT_EQ(entries(*f.ComboNiveau), (QStringList{"", "Débutant"}));
    EXPECT_EQ(entries(*f.ComboMoniteur), (QStringList{"Rey Anne", "", " Favre Luc "}));
    const QStringList choisis{
        f.ComboTypeCours->Text(),  f.ComboLangues->Text(),     f.ComboNiveau->Text(),
        f.ComboRendezVous->Text(), f.ComboMoniteur->Text(),    f.HeureDebut->Text(),
        f.HeureFin->Text(),        f.ComboDateDebut->Text(),   f.JourDateDebut->text(),
        f.ComboDateFin->Text(),    f.JourDateFin->text(),      f.TextNombrePers->Text(),
        f.TextPrix->Text(),        f.TextDejaEncaisse->Text(), f.TextRemarques->Text(),
        f.LabelReste->text(),      f.OldEncaisse->text(),      f.TypePaiement->Text(),
        f.LabelPourcent->text(),   f.LabelFraisCaisse->text()};
    // A new sheet starts at 08:00 for both hours. It starts today, 05.03.2024, and ends four days
    // on, on 09.03.2024. The payment type is Carte at 2.50 percent.
    EXPECT_EQ(choisis.join(u'|'),
              QString::fromUtf8("Ski alpin|Deutsch||Télésiège||08:00|08:00|05.03.2024|Mardi|"
                                "09.03.2024|Samedi|1||||Reste du|Encaissé|Carte|2.50|0.00"));
    // The start list runs from 30 days before today to 360 days after it. 04.02.2024 is entry 0,
    // today is entry 30 and 28.02.2025 is entry 390.
    EXPECT_EQ(f.ComboDateDebut->ListCount(), 391);
    EXPECT_EQ(f.ComboDateDebut->List(0), QStringLiteral("04.02.2024"));
    EXPECT_EQ(f.ComboDateDebut->List(390), QStringLiteral("28.02.2025"));
    // Entry 34 is 09.03.2024, four entries after today's 30.
    EXPECT_EQ(f.ComboDateFin->ListIndex(), 34);
    EXPECT_EQ(f.TypeCoursPrive->Value(), ui::vbUnchecked);
    EXPECT_TRUE(f.OptionLng0->Value());
    EXPECT_EQ(f.Command8->text(), QStringLiteral("Excursion"));
    // The hour lists hold quarter hours from 08:00. Position i is 08:00 plus 15·i minutes, so 44
    // entries end at 18:45.
    EXPECT_EQ(f.HeureDebut->ListCount(), 44);
}

// A full stored row and an empty one, both opened as stored sheets, so both show type "0" and the
// copy button.
TEST_F(CourseSheet, AStoredSheetShowsItsFieldsAndItsNulls) {
    const double cle = key(Maintenant.addDays(-2));
    addSheet(cle, {{"Nom", QLatin1String("Rey")},
                   {"Prenom", QLatin1String("Lea")},
                   {"Niveau", QLatin1String("Expert")},
                   {"Moniteur", QLatin1String("Favre Luc")},
                   {"Langues", QLatin1String("Italiano")},
                   {"RendezVous", QLatin1String("Village")},
                   {"TypeCours", QLatin1String("Telemark")},
                   {"HeureD", 4},
                   {"HeureF", 16},
                   {"Age", 12},
                   {"Telephone", QLatin1String("079 123")},
                   {"NombrePersonne", 3},
                   {"DateDebut", QDateTime(QDate(2024, 1, 2), QTime())},
                   {"DateFin", QDateTime(QDate(2024, 1, 6), QTime())},
                   {"TypeCoursPrive", true},
                   {"Prix", 120.0},
                   {"DejaEncaisse", 50.0},
                   {"Remarques", QLatin1String("abc")}});
    const double vide = key(Maintenant.addDays(-1));
    addSheet(vide, {});
    const auto shown = [](const FicheCours& f) {
        return QStringList{f.LabelTypeTrait->text(),
                           f.TextNom->Text(),
                           f.TextPrenom->Text(),
                           f.ComboNiveau->Text(),
                           f.ComboMoniteur->Text(),
                           f.ComboLangues->Text(),
                           f.ComboRendezVous->Text(),
                           f.ComboTypeCours->Text(),
                           f.HeureDebut->Text(),
                           f.HeureFin->Text(),
                           f.TextAge->Text(),
                           f.TextTelephone->Text(),
                           f.TextNombrePers->Text(),
                           f.ComboDateDebut->Text(),
                           f.JourDateDebut->text(),
                           f.ComboDateFin->Text(),
                           QString::number(f.TypeCoursPrive->Value()),
                           f.TextPrix->Text(),
                           f.TextDejaEncaisse->Text(),
                           f.OldEncaisse->text(),
                           f.LabelReste->text(),
                           f.TextRemarques->Text(),
                           f.LabelFraisCaisse->text()}
            .join(u'|');
    };
    // The full row traces as follows. HeureD 4 gives 09:00 and HeureF 16 gives 12:00. 120 − 50
    // leaves 70.00 due, and 2.5 percent of the 50 cashed gives a surcharge of 1.25. In the empty
    // row, null dates show as 30.12.1899, Age as 0 and the number of people as 1.
    const struct {
        double cle;
        const char* attendu;
    } cas[] = {
        {cle, "0|Rey|Lea|Expert|Favre Luc|Italiano|Village|Telemark|09:00|12:00|12|079 123|3|"
              "02.01.2024|Mardi|06.01.2024|1|120.00|50.00|50.00|Reste du :70.00|abc|1.25"},
        {vide, "0||||||||08:00|08:00|0|0|1|30.12.1899|Samedi|30.12.1899|0|0.00|0.00|0.00|"
               "Reste du :0.00||0.00"},
    };
    for (const auto& c : cas) {
        FicheCours& f = open(c.cle);
        EXPECT_EQ(shown(f), QString::fromUtf8(c.attendu));
        EXPECT_TRUE(f.Command14->isVisible());
        f.Unload();
    }
}

// Each preset writes both hour combos. Where a preset's position lies past a combo's list, that
// combo shows empty text. After Command7 the start combo is left with no index at all (-1). The
// private box is not touched.
TEST_F(CourseSheet, PresetsChooseTheirQuarterHoursAndLeaveAPositionBeyondTheListUnchosen) {
    FicheCours& f = open(key(Maintenant));
    const struct {
        ui::CommandButton* bouton;
        const char* debut;
        const char* fin;
    } cas[] = {
        {f.Command4, "09:00", "12:00"}, {f.Command5, "14:00", ""}, {f.Command7, "", "11:45"}};
    for (const auto& c : cas) {
        click(c.bouton);
        EXPECT_EQ(f.HeureDebut->Text(), QLatin1String(c.debut)) << c.bouton->text().toStdString();
        EXPECT_EQ(f.HeureFin->Text(), QLatin1String(c.fin)) << c.bouton->text().toStdString();
    }
    EXPECT_EQ(f.HeureDebut->ListIndex(), -1);
    EXPECT_EQ(f.TypeCoursPrive->Value(), ui::vbUnchecked);
}

// Each case sets the remarks, picks a language option, then clicks a remark button. The remark is
// appended after a space even when the field was empty, giving " R1". Command11 empties the field.
TEST_F(CourseSheet, RemarkButtonsAppendTheRemarkOfTheChosenLanguageAndAucunEmpties) {
    FicheCours& f = open(key(Maintenant));
    const struct {
        ui::OptionButton* langue;
        ui::CommandButton* bouton;
        const char* avant;
        const char* apres;
    } cas[] = {{f.OptionLng0, f.Command8, "", " R1"},
               {f.OptionLng1, f.Command9, "abc", "abc R5"},
               {f.OptionLng1, f.Command9, "", " R5"},
               {f.OptionLng2, f.Command10, "x", "x R9"}};
    for (const auto& c : cas) {
        f.TextRemarques->setText(QLatin1String(c.avant));
        click(c.langue);
        click(c.bouton);
        EXPECT_EQ(f.TextRemarques->Text(), QLatin1String(c.apres));
    }
    click(f.Command11);
    EXPECT_EQ(f.TextRemarques->Text(), QString());
}

// Index 10 is 14.02.2024, counting from 04.02.2024 as entry 0. Choosing it moves the end to index
// 14, 18.02.2024.
TEST_F(CourseSheet, AStartDateChosenMovesTheEndFourDaysOnAndATypedOneNothing) {
    FicheCours& f = open(key(Maintenant));
    f.ComboDateDebut->setListIndex(10); // as a click chooses it
    EXPECT_EQ(f.ComboDateFin->ListIndex(), 14);
    EXPECT_EQ(f.JourDateDebut->text(), QStringLiteral("Mercredi")); // 14.02.2024
    EXPECT_EQ(f.JourDateFin->text(), QStringLiteral("Dimanche"));   // 18.02.2024
    f.ComboDateFin->setListIndex(20);
    EXPECT_EQ(f.JourDateFin->text(), QStringLiteral("Samedi")); // 24.02.2024

    // The last entries: the end is written out four days on.
    f.ComboDateDebut->setListIndex(389); // 27.02.2025
    EXPECT_EQ(f.ComboDateFin->Text(), QStringLiteral("03.03.2025"));
    EXPECT_EQ(f.JourDateFin->text(), QStringLiteral("Lundi"));

    // A typed start date only updates its weekday label. The end keeps its last value.
    f.ComboDateDebut->setFocus();
    f.ComboDateDebut->lineEdit()->selectAll();
    type(f.ComboDateDebut, QStringLiteral("01.04.2024"));
    EXPECT_EQ(f.ComboDateFin->Text(), QStringLiteral("03.03.2025"));
    EXPECT_EQ(f.JourDateDebut->text(), QStringLiteral("Jeudi"));
}

// The amount due is price minus cashed. "150.5 Fr" is read as 150.5, so 120 − 150.5 gives -30.50.
// After a price change the label shows the bare number. After a change of the cashed amount it
// carries the "Reste du :" prefix.
TEST_F(CourseSheet, TheAmountDueFollowsThePriceAndTheCashedAmountAndTheSurchargeOnlyAClick) {
    FicheCours& f = open(key(Maintenant));
    f.TextDejaEncaisse->setText(QStringLiteral("50"));
    f.TextPrix->setText(QStringLiteral("120"));
    EXPECT_EQ(f.LabelReste->text(), QStringLiteral("70.00"));
    f.TextDejaEncaisse->setText(QStringLiteral("150.5 Fr"));
    EXPECT_EQ(f.LabelReste->text(), QStringLiteral("Reste du :-30.50"));

    // The surcharge waits for a click on a payment type.
    f.TextDejaEncaisse->setText(QStringLiteral("33.30"));
    // Changing the cashed amount alone leaves the surcharge at 0.00 until a payment type is
    // chosen.
    EXPECT_EQ(f.LabelFraisCaisse->text(), QStringLiteral("0.00"));
    const struct {
        int position;
        const char* pourcent;
        const char* frais;
    } cas[] = {{1, "2.50", "0.85"}, {2, "", "0.00"}, {0, "0.00", "0.00"}};
    for (const auto& c : cas) {
        f.TypePaiement->setListIndex(c.position);
        EXPECT_EQ(f.LabelPourcent->text(), QLatin1String(c.pourcent));
        EXPECT_EQ(f.LabelFraisCaisse->text(), QLatin1String(c.frais));
    }
    // The surcharge goes to the nearest 0.05. 28.5 × 2.5 percent = 0.7125, which becomes 0.70, and
    // 0.8325 becomes 0.85.
    EXPECT_EQ(courses::fraisCaisse(28.5, 2.5), 0.70); // 0.7125
}

// Quitter on a new sheet resets GlbDateFicheCours to 0, while on a stored sheet it keeps the key.
// The close box keeps even a new key. In every case the form is unloaded.
TEST_F(CourseSheet, QuitterForgetsANewSheetsKeyAndTheCloseBoxKeepsIt) {
    const double stockee = key(Maintenant.addDays(-3));
    addSheet(stockee, {{"Prenom", QLatin1String("Lea")}});
    const double nouvelle = key(Maintenant);
    const struct {
        double cle;
        bool quitter;
        double apres;
    } cas[] = {{nouvelle, true, 0}, {stockee, true, stockee}, {nouvelle, false, nouvelle}};
    for (const auto& c : cas) {
        FicheCours& f = open(c.cle);
        f.TextPrenom->setText(QStringLiteral("Paul"));
        if (c.quitter)
            click(f.Command1);
        else
            f.close();
        EXPECT_EQ(ui::loadedForm("FicheCours"), nullptr);
        EXPECT_EQ(GlbDateFicheCours, c.apres);
    }
    // The edited name "Paul" adds no row for the new key: only the stored sheet remains.
    EXPECT_EQ(common::mainDatabase()
                  ->openRecordset(QStringLiteral("Select count(*) from FichesCours"))
                  .value(0)
                  .toInt(),
              1);
}

// F3 on the article cell opens the sheet named in the line's ColFicheCours column.
TEST_F(CourseSheet, F3OnARentalLineOpensItsSheetAndMarksTheArticleCell) {
    registerRentalOpeners();
    GlbModeAppel = 40;
    GlbModeLocation = 1;
    GlbTypeLoc = 0;
    // Another workstation's sheet two seconds ago: the line's new key keeps clear of it.
    addSheet(key(Maintenant.addSecs(-2)), {{"Prenom", QLatin1String("Paul")}});
    Location& w = uitest::shown<Location>();
    w.ComboTitre->setText(QStringLiteral("Madame"));
    w.Text1->setText(QStringLiteral("Dupont"));
    w.text2->setText(QStringLiteral("Anne"));
    w.Combo1->setText(QStringLiteral("Suisse"));
    w.ComboEmploye->setText(QStringLiteral("Roth Paul \\5"));
    w.Text14->setText(QStringLiteral("50"));
    w.MaskedEditDateD->setText(QStringLiteral("05.03.2024"));
    w.MaskedEditDateF->setText(QStringLiteral("07.03.2024"));
    w.Grid1->setRows(2);
    using namespace common::ligne;
    // Every yes/no column of the line gets GlbNon. The line has dates, article, days and amount,
    // and its sheet column holds "0" for no sheet yet.
    for (int col : {ColRendu, ColPaye, ColAss, ColBat, ColVend, ColTest})
        w.Grid1->setTextMatrix(0, col, GlbNon);
    w.Grid1->setTextMatrix(0, ColDu, QStringLiteral("05.03.2024"));
    w.Grid1->setTextMatrix(0, ColAu, QStringLiteral("07.03.2024"));
    w.Grid1->setTextMatrix(0, ColArticle, QStringLiteral("A100"));
    w.Grid1->setTextMatrix(0, ColJours, QStringLiteral("3"));
    w.Grid1->setTextMatrix(0, ColMontant, QStringLiteral("36.00"));
    w.Grid1->setTextMatrix(0, ColFicheCours, QStringLiteral("0"));
    // The check is queued on a zero timer so it runs from the event loop while the key press is
    // still being handled, with the sheet shown. seen proves it ran before keyClick returned.
    const auto f3 = [&](const std::function<void(FicheCours&)>& look) {
        // The rental window active again, as when the clerk presses the key.
        uitest::showActive(&w);
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* f = dynamic_cast<FicheCours*>(ui::loadedForm("FicheCours"));
            ASSERT_NE(f, nullptr);
            look(*f);
            seen = true;
        });
        w.Grid1->setFocus();
        w.Grid1->setRow(0);
        w.Grid1->setCol(ColArticle);
        QTest::keyClick(w.Grid1, Qt::Key_F3);
        EXPECT_TRUE(seen);
    };
    f3([](FicheCours& f) {
        EXPECT_EQ(f.LabelTypeTrait->text(), QStringLiteral("1"));
        EXPECT_EQ(f.Label5->text(), QStringLiteral("05.03.2024  15:37:44"));
        click(f.Command1);
    });
    // Quitting a new sheet leaves the column at "0" and marks the cell cyan.
    EXPECT_EQ(w.Grid1->TextMatrix(0, ColFicheCours), QStringLiteral("0"));
    EXPECT_EQ(w.Grid1->CellBackColor(), QColor(0, 255, 255));

    const double cle = key(Maintenant.addDays(-1));
    addSheet(cle, {{"Prenom", QLatin1String("Lea")}});
    // The column holds the stored key's text, which F3 loads and leaves unchanged. The cell turns
    // (180, 180, 255) instead.
    w.Grid1->setTextMatrix(0, ColFicheCours, common::texteCleFiche(cle));
    f3([](FicheCours& f) {
        EXPECT_EQ(f.TextPrenom->Text(), QStringLiteral("Lea"));
        click(f.Command1);
    });
    EXPECT_EQ(common::cleFicheDepuisTexte(w.Grid1->TextMatrix(0, ColFicheCours)), cle);
    EXPECT_EQ(w.Grid1->CellBackColor(), QColor(180, 180, 255));
    w.Unload();
}

// The sheet in each language (1 French, 2 German, 3 English).
class CourseSheetScreens : public CourseSheet, public ::testing::WithParamInterface<qint16> {};

// Each language's screen must show no clipped caption and no border fault in its picture. The
// amount due must read in that language. The parameter is 1 to 3, so entry 0 of the list is never
// used.
TEST_P(CourseSheetScreens, TheSheetShowsEveryCaptionWhole) {
    common::selectLanguage(GetParam());
    addSheet(key(Maintenant), {{"Prenom", QLatin1String("Lea")}, {"DejaEncaisse", 1234.5}});
    FicheCours& f = open(key(Maintenant));
    const QString name = QStringLiteral("FicheCours-%1").arg(GetParam());
    EXPECT_EQ(uitest::layoutFaults(&f), QStringList()) << name.toStdString();
    EXPECT_EQ(uitest::borderFaults(&f, uitest::pictureOf(&f, name)), QStringList());
    EXPECT_EQ(f.LabelReste->text(), (QStringList{"", "Reste du :-1234.50", "Restbetrag :-1234.50",
                                                 "Amount due :-1234.50"}[GetParam()]));
}

// The three languages each run as a named instance of the screen test.
INSTANTIATE_TEST_SUITE_P(Languages, CourseSheetScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
