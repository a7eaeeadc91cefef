#pragma once

#include <QString>
#include <QStringList>

namespace sys {

// Outside programs (add-on buttons, the backup command, the barcode reader) are started and left
// running, or waited for until they end. No shell is involved: the arguments reach the program
// exactly as given, so a setting or a typed text cannot smuggle in a second command.

// `program` is a Windows or Linux path (see paths.h), or a bare name: the program folder's file of
// that name (any letter case), else the system program found in PATH.
// Returns false when the program cannot be started (missing, not executable, a path outside the
// installation root).
bool startProgram(const QString& program, const QStringList& arguments = {});

// A command line as the shop keeps it in its settings ("c:\outils\sauve.exe c:\userdat\x.mdb"):
// split at blanks, double quotes group ("\"a b\"" is one argument), backslashes are plain
// characters. The program is found as by startProgram; an argument that is an absolute Windows
// path ("c:\...", "\\server\...") becomes its Linux path, since the program started is a Linux
// one. Returns false when nothing was started (also for an empty line).
bool startCommandLine(const QString& commandLine);

// The file that startCommandLine runs for a command line, as an absolute path (a system program
// looked up in PATH); empty when it would start nothing. Lets a caller find the program running.
QString programFileOf(const QString& commandLine);

// What became of a program that was waited for.
struct ProgramEnd {
    bool ended = false; // by itself, within the time limit
    int exitCode = -1;
    QString message; // for the clerk, when it did not end
};

// Starts a command line as startCommandLine does, with `arguments` after its own as they stand,
// and waits until the program ends (the barcode reader writes its scan file and ends), at most
// `limitMs` milliseconds; the windows are painted meanwhile but take no key or click. A program
// still running at the limit is stopped, so that it writes nothing later. Error 53 when the
// program cannot be started.
ProgramEnd runCommandLine(const QString& commandLine, const QStringList& arguments, int limitMs);

} // namespace sys
