/*
 * Checks the availability list window ArticleDisponible and its criterion editor ArtDisEd. Helpers
 * write rows directly into the Article, DetaiLoc and ArticleDisponible tables of the main
 * database. They read the criteria back as "|"-joined strings, so that one expectation compares
 * the whole stored state. In the list test, double-clicking a criterion row fills three list boxes
 * (stock, out, available) and their count labels. The editor is opened either through the list's
 * buttons or through uitest::shown; in the latter case GlbModeArticleDispo and GlbCleArticleDispo
 * must be set first. Other tests cover a change made at another workstation, hostile descriptions,
 * and the layout in each language.
 */
#include "rentallists/artdised.h"
#include "rentallists/articledisponible.h"
#include "rentallists/availability.h"
#include "rentallists/registration.h"

#include "common/globals.h"
#include "common/language.h"
#include "common/settings.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "support/casename.h"
#include "support/hostile.h"
#include "support/layoutcheck.h"
#include "support/listcolumns.h"
#include "support/rows.h"
#include "support/window.h"

#include <QTimer>

#include <functional>

namespace VELLORA_TEST_FILE {

// Every article gets the type SKI. A null grandeur is shown as 0 in the lists, as the "123\t 0"
// entries expect.
void article(const char* numero, const char* marque, const char* modele, QVariant grandeur) {
    db::Recordset r = common::mainDatabase()->openRecordset(QStringLiteral("Article"));
    r.addNew();
    r["NumArticle"] = QLatin1String(numero);
    r["marque"] = QLatin1String(marque);
    r["Modele"] = QLatin1String(modele);
    r["Grandeur"] = grandeur;
    r["Type"] = QStringLiteral("SKI");
    r.update();
}

// A rental line of the article, returned or not, over past days.
void ligne(const char* numero, bool rendu) {
    // Every line uses rental key 1; with rendu false the article counts as out.
    db::Recordset r = common::mainDatabase()->openRecordset(QStringLiteral("DetaiLoc"));
    r.addNew();
    r["CleLoc"] = 1;
    r["Article"] = QLatin1String(numero);
    r["Rendu"] = rendu;
    r["Du"] = basic::dateTime(QDate(2023, 12, 20));
    r["Au"] = basic::dateTime(QDate(2023, 12, 27));
    r.update();
}

// The key is read after addNew and before update. Callers use it to load this criterion into the
// editor through GlbCleArticleDispo.
qint32 critere(const char* nom, const QString& requete) {
    db::Recordset r = common::mainDatabase()->openRecordset(QStringLiteral("ArticleDisponible"));
    r.addNew();
    const qint32 cle = r["Cle"].value().toInt();
    r["Critere"] = QLatin1String(nom);
    // The description "Skis " plus the name is what the grid and criteres() expectations rely on.
    r["Description"] = QStringLiteral("Skis ") + QLatin1String(nom);
    r["Requete"] = requete;
    r["CatPrix"] = QStringLiteral("A");
    r["Assurance"] = true;
    r["Controle"] = false;
    r.update();
    return cle;
}

// Every criterion as "name|description|query|category|insurance|control".
QStringList criteres() {
    QStringList rows;
    // Ordering by Cle keeps the rows in insertion order. The boolean columns become "1" or "0", so
    // one string per row can be compared.
    for (db::Recordset r =
             common::mainDatabase()->openRecordset("Select * from ArticleDisponible order by Cle");
         !r.eof(); r.moveNext())
        rows << QStringList{r["Critere"].text(),
                            r["Description"].text(),
                            r["Requete"].text(),
                            r["CatPrix"].text(),
                            r["Assurance"].value().toBool() ? "1" : "0",
                            r["Controle"].value().toBool() ? "1" : "0"}
                    .join(u'|');
    return rows;
}

// Collects a list box's entries in display order.
QStringList entries(const ui::ListBox& list) {
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i)
        out << list.List(i);
    return out;
}

const QString Douze = "Select * From Article where  NumArticle Like \"12*\" order by NumArticle";

class Availability : public testsupport::WindowTest {
protected:
    // Registers the openers that withList and the editor buttons call, and selects language 1 so
    // that the queued answers match the French message texts.
    void SetUp() override {
        WindowTest::SetUp();
        registerRentalListsOpeners();
        common::selectLanguage(1);
    }

    // Opens the list through its registered opener and hands the shown window to look.
    static void withList(const std::function<void(ArticleDisponible&)>& look) {
        during<ArticleDisponible>(
            "ArticleDisponible", [] { openers().ArticleDisponible(); }, look);
    }

    // Selects the row, then double-clicks the centre of its column-1 cell in the viewport, so the
    // grid handles the event as it would a real mouse double-click.
    static void doubleClick(ArticleDisponible& w, int row) {
        w.Grid1->setRow(row);
        const QRect cell = w.Grid1->visualRect(w.Grid1->model()->index(row, 1));
        QTest::mouseDClick(w.Grid1->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Stock, out and left counts joined by "|", for example "3|2|2".
    static QString counts(const ArticleDisponible& w) {
        return w.LabelEnStock->text() + u'|' + w.LabelLoue->text() + u'|' + w.LabelSolde->text();
    }
};

// The list shows under each header the field named there, for a criterion whose every field
// holds a value of its own.
TEST_F(Availability, TheListShowsUnderEachHeaderItsField) {
    // rangeeDistincte gives a row whose fields all differ. If two columns were swapped, a value
    // would therefore show under the wrong header and the check would fail.
    const QVariantMap valeurs = testsupport::rangeeDistincte(QStringLiteral("ArticleDisponible"));
    withList([&](ArticleDisponible& w) {
        testsupport::verifieColonnes(*w.Grid1, valeurs,
                                     {{0, "Cle", "Cle"},
                                      {1, "Critère", "Critere"},
                                      {2, "Description", "Description"},
                                      {3, "Requete", "Requete"}});
    });
}

// Criterion "douze" stocks 122, 121 and 123, so the stock count is 3. Article 122 has two
// unreturned lines, so the out count is 2. That leaves 121 and 123 available (123 was returned),
// so the left count is 2. Criterion "ou" keeps 121 and 130, with 130 out once, which gives 2|1|1.
// Criterion "faux" ends in "Marque = " with no value, so the database rejects it.
TEST_F(Availability, ACriterionListsItsStockWhatIsOutAndWhatIsLeft) {
    article("122", "Head", "Shape", 160);
    article("121", "Atomic", "Redster", 170);
    article("123", "Rossignol", "Hero", QVariant());
    article("130", "Fischer", "RC4", 165);
    ligne("122", false);
    ligne("122", false); // out twice: counted twice, available never
    ligne("123", true);  // returned: available
    ligne("130", false);
    critere("douze", Douze);
    critere("ou", "Select * from Article where NumArticle = \"121\" or NumArticle = \"130\"");
    critere("faux", "Select * from Article where Marque = ");
    withList([&](ArticleDisponible& w) {
        EXPECT_EQ(gridRows(*w.Grid1, {1, 2}),
                  (QStringList{"Critère|Description", "douze|Skis douze", "ou|Skis ou",
                               "faux|Skis faux"}));
        // Four columns; the description column is 3700 wide.
        EXPECT_EQ(w.Grid1->Cols(), 4);
        EXPECT_EQ(w.Grid1->ColWidth(2), 3700);

        doubleClick(w, 1);
        EXPECT_EQ(entries(*w.ListArticleEnStock),
                  (QStringList{"122\t 160\tHead Shape", "121\t 170\tAtomic Redster",
                               "123\t 0\tRossignol Hero"}));
        EXPECT_EQ(entries(*w.ListNoArticleLoue),
                  (QStringList{"122\t 160\tHead Shape", "122\t 160\tHead Shape"}));
        EXPECT_EQ(entries(*w.ListDisponible),
                  (QStringList{"121\t 170\tAtomic Redster", "123\t 0\tRossignol Hero"}));
        EXPECT_EQ(counts(w), "3|2|2");

        // The OR stays within the join: the article out once, none never rented.
        doubleClick(w, 2);
        EXPECT_EQ(entries(*w.ListNoArticleLoue), QStringList{"130\t 165\tFischer RC4"});
        EXPECT_EQ(counts(w), "2|1|1");

        // A condition the database rejects: told, the lists empty.
        dialogs.answer("ne peut pas être lue", ui::vbOK);
        doubleClick(w, 3);
        // After the rejected query, each label is empty, so the joined counts are "||" rather than
        // zeros.
        EXPECT_EQ(counts(w), "||");
        EXPECT_EQ(w.ListArticleEnStock->ListCount() + w.ListNoArticleLoue->ListCount() +
                      w.ListDisponible->ListCount(),
                  0);

        // The header row: nothing.
        doubleClick(w, 1);
        // A double-click on header row 0 leaves in place the counts that row 1 filled.
        w.Grid1->setRow(0);
        w.Grid1->onDblClick();
        EXPECT_EQ(counts(w), "3|2|2");
        // With the header row selected, neither the change button nor the delete button opens an
        // editor.
        click(w.Command4);
        click(w.Command2);
        EXPECT_EQ(ui::loadedForm("ArtDisEd"), nullptr);
    });
}

TEST_F(Availability, TheEditorAddsChangesAndDeletesCriteria) {
    // Replaces the query-builder opener, so that double-clicking the query box fills in Douze
    // without opening another window.
    openers().ArticleRE = [] { GlbRequeteArticle = Douze; };
    withList([&](ArticleDisponible& w) {
        // Added without a name: closed, nothing saved.
        during<ArtDisEd>(
            "ArtDisEd", [&] { click(w.Command1); },
            [&](ArtDisEd& e) {
                e.TextDescription->setText("Sans nom");
                click(e.Command1);
            });
        EXPECT_EQ(criteres(), QStringList());
        during<ArtDisEd>(
            "ArtDisEd", [&] { click(w.Command1); },
            [&](ArtDisEd& e) {
                // Typed keys are cut to the field lengths: "douzedouze12" is stored as
                // "douzedouze" and "Abc" as "Ab".
                type(e.TextCritere, "douzedouze12");
                type(e.TextCatPrix, "Abc");
                e.TextDescription->setText("Skis 12");
                QTest::mouseDClick(e.TextRequete->viewport(), Qt::LeftButton);
                EXPECT_EQ(e.TextRequete->Text(), Douze);
                click(e.CheckAssurance);
                click(e.Command1);
            });
        EXPECT_EQ(criteres(), QStringList{"douzedouze|Skis 12|" + Douze + "|Ab|1|0"});
        ASSERT_EQ(w.Grid1->Rows(), 2);

        // Changed: a query longer than its field is refused and told, then a shorter one saved.
        w.Grid1->setRow(1);
        during<ArtDisEd>(
            "ArtDisEd", [&] { click(w.Command4); },
            [&](ArtDisEd& e) {
                EXPECT_EQ(e.TextCritere->Text(), "douzedouze");
                EXPECT_EQ(e.CheckAssurance->Value(), ui::vbChecked);
                // Douze is 70 characters long; with 200 blanks and "x" the query reaches 271,
                // beyond the 250 the queued message mentions. The editor must stay loaded so that
                // the shorter query can be saved next.
                e.TextRequete->setText(Douze + QString(200, u' ') + "x");
                dialogs.answer("250", ui::vbOK);
                click(e.Command1);
                QCoreApplication::processEvents();
                EXPECT_NE(ui::loadedForm("ArtDisEd"), nullptr);
                e.TextRequete->setText("Select * from Article");
                click(e.CheckControle);
                click(e.Command1);
            });
        EXPECT_EQ(criteres(), QStringList{"douzedouze|Skis 12|Select * from Article|Ab|1|1"});

        // Deleted at OK, without a question.
        w.Grid1->setRow(1);
        during<ArtDisEd>(
            "ArtDisEd", [&] { click(w.Command2); },
            [&](ArtDisEd& e) {
                // Clearing the name does not stop the delete; OK deletes the criterion without
                // asking.
                e.TextCritere->clear();
                click(e.Command1);
            });
        EXPECT_EQ(criteres(), QStringList());
        // Only the header row remains.
        EXPECT_EQ(w.Grid1->Rows(), 1);
    });

    // A criterion deleted meanwhile: told on opening and at OK; nothing written.
    dialogs.answer("n'existe plus", ui::vbOK).answer("Un autre poste a supprimé", ui::vbOK);
    GlbModeArticleDispo = 0;
    GlbCleArticleDispo = 40000; // beyond 16 bits
    ArtDisEd& e = uitest::shown<ArtDisEd>();
    e.TextCritere->setText("x");
    click(e.Command1);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(criteres(), QStringList());
    e.Unload();
}

// Loaded at two workstations: the other's change stands, this one's save or delete is refused
// with a message naming the criterion.
TEST_F(Availability, ACriterionChangedAtAnotherWorkstationIsRefusedAndKept) {
    // Runs once for a change and once for a delete. Each time, a second recordset changes the
    // category after the editor has loaded the criterion, and that category must survive the
    // refused save or delete.
    const qint32 cle = critere("douze", Douze);
    for (const qint16 mode : {common::ModeModification, common::ModeSuppression}) {
        GlbModeArticleDispo = mode;
        GlbCleArticleDispo = cle;
        ArtDisEd& e = uitest::shown<ArtDisEd>();
        e.TextDescription->setText("Ici");
        db::Recordset ailleurs = common::mainDatabase()->openRecordset(
            "Select * from ArticleDisponible where Cle = " + QString::number(cle));
        ailleurs.edit();
        // left(2) keeps the value within the two characters the category field holds.
        ailleurs["CatPrix"] = QStringLiteral("B%1").arg(mode).left(2);
        ailleurs.update();
        dialogs.answer("Un autre poste a modifié le critère douze", ui::vbOK);
        click(e.Command1);
        QCoreApplication::processEvents();
        // The refusal message, which names the criterion, was actually shown.
        EXPECT_TRUE(dialogs.unused().isEmpty());
        e.Unload();
        EXPECT_EQ(criteres(),
                  QStringList{"douze|Skis douze|" + Douze + QStringLiteral("|B%1|1|0").arg(mode)});
    }
}

// A text put into the description from outside: stored as the box holds it, or refused with a
// message naming the field and nothing stored.
TEST_F(Availability, AHostileDescriptionIsStoredAsHeldOrRefusedWithItsField) {
    // The saved confirmation is answered for every text that is accepted.
    dialogs.answerEvery("a été enregistré", ui::vbOK);
    for (const QString& texte : testsupport::textesHostiles()) {
        const qsizetype avant = criteres().size();
        GlbModeArticleDispo = common::ModeAjout;
        ArtDisEd& e = uitest::shown<ArtDisEd>();
        e.TextCritere->setText("h");
        e.TextDescription->setText(texte);
        const qsizetype messages = dialogs.shown().size();
        click(e.Command1);
        QCoreApplication::processEvents();
        // A new dialog after OK means the text was refused. The last message must then name the
        // Description field, and no row may have been added.
        if (dialogs.shown().size() > messages) {
            EXPECT_TRUE(dialogs.shown().last().text.contains("Description"));
            EXPECT_EQ(criteres().size(), avant);
            // Only a refused editor is still open here, so it is unloaded before the next text.
            e.Unload();
        } else {
            // An accepted text adds exactly one criterion, and its description must equal the text
            // byte for byte.
            ASSERT_EQ(criteres().size(), avant + 1) << texte.toStdString();
            EXPECT_EQ(criteres().last().section(u'|', 1, 1), texte);
        }
    }
}

// Both windows in each language (1 French, 2 German, 3 English).
class AvailabilityScreens : public Availability, public ::testing::WithParamInterface<qint16> {};

// For each language, neither the list nor the editor may report a layout fault such as a cut
// caption.
TEST_P(AvailabilityScreens, TheWindowsShowEveryCaptionWhole) {
    common::selectLanguage(GetParam());
    critere("douze", Douze);
    ArticleDisponible& l = uitest::shown<ArticleDisponible>();
    EXPECT_EQ(uitest::layoutFaults(&l), QStringList());
    l.Unload();
    GlbModeArticleDispo = 0;
    GlbCleArticleDispo = 1;
    ArtDisEd& e = uitest::shown<ArtDisEd>();
    EXPECT_EQ(uitest::layoutFaults(&e), QStringList());
    e.Unload();
}

// LanguageNames turns the parameter into the instance's name.
INSTANTIATE_TEST_SUITE_P(Languages, AvailabilityScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
