#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <span>

// Texts in the user's language come from two places: the resource text table built into the
// program (texts by number: French n, German 1000 + n, English 2000 + n) and the shop's
// language text files (texts by key, section CODELANGUE).

// The language text files and the French print-text file, as the shop's installation has them.
inline const QString FichierFrancais =
    QStringLiteral("c:\\userdat\\magasin\\location\\francais.txt");
inline const QString FichierAllemand =
    QStringLiteral("c:\\userdat\\magasin\\location\\Allemand.txt");
inline const QString FichierAnglais = QStringLiteral("c:\\userdat\\magasin\\location\\Anglais.txt");
inline const QString ImpressionFrancais =
    QStringLiteral("c:\\userdat\\magasin\\location\\impfrn.txt");
inline const QString ImpressionAllemand =
    QStringLiteral("c:\\userdat\\magasin\\location\\impall.txt");
inline const QString ImpressionAnglais =
    QStringLiteral("c:\\userdat\\magasin\\location\\impAng.txt");

// The text of a key of the language text file. The file is opened at the first look-up and stays
// open (GlbNumFichierLangue not 0) until closeLanguageFile(); while it is open, the path given is
// not looked at, and the file is parsed once and again only when it changes on disk; a key is
// found by LitFichierIni's rule (the first after the section's line). A key that
// the German or English file lacks is taken from the French file, and with no language file set
// (GlbFichierLangue empty) the French file is read, so a message is never empty for want of a
// translation. A file that cannot be opened is basic::Error 53 for the caller, and the next
// look-up tries again.
QString TexteLangue(const QString& file, const QString& section, const QString& key);

// Sets the main window's captions (the control's object name and its text) and GlbOui/GlbNon
// from the resource table in the current language, and puts Qt's own texts (the buttons of
// message and input boxes) and the platform's messages in that language.
using SetCaption = std::function<void(const QString& control, const QString& caption)>;
void AppliqueLangue(const SetCaption& setCaption);

namespace common {

// The resource table's entry `id` (French n, German 1000 + n, English 2000 + n). A German or
// English entry that the table lacks gives the French one; a number with no French entry
// either gives the empty text.
QString LoadResString(int id);
// Resource text n in the current language: the entry n + GlbLangue.
QString resourceText(int number);
// The text of `key` in section CODELANGUE of the current language file.
QString langue(const char* key);

// One caption AppliqueLangue sets: the control of the main window and its resource text.
struct Caption {
    const char* control;
    int number;
};
// The main window's 96 translated captions, in the order AppliqueLangue sets them.
std::span<const Caption> mainWindowCaptions();

// The language menus (1 French, 2 German, 3 English): the language file and the French
// print-text file, the language file closed, GlbNumLangue and GlbLangue. The caller then runs
// AppliqueLangue.
void selectLanguage(qint16 numLangue);

// Closes the language text file (when open) and sets GlbNumFichierLangue to 0.
void closeLanguageFile();

} // namespace common
