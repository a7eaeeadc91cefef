/*
 * Reads and writes the installation list and distributes a delivered program to the installations
 * it names. The list is read once by startUp to fill the boxes and again by MiseAJourExe at copy
 * time, so the copies follow the file as it stands when Update is clicked.
 */
#include "updater/window/distribution.h"

#include "platform/basic/seqfile.h"
#include "platform/basic/strings.h"
#include "platform/sys/files.h"
#include "platform/sys/paths.h"
#include "updater/window/startup.h"

#include <QFileInfo>

namespace updater {

namespace {

const QString MainProgram = QStringLiteral("Vellora");
const QString ConfigurationFile = QStringLiteral("FichierConf.txt");
const QString ConfigurationProgram = QStringLiteral("Mistrel");

// Installations on drive C are this workstation's own; the others (another drive, a network
// path) also take the configuration files.
bool isRemote(const QString& folder) {
    // Only the first character is checked, in any letter case: c:\... and C:\... are local, while
    // \\CAISSE2\... starts with a backslash and is remote.
    return basic::UCase(basic::Left(folder, 1)) != "C";
}

} // namespace

QStringList installationFolders() {
    basic::SeqReader reader(sys::toLinuxPath(InstallationList));
    QStringList folders;
    while (!reader.atEnd()) {
        const QString folder = basic::Trim(reader.lineInput());
        if (!folder.isEmpty()) sys::toLinuxPath(folder); // refuses a folder outside the root
        // Blank lines are appended too, so entry i of the list matches box Text1(i).
        folders << folder;
    }
    return folders;
}

void createInstallationList() {
    basic::SeqWriter writer(sys::toLinuxPath(InstallationList));
    // The list holds the local folder alone, so a first update copies only the main program onto
    // this workstation.
    writer.print(LocationFolder);
    writer.close();
}

void MiseAJourExe(schema::UpgradeObserver& progress) {
    const QString deliveredProgram = UpdateFolder + "\\" + ConfigurationProgram;
    for (const QString& folder : installationFolders()) {
        // A blank line names no installation: nothing is copied to the drive's root.
        if (folder.isEmpty()) continue;
        progress.caption("Copie de " + LocationFolder + "\\update\\" + MainProgram +
                         " vers : " + folder + "\\" + MainProgram);
        // The main program is copied before any configuration file, so a failure there leaves the
        // configuration files of that installation untouched.
        sys::copyFile(UpdateFolder + "\\" + MainProgram, folder + "\\" + MainProgram);
        if (!isRemote(folder)) continue;
        const QString target = folder + "\\Update\\";
        sys::copyFile(UpdateFolder + "\\" + ConfigurationFile, target + ConfigurationFile);
        // The delivery is checked first, so that a missing configuration program gives a message
        // rather than an error from the copy.
        if (QFileInfo(sys::toLinuxPath(deliveredProgram)).isFile()) {
            sys::copyFile(deliveredProgram, target + ConfigurationProgram);
        } else {
            progress.message("Le programme de configuration " + deliveredProgram +
                             " n'est pas livré : il n'est pas copié vers " + target +
                             ConfigurationProgram);
        }
    }
}

} // namespace updater
