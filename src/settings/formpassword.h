#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <functional>

// The password prompt of the main window's management lock. It only hands the typed text over
// to whoever opened it (the main window puts it into its hidden box TextReponse, which the lock
// compares); it knows no password. Neither Enter nor Esc does anything here: only "Ok" hands the
// text over, and the close box closes without handing anything over.
class FormPassword : public ui::Form {
public:
    FormPassword();

    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "Ok");

    // Takes the text at "Ok".
    std::function<void(const QString& texte)> repond;

private:
    void Command1_Click();
};
