#pragma once

#include <QString>

namespace db {

// Work on database files as whole files. Paths are files of this machine (Linux paths). Errors
// are basic::Error with the engine's number and a description that names the file.

// Copies the database `from` into `to`, created when missing and replaced otherwise, through
// SQLite's backup: a source that other programs are using is copied as one consistent state,
// and the target changes in one transaction, so a failed copy leaves it as it was. 3024 when
// the source is missing, 3260 when a file stays locked, 5 when both name the same file.
void copyDatabase(const QString& from, const QString& to);

// Compacts a database file. The compacted copy is made with VACUUM INTO into a new file of the
// same folder, checked (integrity check, the same table definitions and row counts), given the
// file's permissions, and then takes the file's name; the old file is kept under another name
// until that rename has succeeded. Any failure leaves the file as it was and removes the copy.
//
// Refused with 3260 while the file is in use:
// - in this program: the layer's connection to the file is held by someone (a connection left
//   open would keep working on the old file);
// - by another program reading or writing at that moment: an exclusive lock taken without
//   waiting fails. From then on until the rename, a write lock is held, so no other program can
//   change the file between the copy and its replacement.
// A program that has the file open but is idle holds no lock and cannot be seen. SQLite notices
// the replaced file when such a program next writes (the write fails: "database moved"), so its
// change is refused rather than lost.
void compactDatabase(const QString& path);

} // namespace db
