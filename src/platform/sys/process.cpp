/*
 * Starts outside programs without a shell, either detached or waited for under a time limit.
 * splitCommandLine cuts a command line into program and arguments and turns absolute Windows-path
 * arguments into Linux paths. executableOf maps the program name to a file below the root, or
 * keeps a bare name for a PATH lookup. startCommandLine, programFileOf and runCommandLine all go
 * through this same pair, so they agree on which file would run. A path refused by toLinuxPath
 * becomes nullopt, which each public function turns into false, an empty text or error 53.
 */
#include "platform/sys/process.h"

#include "platform/basic/error.h"
#include "platform/sys/paths.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <optional>

namespace sys {

namespace {

// The file to run for a program name, or none for a path outside the installation root.
std::optional<QString> executableOf(const QString& program) {
    if (program.isEmpty()) return std::nullopt;
    QString executable;
    // A program path leaving the root throws here; it means "nothing to run", not an error for the
    // caller.
    try {
        executable = toLinuxPath(program);
    } catch (const basic::Error&) {
        return std::nullopt;
    }
    // A bare name not found in the program folder is a system program, looked up in PATH.
    const bool bare =
        !program.contains(u'\\') && !program.contains(u'/') && !program.contains(u':');
    // For "aplay", toLinuxPath names the program folder's "aplay"; when no such file exists, the
    // bare name is kept so QProcess searches PATH.
    if (bare && !QFileInfo(executable).isFile()) executable = program;
    return executable;
}

struct Command {
    QString program;
    QStringList arguments;
};

std::optional<Command> splitCommandLine(const QString& commandLine) {
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty()) return std::nullopt;
    const QString program = words.takeFirst();
    try {
        // Only absolute Windows paths are converted; "-q" or "x.txt" pass as typed. One such
        // argument leaving the root refuses the whole line.
        for (QString& word : words)
            if (isAbsoluteWindowsPath(word)) word = toLinuxPath(word);
    } catch (const basic::Error&) {
        return std::nullopt;
    }
    return Command{program, words};
}

} // namespace

bool startProgram(const QString& program, const QStringList& arguments) {
    const std::optional<QString> executable = executableOf(program);
    // Short-circuits: nothing is started when the program was refused.
    return executable && QProcess::startDetached(*executable, arguments);
}

bool startCommandLine(const QString& commandLine) {
    const std::optional<Command> command = splitCommandLine(commandLine);
    return command && startProgram(command->program, command->arguments);
}

QString programFileOf(const QString& commandLine) {
    const std::optional<Command> command = splitCommandLine(commandLine);
    const std::optional<QString> executable =
        command ? executableOf(command->program) : std::nullopt;
    if (!executable) return {};
    // A name holding '/' is already a path from toLinuxPath; a bare name is searched in PATH, and
    // an empty result yields no file and an empty answer.
    const QFileInfo file(executable->contains(u'/') ? *executable
                                                    : QStandardPaths::findExecutable(*executable));
    return file.isFile() && file.isExecutable() ? file.canonicalFilePath() : QString();
}

ProgramEnd runCommandLine(const QString& commandLine, const QStringList& arguments, int limitMs) {
    const std::optional<Command> command = splitCommandLine(commandLine);
    const std::optional<QString> executable =
        command ? executableOf(command->program) : std::nullopt;
    QProcess process;
    // The extra arguments follow the line's own and are not converted to Linux paths.
    if (executable) process.start(*executable, command->arguments + arguments);
    // A refused program and a start failure both give FileNotFound, naming the whole command line.
    if (!executable || !process.waitForStarted()) {
        throw basic::fileError(basic::err::FileNotFound, commandLine);
    }
    // A program that already ended needs no loop: its finished signal has fired and the loop would
    // wait for the full limit.
    if (process.state() != QProcess::NotRunning) {
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(limitMs);
        // Ends at whichever comes first, the program's end or the limit; paint events still run,
        // while key and mouse events are held back.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Still running here means the limit was reached.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        // Waits after killing, so the program is gone before the result is returned.
        process.waitForFinished();
        // The limit is shown in seconds, 2500 ms as 2.5.
        return {false, -1,
                QCoreApplication::translate(
                    "sys", "The program %1 did not end within %2 seconds: it was stopped.")
                    .arg(command->program)
                    .arg(limitMs / 1000.0)};
    }
    return {true, process.exitCode(), {}};
}

} // namespace sys
