/*
 * Tests how message, input, file and printer dialogs get answered. The Script fixture installs
 * ScriptedDialogs through UseDialogs, so MsgBox and InputBox take scripted answers matched by part
 * of their text, and faults are gathered instead of failing the case. The QtDialogsOnScreen cases
 * install QtDialogs and read the real box from a zero-delay timer. That timer fires inside the
 * modal box's event loop. The timer then answers the box so the call returns.
 */
#include "platform/translations/translations.h"
#include "platform/ui/dialogs.h"
#include "support/scripteddialogs.h"
#include "support/uitest.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace VELLORA_TEST_FILE {

using namespace ui;

// A script whose faults are collected instead of failing the case, to test them.
class Script : public ::testing::Test {
protected:
    // Faults collect here in the order they occur, so a case can count and read them.
    QStringList faults;
    ScriptedDialogs dialogs{[this](const QString& fault) { faults << fault; }};
    // Members are built in declaration order, so dialogs exists before UseDialogs receives it and
    // is destroyed after it.
    UseDialogs use{dialogs};
};

TEST_F(Script, AnswersTheQuestionThatNamesItAndRecordsWhatWasShown) {
    // Answers are matched by text contained in the message, so Creation de : Client matches a
    // message that goes on past a CRLF.
    dialogs.answer("Creation de : Client", vbNo).answer("Imprimer", vbYes);
    EXPECT_EQ(MsgBox("Creation de : Client\r\nContinuer ?", vbYesNo + vbQuestion, "Confirmation"),
              vbNo);
    EXPECT_EQ(MsgBox("Imprimer la fiche ?", vbYesNoCancel + vbDefaultButton2), vbYes);
    ASSERT_EQ(dialogs.shown().size(), 2);
    const auto& first = dialogs.shown()[0];
    EXPECT_EQ(first.text, "Creation de : Client\r\nContinuer ?") << "CR and LF are kept";
    EXPECT_EQ(first.title, "Confirmation");
    EXPECT_EQ(first.buttons, vbYesNo + vbQuestion);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_TRUE(faults.isEmpty());
}

TEST_F(Script, AnEmptyTitleIsTheProgramsName) {
    QGuiApplication::setApplicationDisplayName("Vellora");
    dialogs.answer("fiche", vbOK);
    MsgBox("Attention la fiche est déjà ouverte", vbCritical);
    EXPECT_EQ(dialogs.shown()[0].title, "Vellora");
}

TEST_F(Script, FailsOnADialogItDidNotExpectAndGivesCancel) {
    dialogs.answer("Imprimer", vbYes);
    // An unexpected box with Cancel gets vbCancel, one without gets its first button, here vbOK;
    // both are faults, and the Imprimer answer stays unused.
    EXPECT_EQ(MsgBox("Supprimer la ligne ?", vbYesNoCancel), vbCancel);
    EXPECT_EQ(MsgBox("Information", vbOKOnly), vbOK);
    ASSERT_EQ(faults.size(), 2);
    EXPECT_TRUE(faults[0].contains("Supprimer la ligne ?"));
    EXPECT_EQ(dialogs.unused().size(), 1) << "the answer for \"Imprimer\" is still waiting";
}

TEST_F(Script, OneTimeAnswersGoInTheirOrderAndStandingOnesToEveryMatch) {
    // answerEvery serves every matching box; answer entries are used once each, in the order
    // given. A box matching a later entry while an earlier one still waits is a fault and gets the
    // default answer.
    dialogs.answerEvery("Creation du champ", vbOK).answer("premier", vbYes).answer("second", vbNo);
    EXPECT_EQ(MsgBox("Creation du champ : Nom"), vbOK);
    EXPECT_EQ(MsgBox("second ?", vbYesNo), vbYes) << "a box without Cancel gets its first button";
    EXPECT_EQ(faults.size(), 1) << "\"second\" came before \"premier\"";
    EXPECT_EQ(MsgBox("premier ?", vbYesNo), vbYes);
    EXPECT_EQ(MsgBox("second ?", vbYesNo), vbNo);
    EXPECT_EQ(MsgBox("Creation du champ : Prenom"), vbOK);
    // count tells how many boxes the standing answer served, here both Creation du champ messages.
    EXPECT_EQ(dialogs.count("Creation du champ"), 2);
}

TEST_F(Script, AnAnswerThatIsNoButtonOfTheBoxIsAFault) {
    // vbYes is no button of an OK-only box, so this is a fault and the box gets its first button,
    // vbOK.
    dialogs.answer("Fin", vbYes);
    EXPECT_EQ(MsgBox("Fin du traitement", vbOKOnly), vbOK);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].contains("no button"));
}

TEST_F(Script, InputFileAndPrinterChoicesComeFromTheScript) {
    // Typed texts are matched by prompt, and file and printer choices are taken in turn. An empty
    // typed text stands for Cancel, and a prompt with no scripted entry gives the empty text and
    // one fault.
    dialogs.type("votre num", "2")
        .type("Quantité", "")
        .chooseFile("/tmp/stock.txt")
        .choosePrinter("Caisse");
    EXPECT_EQ(InputBox("Attention, n'oubliez pas d'indiquer votre num d'identité", "Vendeur", "0"),
              "2");
    EXPECT_EQ(InputBox("Quantité"), "") << "Cancel gives the empty text";
    EXPECT_EQ(dialogs.file({"Importer", "/tmp", "*.txt", false}), "/tmp/stock.txt");
    EXPECT_EQ(dialogs.printer({"Location", "Caisse"}, "Location"), "Caisse");
    EXPECT_EQ(InputBox("Autre question"), "");
    EXPECT_EQ(faults.size(), 1);
}

// A button style and the answers, in button order, that buttonAnswers must return for it; icon and
// default-button flags added to the style must not change them.
struct ButtonsCase {
    int buttons;
    QList<int> answers;
};

class ButtonSets : public ::testing::TestWithParam<ButtonsCase> {};

TEST_P(ButtonSets, OfferTheOriginalsAnswers) {
    EXPECT_EQ(buttonAnswers(GetParam().buttons), GetParam().answers);
}

// Each case is named after its numeric style, so a failing one can be told apart.
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonSets,
    ::testing::Values(ButtonsCase{vbOKOnly + vbInformation, {vbOK}},
                      ButtonsCase{vbOKCancel, {vbOK, vbCancel}},
                      ButtonsCase{vbAbortRetryIgnore + vbCritical, {vbAbort, vbRetry, vbIgnore}},
                      ButtonsCase{vbYesNoCancel + vbDefaultButton3, {vbYes, vbNo, vbCancel}},
                      ButtonsCase{vbYesNo + vbQuestion + vbDefaultButton2, {vbYes, vbNo}},
                      ButtonsCase{vbRetryCancel + vbExclamation, {vbRetry, vbCancel}}),
    [](const auto& info) { return "Buttons" + std::to_string(info.param.buttons); });

// The captions of the buttons of the box that `show` opens on screen, read once it is up;
// the box is then answered with its first button, or cancelled.
QStringList buttonsOf(const std::function<void()>& show) {
    QStringList captions;
    // The timer runs inside the modal loop that show() enters, so the box is the active modal
    // widget; if none is up, nothing is read.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) return;
        // Only visible buttons count, and & mnemonic markers are removed from their captions.
        for (const QAbstractButton* button : box->findChildren<QAbstractButton*>())
            if (button->isVisible()) captions << button->text().remove(u'&');
        // A message box is closed with its first button; any other dialog, such as the input box,
        // is rejected so show() can return.
        if (auto* message = qobject_cast<QMessageBox*>(box))
            message->buttons().first()->click();
        else
            box->reject();
    });
    show();
    // Captions are sorted, so the comparison does not depend on the order in which the buttons are
    // laid out.
    std::sort(captions.begin(), captions.end());
    return captions;
}

// Every text that the accessibility layer gives for an object and for what it holds (name,
// description, value), the object's own first.
QStringList readAloud(const QAccessibleInterface* node) {
    QStringList texts;
    // Empty texts are skipped, and children are visited depth-first after the node's own texts.
    for (const auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        if (!node->text(kind).isEmpty()) texts << node->text(kind);
    for (int i = 0; i < node->childCount(); ++i)
        texts << readAloud(node->child(i));
    return texts;
}

// A message box on screen as `show` opened it, read once it is up, copied with Ctrl+C, then
// answered.
struct ShownBox {
    QRect frame;
    QRect screen;
    QString text;
    QFont font;
    // The label's size, used to check wrapping and to lay out its rich text again at the same
    // width.
    int labelWidth = 0;
    int labelHeight = 0;
    QStringList readAloud;
    QString copied;
};

ShownBox boxOf(const std::function<void()>& show) {
    ShownBox shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // If the box never becomes active, the fields stay default and the cases fail on the empty
        // text.
        if (!box || !QTest::qWaitForWindowActive(box)) return;
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        // The clipboard is cleared first, so text left by an earlier box cannot pass for this
        // one's copy.
        QApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        shown = {box->frameGeometry(),
                 box->screen()->availableGeometry(),
                 label->text(),
                 label->font(),
                 label->width(),
                 label->height(),
                 readAloud(QAccessible::queryAccessibleInterface(box)),
                 QApplication::clipboard()->text()};
        // Clicking the first button closes the box, so show() returns with the fields filled.
        box->buttons().first()->click();
    });
    show();
    return shown;
}

TEST(QtDialogsOnScreen, ALongMessageIsWrappedWithinTheScreen) {
    QtDialogs onScreen;
    const UseDialogs use(onScreen);
    // A sentence repeated 12 times ends in a long path without spaces. The box must fit the
    // available screen, and its label must be taller than four lines.
    const QString refusal =
        QStringLiteral("Le fichier ne peut pas etre lu, la saisie est refusee. ").repeated(12) +
        QStringLiteral("c:\\userdat\\magasin\\location\\archives\\") + QString(80, u'x') +
        QStringLiteral(".mdb");
    const ShownBox shown = boxOf([&] { MsgBox(refusal, vbCritical); });
    ASSERT_FALSE(shown.text.isEmpty());
    EXPECT_LE(shown.frame.width(), shown.screen.width());
    EXPECT_TRUE(shown.screen.contains(shown.frame)) << "the whole box is on the screen";
    EXPECT_GT(shown.labelHeight, 4 * QFontMetrics(shown.font).height()) << "wrapped";
}

// The till's result lists its groups with tabs between the columns: each column starts at the
// same place on every line, past the widest text of the column before it.
TEST(QtDialogsOnScreen, TabbedLinesLineUpInColumns) {
    QtDialogs onScreen;
    const UseDialogs use(onScreen);
    const QStringList rows[] = {{"Rayon", "Rabais", "Montant"},
                                {"Ski", "0.00", "120.00"},
                                {"Chaussures de randonnee", "12.50", "80.00"},
                                {"Total", "12.50", "200.00"}};
    // Lines end in bare CR, as the program writes them; the laid-out text must show the first two
    // lines split by LF.
    QString text = QStringLiteral("Magasin\r01.03.2026\r");
    for (const QStringList& row : rows)
        text += row.join(u'\t') + u'\r';
    const ShownBox shown = boxOf([&] { MsgBox(text); });
    ASSERT_FALSE(shown.text.isEmpty());

    // The label's rich text is laid out again at the label's width and font, to find the table the
    // tabbed lines became and the left edge of each cell.
    QTextDocument document;
    document.setDefaultFont(shown.font);
    document.setHtml(shown.text);
    document.setTextWidth(shown.labelWidth);
    QTextTable* table = nullptr;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(frame)) table = t;
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 4);
    ASSERT_EQ(table->columns(), 3);
    const auto left = [&](int row, int column) {
        return document.documentLayout()
            ->blockBoundingRect(table->cellAt(row, column).firstCursorPosition().block())
            .left();
    };
    // Every cell in columns 1 and 2 must start where row 0 of its column starts, and beyond the
    // widest first-column text, Chaussures de randonnee.
    const double widest = QFontMetricsF(shown.font).horizontalAdvance(rows[2][0]);
    for (int column = 1; column < 3; ++column)
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(left(row, column), left(0, column)) << row << column;
            EXPECT_GT(left(row, column), left(row, 0) + widest) << row << column;
        }
    EXPECT_TRUE(document.toPlainText().startsWith(QStringLiteral("Magasin\n01.03.2026")));
}

// Set out on screen as a table or broken after each backslash, a message still reads and copies
// as the program wrote it: its tabs and line breaks (LF, as this system writes them), nothing
// else. Read aloud are the title, the message (as the box's value and as its label) and the button.
TEST(QtDialogsOnScreen, AMessageReadsAndCopiesAsWritten) {
    const QString path =
        QStringLiteral("Le fichier c:\\userdat\\magasin\\location\\Archive\\Saisons\\2024\\"
                       "Locati.MDB ne peut pas être ouvert : Select Titre,Nom, prenom, adresse,"
                       "adresse2,Adresse3,npa, localite from Location");
    // The receipt's bare CR line ends must come back as LF; the path, broken after backslashes on
    // screen, must read and copy unchanged.
    const struct {
        QString message, asWritten;
    } cases[] = {
        {"Résultat du jour\rCaisse 1\r\rTotal encaissé\t30.50\rPaiement comptant\t18.50\r"
         "Carte de crédit\t12.00\r",
         "Résultat du jour\nCaisse 1\n\nTotal encaissé\t30.50\nPaiement comptant\t18.50\n"
         "Carte de crédit\t12.00\n"},
        {path, path},
    };
    QtDialogs onScreen;
    const UseDialogs use(onScreen);
    for (const auto& c : cases) {
        const ShownBox shown = boxOf([&] { MsgBox(c.message, vbCritical, "Caisse"); });
        // Each message must take more than three lines; the accessible texts must be the title,
        // the message twice, then OK.
        EXPECT_GT(shown.labelHeight, 3 * QFontMetrics(shown.font).height()) << "set out on lines";
        EXPECT_EQ(shown.readAloud, QStringList({"Caisse", c.asWritten, c.asWritten, "OK"}));
        EXPECT_EQ(shown.copied, c.asWritten);
    }
}

TEST(QtDialogsOnScreen, ButtonsSpeakTheProgramsLanguage) {
    const struct {
        QString language;
        QStringList yesNoCancel, input;
    } cases[] = {
        {"fr", {"Annuler", "Non", "Oui"}, {"Annuler", "OK"}},
        {"de", {"Abbrechen", "Ja", "Nein"}, {"Abbrechen", "OK"}},
        {"en", {"Cancel", "No", "Yes"}, {"Cancel", "OK"}},
    };
    QtDialogs onScreen;
    const UseDialogs use(onScreen);
    for (const auto& c : cases) {
        // The language is set before the boxes open, and English is restored at the end so later
        // tests run in it.
        translations::setLanguage(c.language);
        EXPECT_EQ(buttonsOf([] { MsgBox("Imprimer ?", vbYesNoCancel + vbQuestion); }),
                  c.yesNoCancel)
            << c.language.toStdString();
        // The input box shows only Cancel and OK in the chosen language; buttonsOf rejects it to
        // close it.
        EXPECT_EQ(buttonsOf([] { InputBox("Pour quelle ann\u00E9e ?"); }), c.input)
            << c.language.toStdString();
    }
    translations::setLanguage("en");
}

} // namespace VELLORA_TEST_FILE
