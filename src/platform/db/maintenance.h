#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace db {

// Work on database files as whole files. Paths are files of this machine (Linux paths). Errors
// are basic::Error with the engine's number and a description that names the file.

// Copies the database `from` into `to`, created when missing and replaced otherwise, through
// SQLite's backup: a source that other programs are using is copied as one consistent state,
// and the target changes in one transaction, so a failed copy leaves it as it was. 3024 when
// the source is missing, 3260 when a file stays locked, 5 when both name the same file.
void copyDatabase(const QString& from, const QString& to);

// The steps of a compaction, in order, as it announces them before each begins.
enum class CompactionStep {
    Copy,         // VACUUM INTO the copy "<file>.compact"
    Check,        // integrity check, same table definitions and row counts
    KeepPrevious, // the file as it stands becomes "<file>.bak" too (replacing an older one)
    Replace,      // the copy is renamed over the file, in one step
};
constexpr int CompactionSteps = 4;

// Compacts a database file. The compacted copy is made with VACUUM INTO beside the file,
// checked, given the file's permissions, and renamed over the file in one step: at any moment
// the file's name holds either the old file or the whole checked copy. The old file is kept as
// "<file>.bak". Any failure leaves the file as it was and removes the copy. `onStep`, when
// given, hears of each step before it begins.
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
void compactDatabase(const QString& path,
                     const std::function<void(CompactionStep)>& onStep = nullptr);

// Puts right what an interrupted compaction left beside `path`. Database::open calls it.
// - A copy "<file>.compact" that no compaction is writing (the file's write lock is free) is
//   removed.
// - Where the file is missing and an earlier version's compaction left the file aside as
//   "<file>.XXXXXX.old", the newest of those takes the file's name again, and that run's
//   copies "<file>.XXXXXX.compact" go.
// A "<file>.bak" is never touched: it is the shop's copy of the file before its last compaction.
void recoverCompaction(const QString& path);

// The files beside `path` that hold a version of it kept or made by a compaction ("<file>.bak",
// copies and old files of interrupted runs). Where the file is missing, they are the shop's data:
// no new empty database may take its name.
QStringList compactionLeftovers(const QString& path);

} // namespace db
