#pragma once

#include <QList>
#include <QString>

// The writer of the program's own ini-style text files (the print-text files), whose reader is
// LitFichierIni: a key's line holds one item "key=value", written in double quotes where the
// value ends in a blank or holds a comma, which the item reader would drop or split otherwise.
// Lines the reader finds quoted ("LoueA=Loué à ") are found as it finds them, so a key stays
// once in the file.
namespace common {

struct CleIni {
    QString cle;
    QString valeur;
};

// Whether LitFichierIni reads the value back as it stands from a Windows-1252 file: one line of
// characters the code page holds, and no double quote where the line must be quoted.
bool valeurIniRelue(const QString& valeur);

// Sets each key of `section` in the file (a Windows path), in one replacement of it: the line
// where LitFichierIni finds the key is rewritten, a missing key is added at the end of its
// section, a missing section at the end of the file, a missing file is created; every other line
// stays as it was. False, with the file as it was, when it cannot be written or a value would
// not read back (valeurIniRelue).
bool EcritFichierIni(const QString& file, const QString& section, const QList<CleIni>& cles);

} // namespace common
