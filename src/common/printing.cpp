#include "common/printing.h"

#include "common/globals.h"
#include "platform/basic/error.h"
#include "platform/print/printers.h"
#include "platform/profile/profile.h"
#include "platform/sys/sound.h"

#include <QCoreApplication>

namespace {

const QString PrintersSection = QStringLiteral("PRINTERS");

QString printerSetting(const QString& key) {
    return profile::GetPrivateProfileString(PrintersSection, key, QString(), GLBLOCCONF);
}

// ESC/POS: feed the paper to the cutter and cut it.
const QByteArray PaperCut("\x1D\x56\x42\x00", 4);

// The bytes a setting of a raw printer names: "cut", "formfeed" or nothing.
QByteArray deviceBytes(const QString& key) {
    const QString value = printerSetting(key);
    if (value.compare(QLatin1String("cut"), Qt::CaseInsensitive) == 0) return PaperCut;
    if (value.compare(QLatin1String("formfeed"), Qt::CaseInsensitive) == 0) return "\f";
    if (!value.isEmpty())
        throw basic::Error(basic::err::InvalidCall,
                           QCoreApplication::translate(
                               "print", "Unknown value \"%1\" of %2: cut, formfeed or nothing")
                               .arg(value, key));
    return {};
}

} // namespace

void SelectionneImprimante(const QString& device) {
    // A setting without a comma is taken as the printer name itself; an empty one names no
    // printer and keeps the current one.
    const QString name = device.section(u',', 0, 0);
    if (!name.isEmpty()) print::selectPrinter(name);
}

bool imprimanteConnue(const QString& device) {
    const QString name = device.section(u',', 0, 0);
    if (name.isEmpty()) return true;
    for (const print::PrinterInfo& info : print::Printers())
        if (info.DeviceName.contains(name)) return true;
    for (int n = 1;; ++n) {
        const QString added = printerSetting(QStringLiteral("Printer%1").arg(n));
        if (added.isEmpty()) return false;
        if (added.contains(name)) return true;
    }
}

void common::readPrinterSettings() {
    for (int n = 1;; ++n) {
        const QString device = printerSetting(QStringLiteral("Printer%1").arg(n));
        if (device.isEmpty()) break;
        try {
            print::addDevice(device);
        } catch (const basic::Error& e) {
            print::noticeMessage(e.description());
        }
    }
    for (int n = 1;; ++n) {
        const QString queue = printerSetting(QStringLiteral("Raw%1").arg(n));
        if (queue.isEmpty()) break;
        try {
            const QString codePage = printerSetting(QStringLiteral("CodePage%1").arg(n));
            print::TextPrinter options;
            if (!codePage.isEmpty()) options.codePage = codePage.toInt();
            options.end = deviceBytes(QStringLiteral("End%1").arg(n));
            const QByteArray f = deviceBytes(QStringLiteral("CommandF%1").arg(n));
            print::setTextPrinter(queue, options);
            if (!f.isEmpty()) print::printer(queue).setDeviceCommand(u'f', f);
        } catch (const basic::Error& e) {
            print::noticeMessage(e.description());
        }
    }
}

void BasculeImprimante(const QString& device) {
    // An empty setting names no printer: the workstation's default stays as it is too.
    if (device.isEmpty()) return;
    const QString windows = QStringLiteral("windows");
    const QString key = QStringLiteral("device");
    const QString file = QStringLiteral("win.ini");
    // A file rewritten only to say what it says already would cost every sale a disk flush.
    if (profile::GetPrivateProfileString(windows, key, QString(), file) != device)
        profile::WritePrivateProfileString(windows, key, device, file);
    SelectionneImprimante(device);
}

void OuvreTiroirCaisse() {
    print::Printer& printer = print::printer();
    // Without a receipt font the printer's own font comes back.
    const QString police = GlbPoliceTicket.isEmpty() ? printer.FontName() : GlbPoliceTicket;
    printer.setFontSize(10);
    printer.setFontName(QStringLiteral("control"));
    printer.Print(QStringLiteral("B"));
    printer.setFontName(police);
}

ImprimanteCaisse::ImprimanteCaisse(bool imprime) {
    if (!imprime) return;
    BasculeImprimante(GlbImprimanteCaisse);
    if (GlbOuvertureCaisse != 1) return;
    try {
        print::Printer& printer = print::printer();
        if (!GlbPoliceTicket.isEmpty()) printer.setFontName(GlbPoliceTicket);
        printer.setOrientation(1);
    } catch (...) {
        BasculeImprimante(GlbImprimanteLoc);
        throw;
    }
}

ImprimanteCaisse::~ImprimanteCaisse() {
    try {
        BasculeImprimante(GlbImprimanteLoc);
    } catch (const basic::Error& e) {
        // Only a settings file that cannot be written fails here; the next print switches again.
        qWarning("%s", qPrintable(e.description()));
    }
}

void TiroirQuittance() {
    const ImprimanteCaisse caisse;
    if (GlbOuvertureCaisse == 1) OuvreTiroirCaisse();
    print::printer().EndDoc(); // also without the drawer, as every till print ends
}

void JoueSon(const QString& fichier) {
    sys::playSound(GlbEmplacementProgramme + QStringLiteral("\\son\\") + fichier);
}
