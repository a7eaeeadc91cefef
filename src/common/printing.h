#pragma once

#include <QString>

// Printer switching and sounds.
//
// A device string is "name,driver,port" as win.ini keeps it; the printer name is the part
// before the first comma (the whole string when it has none).

// Makes current the first installed printer, in the system's order, whose device name contains
// the printer name (letter case counts). No match, or an empty name, leaves the current printer.
void SelectionneImprimante(const QString& device);

// The switch every print path makes first: the device string becomes the default printer
// (win.ini, section windows, key device) and then the current printer.
void BasculeImprimante(const QString& device);

// Opens the cash drawer through the current (till) printer: "B" in the font "control", then
// the receipt font GlbPoliceTicket again. The document must still be ended to send it.
void OuvreTiroirCaisse();

// Plays a wave file of the program folder's "son" folder ("intro.wav"), stopping the sound
// still playing; a missing file or sound device plays nothing.
void JoueSon(const QString& fichier);
