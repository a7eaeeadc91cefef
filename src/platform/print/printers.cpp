/*
 * Holds one Printer per device name in a function-local registry, creating each on first request
 * and keeping it until resetPrinters. The registry also keeps the list of added file devices and a
 * pointer to the current printer. Printers lists the installed queues and then the added files,
 * opening each file printer to read its details. setPrinter ends the document of the printer it
 * leaves. When the application quits, each registered printer's document is ended.
 */
#include "platform/print/printers.h"

#include "platform/basic/error.h"

#include "platform/sys/paths.h"

#include <QCoreApplication>
#include <QPrinterInfo>
#include <map>

namespace print {

namespace {

struct Registry {
    // added keeps addDevice order without duplicates. printers owns every Printer by device name,
    // and current points into it, null until printer() is first called.
    QStringList added;
    std::map<QString, std::unique_ptr<Printer>> printers;
    Printer* current = nullptr;
};

// What was printed without an end of document is sent when the program quits.
void endAllDocuments(Registry& registry) {
    for (auto& [name, open] : registry.printers) {
        try {
            open->EndDoc();
        } catch (const basic::Error& error) {
            // A failing printer is only logged, so the rest still get their documents ended.
            qWarning("%s", qUtf8Printable(error.description()));
        }
    }
}

Registry& registry() {
    static Registry instance;
    // Runs once, on the first registry() call. The quit hook is connected only if an application
    // object exists at that moment.
    [[maybe_unused]] static const bool hooked = [] {
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                             [] { endAllDocuments(instance); });
        return true;
    }();
    return instance;
}

QString fallbackPdf() {
    return sys::programDirectory() + QStringLiteral("\\Impressions\\document.pdf");
}

QString defaultDevice() {
    // The system default comes first, then the first installed queue, then the fallback PDF file.
    const QString name = QPrinterInfo::defaultPrinterName();
    if (!name.isEmpty()) return name;
    const QStringList installed = QPrinterInfo::availablePrinterNames();
    return installed.isEmpty() ? fallbackPdf() : installed.first();
}

bool isFileDevice(const QString& deviceName) {
    return deviceName.startsWith(QLatin1String("record:")) ||
           deviceName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

} // namespace

QList<PrinterInfo> Printers() {
    QList<PrinterInfo> printers;
    for (const QPrinterInfo& installed : QPrinterInfo::availablePrinters())
        printers.append(
            {installed.printerName(), installed.makeAndModel(), QStringLiteral("CUPS")});
    QStringList files = registry().added;
    // The fallback PDF leads the file list only when no queue is installed and it was not added
    // already.
    if (printers.isEmpty() && !files.contains(fallbackPdf())) files.prepend(fallbackPdf());
    for (const QString& file : files) {
        // printer(file) creates the Printer if needed, so listing opens the file devices.
        const Printer& added = printer(file);
        printers.append({added.DeviceName(), added.DriverName(), added.Port()});
    }
    return printers;
}

void addDevice(const QString& deviceName) {
    if (!isFileDevice(deviceName))
        throw basic::Error(err::PrinterError, QCoreApplication::translate(
                                                  "print", "Only a PDF file or a record log can be "
                                                           "added as a printer, not \"%1\"")
                                                  .arg(deviceName));
    // The Printer is created before the name is recorded, so a name whose printer cannot be made
    // never enters the list.
    printer(deviceName);
    if (!registry().added.contains(deviceName)) registry().added.append(deviceName);
}

Printer& printer() {
    Registry& r = registry();
    if (!r.current) r.current = &printer(defaultDevice());
    return *r.current;
}

Printer& printer(const QString& deviceName) {
    auto& printers = registry().printers;
    auto found = printers.find(deviceName);
    if (found == printers.end())
        found = printers.emplace(deviceName, std::make_unique<Printer>(deviceName)).first;
    return *found->second;
}

void setPrinter(const QString& deviceName) {
    Printer& next = printer(deviceName);
    Printer* left = std::exchange(registry().current, &next);
    // Reselecting the current printer ends nothing.
    if (left && left != &next) left->EndDoc();
}

bool selectPrinter(const QString& namePart) {
    for (const PrinterInfo& info : Printers()) {
        // The first match in Printers order wins, with queues before added files.
        if (info.DeviceName.contains(namePart)) {
            setPrinter(info.DeviceName);
            return true;
        }
    }
    return false;
}

void resetPrinters() {
    Registry& r = registry();
    // current is cleared along with the printers it points into; documents still open are
    // destroyed without an EndDoc.
    r.current = nullptr;
    r.printers.clear();
    r.added.clear();
    resetDevices();
}

} // namespace print
