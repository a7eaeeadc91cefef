#pragma once

#include "schema/schema.h"

#include <QString>
#include <QStringList>

namespace updater {

// Where a new version is delivered, and the list of the installations that receive it: one
// installation folder per line (a Windows path, without a trailing backslash).
inline const QString UpdateFolder = QStringLiteral("c:\\userdat\\magasin\\location\\Update");
inline const QString InstallationList = UpdateFolder + "\\chemin.txt";

// The installation folders of the list, in file order, blanks around them dropped; a blank line
// is an empty text that keeps its place (the window shows it as an empty box). Error 53 when the
// list is missing, 75 (naming the line) for a folder outside the installation root: the list is
// refused whole before anything is copied.
QStringList installationFolders();

// Writes the list for the local installation alone, as a first run needs it.
void createInstallationList();

// Copies the delivered main program to every installation folder of the list and, for the
// installations on another drive or workstation, the configuration file and program into
// their "Update" folder; a blank line is skipped. Each copy replaces its target whole or leaves it
// as it was. The configuration program is copied when it was delivered and otherwise skipped with a
// message. The caption names each copy as it starts. The first failure stops the copies:
// basic::Error, the files copied before it stay.
void MiseAJourExe(schema::UpgradeObserver& progress);

} // namespace updater
