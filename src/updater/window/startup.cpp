/*
 * Reads settings from locati.ini and locconf.ini, sets the interface language and derives the
 * Windows, system and archive folders the window shows. iniInfo is the one reader, and every
 * setting goes through it.
 */
#include "updater/window/startup.h"

#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/basic/seqfile.h"
#include "platform/basic/strings.h"
#include "platform/sys/paths.h"
#include "platform/translations/translations.h"

namespace updater {

QString iniInfo(const QString& file, const QString& section, const QString& key) {
    basic::SeqReader reader(sys::toLinuxPath(file));
    const QString marker = "[" + section + "]";
    bool inSection = false;
    while (!reader.atEnd()) {
        const QString line = reader.input();
        if (line == marker) inSection = true;
        if (!inSection) continue;
        const qsizetype equals = line.indexOf(u'=');
        // Key Base matches Base=x, giving x, but not Base =x or BasePret=y; the first match wins.
        if (equals >= 0 && line.left(equals) == key) return line.mid(equals + 1);
    }
    return {};
}

void applyInstallationLanguage() {
    QString langue;
    try {
        langue = iniInfo(LocationFolder + QStringLiteral("\\locati.ini"),
                         QStringLiteral("PREFERENCES"), QStringLiteral("Langue"));
    } catch (const basic::Error& e) {
        // The start-up itself tells of a missing locati.ini.
        if (e.number() != basic::err::FileNotFound && e.number() != basic::err::PathNotFound) throw;
    }
    translations::setLanguageNumber(int(basic::Val(langue)));
}

void AjouteSeparateur(QString& path) {
    const QString trimmed = basic::Trim(path);
    if (!trimmed.endsWith(u'\\') && !trimmed.endsWith(u'/')) path = basic::RTrim(path) + "\\";
}

QString LitRepertoireWindows() {
    QString folder = sys::GetWindowsDirectory();
    AjouteSeparateur(folder);
    return folder;
}

QString LitRepertoireSysteme() {
    QString folder = sys::GetSystemDirectory();
    AjouteSeparateur(folder);
    return folder;
}

QString archiveFolder(const QString& mainDatabase) {
    const int p = basic::InStr(basic::UCase(mainDatabase), "LOCATION");
    return basic::Left(mainDatabase, p + 8) + "Archive\\";
}

} // namespace updater
