#include "common/printing.h"

#include "common/globals.h"
#include "platform/print/printers.h"
#include "platform/profile/profile.h"
#include "platform/sys/sound.h"

void SelectionneImprimante(const QString& device) {
    // A setting without a comma is taken as the printer name itself; an empty one names no
    // printer and keeps the current one.
    const QString name = device.section(u',', 0, 0);
    if (!name.isEmpty()) print::selectPrinter(name);
}

void BasculeImprimante(const QString& device) {
    profile::WritePrivateProfileString(QStringLiteral("windows"), QStringLiteral("device"), device,
                                       QStringLiteral("win.ini"));
    SelectionneImprimante(device);
}

void OuvreTiroirCaisse() {
    print::Printer& printer = print::printer();
    printer.setFontSize(10);
    printer.setFontName(QStringLiteral("control"));
    printer.Print(QStringLiteral("B"));
    printer.setFontName(GlbPoliceTicket);
}

void JoueSon(const QString& fichier) {
    sys::playSound(GlbEmplacementProgramme + QStringLiteral("\\son\\") + fichier);
}
