/*
 * Drives the course list window, its search window, the search query builder and the list export
 * against stored sheets. Sheets are added through the fixture with keys seconds apart around the
 * case's clock, mostly with days 4 to 6 March so they fall in the default list. Cases open the
 * list, act on its grid and buttons, and answer the message boxes they expect through prepared
 * answers. They then check the grid, the stored sheets, GlbRequeteCours or the written file.
 * Prepared answers are matched by the box's text, and dialogs.unused checks that every one was
 * consumed.
 */
#include "common/openers.h"
#include "courses/coursefixture.h"
#include "courses/coursstats.h"
#include "courses/fichecoursss.h"
#include "courses/listcours.h"
#include "courses/recherchecours.h"
#include "platform/print/printers.h"
#include "support/casename.h"
#include "support/layoutcheck.h"
#include "support/tillprinters.h"

#include <QDir>

#include <algorithm>

namespace VELLORA_TEST_FILE {

using coursetest::addSheet;
using coursetest::key;
using coursetest::Maintenant;

// The delete confirmation text; prepared answers for it are matched on this text.
const QString Question = QStringLiteral("Etes-vous sur de vouloir effacer l'enregistrement");

// Midnight of a day in 2024, the form DateDebut and DateFin are stored in.
QDateTime jour(int mois, int numero) {
    return QDateTime(QDate(2024, mois, numero), QTime());
}

class CourseList : public coursetest::CourseSheet {
protected:
    // A sheet running from 4 to 6 March, the case's day, under the key made at `at`.
    static double addRunning(const QDateTime& at, std::map<QString, QVariant> champs) {
        // try_emplace leaves days the case gives untouched and adds the defaults only where none
        // is given.
        champs.try_emplace(QStringLiteral("DateDebut"), jour(3, 4));
        champs.try_emplace(QStringLiteral("DateFin"), jour(3, 6));
        addSheet(key(at), champs);
        // The same key as stored, so a case can compare grid keys or look the sheet up again.
        return key(at);
    }

    static FicheCoursSS& list() { return uitest::shown<FicheCoursSS>(); }

    static QStringList prenoms() {
        QStringList rows;
        for (db::Recordset r = common::mainDatabase()->openRecordset(
                 QStringLiteral("Select Prenom from FichesCours order by DateFiche"));
             !r.eof(); r.moveNext())
            rows << r.value(0).toString();
        return rows;
    }

    // The Delete key on the grid, and the events it queued delivered: the next press counts.
    static void del(FicheCoursSS& l) {
        press(l.Grid1, Qt::Key_Delete);
        // Delivers what the press queued, so a later answer or press does not act on a
        // half-handled delete.
        QCoreApplication::processEvents();
    }

    // The row of the list that shows `prenom`, made current as a click makes it.
    static void choose(FicheCoursSS& l, const QString& prenom) {
        // Row 0 is the header row, and column 2 holds the first name.
        for (int row = 1; row < l.Grid1->Rows(); ++row)
            if (l.Grid1->TextMatrix(row, 2) == prenom) {
                l.Grid1->setRow(row);
                return;
            }
        ADD_FAILURE() << prenom.toStdString() << " is not listed";
    }
};

TEST_F(CourseList, OpensOnTheSheetsRunningWithinFiveDaysOfToday) {
    // The sheet runs from 12 to 16 March, and the list takes sheets within five days of today on
    // either side, so days 7 to 21 list it. A clock at 23:59:59 shows that only the day counts.
    addSheet(
        key(Maintenant),
        {{"Prenom", QLatin1String("Lea")}, {"DateDebut", jour(3, 12)}, {"DateFin", jour(3, 16)}});
    const struct {
        int day;
        bool listed;
    } cases[] = {{6, false}, {7, true}, {14, true}, {21, true}, {22, false}};
    for (const auto& c : cases) {
        basic::setClock(QDateTime(QDate(2024, 3, c.day), QTime(23, 59, 59)));
        FicheCoursSS& l = list();
        // Two rows are the header and the sheet; one is the header alone.
        EXPECT_EQ(l.Grid1->Rows(), c.listed ? 2 : 1) << c.day;
        l.Unload();
    }
    basic::setClock(Maintenant);
    FicheCoursSS& l = list();
    // 45356 is the day number of the case's date. The search case below uses 45363 for 12 March,
    // seven days later.
    EXPECT_EQ(GlbRequeteCours,
              QStringLiteral("Select DateFiche, nom, prenom, typecours, heureD, HeureF,DateDebut,"
                             "DateFin from FichesCours where ((Datedebut-5) <=  45356 and "
                             "(DateFin+5) >=  45356)"));
    EXPECT_EQ((QStringList{l.Editer->text(), l.Add->text(), l.Find->text(), l.Annuler->text(),
                           l.Command3d4->text(), l.Command1->text(), l.Command2->text()}),
              (QStringList{"Editer F2", "Créer F3", "Recherche F5", "&Quitter", "Fichier Img",
                           "Impression Cours", "Statistiques"}));
    l.Unload();
}

TEST_F(CourseList, ItsTwoButtonsPrintTodaysListsAndWriteTheStatistics) {
    // Print jobs are recorded to Location.log under the case's root, and resetPrinters at the end
    // undoes this.
    testsupport::recordTillPrinters(root);
    FicheCoursSS& l = list();
    click(l.Command1);
    const QList<testsupport::PrintEvent> imprime = testsupport::printLog(root.path("Location.log"));
    EXPECT_EQ(std::count_if(imprime.begin(), imprime.end(),
                            [](const testsupport::PrintEvent& e) {
                                return e.kind == QLatin1String("document");
                            }),
              2);
    // The statistics button asks for a start and an end date in turn; both answers are prepared
    // before the click.
    dialogs.type(QStringLiteral("Quel est la date de debut d'analyse"), "05.03.2024");
    dialogs.type(QStringLiteral("Quel est la date de fin d'analyse"), "05.03.2024");
    click(l.Command2);
    EXPECT_TRUE(QFile::exists(sys::toLinuxPath(courses::FichierStatCours)));
    l.Unload();
    print::resetPrinters();
}

TEST_F(CourseList, ShowsEachSheetsKeyNamesTimeAndDaysWithTheNullsOfTheList) {
    // Each pair is an HeureD step and the time the list shows for it: 08:00 plus 15 minutes per
    // step, so 15 gives 225 minutes, 11:45. Steps -1 and 44 show nothing. The first name carries
    // the expected text so each row states its own expectation.
    const std::pair<int, const char*> heures[] = {{15, "11:45"}, {16, "12:00"}, {43, "18:45"},
                                                  {-1, ""},      {44, ""},      {0, "08:00"}};
    int seconde = 0;
    for (const auto& [heure, texte] : heures)
        addRunning(Maintenant.addSecs(seconde++), {{"Nom", QLatin1String("Rey")},
                                                   {"Prenom", QLatin1String(texte)},
                                                   {"TypeCours", QLatin1String("Ski")},
                                                   {"HeureD", heure}});
    // Every field Null but the key and its days around today.
    addRunning(Maintenant.addSecs(seconde), {});
    FicheCoursSS& l = list();
    // The header and seven sheets.
    ASSERT_EQ(l.Grid1->Rows(), 8);
    EXPECT_EQ(l.Grid1->Cols(), 7);
    // No sheet is current at opening: row 0 is the header.
    EXPECT_EQ(l.Grid1->Row(), 0);
    EXPECT_EQ(gridRows(*l.Grid1, {1, 2, 3, 4, 5, 6}),
              (QStringList{
                  "Nom|Prenom|Cours|Heure|Debut|Fin", "Rey|11:45|Ski|11:45|04.03.2024|06.03.2024",
                  "Rey|12:00|Ski|12:00|04.03.2024|06.03.2024",
                  "Rey|18:45|Ski|18:45|04.03.2024|06.03.2024", "Rey||Ski||04.03.2024|06.03.2024",
                  "Rey||Ski||04.03.2024|06.03.2024", "Rey|08:00|Ski|08:00|04.03.2024|06.03.2024",
                  "|||08:00|04.03.2024|06.03.2024"}));
    for (int col = 0; col < 7; ++col)
        EXPECT_EQ(l.Grid1->ColWidth(col), (QList{1, 2000, 2000, 1500, 800, 1000, 1000}[col]));
    for (int row = 1; row < 8; ++row)
        EXPECT_EQ(common::cleFicheDepuisTexte(l.Grid1->TextMatrix(row, 0)),
                  key(Maintenant.addSecs(row - 1)));
    l.Unload();

    // Missing days show today.
    addSheet(key(Maintenant.addDays(1)), {{"Prenom", QLatin1String("Sans dates")}});
    FicheCoursSS& tous = list();
    // The query is set by hand and the fill and initialise steps are called in the window's own
    // order, to list the dateless sheet alone.
    GlbRequeteCours = courses::TeteRechercheCours + QStringLiteral("where Prenom = \"Sans dates\"");
    tous.RempliFicheCours();
    tous.InitaliseFicheCours();
    EXPECT_EQ(gridRows(*tous.Grid1, {2, 4, 5, 6}, 1), (QStringList{"Sans dates|08:00|05.03.2024|"
                                                                   "05.03.2024"}));
    tous.Unload();
}

TEST_F(CourseList, EditerAndADoubleClickOpenOnlyAChosenRowAndTheListKeysDoNothing) {
    addRunning(Maintenant, {{"Prenom", QLatin1String("Lea")}});
    QList<double> opened;
    openers().FicheCours = [&] { opened << GlbDateFicheCours; };
    FicheCoursSS& l = list();
    click(l.Editer);
    // While the header row is current, none of these keys opens a sheet or closes the window.
    for (const Qt::Key k : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F5, Qt::Key_Return, Qt::Key_Insert,
                            Qt::Key_F4, Qt::Key_Escape})
        press(l.Grid1, k);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(l.isVisible());

    // A double click on the first row: its first click chooses it.
    ui::FlexGrid& g = *l.Grid1;
    // Centre of the cell in model row 0, column 1; the first click of the pair makes that row
    // current.
    const QPoint ligne = g.visualRect(g.model()->index(0, 1)).center();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, ligne);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, ligne);
    EXPECT_EQ(opened, QList<double>{key(Maintenant)});
    // The list is filled again: the header row is current once more.
    EXPECT_EQ(g.Row(), 0);
    // The header is current again, so Editer does nothing until Lea's row is chosen.
    click(l.Editer);
    choose(l, QStringLiteral("Lea"));
    click(l.Editer);
    EXPECT_EQ(opened, (QList<double>{key(Maintenant), key(Maintenant)}));
    l.Unload();
}

TEST_F(CourseList, CreerOpensANewSheetUnderAKeyNoStoredSheetTakes) {
    addRunning(Maintenant, {{"Prenom", QLatin1String("Lea")}});
    double nouvelle = 0;
    bool vide = false;
    openers().FicheCours = [&] {
        nouvelle = GlbDateFicheCours;
        vide = GlbNouvelleFicheCours;
    };
    FicheCoursSS& l = list();
    click(l.Add);
    // Lea's sheet already holds the clock's key; the new sheet is expected under the key five
    // seconds later.
    EXPECT_EQ(nouvelle, key(Maintenant.addSecs(5)));
    EXPECT_TRUE(vide); // the sheet opens empty, whatever is stored near its key by then
    l.Unload();
}

TEST_F(CourseList, DeleteAsksAndOnYesDeletesOnlyTheSheetOfTheChosenRow) {
    addRunning(Maintenant, {{"Prenom", QLatin1String("Anne")}});
    addRunning(Maintenant.addSecs(3), {{"Prenom", QLatin1String("Luc")}});
    FicheCoursSS& l = list();

    // The header row: the question all the same, and nothing to delete.
    dialogs.answer(Question, ui::vbYes);
    del(l);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].title, QStringLiteral("Cours"));
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::vbYesNo + ui::vbQuestion);
    EXPECT_EQ(prenoms(), (QStringList{"Anne", "Luc"}));

    choose(l, QStringLiteral("Luc"));
    dialogs.answer(Question, ui::vbNo);
    del(l);
    EXPECT_EQ(prenoms(), (QStringList{"Anne", "Luc"}));

    // Luc, then Anne: after each delete the grid is filled again with one row per remaining sheet,
    // and the header becomes current.
    for (const auto& [prenom, reste] :
         {std::pair{"Luc", QStringList{"Anne"}}, std::pair{"Anne", QStringList{}}}) {
        choose(l, QLatin1String(prenom));
        dialogs.answer(Question, ui::vbYes);
        del(l);
        EXPECT_EQ(prenoms(), reste);
        EXPECT_EQ(l.Grid1->Rows(), reste.size() + 1);
        EXPECT_EQ(l.Grid1->Row(), 0);
    }
    // Every prepared answer was used, so each delete asked exactly once.
    EXPECT_TRUE(dialogs.unused().isEmpty());
    l.Unload();
}

TEST_F(CourseList, ASheetOpenedFromTheListAndSavedKeepsItsExactKey) {
    // A key seven seconds before the clock, so it differs from keys the window itself could make
    // from the clock.
    const double cle = addRunning(Maintenant.addSecs(-7), {{"Prenom", QLatin1String("Lea")}});
    // A rental line finds its sheet by equality with its key.
    const auto parLaLigne = [cle] {
        return common::mainDatabase()
            ->openRecordset(QStringLiteral("Select Nom from FichesCours where DateFiche = ") +
                            common::texteCleFiche(cle))
            .rowTexts();
    };
    FicheCoursSS& l = list();
    choose(l, QStringLiteral("Lea"));
    // Editer opens the sheet window, and the second function works on it while it is shown;
    // Command2 saves it.
    during<FicheCours>(
        QStringLiteral("FicheCours"), [&] { click(l.Editer); },
        [](FicheCours& f) {
            EXPECT_EQ(f.TextPrenom->Text(), QStringLiteral("Lea"));
            f.TextNom->setText(QStringLiteral("Rey"));
            click(f.Command2);
        });
    const db::RowTexts trouvees = parLaLigne();
    ASSERT_EQ(trouvees.rows(), 1);
    EXPECT_EQ(trouvees.text(0, 0), QStringLiteral("Rey"));
    // The list is read again after the save, so the changed name shows in row 1.
    EXPECT_EQ(l.Grid1->TextMatrix(1, 1), QStringLiteral("Rey"));
    l.Unload();
}

// Through the search window: what the clerk fills in, the query shown and stored, the sheets
// listed afterwards.
TEST_F(CourseList, TheSearchNarrowsTheListAndQuitterKeepsItsQuery) {
    int seconde = 0;
    // "abcd" must be found by "ABC*", so the name match ignores case; ABD and AB do not begin with
    // ABC.
    for (const char* nom : {"ABC", "abcd", "ABCX", "ABD", "AB"})
        addRunning(Maintenant.addSecs(seconde++),
                   {{"Nom", QLatin1String(nom)}, {"Prenom", QLatin1String(nom)}});
    FicheCoursSS& l = list();
    const QString requete =
        courses::TeteRechercheCours + QStringLiteral("where (nom like \"ABC*\")");
    // The search shows the query it built in an OK box before storing it.
    dialogs.answer(requete, ui::vbOK);
    during<RechercheCours>(
        QStringLiteral("RechercheCours"), [&] { click(l.Find); },
        [](RechercheCours& s) {
            // The instructor combo begins with an empty entry and keeps the file's empty line and
            // padding. The course types come sorted after an empty entry.
            EXPECT_EQ(entries(*s.ComboMoniteur), (QStringList{"", "Rey Anne", "", " Favre Luc "}));
            EXPECT_EQ(entries(*s.ComboTypeCours), (QStringList{"", "Ski alpin", "Snowboard"}));
            EXPECT_EQ(s.ComboMoniteur->Text(), QString());
            EXPECT_EQ(s.ComboTypeCours->Text(), QString());
            click(s.Command3);
            // Command3 puts today's date in the date field; it is then cleared so no date
            // criterion is added.
            EXPECT_EQ(s.TextDate->Text(), QStringLiteral("05.03.2024"));
            s.TextDate->setText(QString());
            type(s.TextNom, QStringLiteral("ABC"));
            click(s.Command1);
        });
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, requete);
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::vbOKOnly);
    EXPECT_EQ(GlbRequeteCours, requete);
    QStringList noms = gridRows(*l.Grid1, {1}, 1);
    // Sorted here because the grid's row order is not part of the expectation.
    noms.sort(Qt::CaseInsensitive);
    EXPECT_EQ(noms, (QStringList{"ABC", "abcd", "ABCX"}));
    EXPECT_EQ(l.Grid1->Row(), 0);

    // Quitter after a change: the query stays, the list is read again.
    addRunning(Maintenant.addSecs(100), {{"Nom", QLatin1String("ABCZ")}});
    during<RechercheCours>(
        QStringLiteral("RechercheCours"), [&] { click(l.Find); },
        [](RechercheCours& s) {
            type(s.TextNom, QStringLiteral("X"));
            s.CheckPaye->setValue(ui::vbChecked);
            click(s.Command2);
        });
    EXPECT_EQ(GlbRequeteCours, requete);
    // The header and the four ABC names, ABCZ included, so the stored query was rerun.
    EXPECT_EQ(l.Grid1->Rows(), 5);

    // A date that is no date: told, the window stays, nothing stored.
    dialogs.answer(QStringLiteral("31.02.2024"), ui::vbOK);
    during<RechercheCours>(
        QStringLiteral("RechercheCours"), [&] { click(l.Find); },
        [](RechercheCours& s) {
            type(s.TextDate, QStringLiteral("31.02.2024"));
            click(s.Command1);
            EXPECT_TRUE(s.isVisible());
        });
    EXPECT_EQ(GlbRequeteCours, requete);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    l.Unload();
}

TEST_F(CourseList, AnEmptyResultListsTheHeaderRowAloneAndDeleteFindsNothing) {
    addRunning(Maintenant, {{"Nom", QLatin1String("Rey")}, {"Prenom", QLatin1String("Lea")}});
    FicheCoursSS& l = list();
    choose(l, QStringLiteral("Lea"));
    // A name nothing matches, while Lea's row is current.
    GlbRequeteCours = courses::requeteRechercheCours({QStringLiteral("Zz"), {}, {}, {}, false});
    l.RempliFicheCours();
    l.InitaliseFicheCours();
    EXPECT_EQ(l.Grid1->Rows(), 1);
    dialogs.answer(Question, ui::vbYes);
    // The list was refilled with no sheet, so the earlier choice is gone and the confirmed delete
    // removes nothing.
    del(l);
    EXPECT_EQ(prenoms(), QStringList{"Lea"});
    l.Unload();
}

class CourseSearch : public coursetest::CourseSheet {};

// The criteria in the order CriteresCours takes them: name, date, instructor, course type, amount
// due.
courses::CriteresCours criteres(const char* nom, const char* date = "", const char* moniteur = "",
                                const char* typeCours = "", bool montantDu = false) {
    return {QString::fromUtf8(nom), QString::fromUtf8(date), QString::fromUtf8(moniteur),
            QString::fromUtf8(typeCours), montantDu};
}

TEST_F(CourseSearch, CriteriaJoinInTheirOrderWithTheTypedTextsQuoted) {
    const QString where = courses::TeteRechercheCours + QStringLiteral("where");
    const struct {
        const char* name;
        courses::CriteresCours criteres;
        QString requete;
    } cases[] = {
        {"nothing", criteres(""), courses::TeteRechercheCours},
        {"name", criteres("Rey"), where + " (nom like \"Rey*\")"},
        {"date", criteres("", "12.03.2024"),
         where + " (Datedebut <=  45363 and DateFin >=  45363)"},
        {"date up to day 0", criteres("", "30.12.1899"), courses::TeteRechercheCours},
        {"instructor", criteres("", "", " Favre Luc "), where + " (Moniteur = \" Favre Luc \")"},
        {"course type", criteres("", "", "", "Ski alpin"), where + " typeCours =\"Ski alpin\" "},
        {"amount due", criteres("", "", "", "", true), where + " DejaEncaisse < Prix"},
        {"name and instructor", criteres("Rey", "", "Rey Anne"),
         where + " (nom like \"Rey*\") and  (Moniteur = \"Rey Anne\")"},
        {"all", criteres("R", "12.03.2024", "M", "T", true),
         where + " (nom like \"R*\") and  (Datedebut <=  45363 and DateFin >=  45363) and  "
                 "(Moniteur = \"M\") and  typeCours =\"T\"  and  DejaEncaisse < Prix"},
        {"a quote in the name", criteres("O\"Neil*"), where + " (nom like \"O\"\"Neil[*]*\")"},
    };
    addSheet(key(Maintenant), {{"Nom", QLatin1String("O\"Neil*s")},
                               {"DateDebut", jour(3, 12)},
                               {"DateFin", jour(3, 16)}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(courses::refusCriteres(c.criteres), QString());
        const QString requete = courses::requeteRechercheCours(c.criteres);
        EXPECT_EQ(requete, c.requete);
        // Each runs; the quoted name finds its sheet.
        db::Recordset r = common::mainDatabase()->openRecordset(requete);
        if (QLatin1String(c.name) == QLatin1String("a quote in the name")) {
            EXPECT_FALSE(r.eof());
        }
    }
    // An impossible date is refused with a message; a date of blanks is taken as no date.
    EXPECT_NE(courses::refusCriteres(criteres("", "31.02.2024")), QString());
    EXPECT_EQ(courses::refusCriteres(criteres("", "  ")), QString());
}

TEST_F(CourseSearch, ADayFindsTheCoursesRunningOnIt) {
    addSheet(key(Maintenant), {{"DateDebut", jour(3, 12)}, {"DateFin", jour(3, 16)}});
    // Both the first and the last day of the course match; the days just outside do not.
    for (const auto& [date, trouve] :
         {std::pair{"11.03.2024", false}, std::pair{"12.03.2024", true},
          std::pair{"16.03.2024", true}, std::pair{"17.03.2024", false}}) {
        const QString requete = courses::requeteRechercheCours(criteres("", date));
        EXPECT_EQ(common::mainDatabase()->openRecordset(requete).eof(), !trouve) << date;
    }
}

class CourseExport : public CourseList {
protected:
    static QByteArray written() {
        QFile file(sys::toLinuxPath(courses::FichierListCours));
        // An empty array when the file cannot be read, so a missing file fails the comparison
        // rather than the case.
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll();
    }
};

TEST_F(CourseExport, WritesTheListedSheetsSixteenFieldsEachAndTellsTheFile) {
    // The separator in the name and the line break in the first name would break the line's
    // fields; the export shows them as spaces.
    addRunning(Maintenant, {{"Nom", QStringLiteral("Rey;Müller")},
                            {"Prenom", QLatin1String("Lea\r\nMarie")},
                            {"TypeCoursPrive", true},
                            {"Niveau", QLatin1String("Expert")},
                            {"Moniteur", QLatin1String("Favre Luc")},
                            {"Langues", QLatin1String("Deutsch")},
                            {"RendezVous", QStringLiteral("Télésiège")},
                            {"TypeCours", QLatin1String("Ski alpin")},
                            {"HeureD", 3},
                            {"HeureF", 7},
                            {"Age", 12},
                            {"Telephone", QLatin1String("079 123")},
                            {"Prix", 120.5},
                            {"DejaEncaisse", 50.0}});
    // A start step of -1 with everything else Null, to show the defaults of an empty sheet.
    addRunning(Maintenant.addSecs(3), {{"HeureD", -1}});
    // Outside the list: not written.
    addSheet(
        key(Maintenant.addSecs(6)),
        {{"Nom", QLatin1String("Plus tard")}, {"DateDebut", jour(4, 1)}, {"DateFin", jour(4, 2)}});
    FicheCoursSS& l = list();
    const QString message = QStringLiteral("Fichier créé : ") + courses::FichierListCours;
    // The success box names the file it wrote; its answer is matched on that text.
    dialogs.answer(message, ui::vbOK);
    click(l.Command3d4);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, message);
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::vbOKOnly);
    // One header line and one line per listed sheet, each field ending in a semicolon and each
    // line in CRLF. Letters outside ASCII take one byte each. Steps 3 and 7 give 08:45 and 09:45,
    // true gives 1, and amounts get two decimals. The empty sheet shows -1 as nothing, a Null end
    // as 08:00, and Nulls as 0 or 0.00.
    EXPECT_EQ(written(),
              QByteArray("Nom;Prenom;Prive;Niveau;Moniteur;Langues;RendezVous;TypeCours;HeureDebut;"
                         "HeureFin;DateDebut;DateFin;Age;Telephone;Prix;Encaisse;\r\n"
                         "Rey M\xfcller;Lea Marie;1;Expert;Favre Luc;Deutsch;T\xe9l\xe9si\xe8ge;"
                         "Ski alpin;08:45;09:45;04.03.2024;06.03.2024;12;079 123;120.50;50.00;\r\n"
                         ";;0;;;;;;;08:00;04.03.2024;06.03.2024;0;;0.00;0.00;\r\n"));
    l.Unload();
}

TEST_F(CourseExport, NullDaysAreDayZeroAndAnEmptyListTheHeaderAlone) {
    addSheet(key(Maintenant), {{"Nom", QLatin1String("Rey")}});
    const QString fichier = sys::toLinuxPath(courses::FichierListCours);
    // Called directly with a query, so the Null days of a sheet outside any list window can be
    // exported.
    courses::ecritListCours(*common::mainDatabase(),
                            courses::TeteRechercheCours + QStringLiteral("where nom = \"Rey\""),
                            fichier);
    // In the export, Null days are day zero, 30.12.1899, and not today's date as in the grid.
    EXPECT_TRUE(written().endsWith(";08:00;08:00;30.12.1899;30.12.1899;0;;0.00;0.00;\r\n"));
    courses::ecritListCours(*common::mainDatabase(),
                            courses::TeteRechercheCours + QStringLiteral("where nom = \"X\""),
                            fichier);
    EXPECT_TRUE(written().startsWith("Nom;Prenom;"));
    // A query that finds nothing writes the header line alone.
    EXPECT_EQ(written().count("\r\n"), 1);
}

TEST_F(CourseExport, AFileThatCannotBeWrittenIsToldByItsName) {
    const QString fichier = sys::toLinuxPath(courses::FichierListCours);
    // A folder at the file's path makes the write fail.
    ASSERT_TRUE(QDir().mkpath(fichier)); // a folder stands in the file's place
    FicheCoursSS& l = list();
    // The failure box is matched on the file's name and must not claim the file was made.
    dialogs.answer(courses::FichierListCours, ui::vbOK);
    click(l.Command3d4);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_FALSE(dialogs.shown()[0].text.contains(QStringLiteral("Fichier créé")));
    EXPECT_TRUE(QFileInfo(fichier).isDir());
    l.Unload();
}

TEST_F(CourseList, TheMainWindowsCoursOpensTheList) {
    // The opener must have been registered by the fixture's setup for the main window to open the
    // list.
    ASSERT_TRUE(openers().FicheCoursSS);
    during<FicheCoursSS>(QStringLiteral("FicheCoursSS"), openers().FicheCoursSS,
                         [](FicheCoursSS& l) { EXPECT_EQ(l.Grid1->Row(), 0); });
}

// The list and the search in each language (1 French, 2 German, 3 English).
class CourseListScreens : public CourseList, public ::testing::WithParamInterface<qint16> {};

TEST_P(CourseListScreens, TheListAndTheSearchShowEveryCaptionWholeAndTabInReadingOrder) {
    common::selectLanguage(GetParam());
    addRunning(Maintenant, {{"Nom", QLatin1String("Rey")}, {"Prenom", QLatin1String("Lea")}});
    FicheCoursSS& l = list();
    const QString suffix = QStringLiteral("-%1").arg(GetParam());
    EXPECT_EQ(uitest::layoutFaults(&l), QStringList()) << suffix.toStdString();
    uitest::pictureOf(&l, QStringLiteral("FicheCoursSS") + suffix);
    // The captions indexed by language number; slot 0 is unused.
    EXPECT_EQ(l.Annuler->text(),
              (QStringList{"", "&Quitter", "&Verlassen", "&Cancel"}[GetParam()]));
    EXPECT_EQ(common::resourceText(563),
              (QStringList{"", "Fichier créé", "Datei erstellt", "Fichier créé"}[GetParam()]));
    l.Grid1->setFocus();
    // Tab order from the grid through the buttons in their reading order, Quitter last.
    EXPECT_EQ(uitest::tabChain(), (QStringList{"Grid1", "Editer", "Add", "Find", "Command3d4",
                                               "Command1", "Command2", "Annuler"}));
    l.Unload();

    // The search window is checked on its own after the list is closed.
    RechercheCours& s = uitest::shown<RechercheCours>();
    EXPECT_EQ(uitest::layoutFaults(&s), QStringList()) << suffix.toStdString();
    uitest::pictureOf(&s, QStringLiteral("RechercheCours") + suffix);
    s.TextNom->setFocus();
    EXPECT_EQ(uitest::tabChain(),
              (QStringList{"TextNom", "TextDate", "Command3", "ComboMoniteur", "ComboTypeCours",
                           "CheckPaye", "Command1", "Command2"}));
    s.Unload();
}

INSTANTIATE_TEST_SUITE_P(Languages, CourseListScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
