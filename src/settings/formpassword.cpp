/*
 * Shows a masked entry with an Ok button that passes the typed text to repond and closes the
 * window.
 */
#include "settings/formpassword.h"

#include "common/dialogstyle.h"

FormPassword::FormPassword() : Form(QStringLiteral("FormPassword")) {
    setWindowTitle(QStringLiteral("Password"));
    common::fixedDialog(*this);
    ui::placeTwips(this, 0, 0, 4590, 690);
    setFixedSize(size());
    ui::placeTwips({
        {Text1, 60, 60, 4455, 285},
        {Command1, 3480, 390, 1035, 255},
    });
    Text1->setPasswordChar(QStringLiteral("*"));
    Text1->setFocusColour(false);
    Command1->setAutoDefault(false);
    setFocusOrder({Text1, Command1});
    Command1->onClick = [this] { Command1_Click(); };
}

void FormPassword::Command1_Click() {
    // With repond unset the text is dropped, but the window still closes.
    if (repond) repond(Text1->text());
    Unload();
}
