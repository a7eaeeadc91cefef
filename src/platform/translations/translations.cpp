/*
 * Switches the language of Qt's and the platform's texts. One pair of translators lives for the
 * whole run; each change removes both and reinstalls whichever loads for the new code.
 */
#include "platform/translations/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace translations {

namespace {

struct Installed {
    QTranslator qt;   // Qt's own texts, from the system's translations
    QTranslator ours; // the platform layer's texts, built into the program
};

// The translators must outlive their installation and stay the same objects, so removeTranslator
// finds them.
Installed& installed() {
    static Installed instance;
    return instance;
}

// A translator whose file failed to load stays out, leaving texts as written.
void install(QTranslator& translator, bool loaded) {
    if (loaded) QCoreApplication::installTranslator(&translator);
}

} // namespace

void setLanguage(const QString& code) {
    if (!QCoreApplication::instance()) return;
    Installed& i = installed();
    QCoreApplication::removeTranslator(&i.qt);
    QCoreApplication::removeTranslator(&i.ours);
    install(i.qt, i.qt.load(QStringLiteral("qtbase_") + code,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    install(i.ours, i.ours.load(QStringLiteral("vellora_") + code,
                                QStringLiteral(":/vellora/translations")));
}

void setLanguageNumber(int number) {
    // 2 gives "de", 3 "en", and any other number, 0 included, "fr".
    setLanguage(number == 2   ? QStringLiteral("de")
                : number == 3 ? QStringLiteral("en")
                              : QStringLiteral("fr"));
}

} // namespace translations
