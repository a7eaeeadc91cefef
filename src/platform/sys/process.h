#pragma once

#include <QString>
#include <QStringList>

namespace sys {

// Outside programs (add-on buttons, the backup command, the barcode reader) are started and left
// running; the program never waits for them. No shell is involved: the arguments reach the program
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

} // namespace sys
