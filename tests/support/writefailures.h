#pragma once

#include <QString>
#include <QStringList>

#include <functional>

struct sqlite3;

namespace testsupport {

// The text of the error that a failing write raises; the message a window shows holds it.
inline const QString WriteFailureText = QStringLiteral("write failure injected by the test");

// The write-failure loop: runs `save` again and again, its n-th row write failing for
// n = 1, 2, ... until a run in which no write fails, and after each failure checks that every
// file below the `watched` folders (or the watched files) is byte for byte as it was before the
// run, with no file added or left behind (a journal), then calls `afterFailure` (a window's case
// checks there that the window showed the message).
//
//     const int writes = testsupport::failEachWrite(
//         {mainDatabasePath, archivePath}, // the databases whose rows the save writes
//         {root.path()},                   // what must stay as it was when the save fails
//         [&] {                            // one whole run: open, type, save
//             ui::resetForms();
//             Location& w = typed();
//             dialogs.answerEvery(testsupport::WriteFailureText, ui::vbOK);
//             press(w.Text1, Qt::Key_F9);
//         },
//         [&] { EXPECT_TRUE(ui::loadedForm("Location")); });
//     EXPECT_GT(writes, 3);
//
// A write is one row inserted, updated or deleted in any table of `databases`, through any
// connection (triggers placed in the files for the loop's time count them); the n-th and every
// later one fails with SQLite's constraint error and WriteFailureText, as on a full disk. Each
// run starts from the files the previous failed run left, which must be those of the start:
// `save` itself brings back what is not in a file (forms, globals, scripted answers). The run
// that succeeds keeps its writes. Returns the number of writes of that run; fails the case when
// no run succeeds within `limit` runs or when that run wrote a number of rows other than the
// runs that failed.
int failEachWrite(const QStringList& databases, const QStringList& watched,
                  const std::function<void()>& save, const std::function<void()>& afterFailure = {},
                  int limit = 200);

// The loop for a save that a window starts after an opening that writes too (a record flagged
// open when it is loaded, released when the window closes after the save):
//   - `prepare` runs before each run's snapshot with no write counted, and brings the files
//     back to the start itself (the flag cleared, the window opened and typed into);
//   - with `transactionWritesOnly`, a write outside BEGIN ... COMMIT neither counts nor fails,
//     so the release after the save's commit is not taken for one of its writes.
struct WriteLoop {
    QStringList databases;
    QStringList watched;
    std::function<void()> prepare;
    std::function<void()> save;
    std::function<void()> afterFailure;
    bool transactionWritesOnly = false;
    int limit = 200;
};
int failEachWrite(const WriteLoop& loop);

// Makes the loop's counting function known to a connection (the connection watch calls it for
// every connection the process opens).
void registerWriteFailure(sqlite3* connection);

} // namespace testsupport
