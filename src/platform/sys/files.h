#pragma once

#include <QString>
#include <QStringList>

namespace sys {

// File operations on Windows paths (see paths.h). Failures throw basic::Error with the numbers the
// shop's code branches on: 53 file not found, 76 path not found, 58 file already exists, 75 any
// other failure (also a path that would leave the installation root).

enum class Entries { Files, Folders };

// The names in a folder that match the last name of `pattern` ("c:\userdat\Archive\*.mdb"),
// compared without regard to letter case; "*" is any run of characters, "?" one character, "*.*"
// every name. Hidden (dot) names are left out, the list is sorted. A missing folder lists nothing.
QStringList listDirectory(const QString& pattern, Entries entries = Entries::Files);

// Copies a file over `to` (replaced whole or not at all); the copy keeps the source's permissions.
void copyFile(const QString& from, const QString& to);

// Renames or moves a file or folder; 58 when `to` exists.
void renameFile(const QString& from, const QString& to);

// Deletes a file (not a folder).
void removeFile(const QString& path);

// Creates one folder; 75 when it exists, 76 when its parent does not.
void makeDirectory(const QString& path);

} // namespace sys
