/*
 * Tests the line grid of the rental window (Grid1) together with the routines it relies on. These
 * cover article-number normalisation, the reservation check, settling, Ctrl+D deletion, return
 * dates set with F4, defaults for a new line, and the F8, F9 and F11 dispatcher keys. The Lines
 * fixture adds helpers that store DetaiLoc rows in the main database and ResArticle rows in the
 * database at GlbBaseDonneeRes. Window state is set through grid cells and fields, and dialog
 * answers are queued before the key or click that shows them.
 */
#include "tariff.h"

#include "common/openers.h"

namespace VELLORA_TEST_FILE {

using namespace rental;

class Lines : public rentaltest::Installed {
protected:
    // A stored line of the record `cle`, and its key.
    static qint32 storedLine(qint32 cle, const char* article) {
        // The key is read from the new row before update() and returned, so tests can find or
        // delete that line later.
        db::Recordset ligne = common::mainDatabase()->openRecordset(QStringLiteral("DetaiLoc"));
        ligne.addNew();
        ligne["CleLoc"] = cle;
        ligne["Article"] = QLatin1String(article);
        const qint32 key = ligne["CleDetailLoc"].value().toInt();
        ligne.update();
        return key;
    }
    static void reserve(const char* article, QDate from, QDate to, const char* name) {
        // Reservations live in a separate database, opened from the path in GlbBaseDonneeRes.
        const auto base = db::Database::open(sys::toLinuxPath(GlbBaseDonneeRes));
        db::Recordset reservation = base->openRecordset(QStringLiteral("ResArticle"));
        reservation.addNew();
        reservation["Article1"] = QLatin1String(article);
        reservation["DateDu"] = basic::dateTime(from);
        reservation["DateAu"] = basic::dateTime(to);
        reservation["Nom"] = QLatin1String(name);
        reservation.update();
    }
};

// A leading "I" or "i" and the zeros after it are dropped: "I000123" gives "123", and "i0" gives
// an empty string. GlbPrefixeArticle is put in front: "123" with "01" gives "01123", and "I07"
// gives "017". "A0012" and "+Ski" stay as typed.
TEST_F(Lines, ArticleNumbersAreNormalised) {
    const struct {
        const char* prefix;
        const char* typed;
        const char* stored;
    } cases[] = {{"", "I000123", "123"}, {"", "i0", ""},       {"", "A0012", "A0012"},
                 {"01", "123", "01123"}, {"01", "I07", "017"}, {"", "+Ski", "+Ski"}};
    for (const auto& c : cases) {
        GlbPrefixeArticle = QLatin1String(c.prefix);
        QString number = QLatin1String(c.typed);
        EXPECT_EQ(NormaliseNumArticle(number), QLatin1String(c.stored)) << c.typed;
        // NormaliseNumArticle also rewrites its argument in place.
        EXPECT_EQ(number, QLatin1String(c.stored));
    }
}

// Article 77 is reserved 10–15 February. A period starting on the 15th overlaps, and so does one
// enclosing the reservation, while the 16th onwards and 1–9 February do not. " 88 " is trimmed
// before matching. The quote in "O\"1" is matched as part of the article, and "O" alone does not
// match it. A hit returns the message text, and no hit returns an empty string.
TEST_F(Lines, ReservationOverlapsThePeriod) {
    reserve("77", QDate(2024, 2, 10), QDate(2024, 2, 15), "Favre");
    reserve("88", QDate(2024, 2, 1), QDate(2024, 2, 28), "Roth");
    reserve("O\"1", QDate(2024, 2, 1), QDate(2024, 2, 2), "Zaugg");
    const struct {
        const char* article;
        const char* from;
        const char* to;
        bool reserved;
    } cases[] = {
        {"77", "15.02.2024", "20.02.2024", true},   {"77", "01.02.2024", "28.02.2024", true},
        {"77", "16.02.2024", "20.02.2024", false},  {"77", "01.02.2024", "09.02.2024", false},
        {" 88 ", "10.02.2024", "12.02.2024", true}, {"O\"1", "02.02.2024", "03.02.2024", true},
        {"O", "02.02.2024", "03.02.2024", false}};
    for (const auto& c : cases)
        EXPECT_EQ(
            !ArticleReserve(QLatin1String(c.article), QLatin1String(c.from), QLatin1String(c.to))
                 .isEmpty(),
            c.reserved)
            << c.article << " " << c.from << " " << c.to;
    EXPECT_EQ(ArticleReserve(QStringLiteral("88"), QStringLiteral("10.02.2024"),
                             QStringLiteral("12.02.2024")),
              QStringLiteral("L'article n° 88 est reserve du 01.02.2024 au 28.02.2024 en faveur "
                             "de : Roth"));
}

// With these three lines (the third marked "Oui" in ColTest) and Text13 at 10, the amount cashed
// in Text14 is 140. A second click gives the same total and keeps every ColPaye at "Oui", test
// line included.
TEST_F(Lines, SettlingPaysEveryLineAndSetsTheAmountCashed) {
    Location& window = open(1);
    window.Grid1->setRows(3);
    const struct {
        const char* montant;
        const char* assurance;
        const char* test;
    } lines[] = {{"100.00", "5.00", "Non"}, {"50.00", "0.00", "Non"}, {"30.00", "0.00", "Oui"}};
    for (int row = 0; row < 3; ++row) {
        window.Grid1->setTextMatrix(row, ColMontant, QLatin1String(lines[row].montant));
        window.Grid1->setTextMatrix(row, ColMontantAss, QLatin1String(lines[row].assurance));
        window.Grid1->setTextMatrix(row, ColTest, QLatin1String(lines[row].test));
        window.Grid1->setTextMatrix(row, ColPaye, QStringLiteral("Non"));
    }
    // The first line's insurance is that of its category, which the totals keep.
    window.Grid1->setTextMatrix(0, ColAss, QStringLiteral("Oui"));
    window.Grid1->setTextMatrix(0, ColMontantCatAss, QStringLiteral("5.00"));
    window.Text13->setText(QStringLiteral("10"));
    dialogs.answerEvery(QStringLiteral("acquitter la fiche"), ui::vbYes);
    for (int twice = 0; twice < 2; ++twice) {
        QTest::mouseClick(window.Command3d1, Qt::LeftButton);
        EXPECT_EQ(window.Text14->Text(), QStringLiteral("140"));
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(window.Grid1->TextMatrix(row, ColPaye), QStringLiteral("Oui")) << row;
    }
    EXPECT_TRUE(window.Grid1->isVisible());
}

// Deleting row 0 with Ctrl+D removes its DetaiLoc row and moves row 1 up with its renter edit. It
// also lowers both Text16 and the record's NbreArtL from 2 to 1. Ctrl+Shift+D is ignored.
TEST_F(Lines, DeletingAStoredLineKeepsTheOtherLinesAndCountsDown) {
    GlbCleLocation = storedRecord(false);
    const qint32 first = storedLine(GlbCleLocation, "A1");
    const qint32 second = storedLine(GlbCleLocation, "B2");
    Location& window = open(0);
    // The lines as the load shows them, then an edit of the clerk.
    window.Grid1->setRows(3);
    window.Grid1->setTextMatrix(0, ColArticle, QStringLiteral("A1"));
    window.Grid1->setTextMatrix(0, ColCleDetail, QString::number(first));
    window.Grid1->setTextMatrix(1, ColArticle, QStringLiteral("B2"));
    window.Grid1->setTextMatrix(1, ColCleDetail, QString::number(second));
    window.Grid1->setTextMatrix(1, ColLoueur, QStringLiteral("Anne"));
    window.Text16->setText(QStringLiteral("2"));
    window.Grid1->setRow(0);
    QTest::keyClick(window.Grid1, Qt::Key_D, Qt::ControlModifier);

    EXPECT_EQ(window.Grid1->Rows(), 2);
    EXPECT_EQ(window.Grid1->TextMatrix(0, ColArticle), QStringLiteral("B2"));
    EXPECT_EQ(window.Grid1->TextMatrix(0, ColLoueur), QStringLiteral("Anne"));
    EXPECT_EQ(window.Text16->Text(), QStringLiteral("1"));
    EXPECT_EQ(common::mainDatabase()
                  ->openRecordset(QStringLiteral("Select * from DetaiLoc where CleDetailLoc = ") +
                                  QString::number(first))
                  .recordCount(),
              0);
    EXPECT_EQ(common::mainDatabase()
                  ->openRecordset(QStringLiteral("Select NbreArtL from Location where Cle = ") +
                                  QString::number(GlbCleLocation))
                  .value("NbreArtL")
                  .toInt(),
              1);
    // Ctrl+Shift+D does nothing.
    QTest::keyClick(window.Grid1, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window.Grid1->Rows(), 2);
}

// On the only line of a new record, Ctrl+D empties the article columns instead of removing the
// row. ColPaye is reset to "Non", and ColDu is filled again.
TEST_F(Lines, CtrlDOnTheOnlyLineOfANewRecordEmptiesItsArticle) {
    Location& window = open(1);
    window.Grid1->setFocus();
    for (int col : {ColArticle, ColMarques, ColCat, ColMontant, ColPVL})
        window.Grid1->setTextMatrix(0, col, QStringLiteral("x"));
    QTest::keyClick(window.Grid1, Qt::Key_D, Qt::ControlModifier);
    for (int col : {ColArticle, ColMarques, ColCat, ColMontant, ColPVL})
        EXPECT_EQ(window.Grid1->TextMatrix(0, col), QString()) << col;
    EXPECT_EQ(window.Grid1->TextMatrix(0, ColPaye), QStringLiteral("Non"));
    EXPECT_FALSE(window.Grid1->TextMatrix(0, ColDu).isEmpty());
}

// The clock is set to 05.03.2024. F4 before 9:00 dates the return the previous day, giving 4 days
// from 01.03; at 9:00 or later it is the same day, giving 5 days. resetForms closes the window so
// each case opens a fresh one.
TEST_F(Lines, ReturnDatesFollowTheChangeOverHour) {
    const struct {
        QTime now;
        const char* returned;
        const char* days;
    } cases[] = {{QTime(8, 59), "04.03.2024", "4"}, {QTime(9, 0), "05.03.2024", "5"}};
    for (const auto& c : cases) {
        basic::setClock(basic::dateTime(QDate(2024, 3, 5), c.now));
        Location& window = open(0, 1);
        window.Grid1->setTextMatrix(0, ColDu, QStringLiteral("01.03.2024"));
        window.Grid1->setTextMatrix(0, ColAu, QStringLiteral("30.04.2024"));
        window.Grid1->setTextMatrix(0, ColArticle, QStringLiteral("123"));
        window.Grid1->setTextMatrix(0, ColRendu, QStringLiteral("Non"));
        QTest::keyClick(window.Grid1, Qt::Key_F4);
        EXPECT_EQ(window.Grid1->TextMatrix(0, ColAu), QLatin1String(c.returned));
        EXPECT_EQ(window.Grid1->TextMatrix(0, ColJours), QLatin1String(c.days));
        EXPECT_EQ(window.Grid1->TextMatrix(0, ColRendu), QStringLiteral("Oui"));
        ui::resetForms();
    }
}

// Typing into ColRendu asks a question containing ": 123". No leaves ColAu at 10.03.2024, but
// ColRendu still becomes "Oui".
TEST_F(Lines, DailyReturnAsksAndNoLeavesTheLine) {
    Location& window = open(0);
    window.Grid1->setTextMatrix(0, ColDu, QStringLiteral("01.03.2024"));
    window.Grid1->setTextMatrix(0, ColAu, QStringLiteral("10.03.2024"));
    window.Grid1->setTextMatrix(0, ColArticle, QStringLiteral("123"));
    window.Grid1->setTextMatrix(0, ColRendu, QStringLiteral("Non"));
    window.Grid1->setCol(ColRendu);
    dialogs.answer(QStringLiteral(": 123"), ui::vbNo);
    type(window, QStringLiteral("x"));
    EXPECT_EQ(window.Grid1->TextMatrix(0, ColAu), QStringLiteral("10.03.2024"));
    EXPECT_EQ(window.Grid1->TextMatrix(0, ColRendu), QStringLiteral("Oui"));
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// Return in the article column of an existing record adds a row after the question is answered
// Yes. The renter above is copied trimmed, so " Anne " becomes "Anne", and the new line starts on
// 05.03.2024 with 1 day.
TEST_F(Lines, NewLineOfAnExistingRecordAsksForTheRenterAbove) {
    rentaltest::stock({QStringLiteral("1")});
    Location& window = open(0);
    window.Grid1->setTextMatrix(0, ColLoueur, QStringLiteral(" Anne "));
    window.Grid1->setTextMatrix(0, ColArticle, QStringLiteral("1"));
    window.Grid1->setRow(0);
    window.Grid1->setCol(ColArticle);
    dialogs.answer(QString(), ui::vbYes); // the renter question of the language file
    type(window, QStringLiteral("\r"));
    ASSERT_EQ(window.Grid1->Rows(), 2);
    EXPECT_EQ(window.Grid1->TextMatrix(1, ColLoueur), QStringLiteral("Anne"));
    EXPECT_EQ(window.Grid1->TextMatrix(1, ColDu), QStringLiteral("05.03.2024"));
    EXPECT_EQ(window.Grid1->TextMatrix(1, ColJours), QStringLiteral("1"));
}

TEST_F(Lines, DispatcherKeysSaveOpenTheTillAndTakeTheCents) {
    // The cash options are set before the window opens: GlbOptionCaisse is 1 and the others are 0.
    GlbHistoriqueEnc = 0;
    GlbEncUnivers = 0;
    GlbOptionCaisse = 1;
    GlbEncaisLocAuto = 0;
    GlbClientRec = 0;
    GlbSuiviLog = 0;
    const auto stored = [] {
        return common::mainDatabase()
            ->openRecordset(QStringLiteral("Select count(*) from Location"))
            .value(0)
            .toInt();
    };
    Location& window = open(1);
    window.Grid1->setFocus();
    // With nothing cashed, F9 asks whether to go on; No stores nothing and leaves the window
    // loaded.
    dialogs.answer(QString(), ui::vbNo); // nothing cashed: go on?
    QTest::keyClick(window.Grid1, Qt::Key_F9);
    EXPECT_EQ(stored(), 0);
    ASSERT_TRUE(ui::loadedForm(QStringLiteral("Location")));

    int tills = 0;
    openers().Caisse = [&] { ++tills; };
    // F8 calls the Caisse opener once and sets GlbParametreAppel to 1.
    press(window.Text1, Qt::Key_F8);
    EXPECT_EQ(tills, 1);
    EXPECT_EQ(GlbParametreAppel, 1);

    // F11 takes the cents of the amount to cash off as a cash discount.
    window.Grid1->setTextMatrix(0, ColMontant, QStringLiteral("123.45"));
    window.CalculeTotauxFiche();
    press(window.Combo5, Qt::Key_F11);
    EXPECT_EQ(window.Text12->Text(), QStringLiteral("0.45"));
    EXPECT_EQ(window.Text17->Text(), QStringLiteral("123.00"));
    window.Text12->setText(QStringLiteral("0"));
    window.Grid1->setTextMatrix(0, ColMontant, QStringLiteral("-10.45"));
    window.CalculeTotauxFiche();
    press(window.Text1, Qt::Key_F11);
    EXPECT_EQ(window.Text12->Text(), QStringLiteral("-0.45"));
    window.Grid1->setTextMatrix(0, ColMontant, {});

    // F9 saves and closes the window; each press comes through the event loop, which lets the
    // save's guard open again.
    QCoreApplication::processEvents();
    dialogs.answer(QString(), ui::vbYes);
    press(window.Grid1, Qt::Key_F9);
    EXPECT_EQ(stored(), 1);
    EXPECT_FALSE(ui::loadedForm(QStringLiteral("Location")));

    // Shift+F9 saves, says so, and closes the window.
    Location& again = open(1);
    dialogs.answer(QString(), ui::vbYes);
    dialogs.answer(QString(), ui::vbOK); // the record is stored
    press(again.Text1, Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(stored(), 2);
    EXPECT_FALSE(ui::loadedForm(QStringLiteral("Location")));
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

} // namespace
