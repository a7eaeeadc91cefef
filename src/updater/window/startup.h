#pragma once

#include <QString>

namespace updater {

// The shop's data folder on every workstation, where the delivery and locati.ini are found.
inline const QString LocationFolder = QStringLiteral("c:\\userdat\\magasin\\location");

// The updater's own reader of ini-style files (`file` a Windows path), as the earlier versions
// read locati.ini: item by item, so a comma ends a line; the section marker and the key are
// compared exactly and the search goes on past the section's end. Empty when not found; a
// missing file is error 53.
QString iniInfo(const QString& file, const QString& section, const QString& key);

// Puts Qt's own texts and the platform's messages in the installation's language, as the main
// program does: `Langue` of section PREFERENCES of the updater's locati.ini (1 French,
// 2 German, 3 English); French when the file or the key is missing.
void applyInstallationLanguage();

// The Windows and system folders, each with a trailing backslash.
QString LitRepertoireWindows();
QString LitRepertoireSysteme();

// Appends a backslash to a path that ends in neither a backslash nor a slash.
void AjouteSeparateur(QString& path);

// The season archive folder of an installation, from its main database path: everything up to
// the character after the first "LOCATION" (in any letter case), then "Archive\".
QString archiveFolder(const QString& mainDatabase);

} // namespace updater
