#include "platform/sys/process.h"

#include "platform/basic/error.h"
#include "platform/sys/paths.h"

#include <QFileInfo>
#include <QProcess>

namespace sys {

bool startProgram(const QString& program, const QStringList& arguments) {
    if (program.isEmpty()) return false;
    QString executable;
    try {
        executable = toLinuxPath(program);
    } catch (const basic::Error&) {
        return false;
    }
    // A bare name not found in the program folder is a system program, looked up in PATH.
    const bool bare =
        !program.contains(u'\\') && !program.contains(u'/') && !program.contains(u':');
    if (bare && !QFileInfo(executable).isFile()) executable = program;
    return QProcess::startDetached(executable, arguments);
}

bool startCommandLine(const QString& commandLine) {
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty()) return false;
    const QString program = words.takeFirst();
    try {
        for (QString& word : words)
            if (isAbsoluteWindowsPath(word)) word = toLinuxPath(word);
    } catch (const basic::Error&) {
        return false;
    }
    return startProgram(program, words);
}

} // namespace sys
