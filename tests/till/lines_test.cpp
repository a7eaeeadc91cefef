// Sale lines on the till window: the add paths, the line check, the line list's keys and the
// department field's codes, through the window's own controls.
#include "stockdb.h"
#include "till.h"

#include "platform/basic/datetime.h"
#include "platform/basic/format.h"

#include <QScrollBar>

namespace VELLORA_TEST_FILE {

// Today moved by the given number of days, at midnight, in the dd.mm.yyyy form that the date
// combos and the line date list hold; jour(-2) is the day before yesterday.
QString jour(int jours) {
    return basic::Format(QDateTime(basic::Date().addDays(jours), QTime()),
                         QStringLiteral("dd.mm.yyyy"));
}

class Lignes : public tilltest::Installed {
protected:
    // The entry row typed as the clerk leaves it; the discount recomputes the total, which a
    // typed total then replaces.
    static void saisie(Caisse& c, const char* quantite, const char* rubrique, const char* prix,
                       const char* rabais, const char* total = nullptr) {
        c.Element->setText(QString::fromUtf8(quantite));
        c.ListeRubrique->setText(QString::fromUtf8(rubrique));
        c.Montant->setText(QString::fromUtf8(prix));
        c.Rabais->setText(QString::fromUtf8(rabais));
        // A null total leaves the total field with the value the discount just computed.
        if (total) c.Encaisse->setText(QString::fromUtf8(total));
    }
    // A combo takes its keys in its edit field, so presses aimed at a combo go there.
    static QWidget* champ(QWidget* control) {
        if (auto* combo = qobject_cast<ui::SimpleCombo*>(control)) return combo->editField();
        return control;
    }
    // True when the focus is on the control or inside it; false when no widget has focus.
    static bool aLeFocus(QWidget* control) {
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == control || control->isAncestorOf(focus));
    }
    // Counts the Rayon table's rows, to see whether a department was created.
    static int rayons() {
        db::Recordset rs = common::mainDatabase()->openRecordset(
            QStringLiteral("Select Count(*) As n from Rayon"));
        return rs["n"].value().toInt();
    }
    // The ten lists, line by line.
    static QList<QStringList> listes(Caisse& c) {
        QList<QStringList> all;
        // The lists hold one entry per sale line in the same order, so comparing two snapshots
        // shows whether an action changed all of them together.
        for (ui::ListBox* l :
             {c.DetailArticle, c.DetailTypeRayon, c.DetailArticle2, c.ListAcheteur, c.LstDate,
              c.Listrabais, c.ListNet, c.Totaux, c.StockList, c.ListDesc})
            all << entries(*l);
        return all;
    }
};

// Each add path with Insert and Enter: what stays of the quantity, where the focus goes, how
// the shown discount column is written, and the hidden date field.
struct AddCase {
    const char* name;
    const char* control;
    Qt::Key key;
    // The quantity field's text after the key: Insert, and Enter in the price, reset it to 1;
    // Enter in the discount, total or buyer field keeps 3.
    const char* quantite;
    // The department field follows a reset to 1, and the payment type follows a kept 3.
    const char* focus;
    const char* colonneRabais; // columns 33 to 36
    const char* total;
    const char* textDate; // "kept", "today" or "combo"
};

class AddPaths : public Lignes, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddPaths, AddTheEntryRowAsALine) {
    const AddCase& c = GetParam();
    Caisse& till = this->till();
    // The two date combos get different days so that the hidden date field shows which one, if
    // any, a path copied; the placeholder kept marks a path that left the field alone.
    till.ComboDateAcompte->setText(jour(-2));
    till.ComboDateEncaissement->setText(jour(-1));
    till.TextDate->setText(QStringLiteral("kept"));
    till.TextAcheteur->setText(QStringLiteral("Anna"));
    // A discount that is not a number as a whole shows as typed on some paths.
    saisie(till, "3", "Ski service", "10", "5x", "28.50");
    press(champ(till.findChild<QWidget*>(QLatin1String(c.control))), c.key);

    ASSERT_EQ(till.DetailArticle->ListCount(), 1);
    const QString ligne = till.DetailArticle->List(0);
    // Quantity as two digits, a space, then the department padded to 21 characters.
    EXPECT_EQ(ligne.left(24), QStringLiteral("03 Ski service          "));
    EXPECT_EQ(ligne.mid(32, 4), QLatin1String(c.colonneRabais));
    EXPECT_EQ(till.Totaux->List(0), QLatin1String(c.total));
    // Every path dates the line from the deposit date combo, never from the cash-in one.
    EXPECT_EQ(till.LstDate->List(0), jour(-2));
    EXPECT_EQ(till.ListAcheteur->List(0), "Anna");
    EXPECT_EQ(till.StockList->List(0), "");
    // The buyer moves into its list and the field is cleared for the next line.
    EXPECT_EQ(till.TextAcheteur->Text(), "");
    EXPECT_EQ(till.TotalAEncaisser->text(), QLatin1String(c.total));
    EXPECT_EQ(till.Element->Text(), QLatin1String(c.quantite));
    EXPECT_TRUE(aLeFocus(till.findChild<QWidget*>(QLatin1String(c.focus))));
    const QString date = QLatin1String(c.textDate);
    EXPECT_EQ(till.TextDate->Text(), date == "today"   ? jour(0)
                                     : date == "combo" ? jour(-1)
                                                       : QStringLiteral("kept"));
    for (const QStringList& liste : listes(till))
        EXPECT_EQ(liste.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Till, AddPaths,
                         ::testing::Values(AddCase{"PriceInsert", "Montant", Qt::Key_Insert, "1",
                                                   "ListeRubrique", "   0", "30.00", "combo"},
                                           AddCase{"PriceEnter", "Montant", Qt::Key_Return, "1",
                                                   "ListeRubrique", "   0", "30.00", "combo"},
                                           AddCase{"DiscountInsert", "Rabais", Qt::Key_Insert, "1",
                                                   "ListeRubrique", "  5x", "28.50", "combo"},
                                           AddCase{"DiscountEnter", "Rabais", Qt::Key_Return, "3",
                                                   "TypePaiement", "  5x", "28.50", "combo"},
                                           AddCase{"TotalInsert", "Encaisse", Qt::Key_Insert, "1",
                                                   "ListeRubrique", "   5", "28.50", "kept"},
                                           AddCase{"TotalEnter", "Encaisse", Qt::Key_Return, "3",
                                                   "TypePaiement", "   5", "28.50", "today"},
                                           AddCase{"BuyerEnter", "TextAcheteur", Qt::Key_Return,
                                                   "3", "TypePaiement", "   5", "28.50", "today"},
                                           AddCase{"DepartmentInsert", "ListeRubrique",
                                                   Qt::Key_Insert, "1", "ListeRubrique", "  5x",
                                                   "28.50", "kept"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A total off by up to half a unit passes; beyond it the clerk is asked.
TEST_F(Lignes, TheAmountCheckAsksBeyondHalfAUnit) {
    struct Case {
        const char* total;
        bool question;
        int reponse;
        bool ajoutee;
    };
    // The computed total is 3 × 10 = 30.00, so 29.50 to 30.50 pass without a question. At 30.60
    // and 28.40 the clerk is asked and No refuses the line; at 31.50 Yes adds it.
    const Case cases[] = {{"30.40", false, 0, true},        {"30.50", false, 0, true},
                          {"29.50", false, 0, true},        {"30.60", true, ui::vbNo, false},
                          {"31.50", true, ui::vbYes, true}, {"28.40", true, ui::vbNo, false}};
    Caisse& till = this->till();
    // Lines accumulate across the cases, so the expected count is the running number of accepted
    // lines.
    int lignes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        if (c.question) dialogs.answer("différence de montant", c.reponse);
        saisie(till, "3", "Ski service", "10", "0", c.total);
        press(till.Encaisse, Qt::Key_Insert);
        lignes += c.ajoutee;
        EXPECT_EQ(till.DetailArticle->ListCount(), lignes);
        EXPECT_EQ(dialogs.count("différence de montant"), c.question ? 1 : 0);
        // A fresh script for the next case; its fault callback turns any scripted-dialog fault
        // into a test failure.
        dialogs =
            ui::ScriptedDialogs([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    }
}

// A missing department is offered for creation; the line is added whatever the answer, and a
// stock article's line never looks at the departments.
TEST_F(Lignes, AMissingDepartmentMayBeCreated) {
    // Two article types with index 0 left empty; the category question lists entries 1 and 2.
    GlbNbreTypeArticle = 2;
    GlbTypeArticle = {QString(), QStringLiteral("Location"), QStringLiteral("Vente")};
    const QString nom = QStringLiteral("Nouveau \"Pro\" ") + QString(46, u'x'); // 60 characters
    // The stored form: each double quote becomes two single quotes, then the name is cut to 50
    // characters (16 + 34).
    const QString stocke = QStringLiteral("Nouveau ''Pro'' ") + QString(34, u'x');
    struct Case {
        const char* name;
        const char* codeBar;
        int creer; // 0: no question
        const char* type;
        int rows;
    };
    // The department created last: the cases before it find it missing.
    const Case cases[] = {{"YesWithType0", "0", ui::vbYes, "0", 0},
                          {"No", "", ui::vbNo, "", 0},
                          {"StockArticle", "310123456702", 0, "", 0},
                          {"YesWithAType", "", ui::vbYes, "2", 1}};
    // A type of 0 creates nothing even after Yes, and a code bar of 0 still leads to the question.
    // Only the last case, with type 2, adds a Rayon row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forms are reset and the till is opened again, so each case starts with an empty line
        // list.
        ui::resetForms();
        const int avant = rayons();
        Caisse& till = this->till();
        const int liste = till.ListeRubrique->ListCount();
        if (c.creer) dialogs.answer("Le rayon n'existe pas", c.creer);
        // After Yes, the creation asks for the default amount and the category, answered here with
        // 25 and the case's type.
        if (c.creer == ui::vbYes) {
            dialogs.type("montant par défaut", "25").type("A quel catégorie", c.type);
        }
        saisie(till, "1", nom.toUtf8().constData(), "12", "0", "12.00");
        till.CodeBar->setText(QLatin1String(c.codeBar));
        press(till.Encaisse, Qt::Key_Insert);

        EXPECT_TRUE(dialogs.unused().isEmpty());
        ASSERT_EQ(till.DetailArticle->ListCount(), 1);
        // The field keeps the quote-doubled name uncut at 62 characters, while the line's stored
        // name is cut to 50.
        EXPECT_EQ(till.ListeRubrique->Text(),
                  QStringLiteral("Nouveau ''Pro'' ") + QString(46, u'x'));
        EXPECT_EQ(till.DetailArticle2->List(0).mid(3, 50), stocke);
        EXPECT_EQ(rayons(), avant + c.rows);
        // The department list is not extended, even when a row was created.
        EXPECT_EQ(till.ListeRubrique->ListCount(), liste);
        if (c.rows) {
            db::Recordset rs = common::mainDatabase()->openRecordset(
                QStringLiteral("Select * from Rayon where TypeRayon = 2"));
            // TypeRayon = 2 finds the one row this run created, holding the 50-character stored
            // name and the typed default.
            EXPECT_EQ(rs["Rayons"].text(), stocke);
            EXPECT_EQ(rs["MontantDefaut"].value().toDouble(), 25);
            const auto& shown = dialogs.shown();
            // The first dialog is the question, the second the amount prompt and the third the
            // category prompt, whose text ends with the numbered type list.
            EXPECT_EQ(shown[0].title, "Rayons");
            EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("Nouveau ''Pro''")));
            EXPECT_EQ(shown[1].answer, "25");
            EXPECT_TRUE(shown[2].text.endsWith(QStringLiteral("\r\r 1. Location\r 2. Vente\r")))
                << shown[2].text.toStdString();
        }
        if (!c.creer) {
            EXPECT_TRUE(dialogs.shown().isEmpty());
        }
        dialogs =
            ui::ScriptedDialogs([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    }
}

// Lines that would outgrow their columns are refused with a message.
TEST_F(Lignes, ALineBeyondItsColumnsIsRefused) {
    Caisse& till = this->till();
    // The quantity 2.5 needs three characters, but a line gives the quantity two; the refusal is
    // acknowledged with OK and no line is added.
    dialogs.answer("quantité", ui::vbOK);
    saisie(till, "2.5", "Ski service", "10", "0", "25.00");
    press(till.Encaisse, Qt::Key_Insert);
    EXPECT_EQ(till.DetailArticle->ListCount(), 0);
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// The price field selects its text on focus and is rewritten when left; Enter there adds the
// price as the line's total.
TEST_F(Lignes, ThePriceField) {
    Caisse& till = this->till();
    till.Montant->setText(QStringLiteral("0.5"));
    till.Montant->setFocus();
    // Focus selects all three characters of 0.5; leaving the field rewrites it as .50, and the
    // discount field selects its whole text on entry.
    EXPECT_EQ(till.Montant->SelLength(), 3);
    till.Rabais->setFocus();
    EXPECT_EQ(till.Montant->Text(), ".50");
    EXPECT_EQ(till.Rabais->SelLength(), till.Rabais->Text().size());

    saisie(till, "1", "Ski service", "12.34", "10");
    // Enter in the price resets the discount to 0 and adds a line whose total of 12.35 is the
    // price 12.34 at the nearest multiple of 0.05.
    press(till.Montant, Qt::Key_Return);
    EXPECT_EQ(till.Rabais->Text(), "0");
    ASSERT_EQ(till.Totaux->ListCount(), 1);
    EXPECT_EQ(till.Totaux->List(0), "12.35");
}

// Three lines, the middle one a stock article.
class Liste : public Lignes {
protected:
    void SetUp() override {
        Lignes::SetUp();
        Caisse& till = this->till();
        const char* acheteurs[] = {"Anna", "Beat", "Clara"};
        // The lines are dated today, yesterday and the day before. The middle one is 2 × 12.55 =
        // 25.10 with a code bar, a description and TypeRayon 5, so the total is 10.00 + 25.10 +
        // 10.00 = 45.10.
        for (int i = 0; i < 3; ++i) {
            till.ComboDateAcompte->setText(jour(-i));
            saisie(till, i == 1 ? "2" : "1", "Ski service", i == 1 ? "12.55" : "10", "0",
                   i == 1 ? "25.10" : "10.00");
            till.TextAcheteur->setText(QLatin1String(acheteurs[i]));
            if (i == 1) {
                till.CodeBar->setText(QStringLiteral("310123456702"));
                till.Description->setText(QStringLiteral("Atomic, Redster"));
                till.TypeRayon->setText(QStringLiteral("5"));
            }
            press(till.Encaisse, Qt::Key_Insert);
        }
        ASSERT_EQ(till.DetailArticle->ListCount(), 3);
        EXPECT_EQ(till.TotalAEncaisser->text(), "45.10");
    }
};

TEST_F(Liste, DeleteRemovesTheChosenLineFromEveryList) {
    // The form that the fixture's SetUp loaded, with its three lines still on it.
    Caisse& till = ui::form<Caisse>();
    QList<QStringList> avant = listes(till);
    press(till.DetailArticle, Qt::Key_Delete); // nothing chosen
    EXPECT_EQ(listes(till), avant);

    till.DetailArticle->setListIndex(1);
    // Choosing the stock line puts its code bar in the list's tooltip.
    EXPECT_EQ(till.DetailArticle->toolTip(), "310123456702");
    press(till.DetailArticle, Qt::Key_Delete);
    for (QStringList& liste : avant)
        liste.removeAt(1);
    EXPECT_EQ(listes(till), avant);
    // Only the two 10.00 lines remain.
    EXPECT_EQ(till.TotalAEncaisser->text(), "20.00");
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(Liste, EnterTakesTheLineBackAndItIsAddedAgainAsItWas) {
    Caisse& till = ui::form<Caisse>();
    const QString detail = till.DetailArticle->List(1);
    const QString detail2 = till.DetailArticle2->List(1);
    till.DetailArticle->setListIndex(1);
    // Enter moves the chosen line back into the entry row and out of every list, and puts the
    // focus on the department field.
    press(till.DetailArticle, Qt::Key_Return);

    EXPECT_EQ(till.Element->Text(), "2");
    EXPECT_EQ(till.ListeRubrique->Text(), "Ski service");
    EXPECT_EQ(till.Montant->Text(), "12.55");
    EXPECT_EQ(till.Rabais->Text(), "0");
    EXPECT_EQ(till.Encaisse->Text(), "25.10"); // the line's own, not the recomputed 25.10 rounded
    EXPECT_EQ(till.TextAcheteur->Text(), "Beat");
    // The hidden date takes the line's own date, yesterday for this line.
    EXPECT_EQ(till.TextDate->Text(), jour(-1));
    EXPECT_EQ(till.TypeRayon->Text(), "5");
    EXPECT_EQ(till.CodeBar->Text(), "310123456702");
    EXPECT_EQ(till.Description->Text(), "Atomic, Redster");
    EXPECT_EQ(entries(*till.ListAcheteur), (QStringList{"Anna", "Clara"}));
    EXPECT_EQ(till.TotalAEncaisser->text(), "20.00");
    EXPECT_TRUE(aLeFocus(till.ListeRubrique));

    // The line's date comes from the deposit date combo, so setting it to the line's day lets the
    // re-added line match the old one.
    till.ComboDateAcompte->setText(jour(-1));
    // Enter in the discount field adds the row again; it lands at the end, index 2, identical in
    // both detail lists.
    press(till.Rabais, Qt::Key_Return);
    ASSERT_EQ(till.DetailArticle->ListCount(), 3);
    EXPECT_EQ(till.DetailArticle->List(2), detail);
    EXPECT_EQ(till.DetailArticle2->List(2), detail2);
    EXPECT_EQ(till.StockList->List(2), "310123456702");
    EXPECT_EQ(till.ListDesc->List(2), "Atomic, Redster");
    EXPECT_EQ(till.TotalAEncaisser->text(), "45.10");
}

// Adding a line scrolls the line list to its end, and the three other shown lists follow it,
// as they do when the clerk scrolls.
TEST_F(Lignes, AddingScrollsTheShownListsTogether) {
    Caisse& till = this->till();
    // Thirty one-unit lines, enough to make the list scroll.
    for (int i = 0; i < 30; ++i) {
        saisie(till, "1", "Ski service", "1", "0", "1.00");
        till.Description->setText(QString::number(i));
        press(till.Encaisse, Qt::Key_Insert);
    }
    const int haut = till.DetailArticle->TopIndex();
    EXPECT_GT(haut, 0);
    // The top index equals the scroll bar's maximum, so the list is scrolled to its end.
    EXPECT_EQ(haut, till.DetailArticle->verticalScrollBar()->maximum());
    for (ui::ListBox* l : {till.LstDate, till.ListDesc, till.ListAcheteur})
        EXPECT_EQ(l->TopIndex(), haut);
    // Scrolling the line list by hand carries the three shown lists along.
    till.DetailArticle->setTopIndex(1);
    for (ui::ListBox* l : {till.LstDate, till.ListDesc, till.ListAcheteur})
        EXPECT_EQ(l->TopIndex(), 1);
}

// Enter in the department field: a code chooses a department, a stock code fills the row from
// the stock database, a name moves on to the price.
struct CodeCase {
    const char* name;
    const char* texte;
    const char* rubrique; // the field afterwards
    const char* montant;
    // The expected code bar field: 0 after a department code, the twelve-digit stock code after a
    // stock find, empty otherwise.
    const char* codeBar;
    const char* focus;
    const char* message; // a piece of the message shown, or ""
};

class CodeEntry : public Lignes, public ::testing::WithParamInterface<CodeCase> {
protected:
    void SetUp() override {
        Lignes::SetUp();
        // A department Textile (12) with a default price of 30 and type 2, and one stock article
        // numbered 1234 with numMagasin 0, priced 200.
        rayon(QStringLiteral("Textile (12)"), 30, 2);
        tilltest::StockInstalled::addRow("Stock", {{"numero", 1234},
                                                   {"numMagasin", 0},
                                                   {"Marques", "Atomic"},
                                                   {"Modele", "Redster"},
                                                   {"Cat3", "Skis alpins"},
                                                   {"PrixVente", 200.0},
                                                   {"TypeRayon", 5}});
    }
};

TEST_P(CodeEntry, FillsTheEntryRow) {
    const CodeCase& c = GetParam();
    // The expected message is scripted before the window loads, and the Enter must use it up.
    if (*c.message) dialogs.answer(QString::fromUtf8(c.message), ui::vbOK);
    Caisse& till = this->till();
    till.ListeRubrique->setText(QLatin1String(c.texte));
    press(till.ListeRubrique->editField(), Qt::Key_Return);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(till.ListeRubrique->Text(), QLatin1String(c.rubrique));
    EXPECT_EQ(till.Montant->Text(), QLatin1String(c.montant));
    EXPECT_EQ(till.CodeBar->Text(), QLatin1String(c.codeBar));
    EXPECT_TRUE(aLeFocus(till.findChild<QWidget*>(QLatin1String(c.focus))));
}

// Two digits pick Textile (12) with its default price and move to the price. ;0: picks the first
// department and skips to the discount. A position past the last department, or a plain name,
// leaves the text as typed. 1234 finds the stock article under code 000000123401, and the
// thirteen-digit code finds it after a message. An unknown 9999 leaves the padded code in the
// field, with a stock message.
INSTANTIATE_TEST_SUITE_P(
    Till, CodeEntry,
    ::testing::Values(CodeCase{"TwoDigits", "12", "Textile (12)", "30.00", "0", "Montant", ""},
                      CodeCase{"FirstPosition", ";0:", "Ski service", "12.50", "0", "Rabais", ""},
                      CodeCase{"PositionOfTheCount", ";3:", ";3:", "", "", "ListeRubrique", ""},
                      CodeCase{"Name", "Ski service", "Ski service", "", "", "Montant", ""},
                      CodeCase{"FourDigits", "1234", "Skis alpins", "200", "000000123401", "Rabais",
                               ""},
                      CodeCase{"ThirteenDigits", "7600000012349", "Skis alpins", "200",
                               "000000123401", "Rabais", "13 chiffres"},
                      CodeCase{"NotInStock", "9999", "000000999901", "", "", "ListeRubrique",
                               "ne se trouve pas dans le stock"}),
    [](const auto& info) { return std::string(info.param.name); });

// A stock article found by its code is added with Insert as a stock line, without a look at
// the departments; a key in the department field rewrites the total from the price.
TEST_F(CodeEntry, AStockArticleIsAddedAsAStockLine) {
    Caisse& till = this->till();
    till.Element->setText(QStringLiteral("2"));
    till.ListeRubrique->setText(QStringLiteral("1234"));
    press(till.ListeRubrique->editField(), Qt::Key_Return);
    ASSERT_EQ(till.CodeBar->Text(), "000000123401");
    till.Montant->setText(QStringLiteral("650"));
    // Any key in the department field recomputes the total from quantity and price: 2 × 650 shows
    // as 1,300.00 with a thousands separator.
    press(till.ListeRubrique->editField(), Qt::Key_End);
    EXPECT_EQ(till.Encaisse->Text(), "1,300.00");
    // Insert from the department field adds the stock line without asking about departments.
    press(till.ListeRubrique->editField(), Qt::Key_Insert);
    ASSERT_EQ(till.DetailArticle->ListCount(), 1);
    EXPECT_EQ(till.StockList->List(0), "000000123401");
    EXPECT_EQ(till.ListDesc->List(0), "Atomic, Redster");
    // The total list holds 1300.00 without the separator, and the discount list holds 0.00.
    EXPECT_EQ(till.Totaux->List(0), "1300.00");
    EXPECT_EQ(till.Listrabais->List(0), "0.00");
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

} // namespace
