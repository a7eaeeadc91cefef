#pragma once

#include <QString>

// The program's own language for the texts of Qt (the buttons of message and input boxes), of
// the platform layer (the printer's and the database's messages) and of the program's messages
// that the shop's language files do not hold. The texts are written in English; French and
// German come from Qt's translation files and from ours, built into the program.
namespace translations {

// "fr", "de" or "en". Any other code, or a language whose files are missing, shows the texts as
// written. Needs the application object; without one nothing changes.
void setLanguage(const QString& code);

// The same by the program's language number, as the settings' `Langue` and the language menus
// count: 1 French, 2 German, 3 English; any other number French, the program's first language.
void setLanguageNumber(int number);

} // namespace translations
