#include "platform/translations/translations.h"
#include "platform/ui/dialogs.h"
#include "support/scripteddialogs.h"
#include "support/uitest.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace VELLORA_TEST_FILE {

using namespace ui;

// A script whose faults are collected instead of failing the case, to test them.
class Script : public ::testing::Test {
protected:
    QStringList faults;
    ScriptedDialogs dialogs{[this](const QString& fault) { faults << fault; }};
    UseDialogs use{dialogs};
};

TEST_F(Script, AnswersTheQuestionThatNamesItAndRecordsWhatWasShown) {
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
    EXPECT_EQ(MsgBox("Supprimer la ligne ?", vbYesNoCancel), vbCancel);
    EXPECT_EQ(MsgBox("Information", vbOKOnly), vbOK);
    ASSERT_EQ(faults.size(), 2);
    EXPECT_TRUE(faults[0].contains("Supprimer la ligne ?"));
    EXPECT_EQ(dialogs.unused().size(), 1) << "the answer for \"Imprimer\" is still waiting";
}

TEST_F(Script, OneTimeAnswersGoInTheirOrderAndStandingOnesToEveryMatch) {
    dialogs.answerEvery("Creation du champ", vbOK).answer("premier", vbYes).answer("second", vbNo);
    EXPECT_EQ(MsgBox("Creation du champ : Nom"), vbOK);
    EXPECT_EQ(MsgBox("second ?", vbYesNo), vbYes) << "a box without Cancel gets its first button";
    EXPECT_EQ(faults.size(), 1) << "\"second\" came before \"premier\"";
    EXPECT_EQ(MsgBox("premier ?", vbYesNo), vbYes);
    EXPECT_EQ(MsgBox("second ?", vbYesNo), vbNo);
    EXPECT_EQ(MsgBox("Creation du champ : Prenom"), vbOK);
    EXPECT_EQ(dialogs.count("Creation du champ"), 2);
}

TEST_F(Script, AnAnswerThatIsNoButtonOfTheBoxIsAFault) {
    dialogs.answer("Fin", vbYes);
    EXPECT_EQ(MsgBox("Fin du traitement", vbOKOnly), vbOK);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].contains("no button"));
}

TEST_F(Script, InputFileAndPrinterChoicesComeFromTheScript) {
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

struct ButtonsCase {
    int buttons;
    QList<int> answers;
};

class ButtonSets : public ::testing::TestWithParam<ButtonsCase> {};

TEST_P(ButtonSets, OfferTheOriginalsAnswers) {
    EXPECT_EQ(buttonAnswers(GetParam().buttons), GetParam().answers);
}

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
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) return;
        for (const QAbstractButton* button : box->findChildren<QAbstractButton*>())
            if (button->isVisible()) captions << button->text().remove(u'&');
        if (auto* message = qobject_cast<QMessageBox*>(box))
            message->buttons().first()->click();
        else
            box->reject();
    });
    show();
    std::sort(captions.begin(), captions.end());
    return captions;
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
        translations::setLanguage(c.language);
        EXPECT_EQ(buttonsOf([] { MsgBox("Imprimer ?", vbYesNoCancel + vbQuestion); }),
                  c.yesNoCancel)
            << c.language.toStdString();
        EXPECT_EQ(buttonsOf([] { InputBox("Pour quelle ann\u00E9e ?"); }), c.input)
            << c.language.toStdString();
    }
    translations::setLanguage("en");
}

} // namespace
