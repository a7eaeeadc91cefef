/*
 * Checks the FicheMontage sheet and the FicheMontage rows it stores. The sheet is opened from a
 * rental window line with F6, or on its own for a key. The Sheet fixture fixes the clock and the
 * language, opens forms through uitest::shown, and reads stored rows back with sheets and count.
 * f6 schedules its checks on a zero timer so they run once the modal sheet is active, then makes
 * sure the sheet ends up closed. The tests cover saving, reopening and deleting a sheet with its
 * record, distinct keys within one second, the proposed collection date, the computed code and Z
 * value, refusals on OK, null fields, the calculator mode and the captions in three languages.
 */
#include "common/globals.h"
#include "common/language.h"
#include "common/settings.h"
#include "common/sheetkey.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/serialdate.h"
#include "platform/db/recordset.h"
#include "rental/lines.h"
#include "rental/location.h"
#include "rental/registration.h"
#include "rentallists/fichemontage.h"
#include "rentallists/registration.h"
#include "support/casename.h"
#include "support/layoutcheck.h"
#include "support/window.h"

#include <QTimer>

#include <functional>

namespace VELLORA_TEST_FILE {

using rental::ColArticle;
using rental::ColFicheMontage;

// A key made at that second, as the rental window makes it.
double key(const QDateTime& at) {
    // The serial date goes through CStr and Val, so this key is built the same way as the one
    // compared against the line's cell.
    return basic::Val(basic::CStr(basic::toSerial(at)));
}

qint64 count(const QString& query) {
    // Returns the first column of the first row, so it suits count(*) queries.
    return common::mainDatabase()->openRecordset(query).value(0).toLongLong();
}

// The sheets stored, each as its fields joined by "|", in the order of their keys.
QStringList sheets() {
    QStringList rows;
    for (db::Recordset r = common::mainDatabase()->openRecordset(
             QStringLiteral("Select * from FicheMontage order by DateFiche"));
         !r.eof(); r.moveNext()) {
        QStringList fields;
        for (const char* f : {"Prenom", "Poids", "Chaussures", "Niveau", "DateLivraison",
                              "ImpressionReste", "Taille", "Age"})
            fields << r[QLatin1String(f)].text();
        rows << fields.join(u'|');
    }
    return rows;
}

class Sheet : public testsupport::WindowTest {
protected:
    // The openers of both modules are registered because the tests open the rental window and the
    // sheet from each other. The options are reset and the clock is fixed after noon so every test
    // starts from the same state.
    void SetUp() override {
        WindowTest::SetUp();
        registerRentalListsOpeners();
        registerRentalOpeners();
        GlbModeAppel = 40;
        GlbHistoriqueEnc = 0;
        GlbHistoriqueTotal = 0;
        GlbEncUnivers = 0;
        GlbOptionCaisse = 0;
        GlbClientRec = 0;
        GlbSuiviLog = 0;
        GlbControleCle = 0;
        basic::setClock(basic::dateTime(QDate(2024, 3, 5), QTime(15, 37, 41)));
        common::selectLanguage(1);
    }

    // The sheet opened on its own for key `cle`, as the rental window opens it.
    static FicheMontage& open(double cle) {
        // GlbDateFicheMontage carries the key to load, and GlbValeurZ at 0 opens the attached
        // sheet rather than the calculator.
        GlbDateFicheMontage = cle;
        GlbValeurZ = 0;
        return uitest::shown<FicheMontage>();
    }

    // A rental record typed in with one line per article, as the rental window shows it.
    static Location& record(std::initializer_list<const char*> articles) {
        // GlbModeLocation 1 opens an empty record to type in. The reload in a later test sets it
        // to 0.
        GlbModeLocation = 1;
        GlbTypeLoc = 0;
        Location& w = uitest::shown<Location>();
        w.ComboTitre->setText(QStringLiteral("Madame"));
        w.Text1->setText(QStringLiteral("Dupont"));
        w.text2->setText(QStringLiteral("Anne"));
        w.Combo1->setText(QStringLiteral("Suisse"));
        w.ComboEmploye->setText(QStringLiteral("Roth Paul \\5"));
        w.Text14->setText(QStringLiteral("50"));
        w.MaskedEditDateD->setText(QStringLiteral("05.03.2024"));
        w.MaskedEditDateF->setText(QStringLiteral("07.03.2024"));
        w.Grid1->setRows(int(articles.size()) + 1);
        int row = 0;
        for (const char* article : articles) {
            // Every flag column gets the "no" word. The sheet column gets "0", which the tests
            // treat as a line with no sheet.
            for (int col : {rental::ColRendu, rental::ColPaye, rental::ColAss, rental::ColBat,
                            rental::ColVend, rental::ColTest})
                w.Grid1->setTextMatrix(row, col, GlbNon);
            w.Grid1->setTextMatrix(row, rental::ColDu, QStringLiteral("05.03.2024"));
            w.Grid1->setTextMatrix(row, rental::ColAu, QStringLiteral("07.03.2024"));
            w.Grid1->setTextMatrix(row, ColArticle, QLatin1String(article));
            w.Grid1->setTextMatrix(row, rental::ColJours, QStringLiteral("3"));
            w.Grid1->setTextMatrix(row, rental::ColMontant, QStringLiteral("36.00"));
            w.Grid1->setTextMatrix(row++, ColFicheMontage, QStringLiteral("0"));
        }
        return w;
    }

    // F6 on a line of the rental window; `look` runs while the sheet is open and closes it.
    static void f6(Location& w, int row, const std::function<void(FicheMontage&)>& look) {
        bool seen = false;
        // F6 opens the sheet modally, so keyClick only returns once it is closed. The zero timer
        // runs the checks inside that modal loop. A failed ASSERT only leaves the lambda, leaving
        // seen false, which the EXPECT after the key reports. If look already closed the sheet,
        // Command2 is not clicked.
        QTimer::singleShot(0, [&] {
            auto* sheet = dynamic_cast<FicheMontage*>(ui::loadedForm("FicheMontage"));
            ASSERT_NE(sheet, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
            look(*sheet);
            seen = true;
            if (ui::loadedForm("FicheMontage")) click(sheet->Command2);
        });
        w.Grid1->setFocus();
        w.Grid1->setRow(row);
        w.Grid1->setCol(ColArticle);
        QTest::keyClick(w.Grid1, Qt::Key_F6);
        EXPECT_TRUE(seen);
        EXPECT_EQ(ui::loadedForm("FicheMontage"), nullptr);
    }

    // Option2 is the middle level, which the stored row shows as Niveau 1. Option1 gives 0 and
    // Option3 gives 2.
    static void fill(FicheMontage& s) {
        s.TextPrenom->setText(QStringLiteral("Lea"));
        s.TextPoids->setText(QStringLiteral("70"));
        s.TextChaussures->setText(QStringLiteral("305"));
        s.TextTaille->setText(QStringLiteral("175"));
        s.TextAge->setText(QStringLiteral("30"));
        s.Option2->setValue(true);
    }

    // The fields are joined in a fixed order, with Option2 shown as "Moyen" or "-", so one string
    // comparison covers the whole form.
    static QString shown(const FicheMontage& s) {
        return QStringList{s.LabelTypeTrait->text(),
                           s.TextPrenom->Text(),
                           s.TextPoids->Text(),
                           s.TextChaussures->Text(),
                           s.TextTaille->Text(),
                           s.TextAge->Text(),
                           s.Option2->Value() ? "Moyen" : "-",
                           s.MaskedEditDateD->Text(),
                           QString::number(s.CheckImpression->Value()),
                           s.LabelCodeSkieur->text(),
                           s.LabelZ->text()}
            .join(u'|');
    }
};

TEST_F(Sheet, ASheetMadeOnANewLineIsSavedWithTheRecordReopenedAndDeleted) {
    Location& w = record({"A100"});
    f6(w, 0, [](FicheMontage& s) {
        // LabelTypeTrait is "1" for a sheet new to its line and "0" when one is reloaded. The
        // clock is after noon, so the next day is proposed.
        EXPECT_EQ(s.LabelTypeTrait->text(), QStringLiteral("1"));
        EXPECT_EQ(s.Label5->text(), QStringLiteral("05.03.2024  15:37:41"));
        EXPECT_EQ(s.MaskedEditDateD->Text(), QStringLiteral("06.03.2024")); // after noon
        EXPECT_EQ(s.Label10->text(), QStringLiteral("Mercredi"));
        fill(s);
        EXPECT_EQ(s.LabelCodeSkieur->text(), QStringLiteral("K"));
        EXPECT_EQ(s.LabelZ->text(), QStringLiteral("6.5"));
        click(s.Command1);
    });
    const QString cell = w.Grid1->TextMatrix(0, ColFicheMontage);
    const double cle = common::cleFicheDepuisTexte(cell);
    // The key written to the cell equals the fixed clock's second. The cell turns light blue while
    // a sheet is attached and cyan once it is removed.
    EXPECT_EQ(cle, key(basic::Now())) << cell.toStdString();
    EXPECT_EQ(w.Grid1->CellBackColor(), QColor(180, 180, 255));
    EXPECT_EQ(sheets(), QStringList{"Lea|70|305|1|06.03.2024|1|175|30"});

    // The record as its save stores it: the line's key in DetaiLoc.DateFiche.
    w.Unload();
    db::Recordset fiche = common::mainDatabase()->openRecordset(QStringLiteral("Location"));
    fiche.addNew();
    fiche["Nom"] = QStringLiteral("Dupont");
    // The record's Cle is taken after addNew, before update. GlbCleLocation then makes the
    // reloaded window open this record.
    GlbCleLocation = fiche["Cle"].value().toInt();
    fiche.update();
    db::Recordset ligne = common::mainDatabase()->openRecordset(QStringLiteral("DetaiLoc"));
    ligne.addNew();
    ligne["CleLoc"] = GlbCleLocation;
    ligne["Article"] = QStringLiteral("A100");
    ligne["DateFiche"] = common::cleFicheDepuisTexte(cell);
    ligne.update();

    // Reloaded, the line finds its sheet by its stored key.
    GlbModeLocation = 0;
    Location& again = uitest::shown<Location>();
    ASSERT_EQ(common::cleFicheDepuisTexte(again.Grid1->TextMatrix(0, ColFicheMontage)), cle);
    f6(again, 0, [](FicheMontage& s) {
        EXPECT_EQ(shown(s), QStringLiteral("0|Lea|70|305|175|30|Moyen|06.03.2024|1|K|6.5"));
        // Command3 deletes the stored sheet, and the line's key goes back to "0".
        click(s.Command3);
    });
    EXPECT_EQ(again.Grid1->TextMatrix(0, ColFicheMontage), QStringLiteral("0"));
    EXPECT_EQ(again.Grid1->CellBackColor(), QColor(0, 255, 255));
    EXPECT_EQ(count("Select count(*) from FicheMontage"), 0);
    again.Unload();
}

TEST_F(Sheet, ANewSheetLeftWithQuitterOrSupprimerLeavesNoRowAndTheLineNoKey) {
    Location& w = record({"A100"});
    f6(w, 0, [](FicheMontage& s) {
        fill(s);
        // With no stored row for a new sheet, Command3 leaves the sheet open. Command2 then quits
        // it without saving.
        click(s.Command3); // nothing to delete: the sheet stays open
        EXPECT_NE(ui::loadedForm("FicheMontage"), nullptr);
        click(s.Command2);
    });
    EXPECT_EQ(w.Grid1->TextMatrix(0, ColFicheMontage), QStringLiteral("0"));
    EXPECT_EQ(GlbDateFicheMontage, 0);
    EXPECT_EQ(count("Select count(*) from FicheMontage"), 0);
}

TEST_F(Sheet, LinesKeyedInTheSameSecondGetKeysOfTheirOwn) {
    // A sheet of another workstation made this second.
    db::Recordset other = common::mainDatabase()->openRecordset(QStringLiteral("FicheMontage"));
    other.addNew();
    other["DateFiche"] = key(basic::Now());
    other["Prenom"] = QStringLiteral("Paul");
    other.update();

    // Another line of the record keyed the next second.
    Location& w = record({"A100", "A200"});
    w.Grid1->setTextMatrix(1, ColFicheMontage, common::texteCleFiche(key(basic::Now().addSecs(1))));
    f6(w, 0, [](FicheMontage& s) {
        EXPECT_EQ(s.LabelTypeTrait->text(), QStringLiteral("1"));
        s.TextPrenom->setText(QStringLiteral("Lea"));
        click(s.Command1);
    });
    EXPECT_EQ(w.Grid1->TextMatrix(0, ColFicheMontage),
              common::texteCleFiche(key(basic::Now().addSecs(2))));
    EXPECT_EQ(count("Select count(*) from FicheMontage"), 2);
}

TEST_F(Sheet, TheDefaultCollectionDateIsTheNearestDayOfTheFirstSheetOfTheRun) {
    const struct {
        QTime first;
        QDate proposed;
    } cases[] = {{QTime(11, 59, 59), QDate(2024, 3, 5)},
                 {QTime(12, 0, 0), QDate(2024, 3, 5)}, // 45356.5: the even day
                 {QTime(12, 0, 1), QDate(2024, 3, 6)}};
    for (const auto& c : cases) {
        // GlbDateLivraisonDefaut at 0 makes this the first sheet of the run. Leaving it with
        // Command2 still records the proposed day.
        GlbDateLivraisonDefaut = 0;
        basic::setClock(basic::dateTime(QDate(2024, 3, 5), c.first));
        open(45000).Command2->click();
        // 11:59:59 proposes the same day and 12:00:01 the next. Key 45000 has no stored row, so
        // the sheet opens empty.
        EXPECT_EQ(basic::fromSerial(GlbDateLivraisonDefaut).date(), c.proposed);
        // Past midnight the run keeps proposing the same day.
        basic::setClock(basic::dateTime(QDate(2024, 3, 7), QTime(0, 5)));
        FicheMontage& later = open(45000);
        EXPECT_EQ(later.MaskedEditDateD->Text(), common::texteDate(c.proposed));
        later.Unload();
    }
}

// The cases cover a year rollover, a step back onto a leap day, and an invalid date. The invalid
// date is left unchanged and its day label stays as cleared.
TEST_F(Sheet, PlusAndMinusMoveAValidCollectionDate) {
    const struct {
        const char* from;
        Qt::Key key;
        const char *to, *day;
    } cases[] = {{"31.12.2024", Qt::Key_Plus, "01.01.2025", "Mercredi"},
                 {"01.03.2024", Qt::Key_Minus, "29.02.2024", "Jeudi"},
                 {"31.02.2024", Qt::Key_Plus, "31.02.2024", ""}};
    for (const auto& c : cases) {
        FicheMontage& s = open(45000);
        s.MaskedEditDateD->setText(QLatin1String(c.from));
        s.Label10->clear();
        press(s.MaskedEditDateD, c.key);
        EXPECT_EQ(s.MaskedEditDateD->Text(), QLatin1String(c.to)) << c.from;
        EXPECT_EQ(s.Label10->text(), QLatin1String(c.day)) << c.from;
        s.Unload();
    }
}

TEST_F(Sheet, TheResultsFollowTheBoxesAsTyped) {
    const struct {
        const char *poids, *taille, *semelle, *age;
        int niveau;
        const char *code, *z;
    } cases[] = {
        {"72.5", "300", "305", "30", 0, "K", "5.5"}, // 72 kg: code 10
        {"73.5", "300", "305", "30", 0, "K", "5.5"}, // 74 kg
        {"78.5", "300", "280", "30", 0, "K", "6.0"}, // 78 kg, the even neighbour
        {"79.5", "300", "280", "30", 0, "L", "7.0"}, // 80 kg
        {"30kg", "135", "240", "10", 0, "E", "2.3"}, // 2.25 shows away from zero
        {"0", "0", "0", "0", 0, "A", "0.8"},
        {"13", "300", "280", "30", 0, "A", "0.0"}, // no chart value
        {"294", "300", "331", "30", 2, "M", "9.5"},
        {"40000", "175", "305", "30", 0, "", ""}, // beyond 16 bits: no result
    };
    // The results change as the boxes are typed, before any OK. The level is chosen first, Option3
    // for level 2 and Option1 otherwise.
    for (const auto& c : cases) {
        FicheMontage& s = open(45000);
        (c.niveau == 2 ? s.Option3 : s.Option1)->click();
        s.TextPoids->setText(QLatin1String(c.poids));
        s.TextTaille->setText(QLatin1String(c.taille));
        s.TextChaussures->setText(QLatin1String(c.semelle));
        s.TextAge->setText(QLatin1String(c.age));
        EXPECT_EQ(s.LabelCodeSkieur->text(), QLatin1String(c.code)) << c.poids;
        EXPECT_EQ(s.LabelZ->text(), QLatin1String(c.z)) << c.poids;
        s.Unload();
    }
}

TEST_F(Sheet, OkRefusesAMissingFirstNameABoxBeyond16BitsAndAnIncompleteDate) {
    FicheMontage& s = open(45000);
    // Each answer matches the message for one refusal, in turn: no first name, a height of 99999,
    // then a date with its year missing. processEvents lets each message close before the next
    // click.
    dialogs.answer(QStringLiteral("Vous devez indiquer un prénom"), ui::vbOK);
    click(s.Command1);
    QCoreApplication::processEvents();
    s.TextPrenom->setText(QStringLiteral("Lea"));
    s.TextTaille->setText(QStringLiteral("99999"));
    dialogs.answer(QStringLiteral("99999"), ui::vbOK);
    click(s.Command1);
    QCoreApplication::processEvents();
    s.TextTaille->setText(QStringLiteral("170"));
    s.MaskedEditDateD->setText(QStringLiteral("12.03.____"));
    dialogs.answer(QStringLiteral("format de la date"), ui::vbOK);
    click(s.Command1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_NE(ui::loadedForm("FicheMontage"), nullptr);
    // After the three refusals the sheet is still loaded and nothing is stored. Only the full date
    // lets OK save.
    EXPECT_EQ(count("Select count(*) from FicheMontage"), 0);
    s.MaskedEditDateD->setText(QStringLiteral("12.03.2024"));
    click(s.Command1);
    QCoreApplication::processEvents();
    // Untouched weight and age are stored as 0, untouched shoe size as empty, and the level of
    // Option1 as 0.
    EXPECT_EQ(sheets(), QStringList{"Lea|0||0|12.03.2024|1|170|0"});
}

TEST_F(Sheet, NullFieldsLoadAsTheirDefaultsAndADeletedRowIsReported) {
    db::Recordset r = common::mainDatabase()->openRecordset(QStringLiteral("FicheMontage"));
    r.addNew();
    r["DateFiche"] = 45356.6234567901;
    r["ImpressionReste"] = QVariant();
    r.update();
    FicheMontage& s = open(45356.6234567901);
    // A row holding only its key, with ImpressionReste null, loads with the defaults shown here.
    // The first level option is ticked.
    EXPECT_EQ(shown(s), QStringLiteral("0||0||0|0|-|05.03.2024|1|A|0.8"));
    EXPECT_TRUE(s.Option1->Value());

    // The only stored row is removed behind the open sheet. OK must then report it and clear the
    // key, without writing a new row.
    common::mainDatabase()->openRecordset(QStringLiteral("FicheMontage")).remove();
    s.TextPrenom->setText(QStringLiteral("Lea"));
    dialogs.answer(QStringLiteral("supprimé cette fiche"), ui::vbOK);
    click(s.Command1);
    EXPECT_EQ(GlbDateFicheMontage, 0);
    EXPECT_EQ(count("Select count(*) from FicheMontage"), 0);
}

TEST_F(Sheet, TheCalculatorShowsOnlyItsBoxesAndWritesNothing) {
    // With GlbValeurZ at 1 the sheet works as a calculator: no saving buttons, date or print box.
    GlbValeurZ = 1;
    FicheMontage& s = uitest::shown<FicheMontage>();
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             s.Command1, s.Command3, s.MaskedEditDateD, s.Label4, s.CheckImpression})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    for (QWidget* visible : std::initializer_list<QWidget*>{
             s.TextPrenom, s.TextPoids, s.Frame1, s.LabelZ, s.LabelCodeSkieur, s.Command2})
        EXPECT_TRUE(visible->isVisible()) << visible->objectName().toStdString();
    fill(s);
    EXPECT_EQ(s.LabelZ->text(), QStringLiteral("6.5"));
    // The calculator proposes no collection date, so the default stays 0, and closing it stores no
    // row.
    EXPECT_EQ(GlbDateLivraisonDefaut, 0);
    click(s.Command2);
    EXPECT_EQ(count("Select count(*) from FicheMontage"), 0);
}

// The sheet in each language (1 French, 2 German, 3 English), attached and as the calculator.
class SheetScreens : public Sheet, public ::testing::WithParamInterface<qint16> {};

TEST_P(SheetScreens, TheSheetShowsEveryCaptionWhole) {
    common::selectLanguage(GetParam());
    // Both modes are drawn for each language. borderFaults checks the picture stored under the
    // language and mode.
    for (const qint16 valeurZ : {0, 1}) {
        GlbValeurZ = valeurZ;
        GlbDateFicheMontage = 45356.6234567901;
        FicheMontage& s = uitest::shown<FicheMontage>();
        fill(s);
        const QString name = QStringLiteral("FicheMontage-%1-%2").arg(GetParam()).arg(valeurZ);
        EXPECT_EQ(uitest::layoutFaults(&s), QStringList()) << name.toStdString();
        EXPECT_EQ(uitest::borderFaults(&s, uitest::pictureOf(&s, name)), QStringList());
        s.Unload();
    }
    // Index 0 is an empty entry, so the language number picks its own message text.
    EXPECT_EQ(common::resourceText(584),
              (QStringList{"", "Vous devez indiquer un prénom", "Sie müssen einen Vornamen angeben",
                           "You must enter a first name"}[GetParam()]));
}

INSTANTIATE_TEST_SUITE_P(Languages, SheetScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
