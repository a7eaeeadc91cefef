/*
 * Tests what the course sheet's OK button (Command2) and its copy button (Command14) write to the
 * database. OK books the newly cashed whole francs as a till journal row, stores the sheet and
 * closes the window. It refuses bad fields before asking anything, and leaves nothing behind when
 * a write fails or the sheet was deleted meanwhile. Each test opens a sheet under a key, types
 * into it, queues answers for the dialogs it expects, clicks, and then reads the tables back
 * through `count`, `journal` and `sheets`. Tests that loop over cases empty Caisse and FichesCours
 * at the end of each case, so the next case starts from empty tables.
 */
#include "common/tilljournal.h"
#include "courses/coursefixture.h"
#include "platform/print/printers.h"
#include "platform/sys/paths.h"
#include "support/casename.h"
#include "support/tillprinters.h"
#include "support/workstations.h"
#include "support/writefailures.h"

namespace VELLORA_TEST_FILE {

using coursetest::addSheet;
using coursetest::key;
using coursetest::Maintenant;

// Start of the question asked before a cashed amount is booked; tests answer it or check that it
// was never shown.
const QString Question = QStringLiteral("Voulez-vous encaisser automatiquement");

// Shares the till-printer recording and the till number among all the save tests, plus readers
// that turn the two tables into comparable strings.
class CourseSave : public coursetest::CourseSheet {
protected:
    // Till printing is recorded so drawer openings and receipts can be checked in Caisse.log; till
    // "3" is the NumCaisse every expected journal row ends with, and the Till refusal case depends
    // on it being numeric.
    void SetUp() override {
        CourseSheet::SetUp();
        testsupport::recordTillPrinters(root);
        GlbNumCaisse = QStringLiteral("3");
    }
    // SetUp redirected the printers, so they are reset before the base fixture tears down.
    void TearDown() override {
        print::resetPrinters();
        CourseSheet::TearDown();
    }

    // Reads the single value of a count query; used to prove a table is empty or holds an exact
    // number of rows.
    static int count(const QString& table) {
        return common::mainDatabase()
            ->openRecordset(QStringLiteral("Select count(*) from ") + table)
            .value(0)
            .toInt();
    }

    // The journal rows, each as its fields joined by "|".
    static QStringList journal() {
        // A null field reads as empty text, so an unset Prixpce shows as "||" in the row, as the
        // expected rows below rely on.
        QStringList rows;
        for (db::Recordset r = common::mainDatabase()->openRecordset(
                 QStringLiteral("Select * from Caisse order by Cle"));
             !r.eof(); r.moveNext()) {
            QStringList fields;
            for (const char* f : {"Rayon", "Nbrepce", "Prixpce", "rabaisPourcent", "RabaisFr",
                                  "PrixTotalPce", "EncaissementTotal", "FraisCaisse",
                                  "TypePaiement", "TypeRayon", "Drapeau", "NumCaisse", "Date"})
                fields << r[QLatin1String(f)].text();
            rows << fields.join(u'|');
        }
        return rows;
    }

    // The stored sheets by key, each as its price, cashed amount and first name.
    static QStringList sheets() {
        // Ordering by DateFiche is ordering by key, so copies, whose keys are later, come after
        // their original.
        QStringList rows;
        for (db::Recordset r = common::mainDatabase()->openRecordset(
                 QStringLiteral("Select * from FichesCours order by DateFiche"));
             !r.eof(); r.moveNext())
            rows << QStringList{r["Prix"].text(), r["DejaEncaisse"].text(), r["Prenom"].text()}
                        .join(u'|');
        return rows;
    }
};

// The booked amount is the whole-franc part of the change in the cashed amount: 50 to 120 books
// 70, 120 to 100 books -20, while 99.50 to 100.40 books nothing and asks nothing.
TEST_F(CourseSave, OkBooksTheWholeFrancsNewlyCashedAndStoresTheSheet) {
    const struct {
        const char* name;
        const char* stored; // cashed amount of the stored sheet, none for a new sheet
        const char* cashed;
        int answer; // to the question, 0 when none is asked
        const char* prenom;
        int ouverture;      // GlbOuvertureCaisse
        const char* police; // GlbPoliceTicket
        const char* booked; // the journal row's amount, none when nothing is booked
        const char* sheet;  // the sheet afterwards, none when not saved
    } cases[] = {
        {"NewNothingCashed", nullptr, "", 0, "Lea", 1, "Courier New", nullptr, "120|0|Lea"},
        {"NewCashedYes", nullptr, "80", ui::vbYes, "Lea", 1, "Courier New", "80", "120|80|Lea"},
        {"MoreCashedYes", "50", "120", ui::vbYes, "Lea", 0, "Courier New", "70", "120|120|Lea"},
        {"LessCashedYes", "120", "100", ui::vbYes, "Lea", 1, "", "-20", "120|100|Lea"},
        {"CentsOnly", "99.50", "100.40", 0, "Lea", 1, "Courier New", nullptr, "120|100.4|Lea"},
        {"No", "50", "120", ui::vbNo, "Lea", 1, "Courier New", nullptr, "120|120|Lea"},
        {"NoFirstName", "50", "120", 0, "", 1, "Courier New", nullptr, nullptr},
    };
    // Each case ends by emptying both tables, so a case without `stored` really opens a key with
    // no sheet.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double cle = key(Maintenant.addDays(-1));
        if (c.stored)
            addSheet(cle, {{"Prenom", QLatin1String("Anne")},
                           {"Prix", 120.0},
                           {"DejaEncaisse", basic::Val(QLatin1String(c.stored))}});
        // Only this option decides whether the drawer opens after a booking (the "letter=B" check
        // below); MoreCashedYes books with it at 0 and must not open it.
        GlbOuvertureCaisse = qint16(c.ouverture);
        // An empty ticket font in LessCashedYes must still print no receipt text.
        GlbPoliceTicket = QLatin1String(c.police);
        // The log is removed so the drawer and text checks see only this case's printing.
        QFile::remove(root.path("Caisse.log"));
        FicheCours& f = open(cle);
        f.TextPrenom->setText(QLatin1String(c.prenom));
        f.TextPrix->setText(QStringLiteral("120"));
        f.TextDejaEncaisse->setText(QLatin1String(c.cashed));
        // The payment type's 2.5 % is the rate given to fraisCaisse below.
        f.TypePaiement->setListIndex(1); // "Carte", 2.50 %
        // Answers are queued only for dialogs that must appear; `unused()` fails when a queued
        // answer is never consumed.
        if (c.answer) dialogs.answer(Question, c.answer);
        if (!*c.prenom) dialogs.answer(QStringLiteral("Vous devez indiquer un prénom"), ui::vbOK);
        click(f.Command2);

        // The window closes exactly when the sheet is saved; NoFirstName keeps it open.
        EXPECT_EQ(ui::loadedForm("FicheCours") == nullptr, c.sheet != nullptr);
        // The fee comes from the whole cashed entry, not from the booked difference: 120 for
        // MoreCashedYes while 70 is booked.
        const QString frais =
            basic::CStr(courses::fraisCaisse(basic::Val(QLatin1String(c.cashed)), 2.5));
        // Row layout: one piece, no unit price, no discounts, the booked amount as both total
        // fields, the fee, Carte, TypeRayon 5, flag 1, till 3 and the fixture's date.
        EXPECT_EQ(journal(), c.booked ? QStringList{QStringLiteral("Cours de ski|1||0|0|%1|%1|%2|"
                                                                   "Carte|5|1|3|05.03.2024")
                                                        .arg(QLatin1String(c.booked), frais)}
                                      : QStringList());
        // An unsaved case must leave the stored sheet exactly as addSheet wrote it.
        EXPECT_EQ(sheets(), c.sheet ? QStringList{QLatin1String(c.sheet)}
                                    : QStringList{QStringLiteral("120|50|Anne")});
        // The drawer opens only for a booking, only with the option on, with no receipt.
        const QString log = QString::fromUtf8(root.read("Caisse.log"));
        // A drawer opening is expected only when something is booked and GlbOuvertureCaisse is 1.
        EXPECT_EQ(log.contains("letter=B"), c.booked && c.ouverture == 1) << log.toStdString();
        EXPECT_FALSE(log.contains("text\t")) << log.toStdString();
        if (c.booked) {
            // After a booking the current printer is the rental printer's log again, not the
            // till's.
            EXPECT_TRUE(print::printer().DeviceName().endsWith("Location.log"));
        }
        EXPECT_TRUE(dialogs.unused().isEmpty());

        // Closes any window left open and empties both tables for the next case.
        if (ui::Form* left = ui::loadedForm("FicheCours")) left->Unload();
        for (const QString& table : {QStringLiteral("Caisse"), QStringLiteral("FichesCours")})
            for (db::Recordset r = common::mainDatabase()->openRecordset(table); !r.eof();
                 r.moveNext())
                r.remove();
    }
}

// With GlbTypeLoc at 1 the journal row's TypeRayon becomes 6 instead of 5, and a typed payment
// type longer than the column is cut rather than refused.
TEST_F(CourseSave, TheRowFollowsTheRentalKindAndCutsTheLongPaymentType) {
    // Adds a 50-character payment type to the table next to the defaults.
    db::Recordset types = common::mainDatabase()->openRecordset(QStringLiteral("TypePaiement"));
    types.addNew();
    types["TypePaiement"] = QString(50, u'P');
    types.update();
    GlbTypeLoc = 1;
    FicheCours& f = open(key(Maintenant));
    f.TextPrenom->setText(QStringLiteral("Lea"));
    f.TextDejaEncaisse->setText(QStringLiteral("40"));
    // 60 characters typed, not taken from the list; the row keeps the first 50.
    f.TypePaiement->setText(QString(60, u'Q'));
    dialogs.answer(Question, ui::vbYes);
    click(f.Command2);
    const db::Recordset caisse =
        common::mainDatabase()->openRecordset(QStringLiteral("Select * from Caisse"));
    ASSERT_FALSE(caisse.eof());
    EXPECT_EQ(caisse.value("TypeRayon").toInt(), 6);
    EXPECT_EQ(caisse.value("TypePaiement").toString(), QString(50, u'Q'));
    EXPECT_TRUE(caisse.value("Prixpce").isNull());
}

// What the save refuses before its question: nothing is booked or written, the window stays.
TEST_F(CourseSave, OkRefusesWhatTheRowsCannotHold) {
    // Each case breaks one field and names a fragment of the expected message. 31.02.2024 is not a
    // date, and 32768 and -40000 lie outside the signed 16-bit range -32768..32767.
    const struct {
        const char* name;
        std::function<void(FicheCours&)> change;
        const char* message;
    } cases[] = {
        {"StartDate", [](FicheCours& f) { f.ComboDateDebut->setText("31.02.2024"); }, "31.02.2024"},
        {"EndDate", [](FicheCours& f) { f.ComboDateFin->setText(""); }, "DateFin"},
        {"Name", [](FicheCours& f) { f.TextNom->setText(QString(31, u'n')); }, "Nom"},
        {"Instructor", [](FicheCours& f) { f.ComboMoniteur->setText(QString(51, u'm')); },
         "Moniteur"},
        {"Telephone", [](FicheCours& f) { f.TextTelephone->setText(QString(26, u'0')); },
         "Telephone"},
        {"Age", [](FicheCours& f) { f.TextAge->setText("32768"); }, "Age"},
        {"Persons", [](FicheCours& f) { f.TextNombrePers->setText("-40000"); }, "NombrePersonne"},
        {"Till", [](FicheCours&) { GlbNumCaisse = QStringLiteral("Caisse 2"); }, "Caisse 2"},
        {"Price", [](FicheCours& f) { f.TextPrix->setText("1o"); }, "nombre pour Prix"},
        {"Cashed", [](FicheCours& f) { f.TextDejaEncaisse->setText("abc"); },
         "nombre pour DejaEncaisse"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The Till case changes the global, so it is set back at the start of every case.
        GlbNumCaisse = QStringLiteral("3");
        FicheCours& f = open(key(Maintenant));
        f.TextPrenom->setText(QStringLiteral("Lea"));
        // A non-zero cashed amount would trigger the question, so its absence below proves the
        // refusal comes first.
        f.TextDejaEncaisse->setText(QStringLiteral("10"));
        c.change(f);
        dialogs.answer(QLatin1String(c.message), ui::vbOK);
        click(f.Command2);
        EXPECT_TRUE(dialogs.unused().isEmpty());
        EXPECT_FALSE(dialogs.wasShown(Question));
        EXPECT_NE(ui::loadedForm("FicheCours"), nullptr);
        // Neither table was written in any case, and the tables stay empty throughout the loop.
        EXPECT_EQ(count("Caisse") + count("FichesCours"), 0);
        f.Unload();
    }
}

// A stored sheet rewritten, and a new sheet of a second that another workstation's sheet took:
// each write failing in turn leaves nothing.
TEST_F(CourseSave, AFailedWriteLeavesNeitherTheBookingNorTheSheet) {
    // In the new-sheet pass, the sheet added just below plays another workstation's sheet at that
    // second, so the new sheet needs a key of its own.
    for (const bool nouvelle : {false, true}) {
        SCOPED_TRACE(nouvelle ? "NewSheetOfATakenSecond" : "StoredSheet");
        addSheet(key(Maintenant), {{"Prenom", QLatin1String("Anne")}, {"DejaEncaisse", 50.0}});
        int failures = 0;
        // Failure dialogs accumulate across both passes, so they are counted from this baseline.
        const int avant = dialogs.count(testsupport::WriteFailureText);
        // The test expects the second callback to run once per failed write and the returned count
        // to match those runs.
        const int writes = testsupport::failEachWrite(
            {common::mainDatabase()->path()}, {root.path()},
            [&] {
                // Each run starts from a freshly loaded window and the same global hand-over.
                ui::resetForms();
                GlbNouvelleFicheCours = nouvelle;
                FicheCours& f = open(key(Maintenant));
                if (nouvelle) f.TextPrenom->setText(QStringLiteral("Lea"));
                f.TextDejaEncaisse->setText(QStringLiteral("120"));
                dialogs.answer(Question, ui::vbYes);
                // Every run shows one failure message, so this answer must be reusable.
                dialogs.answerEvery(testsupport::WriteFailureText, ui::vbOK);
                click(f.Command2);
            },
            [&] {
                ++failures;
                // A failed write must leave the window open and show exactly one new failure
                // message.
                EXPECT_TRUE(ui::loadedForm(QStringLiteral("FicheCours")));
                EXPECT_EQ(dialogs.count(testsupport::WriteFailureText) - avant, failures);
            });
        EXPECT_GE(writes, 2); // the journal row, the sheet and the journal's counter
        EXPECT_EQ(failures, writes);
        // One booking survives all the runs, so no failed run left its row behind.
        EXPECT_EQ(count("Caisse"), 1);
        EXPECT_EQ(count("FichesCours"), nouvelle ? 2 : 1);
        // Clears both tables so the next pass adds its own taken sheet to empty tables.
        for (const QString& table : {QStringLiteral("Caisse"), QStringLiteral("FichesCours")})
            common::mainDatabase()->deleteRows(QStringLiteral("Select * from ") + table);
    }
}

// The sheet vanishes after the window loaded it; OK must report this and write neither the booking
// nor the sheet back.
TEST_F(CourseSave, ASheetDeletedMeanwhileIsReportedAndNothingWritten) {
    const double cle = key(Maintenant);
    addSheet(cle, {{"Prenom", QLatin1String("Anne")}, {"DejaEncaisse", 50.0}});
    FicheCours& f = open(cle);
    f.TextDejaEncaisse->setText(QStringLiteral("80"));
    for (db::Recordset r = common::mainDatabase()->openRecordset(QStringLiteral("FichesCours"));
         !r.eof(); r.moveNext())
        r.remove();
    // Both the question and the deletion notice must be shown for `unused()` to come out empty.
    dialogs.answer(Question, ui::vbYes)
        .answer(QStringLiteral("supprimé cette fiche de cours"), ui::vbOK);
    click(f.Command2);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_NE(ui::loadedForm("FicheCours"), nullptr);
    EXPECT_EQ(count("Caisse") + count("FichesCours"), 0);
}

// A sheet stored 0.00003 days after the key still loads under it; "0" marks it as an existing
// sheet.
TEST_F(CourseSave, ASheetLoadedOffItsKeyIsRewrittenUnderTheExactKey) {
    const double cle = key(Maintenant);
    addSheet(cle + 0.00003, {{"Prenom", QLatin1String("Anne")}}); // 2.6 s later
    FicheCours& f = open(cle);
    ASSERT_EQ(f.LabelTypeTrait->text(), QStringLiteral("0"));
    f.TextPrix->setText(QStringLiteral("90"));
    click(f.Command2);
    // One sheet remains, the loaded one updated, and it is now found exactly at `cle`.
    EXPECT_EQ(sheets(), QStringList{"90|0|Anne"});
    EXPECT_FALSE(
        common::mainDatabase()
            ->openRecordset(QStringLiteral("Select * from FichesCours where DateFiche = ") +
                            common::texteCleFiche(cle))
            .eof());
}

// Two presses in the same second yield the keys key(Maintenant) and key(Maintenant) plus 5 s; the
// original keeps yesterday's key and its first name Anne.
TEST_F(CourseSave, CopiesWithinOneSecondGetKeysOfTheirOwnAndOkRewritesTheLastCopy) {
    const double cle = key(Maintenant.addDays(-1));
    addSheet(cle, {{"Prenom", QLatin1String("Anne")},
                   {"Prix", 100.0},
                   {"DejaEncaisse", 100.0},
                   {"DateDebut", QDateTime(QDate(2024, 3, 1), QTime())},
                   {"DateFin", QDateTime(QDate(2024, 3, 5), QTime())},
                   {"HeureD", 4},
                   {"NombrePersonne", 2}});
    FicheCours& f = open(cle);
    f.TextPrenom->setText(QStringLiteral("Luc"));
    dialogs.answerEvery(QStringLiteral("Fiche de cours copiée"), ui::vbOK);
    click(f.Command14);
    const double premiere = GlbDateFicheCours;
    QCoreApplication::processEvents(); // the first press handled whole
    click(f.Command14);
    EXPECT_EQ(dialogs.count(QStringLiteral("Fiche de cours copiée")), 2);
    // The first copy's key is checked after both presses; it has to differ from the second copy's.
    EXPECT_EQ(premiere, key(Maintenant));
    EXPECT_EQ(GlbDateFicheCours, key(Maintenant.addSecs(5)));
    // After a copy, focus returns to the first name, the sheet counts as existing ("0") and the
    // copied cashed amount shows to two decimals.
    EXPECT_EQ(QApplication::focusWidget(), f.TextPrenom);
    EXPECT_EQ(f.LabelTypeTrait->text(), QStringLiteral("0"));
    EXPECT_EQ(f.OldEncaisse->text(), QStringLiteral("100.00"));

    f.TextPrix->setText(QStringLiteral("150"));
    QCoreApplication::processEvents();
    click(f.Command2);
    // Anne's original is untouched; the first copy keeps the price it was copied with, and only
    // the last copy takes the new price 150.
    EXPECT_EQ(sheets(), (QStringList{"100|100|Anne", "100|100|Luc", "150|100|Luc"}));
    // Fields not edited on screen (start date, hour, persons) carry over to the copy, and Attribue
    // is stored as false.
    const db::Recordset copie = common::mainDatabase()->openRecordset(
        common::requeteFicheCours(GlbDateFicheCours, common::EcartEcritureCours));
    EXPECT_EQ(copie.value("DateDebut").toDateTime().date(), QDate(2024, 3, 1));
    EXPECT_EQ(copie.value("HeureD").toInt(), 4);
    EXPECT_EQ(copie.value("NombrePersonne").toInt(), 2);
    EXPECT_FALSE(copie.value("Attribue").toBool());
}

// Other workstations store new sheets of the same second as this one's, each with its payment,
// on connections of their own: before this window opens (it still shows an empty sheet, not
// theirs) or while it is open. Every sheet is stored under a key of its own, none overwritten,
// and every payment is booked once.
TEST_F(CourseSave, SheetsMadeInOneSecondAtSeveralWorkstationsAreAllStoredAndBooked) {
    // Covers both orders: another workstation writing while this window is open, and three writing
    // before it opens.
    const struct {
        const char* name;
        int autres;        // the other workstations
        bool avantOuverte; // they save before this window opens
    } cases[] = {{"OneWhileTheSheetIsOpen", 1, false}, {"ThreeBeforeItOpens", 3, true}};
    const double cle = key(Maintenant);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each other workstation saves a new sheet at `cle` through `enregistreFicheCours`, on its
        // own database connection, with 100 cashed in Cash.
        const auto autresPostes = [&] {
            EXPECT_TRUE(testsupport::otherWorkstations(c.autres, [&](int n) {
                courses::SaisieCours saisie;
                saisie.prenom = QStringLiteral("Poste %1").arg(n);
                saisie.prix = saisie.dejaEncaisse = QStringLiteral("100");
                saisie.dateDebut = saisie.dateFin = QStringLiteral("06.03.2024");
                double sienne = cle;
                courses::enregistreFicheCours(*db::Database::open(sys::toLinuxPath(GlbBase)),
                                              sienne, 0, courses::GenreFiche::Nouvelle, saisie,
                                              courses::ligneCours(100, 0, QStringLiteral("Cash")),
                                              Maintenant);
            }));
        };

        if (c.avantOuverte) autresPostes();
        // As the course list's "Créer F3" leaves the hand-over: a key made this second.
        GlbNouvelleFicheCours = true;
        FicheCours& f = open(cle);
        // "1" marks a new sheet; it opens empty even when other workstations have already stored
        // sheets at `cle`.
        EXPECT_EQ(f.LabelTypeTrait->text(), QStringLiteral("1"));
        EXPECT_EQ(f.TextPrenom->Text(), QString());
        if (!c.avantOuverte) autresPostes();
        f.TextPrenom->setText(QStringLiteral("Lea"));
        f.TextPrix->setText(QStringLiteral("120"));
        f.TextDejaEncaisse->setText(QStringLiteral("80"));
        dialogs.answer(Question, ui::vbYes);
        click(f.Command2);
        EXPECT_EQ(ui::loadedForm("FicheCours"), nullptr);

        // One sheet and one booking per workstation, e.g. 4 of each with three others.
        EXPECT_EQ(count("FichesCours"), c.autres + 1);
        EXPECT_EQ(count("Caisse"), c.autres + 1);
        // Every payment is booked once: 80 from this window plus 100 per other workstation, so 380
        // for ThreeBeforeItOpens.
        EXPECT_EQ(common::mainDatabase()
                      ->openRecordset(QStringLiteral("Select Sum(EncaissementTotal) from Caisse"))
                      .value(0)
                      .toDouble(),
                  80 + 100 * c.autres);
        // Each sheet alone in its key's window, this one's under the key handed back.
        for (db::Recordset r = common::mainDatabase()->openRecordset(
                 QStringLiteral("Select DateFiche from FichesCours"));
             !r.eof(); r.moveNext())
            EXPECT_EQ(
                common::mainDatabase()
                    ->openRecordset(common::requeteFicheCours(
                        basic::toSerial(r.value(0).toDateTime()), common::EcartChargementCours))
                    .recordCount(),
                1);
        // `cle` is always taken by another workstation first, so this window's sheet must come
        // back under a different key, holding Lea.
        EXPECT_NE(GlbDateFicheCours, cle);
        EXPECT_EQ(common::mainDatabase()
                      ->openRecordset(QStringLiteral("Select Prenom from FichesCours where "
                                                     "DateFiche = ") +
                                      common::texteCleFiche(GlbDateFicheCours))
                      .value(0)
                      .toString(),
                  QStringLiteral("Lea"));

        // Clears both tables so the second case starts with no sheets at `cle`.
        for (const QString& table : {QStringLiteral("Caisse"), QStringLiteral("FichesCours")})
            common::mainDatabase()->deleteRows(QStringLiteral("Select * from ") + table);
    }
}

// Resources 587 and 588 are the copy confirmation and the missing-first-name message, each checked
// in languages 1 to 3.
TEST_F(CourseSave, TheCopyAndTheFirstNameTextsReadInEachLanguage) {
    const struct {
        qint16 langue;
        const char* copie;
        const char* prenom;
    } cases[] = {{1, "Fiche de cours copiée", "Vous devez indiquer un prénom"},
                 {2, "Kursblatt kopiert", "Sie müssen einen Vornamen angeben"},
                 {3, "Course sheet copied", "You must enter a first name"}};
    for (const auto& c : cases) {
        common::selectLanguage(c.langue);
        EXPECT_EQ(common::resourceText(587), QString::fromUtf8(c.copie));
        EXPECT_EQ(common::resourceText(588), QString::fromUtf8(c.prenom));
    }
}

} // namespace VELLORA_TEST_FILE
