#pragma once

#include "platform/print/printer.h"

#include <QList>

namespace print {

// The Printers collection: the installed printers in the system's order, then the file
// devices the program added. Without an installed printer it starts with the PDF printer of
// the installation's folder for prints, "C:\VELLORA\Impressions\document.pdf" (one file
// per document, see QtDevice::pdfFile), which is then also the starting printer.
QList<PrinterInfo> Printers();
// Makes a PDF file ("….pdf") or a record log ("record:…") a printer of the collection, so that
// settings can name it; error 482 for any other name.
void addDevice(const QString& deviceName);

// The program's printers: one object per device for the whole run, so that each keeps its
// fonts, orientation and device commands. The current printer starts as the system's
// default printer.
Printer& printer();
Printer& printer(const QString& deviceName);
// Makes the printer of that device name current (error 482 for an unknown printer). A
// document still open on the printer left is sent, so that nothing waits for the end of the
// program (a cash-drawer command before the switch back to another printer).
void setPrinter(const QString& deviceName);
// Makes current the first printer of the collection whose device name contains the text
// (letter case counts); false, and the current printer stays, when none does.
bool selectPrinter(const QString& namePart);

// Forgets the added devices, the printers and the devices' settings (resetDevices), for tests.
void resetPrinters();

} // namespace print
