/*
 * Drives the till window with key presses and checks where the focus lands, whether the window
 * unloads and how many rows the Caisse table gains. Dispatcher sends one key to one control per
 * case. CtrlE first builds one sale line, then presses E with several modifier sets. A last test
 * types plain text to show that keys the window does not act on still reach their control. Every
 * test starts from the Keys fixture, and rows() is read only after the presses.
 */
#include "till.h"

namespace VELLORA_TEST_FILE {

class Keys : public tilltest::Installed {
protected:
    void SetUp() override {
        tilltest::Installed::SetUp();
        // Zeroed after the base SetUp, so that the base setup cannot leave a different value
        // behind for these tests.
        GlbOuvertureCaisse = 0;
    }

    // The rows of the till journal, by their flag.
    qint64 rows() const {
        // Counts every row of Caisse with no condition; CtrlE compares it with the count where
        // Drapeau = 0, which shows that each recorded row has that flag.
        return base()
            .openRecordset(QStringLiteral("Select count(*) from Caisse"))
            .value(0)
            .toLongLong();
    }
};

// A key in one control, and where the focus then is (empty: the window closed).
struct KeyCase {
    const char* name;
    const char* control;
    Qt::Key key;
    const char* focus;
};

class Dispatcher : public Keys, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Dispatcher, MovesTheFocusOrCloses) {
    const KeyCase& c = GetParam();
    Caisse& till = this->till();
    auto* control = till.findChild<QWidget*>(QLatin1String(c.control));
    ASSERT_NE(control, nullptr);
    // A combo takes its keys in its edit field, so the key is sent there instead.
    if (auto* combo = qobject_cast<ui::SimpleCombo*>(control)) control = combo->editField();
    // F7 in the country field saves the client and says so.
    dialogs.answerEvery(QStringLiteral("Client enregistré"), ui::vbOK);
    press(control, c.key);
    if (QLatin1String(c.focus).isEmpty()) {
        EXPECT_EQ(ui::loadedForm(QStringLiteral("Caisse")), nullptr);
        return;
    }
    ASSERT_EQ(ui::loadedForm(QStringLiteral("Caisse")), &till);
    auto* expected = till.findChild<QWidget*>(QLatin1String(c.focus));
    // The focus may sit inside the expected control, as in a combo's edit field; on failure the
    // focused object's name, or none, is printed.
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == expected || expected->isAncestorOf(focus))
        << (focus ? focus->objectName().toStdString() : "none");
    // None of these keys may write a journal row, not even F7 in the country field, which saves
    // the client.
    EXPECT_EQ(rows(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Till, Dispatcher,
    ::testing::Values(KeyCase{"EscOnAButton", "Command1", Qt::Key_Escape, ""},
                      KeyCase{"EscInTheQuantity", "Element", Qt::Key_Escape, ""},
                      KeyCase{"EscInThePaymentType", "TypePaiement", Qt::Key_Escape, ""},
                      KeyCase{"F3", "Text3", Qt::Key_F3, "ListeRubrique"},
                      KeyCase{"F4", "Element", Qt::Key_F4, "Text1"},
                      KeyCase{"F4InTheName", "Text1", Qt::Key_F4, "Text1"},
                      KeyCase{"F5", "MontantRecu", Qt::Key_F5, "TypePaiement"},
                      KeyCase{"F7", "Text4", Qt::Key_F7, "TypePaiement"},
                      KeyCase{"F7InTheDepartment", "ListeRubrique", Qt::Key_F7, "TypePaiement"},
                      // F7 there saves the client; the focus stays.
                      KeyCase{"F7InTheCountry", "Combo1", Qt::Key_F7, "Combo1"},
                      // A control that hands the dispatcher no key.
                      KeyCase{"F4InTheAddress", "TxtAdresse2", Qt::Key_F4, "TxtAdresse2"}),
    [](const auto& info) { return std::string(info.param.name); });

// Ctrl+E with the deposits typed now and stored on a loaded slip: the quick checkout records
// the line without a question and closes the till; a deposit puts the sale on a credit slip,
// which a till without a name refuses.
struct CtrlECase {
    const char* name;
    const char* typed;
    const char* stored;
    Qt::KeyboardModifiers modifiers;
    bool recorded;
    bool credit = false;
};

class CtrlE : public Keys, public ::testing::WithParamInterface<CtrlECase> {};

TEST_P(CtrlE, ChoosesTheQuickCheckoutOrTheCreditSlip) {
    const CtrlECase& c = GetParam();
    Caisse& till = this->till();
    till.TextAcompte->setText(QLatin1String(c.typed));
    if (*c.stored) till.MontantAcompte->setText(QLatin1String(c.stored));
    till.Element->setText(QStringLiteral("1"));
    till.ListeRubrique->setText(QStringLiteral("Ski service"));
    till.Montant->setText(QStringLiteral("12.50"));
    till.Rabais->setText(QStringLiteral("0")); // computes the line's total
    // Insert in the total field adds the entry row as the single line that Ctrl+E then either
    // checks out or puts on a credit slip.
    press(till.Encaisse, Qt::Key_Insert);
    ASSERT_EQ(till.DetailArticle->ListCount(), 1);
    // Only the credit cases script the no-name refusal; the shown count below checks that it was
    // the only dialog.
    if (c.credit) dialogs.answer(QStringLiteral("aucun nom n'a été saisi"), ui::vbOK);
    press(till.Text3, Qt::Key_E, c.modifiers);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(dialogs.shown().size(), c.credit ? 1 : 0);
    EXPECT_EQ(rows(), c.recorded ? 1 : 0);
    EXPECT_EQ(base()
                  .openRecordset(QStringLiteral("Select count(*) from Caisse where Drapeau = 0"))
                  .value(0)
                  .toLongLong(),
              rows());
    EXPECT_EQ(ui::loadedForm(QStringLiteral("Caisse")) == nullptr, c.recorded);
}

INSTANTIATE_TEST_SUITE_P(
    Till, CtrlE,
    ::testing::Values(CtrlECase{"NoDeposit", "", "", Qt::ControlModifier, true},
                      CtrlECase{"WithShift", "", "", Qt::ControlModifier | Qt::ShiftModifier, true},
                      CtrlECase{"WithAlt", "", "", Qt::ControlModifier | Qt::AltModifier, true},
                      CtrlECase{"DepositTyped", "20", "", Qt::ControlModifier, false, true},
                      CtrlECase{"DepositStored", "", "20.00", Qt::ControlModifier, false, true},
                      CtrlECase{"WithoutCtrl", "", "", Qt::ShiftModifier, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keys, TheDispatcherLeavesEveryKeyToItsControl) {
    Caisse& till = this->till();
    till.Text3->setFocus();
    // The E in Rue E comes without Ctrl, so it must land in the text rather than start a checkout.
    QTest::keyClicks(till.Text3, QStringLiteral("Rue E"));
    EXPECT_EQ(till.Text3->Text(), QStringLiteral("Rue E"));
    // End then Backspace remove the field's last character; the result 4 holds only if the
    // quantity held exactly one character before.
    press(till.Element, Qt::Key_End);
    QTest::keyClick(till.Element, Qt::Key_Backspace);
    QTest::keyClicks(till.Element, QStringLiteral("4"));
    EXPECT_EQ(till.Element->Text(), QStringLiteral("4"));
}

} // namespace VELLORA_TEST_FILE
