/*
 * Tests the list that shows either departments (Rayon) or payment types (TypePaiement), as chosen
 * by GlbParametreAppel, and the RayonEd editor it opens to add, edit or delete a row. Helpers seed
 * rows straight into the tables, read them back as text, and work the editor from a zero-delay
 * timer armed before each list action. That timer records the mode and key the list handed over in
 * GlbModeRayon and GlbCleRayon. The tests cover every way of opening the editor, display formats,
 * values stored or refused, rows deleted or changed by another workstation, the main window's
 * opener and the layout in three languages.
 */
#include "common/globals.h"
#include "common/openers.h"
#include "common/settings.h"
#include "platform/db/recordset.h"
#include "settings/rayons.h"
#include "settings/registration.h"
#include "support/casename.h"
#include "support/layoutcheck.h"
#include "support/window.h"

#include <QTimer>

#include <functional>

namespace VELLORA_TEST_FILE {

using testsupport::WindowTest;

// The department and payment-type windows on a fresh installation with three department types.
class Departments : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        registerSettingsOpeners();
        // Three department types fill the editor's type list, shown as 1. Location, 2. Vente and
        // 3. Atelier; the array is used from index 1.
        GlbNbreTypeArticle = 3;
        GlbTypeArticle[1] = QStringLiteral("Location");
        GlbTypeArticle[2] = QStringLiteral("Vente");
        GlbTypeArticle[3] = QStringLiteral("Atelier");
    }

    static std::shared_ptr<db::Database> base() { return common::mainDatabase(); }

    static qint32 rayon(const QVariant& nom, const QVariant& montant, const QVariant& type) {
        db::Recordset rs = base()->openRecordset(QStringLiteral("Rayon"));
        rs.addNew();
        // The key is read after addNew and before update, and returned so tests can match the row
        // the list or editor reports.
        const qint32 cle = rs.value("Cle").toInt();
        rs["Rayons"] = nom;
        rs["MontantDefaut"] = montant;
        rs["TypeRayon"] = type;
        rs.update();
        return cle;
    }
    static qint32 paiement(const QVariant& nom, const QVariant& pourcent,
                           const QVariant& compte = QVariant(), const QVariant& xcompta = 0) {
        db::Recordset rs = base()->openRecordset(QStringLiteral("TypePaiement"));
        rs.addNew();
        const qint32 cle = rs.value("Cle").toInt();
        rs["TypePaiement"] = nom;
        rs["Pourcent"] = pourcent;
        rs["Compte"] = compte;
        rs["Xcompta"] = xcompta;
        rs.update();
        return cle;
    }
    // Every row of a table, each as its fields after the key joined by "|".
    static QStringList rows(const char* table) {
        QStringList all;
        db::Recordset rs = base()->openRecordset(QLatin1String(table));
        for (; !rs.eof(); rs.moveNext()) {
            QStringList fields;
            // Field 0, the key, is skipped so rows compare alike whatever keys were given; a Null
            // field reads Null to tell it from empty text.
            for (int f = 1; f < rs.fieldCount(); ++f)
                fields << (rs.value(f).isNull() ? QStringLiteral("Null") : rs.value(f).toString());
            all << fields.join(u'|');
        }
        return all;
    }
    static void remove(const char* table, qint32 cle) {
        // Selects the row by key and removes it, standing for another workstation's delete.
        db::Recordset rs = base()->openRecordset(
            QStringLiteral("Select * from %1 where Cle = %2").arg(QLatin1String(table)).arg(cle));
        rs.remove();
    }

    static Rayons& list(qint16 parametre) {
        // Set first because the window picks its table from it while opening: 1 for departments, 2
        // for payment types.
        GlbParametreAppel = parametre;
        return uitest::shown<Rayons>();
    }

    // What an action of the list opens: the editor's mode and key, seen while it is open, where
    // `look` works in it (by default Cancel closes it). Nothing when no editor opened.
    struct Opened {
        // The -1 defaults are never returned; a found editor overwrites both.
        qint16 mode = -1;
        qint32 cle = -1;
    };
    static std::optional<Opened> act(const std::function<void()>& action,
                                     const std::function<void(RayonEd&)>& look = {}) {
        std::optional<Opened> seen;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* editor = dynamic_cast<RayonEd*>(ui::loadedForm(QStringLiteral("RayonEd")));
            if (!editor) return;
            // Mode and key are read when the editor is found, before look can change them; mode 1
            // adds, 0 edits and 2 deletes, as the Actions table expects.
            seen = Opened{GlbModeRayon, GlbCleRayon};
            EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
            if (look) look(*editor);
            // Command2 cancels; it is skipped when look has already closed the editor, for example
            // by saving.
            if (ui::loadedForm(QStringLiteral("RayonEd"))) click(editor->Command2);
        });
        QWidget* const caller = QApplication::activeWindow();
        timer.start(0);
        action();
        QCoreApplication::processEvents();
        // With a look, an editor that never opened is a failure; without one the caller checks the
        // result itself, as when a deleted row must open nothing.
        if (look && !seen) ADD_FAILURE() << "the editor did not open";
        // The clerk's next key goes to the list once it is active again.
        if (caller && caller->isVisible()) {
            caller->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(caller));
        }
        return seen;
    }

    // Selecting all then Delete empties the box, so the typed text replaces the shown value.
    static void enter(ui::TextBox* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
};

// The clerk's click and key, for the table of actions.
void clickOn(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}
void keyOn(QWidget* control, Qt::Key key) {
    // Focus comes first so the key reaches that control; F2 on Command4 still edits.
    control->setFocus();
    QTest::keyClick(control, key);
}

// An action of the list: what the clerk does, and whether it needs a data row.
struct ListAction {
    const char* name;
    std::function<void(Rayons&)> run;
    // onRow says whether the action needs a data row, so on an empty list it opens nothing; mode
    // is the GlbModeRayon the editor should see.
    bool onRow;
    qint16 mode;
};

// Three buttons, a double click, F2, F3 and F4 on the grid, and F2 on Command4; only Command1
// works without a data row.
const ListAction Actions[] = {
    {"Command1 adds", [](Rayons& w) { clickOn(w.Command1); }, false, 1},
    {"Command2 edits", [](Rayons& w) { clickOn(w.Command2); }, true, 0},
    {"Command3 deletes", [](Rayons& w) { clickOn(w.Command3); }, true, 2},
    {"a double click edits",
     [](Rayons& w) {
         // Double-clicks the centre of column 1 in the current row.
         const QRect cell = w.Grid1->visualRect(w.Grid1->model()->index(w.Grid1->Row(), 1));
         QTest::mouseDClick(w.Grid1->viewport(), Qt::LeftButton, {}, cell.center());
     },
     true, 0},
    {"F2 edits", [](Rayons& w) { keyOn(w.Grid1, Qt::Key_F2); }, true, 0},
    {"F3 adds", [](Rayons& w) { keyOn(w.Grid1, Qt::Key_F3); }, true, 1},
    {"F4 deletes", [](Rayons& w) { keyOn(w.Grid1, Qt::Key_F4); }, true, 2},
    {"F2 from a button edits", [](Rayons& w) { keyOn(w.Command4, Qt::Key_F2); }, true, 0},
};

struct ActionCase {
    qint16 parametre;
    ListAction action;
};

class ListActions : public Departments, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(ListActions, OnAnEmptyListOnlyCommand1Adds) {
    const ListAction& a = GetParam().action;
    Rayons& w = list(GetParam().parametre);
    // An empty list holds only its header row.
    EXPECT_EQ(w.Grid1->Rows(), 1);
    const std::optional<Opened> opened = act([&] { a.run(w); });
    // Only Command1, with onRow false, opens an editor here; F3 also adds but needs a row.
    EXPECT_EQ(opened.has_value(), !a.onRow);
    if (opened) {
        EXPECT_EQ(opened->mode, a.mode);
    }
}

TEST_P(ListActions, OnARowTheActionOpensTheEditorWithItsKeyAndRow1IsCurrentAfter) {
    const ListAction& a = GetParam().action;
    const bool rayons = GetParam().parametre == 1;
    // Two rows; the second's key is what an edit or delete must hand to the editor.
    const qint32 first = rayons ? rayon("Fartage", 20, 3) : paiement("Comptant", 0);
    const qint32 second = rayons ? rayon("Skis", 35, 1) : paiement("Carte", 3.75);
    // The first row is seeded only so the second sits at grid row 2.
    Q_UNUSED(first)
    Rayons& w = list(GetParam().parametre);
    EXPECT_EQ(w.Grid1->Row(), 1);
    w.Grid1->setRow(2);
    // Zeroing GlbCleRayon shows that an add leaves the key at 0 rather than taking the current
    // row's.
    GlbCleRayon = 0;
    const std::optional<Opened> opened = act([&] { a.run(w); });
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->mode, a.mode);
    EXPECT_EQ(opened->cle, a.onRow ? second : 0);
    // Whatever the action, once the editor closes the list is back on row 1, column 0.
    EXPECT_EQ(w.Grid1->Row(), 1);
    EXPECT_EQ(w.Grid1->Col(), 0);
}

std::vector<ActionCase> actionCases() {
    // Each of the eight actions runs for both tables, giving sixteen cases.
    std::vector<ActionCase> cases;
    for (qint16 parametre : {1, 2})
        for (const ListAction& a : Actions)
            cases.push_back({parametre, a});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Departments, ListActions, ::testing::ValuesIn(actionCases()),
                         [](const ::testing::TestParamInfo<ActionCase>& info) {
                             // Cases are named by table then action, such as departments F3 adds.
                             return testsupport::caseName(std::string(info.param.parametre == 1
                                                                          ? "departments "
                                                                          : "payment types ") +
                                                          info.param.action.name);
                         });

TEST_F(Departments, EscAndCommand4CloseTheList) {
    for (const bool key : {true, false}) {
        Rayons& w = list(1);
        if (key)
            press(w.Grid1, Qt::Key_Escape);
        else
            click(w.Command4);
        EXPECT_EQ(ui::loadedForm(QStringLiteral("Rayons")), nullptr) << key;
    }
}

TEST_F(Departments, TheListShowsEachTableInStoredOrder) {
    const qint32 a = rayon("Ski service", 1234.5, 1);
    // A row with every field Null still lists, with empty name and amount.
    const qint32 b = rayon(QVariant(), QVariant(), QVariant());
    const qint32 c = rayon("Atelier", 8, 2);
    Rayons& w = list(1);
    EXPECT_EQ(w.windowTitle(), "Rayons");
    // Column 0 carries the key at width 1.
    EXPECT_EQ(w.Grid1->ColWidth(0), 1);
    // Rows stay in the order written, and amounts show with a thousands separator and two
    // decimals: 1234.5 as 1,234.50, 8 as 8.00.
    EXPECT_EQ(
        gridRows(*w.Grid1, {0, 1, 2}),
        (QStringList{"|Rayons|Montant", QStringLiteral("%1|Ski service|1,234.50").arg(a),
                     QStringLiteral("%1||").arg(b), QStringLiteral("%1|Atelier|8.00").arg(c)}));
    w.Unload();

    const qint32 d = paiement("Comptant", 0);
    const qint32 e = paiement("Carte", 3.75);
    // A Null percentage shows as an empty cell, whereas 0 shows as 0.00.
    const qint32 f = paiement("Bon", QVariant());
    Rayons& p = list(2);
    EXPECT_EQ(
        gridRows(*p.Grid1, {0, 1, 2}),
        (QStringList{"|Type de paiement|Pourcent", QStringLiteral("%1|Comptant|0.00").arg(d),
                     QStringLiteral("%1|Carte|3.75").arg(e), QStringLiteral("%1|Bon|").arg(f)}));
    EXPECT_EQ(p.Command1->text(), QString::fromUtf8("Créer F3"));
    EXPECT_EQ(p.Command2->text(), "Editer F2");
    EXPECT_EQ(p.Command3->text(), "Supprimer F4");
    EXPECT_EQ(p.Command4->text(), "Annuler");
}

// The editor shows a row and OK writes it back unchanged.
TEST_F(Departments, ARowShownAndSavedUntouchedKeepsItsValues) {
    rayon("Ski service", 1234.5, 2);
    rayon("Sans type", 5, QVariant());
    rayon("Type perdu", 5, 9);
    paiement("Carte", 3.75, 1020, 1);
    paiement("Vide", QVariant(), QVariant(), QVariant());
    const QStringList rayons = rows("Rayon");
    const QStringList paiements = rows("TypePaiement");

    // A known type shows as number, dot and name; a Null type as the first entry; type 9, which
    // has no entry, as its bare number.
    const QStringList shown[] = {{"Ski service", "1,234.50", "2. Vente"},
                                 {"Sans type", "5.00", "1. Location"},
                                 {"Type perdu", "5.00", "9"}};
    Rayons& w = list(1);
    for (int row = 1; row <= 3; ++row) {
        w.Grid1->setRow(row);
        act([&] { press(w.Grid1, Qt::Key_F2); },
            [&](RayonEd& e) {
                // The department editor has an empty title and hides the account fields; the name
                // takes at most 50 characters.
                EXPECT_EQ(e.windowTitle(), "");
                EXPECT_EQ((QStringList{e.Nom->Text(), e.Montant->Text(), e.ListeTypeRay->Text()}),
                          shown[row - 1]);
                EXPECT_FALSE(e.TextCompte->isVisible());
                EXPECT_FALSE(e.XCompta->isVisible());
                EXPECT_EQ(e.Nom->MaxLength(), 50);
                click(e.Command1);
            });
    }
    // A type of no entry keeps its number; a Null one is saved as the first entry.
    QStringList expected = rayons;
    expected[1] = "Sans type|5|1";
    EXPECT_EQ(rows("Rayon"), expected);
    w.Unload();

    Rayons& p = list(2);
    act([&] { press(p.Grid1, Qt::Key_F2); },
        [&](RayonEd& e) {
            // The payment editor names itself and its labels for payment types and hides the
            // department type list.
            EXPECT_EQ(e.windowTitle(), "Type de paiement");
            EXPECT_EQ(e.Label1->text(), "Type de paiement");
            EXPECT_EQ(e.Label2->text(), "Frais caisse (ex : 3.75)");
            EXPECT_EQ(e.Command2->text(), "&Cancel");
            EXPECT_FALSE(e.ListeTypeRay->isVisible());
            EXPECT_EQ((QStringList{e.Nom->Text(), e.Montant->Text(), e.TextCompte->Text()}),
                      (QStringList{"Carte", "3.75", "1020"}));
            EXPECT_EQ(e.XCompta->Value(), 1);
            click(e.Command1);
        });
    // Saved untouched, the payment row reads back exactly as seeded.
    EXPECT_EQ(rows("TypePaiement"), paiements);
}

TEST_F(Departments, AnAddWritesTheTypedRowAndNothingWithoutAName) {
    Rayons& w = list(1);
    act([&] { click(w.Command1); },
        [&](RayonEd& e) {
            EXPECT_EQ(e.Label1->text(), "Rayon");
            EXPECT_EQ(e.Label2->text(), QString::fromUtf8("Montant par défaut"));
            EXPECT_EQ(e.ListeTypeRay->Text(), "1. Location");
            // 1,234.50 is read with the comma as a thousands separator and stored as 1234.5.
            enter(e.Montant, "1,234.50");
            click(e.Command1);
            EXPECT_TRUE(e.isVisible()) << "an add without a name does nothing";
            QCoreApplication::processEvents(); // the clerk's next press
            enter(e.Nom, "Fartage");
            // List index 2 is the third entry, so the stored type is 3.
            e.ListeTypeRay->setListIndex(2);
            click(e.Command1);
        });
    EXPECT_EQ(rows("Rayon"), QStringList{"Fartage|1234.5|3"});
    EXPECT_EQ(gridRows(*w.Grid1, {1, 2}, 1), QStringList{"Fartage|1,234.50"});
    w.Unload();

    Rayons& p = list(2);
    act([&] { click(p.Command1); },
        [&](RayonEd& e) {
            enter(e.Nom, "Twint");
            enter(e.Montant, "1.5");
            enter(e.TextCompte, "1020");
            e.XCompta->setFocus();
            // Space ticks XCompta, stored as 1 ahead of the account 1020.
            QTest::keyClick(e.XCompta, Qt::Key_Space);
            click(e.Command1);
        });
    EXPECT_EQ(rows("TypePaiement"), QStringList{"Twint|1.5|1|1020"});
}

TEST_F(Departments, AnAccountNumberBeyondTheFieldIsRefused) {
    paiement("Carte", 3.75, 1020, 0);
    const QStringList before = rows("TypePaiement");
    Rayons& p = list(2);
    // 12.5 is not whole; 40000 and -32769 lie just outside the signed 16-bit range of -32768 to
    // 32767.
    for (const char* compte : {"12.5", "40000", "-32769"}) {
        // Each refusal names N° Compte (1000), and the editor stays open until act cancels it.
        dialogs.answer(QString::fromUtf8("N° Compte (1000)"), ui::vbOK);
        act([&] { click(p.Command2); },
            [&](RayonEd& e) {
                enter(e.TextCompte, QLatin1String(compte));
                click(e.Command1);
                EXPECT_TRUE(e.isVisible()) << compte;
                QCoreApplication::processEvents();
            });
        // The stored row, account 1020 included, is unchanged after every refusal.
        EXPECT_EQ(rows("TypePaiement"), before) << compte;
    }
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// A second press of OK queued behind the first writes nothing more.
TEST_F(Departments, OkPressedTwiceAddsOneRow) {
    Rayons& w = list(1);
    act([&] { click(w.Command1); },
        [&](RayonEd& e) {
            enter(e.Nom, "Fartage");
            // The second click follows the first at once; only one row, with amount 0 and type 1
            // as defaults, is written.
            click(e.Command1);
            click(e.Command1);
        });
    EXPECT_EQ(rows("Rayon"), QStringList{"Fartage|0|1"});
}

TEST_F(Departments, TheDeleteAsksNothingAndTheLaterRowsMoveUp) {
    paiement("Comptant", 0);
    paiement("Carte", 3.75);
    paiement("Bon", 0);
    Rayons& p = list(2);
    p.Grid1->setRow(1);
    // F4 opens the editor in delete mode showing the row, and its Command1 deletes without asking
    // anything more.
    act([&] { press(p.Grid1, Qt::Key_F4); },
        [&](RayonEd& e) {
            EXPECT_EQ(e.Nom->Text(), "Comptant");
            click(e.Command1);
        });
    // The grid refills, so Carte and Bon move up to rows 1 and 2.
    EXPECT_EQ(gridRows(*p.Grid1, {1}, 1), (QStringList{"Carte", "Bon"}));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// Another workstation deletes the row: before the editor opens, or while it is open.
TEST_F(Departments, ARowDeletedMeanwhileWritesNothingAndRefillsTheList) {
    const QString gone = QStringLiteral("Un autre poste a supprimé cette ligne");
    for (const qint16 mode : {0, 2}) {
        const qint32 cle = rayon("Fartage", 20, 1);
        rayon("Skis", 35, 1);
        Rayons& w = list(1);
        // The current row, Fartage, is removed after the list is shown but before the key press.
        remove("Rayon", cle);
        dialogs.answer(gone, ui::vbOK);
        // No editor opens; the list tells the clerk and refills, leaving only Skis.
        EXPECT_FALSE(act([&] { press(w.Grid1, mode == 0 ? Qt::Key_F2 : Qt::Key_F4); }).has_value());
        EXPECT_EQ(gridRows(*w.Grid1, {1}, 1), QStringList{"Skis"});

        act([&] { press(w.Grid1, mode == 0 ? Qt::Key_F2 : Qt::Key_F4); },
            [&](RayonEd& e) {
                // GlbCleRayon holds the key of the row in the editor, here Skis, which is removed
                // while the editor is open.
                remove("Rayon", GlbCleRayon);
                dialogs.answer(
                    common::texteIssue(common::IssueMode::Disparue,
                                       settings::quelRayon(settings::TableRayon::Rayon, "Skis")),
                    ui::vbOK);
                // Only the edit gets a new name; the delete confirms the row as shown.
                if (mode == 0) enter(e.Nom, "Skis alpins");
                click(e.Command1);
            });
        // Neither the edit nor the delete recreated a row, and the list refilled to its header
        // alone.
        EXPECT_EQ(rows("Rayon"), QStringList());
        EXPECT_EQ(w.Grid1->Rows(), 1);
        EXPECT_TRUE(dialogs.unused().isEmpty());
        w.Unload();
    }
}

// Another workstation changes the row while the editor shows it: neither an edit nor a delete
// writes, and the clerk is told which row.
TEST_F(Departments, ARowChangedMeanwhileIsRefusedAndNamed) {
    const struct {
        qint16 parametre;
        Qt::Key key;
    } cases[] = {{1, Qt::Key_F2}, {1, Qt::Key_F4}, {2, Qt::Key_F2}};
    for (const auto& c : cases) {
        const qint32 cle = c.parametre == 1 ? rayon("Fartage", 20, 1) : paiement("Fartage", 2);
        const char* table = c.parametre == 1 ? "Rayon" : "TypePaiement";
        Rayons& w = list(c.parametre);
        act([&] { press(w.Grid1, c.key); },
            [&](RayonEd& e) {
                db::Recordset rs = base()->openRecordset(
                    QStringLiteral("Select * from %1 where Cle = %2").arg(table).arg(cle));
                rs.edit();
                // The other workstation changes the amount to 25 after the editor has read the
                // row.
                rs[QLatin1String(c.parametre == 1 ? "MontantDefaut" : "Pourcent")] = 25.0;
                rs.update();
                enter(e.Nom, "Fart");
                dialogs.answer(
                    common::texteIssue(
                        common::IssueMode::Changee,
                        settings::quelRayon(settings::tableAppel(c.parametre), "Fartage")),
                    ui::vbOK);
                click(e.Command1);
            });
        EXPECT_TRUE(dialogs.unused().isEmpty()) << table << c.key;
        // The other workstation's 25 stays and the name Fart is not written; the payment row keeps
        // Xcompta 0 and its Null account.
        EXPECT_EQ(rows(table).value(0), c.parametre == 1 ? "Fartage|25|1" : "Fartage|25|0|Null")
            << c.key;
        w.Unload();
        // The row is removed by key so each case starts from an empty table.
        remove(table, cle);
    }
}

// What the clerk types into the editor: stored as typed, or refused naming the box with nothing
// written and the editor open.
TEST_F(Departments, TypedValuesAreStoredAsTypedOrRefused) {
    // Amounts may carry thousands commas and surrounding spaces, and an empty amount stores 0;
    // names keep any character; a decimal comma, letters and 1e308 are refused, as is a payment
    // account that is not a number.
    const struct {
        qint16 parametre;
        const char* nom;
        const char* montant;
        const char* compte;
        const char* stored; // the row, or the box named by the refusal
        bool refused;
    } cases[] = {
        {1, "Fartage", "1,234.50", "", "Fartage|1234.5|1", false},
        {1, "Иванов 😀", "", "", "Иванов 😀|0|1", false},
        {1, "Skis \"*\" [x]", " 12.5 ", "", "Skis \"*\" [x]|12.5|1", false},
        {1, "Fartage", "abc", "", "Montant par défaut", true},
        {1, "Fartage", "1o", "", "Montant par défaut", true},
        {1, "Fartage", "12,50", "", "Montant par défaut", true},
        {1, "Fartage", "1e308", "", "Montant par défaut", true},
        {2, "Twint", "3,75", "1020", "Frais caisse", true},
        {2, "Twint", "3.75", "abc", "N° Compte", true},
        {2, "Twint", "3.75", "", "Twint|3.75|0|0", false},
    };
    for (const auto& c : cases) {
        const char* table = c.parametre == 1 ? "Rayon" : "TypePaiement";
        Rayons& w = list(c.parametre);
        // A refusal's message is matched by the box name held in stored.
        if (c.refused) dialogs.answer(QString::fromUtf8(c.stored), ui::vbOK);
        act([&] { click(w.Command1); },
            [&](RayonEd& e) {
                e.Nom->setText(QString::fromUtf8(c.nom));
                e.Montant->setText(c.montant);
                // TextCompte is filled for departments too, where the box is hidden and the stored
                // row has no account.
                e.TextCompte->setText(c.compte);
                click(e.Command1);
                if (c.refused) {
                    EXPECT_TRUE(e.isVisible()) << c.montant << c.compte;
                }
            });
        EXPECT_TRUE(dialogs.unused().isEmpty()) << c.montant << c.compte;
        // An empty account on a payment type is stored as 0, as in Twint|3.75|0|0.
        EXPECT_EQ(rows(table), c.refused ? QStringList() : QStringList{QString::fromUtf8(c.stored)})
            << c.montant << c.compte;
        w.Unload();
        // Every row is removed so the next case compares against its own row only.
        for (db::Recordset rs = base()->openRecordset(QLatin1String(table)); !rs.eof();
             rs.moveNext())
            rs.remove();
    }
}

TEST_F(Departments, TheMainWindowsOpenerShowsTheList) {
    ASSERT_TRUE(openers().Rayons);
    // With 2 the opener's list shows payment types, which the header check below confirms.
    GlbParametreAppel = 2;
    bool seen = false;
    // The timer runs while the opener shows the list, records what it saw and closes it with
    // Command4.
    QTimer::singleShot(0, [&] {
        auto* w = dynamic_cast<Rayons*>(ui::loadedForm(QStringLiteral("Rayons")));
        ASSERT_NE(w, nullptr);
        seen = w->isVisible() && w->Grid1->TextMatrix(0, 1) == "Type de paiement";
        click(w->Command4);
    });
    openers().Rayons();
    EXPECT_TRUE(seen);
}

// Both windows for both tables in each language, every caption whole.
class DepartmentScreens : public Departments, public ::testing::WithParamInterface<qint16> {};

TEST_P(DepartmentScreens, TheListAndTheEditorShowEveryCaptionWhole) {
    // The language is selected and applied, with a callback that does nothing, before the rows and
    // windows are made.
    common::selectLanguage(GetParam());
    AppliqueLangue([](const QString&, const QString&) {});
    rayon("Ski service", 1234.5, 2);
    paiement("Carte", 3.75, 1020, 1);
    for (const qint16 parametre : {1, 2}) {
        Rayons& w = list(parametre);
        EXPECT_EQ(uitest::layoutFaults(&w), QStringList()) << parametre;
        // Each picture is named by table and then language.
        uitest::pictureOf(&w, QStringLiteral("Rayons-%1-%2").arg(parametre).arg(GetParam()));
        // Command2 edits the first row, the only one in each table.
        act([&] { click(w.Command2); },
            [&](RayonEd& e) {
                EXPECT_EQ(uitest::layoutFaults(&e), QStringList()) << parametre;
                uitest::pictureOf(&e,
                                  QStringLiteral("RayonEd-%1-%2").arg(parametre).arg(GetParam()));
            });
        w.Unload();
    }
}

INSTANTIATE_TEST_SUITE_P(Departments, DepartmentScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
