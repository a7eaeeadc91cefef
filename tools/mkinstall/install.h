#pragma once

#include <QByteArray>
#include <QDate>
#include <QStringList>

#include <span>

namespace install {

// Lays out a complete installation below the installation root (sys::root()): the shop's
// fixed folders, the program folder with its sub-folders, the settings files with working
// defaults, the language and print-text files, the reference lists, the two sounds, the search
// windows' operator pictures and an empty database of every kind at the paths the settings name,
// the article archive with one Configuration row. Nothing that exists is touched, so running it on
// an installation in use only adds what is missing. Returns the Windows paths of what it made, in
// the order made. Errors are basic::Error and name the file.
//
// `today` picks the season archive in use (a season starts on 1 June).
QStringList layOut(const QDate& today);

// The language number of the installation's settings (locati.ini, [PREFERENCES] Langue), 0
// where there are none yet.
int languageNumber();

// A BMP file (24 bits a pixel) of a drawing given as rows of equal length, "#" black and any
// other character white.
QByteArray bitmap(std::span<const char* const> drawing);

// A short WAV file (PCM, mono, 8 bits) holding a tone of `hertz` for `milliseconds`.
QByteArray toneWave(int hertz, int milliseconds);

} // namespace install
