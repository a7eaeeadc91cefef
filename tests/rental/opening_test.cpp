/*
 * Checks how the Location window opens: the dates, flags and amounts of a new daily or season
 * record, the seller question, the payment type list, the tab order, the field length limits, the
 * open flag of a stored record, and a window prepared in advance. Each fixture test sets
 * Locconf.ini values first, then makes the window with the fixture's open and a mode number. It
 * reads the widgets and closes the window with Escape, Unload or ui::resetForms before the next
 * window is made. The dialogs object answers the message boxes the window shows, matched by part
 * of their text.
 */
#include "tariff.h"

#include "common/maintexts.h"
#include "common/openers.h"

#include <sqlite3.h>

namespace VELLORA_TEST_FILE {

using namespace rental;

class Opening : public rentaltest::Installed {
protected:
    // Reads the FicheOuverte column of the stored Location row whose Cle is cle; the tests use it
    // to see whether the window has marked that record as open.
    static bool flagged(qint32 cle) {
        db::Recordset fiche = common::mainDatabase()->openRecordset(
            QStringLiteral("Select FicheOuverte from Location where Cle = ") +
            QString::number(cle));
        return fiche.value("FicheOuverte").toBool();
    }
};

// The cases put a day in December or July on the next year's end of April, and a day in March or
// May on the same year's, even when that end of April is already past.
TEST(SeasonEnd, IsTheEndOfAprilOfTheSeasonSixMonthsBack) {
    const struct {
        QDate today;
        const char* end;
    } cases[] = {{QDate(2024, 12, 15), "30.04.2025"},
                 {QDate(2025, 7, 1), "30.04.2026"},
                 {QDate(2024, 5, 15), "30.04.2024"},
                 {QDate(2024, 3, 5), "30.04.2024"}};
    // The loop runs every case even after a failure, and each failure is reported with the day it
    // was given.
    for (const auto& c : cases)
        EXPECT_EQ(finDeSaison(c.today), QLatin1String(c.end)) << c.today.toString().toStdString();
}

TEST_F(Opening, NewDailyRecordStartsTomorrowAfterTheChangeOverHour) {
    set("Locconf.ini", "CONFIGURATION", "HeureChgS", QStringLiteral("14:00"));
    // With GlbZapping at -1, the zapping box is expected to read ui::vbTrue.
    GlbZapping = -1;
    Location& window = open(1);
    // The 14:00 change-over hour from the settings is held as the number 1400. The test clock is
    // past that hour, so the new record starts and ends on the next day and is one day long.
    EXPECT_EQ(GlbHeureChgS, 1400);
    EXPECT_EQ(window.CheckZapping->Value(), ui::vbTrue);
    EXPECT_EQ(window.MaskedEditDateD->Text(), QStringLiteral("06.03.2024"));
    EXPECT_EQ(window.MaskedEditDateF->Text(), QStringLiteral("06.03.2024"));
    EXPECT_EQ(window.Label9->Text(), QStringLiteral("1"));
    EXPECT_EQ(window.CheckTypeLoc->Value(), ui::vbChecked);
    EXPECT_EQ(window.Label10->text(), NomJourSemaine(QDate(2024, 3, 6)));
    // The first line: flags no, nothing else until the grid has the focus.
    for (int col : {ColRendu, ColPaye, ColAss, ColBat, ColVend, ColTest})
        EXPECT_EQ(window.Grid1->TextMatrix(0, col), QStringLiteral("Non")) << col;
    EXPECT_EQ(window.Grid1->TextMatrix(0, ColDu), QString());
    // Focusing the grid fills the first line's start day and day count, moves the cursor to the
    // article column and turns the grid cyan (0, 255, 255).
    window.Grid1->setFocus();
    EXPECT_EQ(window.Grid1->TextMatrix(0, ColDu), QStringLiteral("06.03.2024"));
    EXPECT_EQ(window.Grid1->TextMatrix(0, ColJours), QStringLiteral("1"));
    EXPECT_EQ(window.Grid1->Col(), ColArticle);
    EXPECT_EQ(window.Grid1->BackColor(), QColor(0, 255, 255));
}

TEST_F(Opening, NewSeasonRecordRunsFromTodayToTheEndOfApril) {
    set("Locconf.ini", "CONFIGURATION", "HeureChgS", QStringLiteral("14:00"));
    set("Locconf.ini", "CONFIGURATION", "AssuranceSais", QStringLiteral("8"));
    // The second argument asks for a season record. It runs from the test clock's day to the end
    // of April that finDeSaison gives, Label9 shows 100, the kind box is unchecked, and the
    // insurance rate comes from AssuranceSais (8) instead of Assurance.
    Location& window = open(1, 1);
    EXPECT_EQ(window.MaskedEditDateD->Text(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(window.MaskedEditDateF->Text(), QStringLiteral("30.04.2024"));
    EXPECT_EQ(window.Label9->Text(), QStringLiteral("100"));
    EXPECT_EQ(window.CheckTypeLoc->Value(), ui::vbUnchecked);
    EXPECT_EQ(window.Text11->Text(), QStringLiteral("8"));
}

TEST_F(Opening, SellerQuestionPicksBySellerIndex) {
    set("Locconf.ini", "CONFIGURATION", "GlbHistoriqueTotal", QStringLiteral("1"));
    // The settings are read again so that GlbHistoriqueTotal holds the 1 just written before any
    // window is made; the assertion checks that it does.
    common::readFirstSettings();
    common::readMainSettings();
    ASSERT_EQ(GlbHistoriqueTotal, 1);
    {
        // Three employees are added in this order, and the question lists them numbered from 0 in
        // the same order.
        db::Recordset staff = common::mainDatabase()->openRecordset(QStringLiteral("Employe"));
        for (const auto& [name, first] :
             {std::pair{"Favre", "Anne"}, {"Roth", "Marc"}, {"Zaugg", "Eva"}}) {
            staff.addNew();
            staff["Nom"] = QLatin1String(name);
            staff["Prenom"] = QLatin1String(first);
            staff.update();
        }
    }
    // An answer of 2 picks the third employee. An answer of 7, past the last index, still gives
    // the last one. An empty answer or -1 gives the first.
    const struct {
        const char* answer;
        const char* seller;
    } cases[] = {{"2", "Zaugg Eva"}, {"7", "Zaugg Eva"}, {"", "Favre Anne"}, {"-1", "Favre Anne"}};
    for (const auto& c : cases) {
        // Each pass answers the question again, makes a new window and drops it with
        // ui::resetForms, so every answer is asked for by its own window.
        dialogs.type(QStringLiteral("n'oubliez pas"), QLatin1String(c.answer));
        ui::form<Location>();
        EXPECT_EQ(GlbVendeurFiche, QLatin1String(c.seller)) << c.answer;
        ui::resetForms();
    }
    // The last message shown is the seller question itself, with each employee on its own line
    // after its index and each line ending in a carriage return.
    const auto& shown = dialogs.shown().last();
    EXPECT_EQ(shown.title, QStringLiteral("Vendeur"));
    EXPECT_EQ(shown.text, QStringLiteral("Attention, n'oubliez pas d'indiquer votre num "
                                         "d'identité\r\r 0 Favre Anne\r 1 Roth Marc\r 2 Zaugg "
                                         "Eva\r"));
    // The sellers of the lines are asked for by the article entry: the window leaves them be.
    EXPECT_NE(GlbVendeurLigne, QStringLiteral("Aucun"));
}

TEST_F(Opening, PaymentTypesKeepTheirSurchargeWhereverTheSortPutsThem) {
    {
        // The types are inserted as Visa, Bar, Carte with surcharges of 3.5, 0 and 2. The combo
        // shows them sorted, so their places differ from the table's order.
        db::Recordset types = common::mainDatabase()->openRecordset(QStringLiteral("TypePaiement"));
        for (const auto& [name, percent] : {std::pair{"Visa", 3.5}, {"Bar", 0.0}, {"Carte", 2.0}}) {
            types.addNew();
            types["TypePaiement"] = QLatin1String(name);
            types["Pourcent"] = percent;
            types.update();
        }
    }
    // Index 2 of the sorted list (Bar, Carte, Visa) is Visa, which is the entry the combo must
    // show.
    GlbNumTypePaiement = 2;
    Location& window = open(1);
    ASSERT_EQ(window.Combo5->ListCount(), 3);
    EXPECT_EQ(window.Combo5->Text(), QStringLiteral("Visa"));
    // Each entry's ItemData must carry the surcharge of the type its text names, wherever the sort
    // placed that type.
    for (int i = 0; i < 3; ++i) {
        const QString type = window.Combo5->List(i);
        EXPECT_EQ(window.Combo5->ItemData(i), type == QLatin1String("Visa")    ? 3.5
                                              : type == QLatin1String("Carte") ? 2.0
                                                                               : 0.0)
            << type.toStdString();
    }
    ui::resetForms();

    // With three entries, index 3 is out of range. The window then shows a message about the
    // payment type number, and the empty unused list proves that the prepared answer was taken.
    GlbNumTypePaiement = 3;
    dialogs.answer(QStringLiteral("numéro de type de paiement"), ui::vbOK);
    open(1);
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(Opening, TabFollowsTheWindowAsItReads) {
    Location& window = open(1);
    // Tabbing starts from the title combo. tabChain lists each widget reached in turn: down the
    // header, the dates, the grid, the amounts, then the buttons.
    window.ComboTitre->setFocus();
    EXPECT_EQ(uitest::tabChain(), (QStringList{"ComboTitre",      "Text1",
                                               "text2",           "Text3",
                                               "Text22",          "Text23",
                                               "Text4",           "Text5",
                                               "Text6",           "Text7",
                                               "Combo1",          "TextEmail",
                                               "Text9",           "Combo2",
                                               "ComboEmploye",    "TextCarteCredit",
                                               "TextEcheance",    "Combo5",
                                               "CheckLocMN",      "CheckTypeLoc",
                                               "CheckZapping",    "CheckPasArchiver",
                                               "TextRabais",      "MaskedEditDateD",
                                               "MaskedEditDateF", "Label9",
                                               "Text15",          "Grid1",
                                               "Text11",          "Text12",
                                               "Text13",          "Text18",
                                               "Text19",          "Text17",
                                               "Text14",          "Text20",
                                               "Command3",        "Command3d1",
                                               "Command4",        "Command7",
                                               "Command5",        "Command6",
                                               "Command8"}));
}

TEST_F(Opening, ANewRecordShowsItsAmountsAsZeros) {
    set("Locconf.ini", "CONFIGURATION", "Assurance", QStringLiteral("0"));
    Location& window = open(1);
    const std::pair<QString, const char*> amounts[] = {{window.Text11->Text(), "0"},
                                                       {window.Text12->Text(), "0"},
                                                       {window.Text13->Text(), "0"},
                                                       {window.Text18->Text(), "0.00"},
                                                       {window.Text19->Text(), "0.00"},
                                                       {window.Text17->Text(), "0.00"},
                                                       {window.Text14->Text(), "0.00"},
                                                       {window.Text20->Text(), "0.00"},
                                                       {window.Label18->text(), "0.00"},
                                                       {window.TotalBrut->text(), "0.00"},
                                                       {window.TotalAssurance->text(), "0.00"},
                                                       {window.TotalRabais->text(), "0.00"},
                                                       {window.MontantNonEncaisse->text(), "0.00"},
                                                       {window.TotalTest->text(), "0.00"}};
    for (const auto& [shown, expected] : amounts)
        EXPECT_EQ(shown, QLatin1String(expected)) << expected;
    // The first line has its figures too.
    EXPECT_EQ(window.Grid1->TextMatrix(0, ColMontantAss), QStringLiteral("0.00"));
    EXPECT_EQ(window.Grid1->TextMatrix(0, ColTotal), QStringLiteral("0.00"));
}

TEST_F(Opening, TypingStopsAtEachFieldsLimit) {
    Location& window = open(1);
    // Each field with the number of characters it accepts: the comment 255, the name 250, the cash
    // discount Text12 5, and the insurance rate Text11 2.
    const struct {
        QWidget* field;
        int limit;
    } cases[] = {{window.Text15, 255}, {window.Text1, 250}, {window.Text12, 5}, {window.Text11, 2}};
    for (const auto& c : cases) {
        c.field->setFocus();
        // Three characters more than the limit are typed key by key, so the limit must stop real
        // typing and not only text that is set directly.
        QTest::keyClicks(c.field, QString(c.limit + 3, u'7'));
        // The field is either a one-line or a multi-line text box, and the casts pick the type
        // that can give its text.
        const auto* line = qobject_cast<ui::TextBox*>(c.field);
        const QString typed =
            line ? line->Text() : qobject_cast<ui::MultiLineTextBox*>(c.field)->Text();
        EXPECT_EQ(typed.size(), c.limit) << c.field->objectName().toStdString();
    }
}

TEST_F(Opening, OpenFlagIsReleasedOnCloseOfTheMainDatabaseOnly) {
    // storedRecord(false) stores a record whose open flag is clear, so each open must set the flag
    // itself.
    const qint32 cle = storedRecord(false);
    GlbCleLocation = cle;
    // Modes 0 and 3 both load the stored record. In each mode, Escape in the grid closes the
    // window and must clear the flag again.
    for (qint16 mode : {0, 3}) {
        Location& window = open(mode);
        EXPECT_TRUE(flagged(cle)) << mode;
        press(window.Grid1, Qt::Key_Escape);
        EXPECT_FALSE(ui::loadedForm(QStringLiteral("Location"))) << mode;
        EXPECT_FALSE(flagged(cle)) << mode;
    }
    // Another workstation holds the record; the archive consultation leaves its flag alone.
    {
        db::Recordset fiche = common::mainDatabase()->openRecordset(
            QStringLiteral("Select FicheOuverte from Location where Cle = ") +
            QString::number(cle));
        fiche.edit();
        fiche["FicheOuverte"] = true;
        fiche.update();
    }
    // GlbModeAppel 50 opens the record for consultation only: Command1 stays enabled to leave,
    // while the name field and Command3d1 are disabled.
    GlbModeAppel = 50;
    Location& archived = open(0);
    EXPECT_TRUE(archived.Command1->isEnabled());
    EXPECT_FALSE(archived.Text1->isEnabled());
    EXPECT_FALSE(archived.Command3d1->isEnabled());
    // Escape on Command1 closes the consultation, and the flag written by hand above must still be
    // set afterwards.
    press(archived.Command1, Qt::Key_Escape);
    EXPECT_FALSE(ui::loadedForm(QStringLiteral("Location")));
    EXPECT_TRUE(flagged(cle));
}

// The open flag cannot be written (a full disk): the clerk is told and no window stays half
// loaded over a record that no one holds.
TEST_F(Opening, AnOpenFlagThatCannotBeWrittenIsToldAndOpensNothing) {
    const qint32 cle = storedRecord(false);
    GlbCleLocation = cle;
    // The trigger aborts every UPDATE on Location with the text disque plein. The window gets that
    // error when it tries to write the open flag.
    ASSERT_EQ(sqlite3_exec(common::mainDatabase()->handle(),
                           "CREATE TRIGGER plein BEFORE UPDATE ON Location "
                           "BEGIN SELECT RAISE(ABORT, 'disque plein'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Every message containing disque plein is answered with OK, yet only one such message may be
    // shown, as the count below checks.
    dialogs.answerEvery(QStringLiteral("disque plein"), ui::vbOK);
    GlbModeLocation = 0;
    // Making and showing the window must end in a std::runtime_error instead of leaving a window
    // on screen.
    EXPECT_THROW(uitest::shown<Location>(), std::runtime_error);
    EXPECT_EQ(dialogs.shown().size(), 1);
    // Pending events run before the check, so anything the failed opening queued is handled before
    // the list of loaded windows is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ui::loadedForm(QStringLiteral("Location")));
    // The trigger also stopped the flag from being written, so the record stays unflagged.
    EXPECT_FALSE(flagged(cle));
}

TEST_F(Opening, EveryModeTypesALineAndCloses) {
    GlbCleLocation = storedRecord(false);
    // Article 4711 is put in stock so that typing its number into a line can find it.
    rentaltest::stock({QStringLiteral("4711")});
    // The passes cover a new record, a stored record in modes 0 and 3, and a consultation under
    // GlbModeAppel 50, each going through the same steps.
    const struct {
        qint16 mode;
        qint16 appel;
    } modes[] = {{1, 40}, {0, 40}, {3, 40}, {0, 50}};
    for (const auto& m : modes) {
        GlbModeAppel = m.appel;
        Location& window = open(m.mode);
        window.Grid1->setFocus();
        window.Grid1->setRow(0);
        // Typing the number followed by Enter in row 0 fills the article cell and adds a new empty
        // line, which makes two rows.
        type(window, QStringLiteral("4711\r"));
        EXPECT_EQ(window.Grid1->TextMatrix(0, ColArticle), QStringLiteral("4711")) << m.mode;
        EXPECT_EQ(window.Grid1->Rows(), 2) << m.mode;
        press(window.Grid1, Qt::Key_Escape);
        EXPECT_FALSE(ui::loadedForm(QStringLiteral("Location"))) << m.mode;
    }
}

TEST_F(Opening, OpenerShowsTheWindowAndCloseRestoresTheMainTexts) {
    // Keeps the last text shown for each of the three MainText values, indexed by the enum's
    // integer value, and returns that text when asked.
    struct Main : common::MainTextDisplay {
        QString texts[3];
        void showMainText(common::MainText which, const QString& text) override {
            texts[static_cast<int>(which)] = text;
        }
        QString shownMainText(common::MainText which) const override {
            return texts[static_cast<int>(which)];
        }
    } main;
    GlbModeLocation = 1;
    // A zero-delay timer fires only once an event loop runs, so this lambda acts while the opener
    // is showing the window. It checks the F4 key text, waits until the window is active, then
    // closes it with Escape.
    QTimer::singleShot(0, [&] {
        Location* window = static_cast<Location*>(ui::loadedForm(QStringLiteral("Location")));
        ASSERT_TRUE(window);
        EXPECT_TRUE(main.texts[0].startsWith(QStringLiteral("[F4] RESTITUER")));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        press(window->Text1, Qt::Key_Escape);
    });
    // After the opener returns, the window is gone and main texts 0 and 2 hold the values set back
    // for the main screen.
    openers().Location();
    EXPECT_FALSE(ui::loadedForm(QStringLiteral("Location")));
    EXPECT_EQ(main.texts[0], QStringLiteral(" F2 Editer"));
    EXPECT_EQ(main.texts[2], QStringLiteral("Quenalto 2002"));
}

// The window made ready while the clerk read the list shows a new record exactly as a window
// made at the key does: no field, colour, line or focus of the record shown before it.
TEST_F(Opening, TheWindowKeptReadyShowsNothingOfTheRecordBefore) {
    // Each entry names one part of the window and reads it as text. Whole windows then compare as
    // lists of "name: value" lines, so any mismatch names the field.
    const struct {
        const char* what;
        std::function<QString(Location&)> read;
    } shown[] = {
        {"name", [](Location& w) { return w.Text1->Text(); }},
        {"first name", [](Location& w) { return w.text2->Text(); }},
        {"hotel", [](Location& w) { return w.Text9->Text(); }},
        {"comment", [](Location& w) { return w.Text15->Text(); }},
        {"discount", [](Location& w) { return w.TextRabais->Text(); }},
        {"insurance rate", [](Location& w) { return w.Text11->Text(); }},
        {"amount paid", [](Location& w) { return w.Text19->Text(); }},
        {"not to archive",
         [](Location& w) { return QString::number(w.CheckPasArchiver->Value()); }},
        {"client key shown",
         [](Location& w) { return QString::number(w.TextNumClient->isVisibleTo(&w)); }},
        {"client key colour", [](Location& w) { return w.TextNumClient->BackColor().name(); }},
        {"credit shown",
         [](Location& w) { return QString::number(w.LabelCredit->isVisibleTo(&w)); }},
        {"family shown",
         [](Location& w) { return QString::number(w.InfoCLient->isVisibleTo(&w)); }},
        {"name colour", [](Location& w) { return w.Text1->BackColor().name(); }},
        {"name text colour", [](Location& w) { return w.Text1->ForeColor().name(); }},
        {"lines", [](Location& w) { return QString::number(w.Grid1->Rows()); }},
        {"article", [](Location& w) { return w.Grid1->TextMatrix(0, ColArticle); }},
        {"article colour",
         [](Location& w) {
             // Reading a cell colour needs that cell to be current, so this reader moves the
             // grid's row and column.
             w.Grid1->setRow(0);
             w.Grid1->setCol(ColArticle);
             return w.Grid1->CellBackColor().name();
         }},
        {"focus",
         [](Location&) {
             // The focus is read for the whole application as the focused widget's object name,
             // and is empty when nothing has the focus.
             const QWidget* focus = QApplication::focusWidget();
             return focus ? focus->objectName() : QString();
         }},
    };
    const auto read = [&](Location& window) {
        QStringList values;
        for (const auto& s : shown)
            values << QLatin1String(s.what) + QStringLiteral(": ") + s.read(window);
        return values;
    };
    // A window made at the key, as before any was kept ready.
    ui::resetForms();
    // This window is opened before keepReady, so it is made at the key and gives the values that
    // every later window must match.
    Location& fresh = open(1);
    const QStringList expected = read(fresh);
    fresh.Unload();

    // From here on, the Location window is prepared in advance instead of being made at the key.
    ui::keepReady<Location>();
    GlbCleLocation = storedRecord(false);
    // A stored record opened in mode 0 is then changed in text, flags, colours, row count and
    // focus, each a value that the reader list checks.
    Location& before = open(0);
    before.Text1->setText(QStringLiteral("Muster"));
    before.text2->setText(QStringLiteral("Anna"));
    before.Text9->setText(QStringLiteral("Chalet Edelweiss"));
    before.Text15->setText(QStringLiteral("Skis waxed"));
    before.TextRabais->setText(QStringLiteral("10"));
    before.Text11->setText(QStringLiteral("7"));
    before.Text19->setText(QStringLiteral("50.00"));
    before.CheckPasArchiver->setValue(ui::vbChecked);
    before.TextNumClient->setText(QStringLiteral("12"));
    before.LabelCredit->setVisible(true);
    before.InfoCLient->setVisible(true);
    before.Text1->setForeColor(Qt::white);
    before.Grid1->setTextMatrix(0, ColArticle, QStringLiteral("100001"));
    before.Grid1->setRows(3);
    before.Grid1->setRow(0);
    before.Grid1->setCol(ColArticle);
    before.Grid1->setCellBackColor(QColor(255, 0, 0));
    before.Text1->setFocus();
    // The changed window must differ from the fresh one; otherwise the final comparison would
    // prove nothing.
    ASSERT_NE(read(before), expected);
    QTest::keyClick(before.Text1, Qt::Key_Escape);
    ASSERT_EQ(ui::loadedForm(QStringLiteral("Location")), nullptr);

    // This prepares the next window in advance, as happens while the clerk reads the list. open(1)
    // must then give a window that reads exactly like the fresh one.
    ui::prepareReadyForms();
    EXPECT_EQ(read(open(1)), expected);
}

} // namespace VELLORA_TEST_FILE
