#pragma once

#include <QString>

// Printer switching and sounds.
//
// A device string is "name,driver,port" as win.ini keeps it; the printer name is the part
// before the first comma (the whole string when it has none).

// Makes current the first installed printer, in the system's order, whose device name contains
// the printer name (letter case counts). No match, or an empty name, leaves the current printer.
void SelectionneImprimante(const QString& device);

// Whether a device string names a printer that SelectionneImprimante would find: one of the
// Printers collection, or a device of the settings' PRINTERS section that joins it at the next
// start. An empty name keeps the current printer and counts as found.
bool imprimanteConnue(const QString& device);

// The switch every print path makes first: the device string becomes the default printer
// (win.ini, section windows, key device) and then the current printer. An empty one switches
// nothing.
void BasculeImprimante(const QString& device);

// The printers of the settings, LOCCONF.ini section PRINTERS, read at start-up:
// - Printer1, Printer2 ... (up to the first one missing) each join the Printers collection, with
//   the text as device name: a path ending in ".pdf" is a PDF printer writing that file (one
//   file per document, a number added), "record:<path>" the recording back end appending to
//   that log. So "ImprimanteCaisse=record:" selects the first recording device.
// - Raw1, Raw2 ... each name a queue that is a printer without a driver (a receipt printer),
//   whatever CUPS says of it, with CodePage1 ... (850 when empty) and End1 ... ("cut" cuts the
//   paper, "formfeed" feeds a page, empty does nothing) at the end of a document that printed
//   text, and CommandF1 ... (the same values) what the letter "f" of the font "control" sends
//   (the card printer's command at the end of a mounting card; nothing when empty).
// A value that names no device is a message (print::noticeMessage) and the next key is read.
namespace common {
void readPrinterSettings();
}

// Opens the cash drawer through the current (till) printer: "B" in the font "control", then
// the receipt font GlbPoliceTicket (the font it had, when that is empty). The document must still
// be ended to send it.
void OuvreTiroirCaisse();

// The till printer current while it lives (GlbImprimanteCaisse), with the receipt font (when
// set) and portrait when the drawer option is on; the rental printer (GlbImprimanteLoc) is
// current again when it ends, also when a print fails, as after every till print. A till path
// that will print nothing (`imprime` false) only makes the rental printer current at its end.
class ImprimanteCaisse {
public:
    explicit ImprimanteCaisse(bool imprime = true);
    ~ImprimanteCaisse();
    ImprimanteCaisse(const ImprimanteCaisse&) = delete;
    ImprimanteCaisse& operator=(const ImprimanteCaisse&) = delete;
};

// The cash drawer of a payment booked without a receipt (a rental's automatic cash-in, a course
// payment), once its row is stored: the till printer becomes current, opens the drawer when the
// setting asks for it and ends its document so that the command leaves at once, and the rental
// printer is current again afterwards, also when the printer fails.
void TiroirQuittance();

// Plays a wave file of the program folder's "son" folder ("intro.wav"), stopping the sound
// still playing; a missing file or sound device plays nothing.
void JoueSon(const QString& fichier);
