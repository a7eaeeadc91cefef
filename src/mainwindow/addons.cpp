/*
 * Starts the programs named in the ADDON section of the shop's profile. startAddon reads one
 * button's key and hands the line to start. startCalculator first tries to bring a running
 * calculator to the front and starts one only when that fails. start reports an undefined or
 * failed command line in a message and then returns.
 */
#include "mainwindow/addons.h"

#include "common/globals.h"
#include "mainwindow/runningprogram.h"
#include "platform/profile/profile.h"
#include "platform/sys/process.h"
#include "platform/ui/dialogs.h"

namespace {

const QString Section = QStringLiteral("ADDON");

// The profile reader has already dropped the blanks around the value and ended it at a NUL.
QString commandLine(const QString& key) {
    // An absent key gives an empty line, which start reports as undefined.
    return profile::GetPrivateProfileString(Section, key, QString(), GLBLOCCONF);
}

void start(const QString& line, const QString& key) {
    if (line.isEmpty()) {
        ui::MsgBox(QStringLiteral("Aucun programme n'est défini : %1, section %2, clé %3.")
                       .arg(GLBLOCCONF, Section, key),
                   ui::vbExclamation);
    } else if (!sys::startCommandLine(line)) {
        ui::MsgBox(QStringLiteral("Le programme ne peut pas être lancé :\r\n%1\r\n\r\n(%2, "
                                  "section %3, clé %4)")
                       .arg(line, GLBLOCCONF, Section, key),
                   ui::vbExclamation);
    }
}

} // namespace

void startAddon(int number) {
    const QString key = QStringLiteral("BTN%1PROG").arg(number);
    start(commandLine(key), key);
}

void startCalculator() {
    const QString key = QStringLiteral("Calculatrice");
    QString line = commandLine(key);
    // With no setting, a default program name is used.
    if (line.isEmpty()) line = QStringLiteral("galculator");
    const QString file = sys::programFileOf(line);
    if (!file.isEmpty()) {
        // Each running process of the program file is offered to raiseCalculator in turn; the
        // first one raised ends the call without starting another.
        for (const qint64 pid : processesOf(file))
            if (raiseCalculator()(pid)) return;
    }
    start(line, key);
}

std::function<bool(qint64 pid)>& raiseCalculator() {
    // A function-local static returned by reference, so that assigning to the result replaces the
    // raiser for every later call.
    static std::function<bool(qint64)> raise = raiseWindowsOf;
    return raise;
}
