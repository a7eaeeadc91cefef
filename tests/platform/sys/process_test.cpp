/*
 * Tests starting and waiting for programs through sys::startCommandLine, sys::startProgram and
 * sys::runCommandLine, using small shell scripts written below an install root. The scripts record
 * their arguments in a file beside themselves, and the tests read that file back to see how a
 * command line was split and how Windows paths among the arguments were mapped. Other cases cover
 * programs that cannot start, a program stopped after its wait runs out, and the error number
 * raised when a program cannot be waited for.
 */
#include "platform/sys/process.h"
#include "support/errorof.h"
#include "support/installroot.h"

#include <cerrno>
#include <csignal>

#include <QDeadlineTimer>
#include <QThread>

namespace VELLORA_TEST_FILE {

class Process : public ::testing::Test {
protected:
    // A program that writes its arguments, one a line, beside itself.
    QString writeEcho(const QString& relative) {
        // The script writes a .tmp file and then renames it to .out, so .out appears only when
        // complete and outputOf does not read half a file.
        const QString file = root.write(
            relative,
            "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n");
        // Without the owner's execute bit the script could not be started.
        QFile::setPermissions(file, QFile::permissions(file) | QFile::ExeOwner);
        return file;
    }

    // The started program runs on its own: wait for what it writes.
    static QStringList outputOf(const QString& program) {
        QFile out(program + ".out");
        // Polls every 20 ms for up to 10 seconds; if .out never appears, the list is empty and the
        // comparison fails instead of the test hanging.
        for (QDeadlineTimer deadline(10000); !out.exists() && !deadline.hasExpired();)
            QThread::msleep(20);
        // printf ends every argument with a newline, so the split leaves an empty last entry.
        return out.open(QIODevice::ReadOnly) ? QString::fromUtf8(out.readAll()).split('\n')
                                             : QStringList{};
    }

    testsupport::InstallRoot root;
};

TEST_F(Process, PassesTheArgumentsAsTheyStandWithoutAShell) {
    const QString echo = writeEcho("c/outils/echo.sh");

    // Double quotes keep a b as one argument and the Windows path is mapped below the root.
    // $(...), ;, * and single quotes reach the script as plain text, split only at spaces.
    ASSERT_TRUE(sys::startCommandLine(
        "C:\\OUTILS\\echo.sh \"a b\" c:\\userdat\\x.mdb $(touch pwned) ;ls * 'q'"));

    EXPECT_EQ(outputOf(echo), (QStringList{"a b", root.path("c/userdat/x.mdb"), "$(touch", "pwned)",
                                           ";ls", "*", "'q'", ""}));
}

TEST_F(Process, StartsABareNameFromTheProgramFolder) {
    const QString echo = writeEcho("c/vellora/Addon.sh");

    // The bare name is found in c/vellora in any case (addon.sh finds Addon.sh); the arguments
    // pass through unmapped, the empty one included.
    ASSERT_TRUE(sys::startProgram("addon.sh", {"c:\\x y", ""}));

    EXPECT_EQ(outputOf(echo), (QStringList{"c:\\x y", "", ""}));
}

TEST_F(Process, ReportsAProgramThatCannotStart) {
    root.write("c/outils/plain.txt", "not a program");
    writeEcho("c/outils/echo.sh");
    // Each fails: missing files, a file without execute permission, a program path climbing out of
    // the root, an argument climbing out, and empty or blank lines.
    for (const char* line :
         {"c:\\outils\\missing.exe", "no-such-program-here", "c:\\outils\\plain.txt",
          "..\\..\\..\\bin\\sh", "c:\\outils\\echo.sh c:\\..\\..\\etc", "", "  "})
        EXPECT_FALSE(sys::startCommandLine(line)) << line;
}

TEST_F(Process, WaitsForAProgramAndPassesItsArgumentsAfterTheCommandLine) {
    root.write("c/korbal/confcom1.ini", "");
    const QString reader = root.write(
        "c/korbal/korbal.sh",
        "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.out\"\necho 123,4,I00567 > \"$0.bar\"\nexit 3\n");
    QFile::setPermissions(reader, QFile::permissions(reader) | QFile::ExeOwner);

    const sys::ProgramEnd end =
        sys::runCommandLine("c:\\Korbal\\Korbal.sh c:\\Korbal\\confcom1.ini",
                            {"[ReadData(0,FILE,c:\\userdat\\x.bar)]", "[Exit()]"}, 60000);

    // Exit code 3 comes back with no message, and the .bar file already exists on return, so the
    // call waited for the script to end.
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.exitCode, 3);
    EXPECT_EQ(end.message, "");
    EXPECT_TRUE(QFile::exists(reader + ".bar")) << "its file is there once it has ended";
    QFile out(reader + ".out");
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(out.readAll()).split('\n'),
              (QStringList{root.path("c/korbal/confcom1.ini"),
                           "[ReadData(0,FILE,c:\\userdat\\x.bar)]", "[Exit()]", ""}));
}

TEST_F(Process, StopsAProgramThatDoesNotEndInTimeAndSaysSo) {
    const QString hanging =
        root.write("c/korbal/korbal.sh", "#!/bin/sh\necho $$ > \"$0.pid\"\nexec sleep 60\n");
    QFile::setPermissions(hanging, QFile::permissions(hanging) | QFile::ExeOwner);

    // 500 is far shorter than the script's sleep 60, so the wait runs out.
    const sys::ProgramEnd end = sys::runCommandLine("c:\\korbal\\korbal.sh", {}, 500);

    EXPECT_FALSE(end.ended);
    EXPECT_TRUE(end.message.contains("korbal.sh")) << end.message.toStdString();
    QFile pid(hanging + ".pid");
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    const pid_t started = pid.readAll().trimmed().toInt();
    ASSERT_GT(started, 0);
    // Signal 0 only checks that the process exists; -1 with ESRCH means it is gone.
    EXPECT_EQ(kill(started, 0), -1) << "the program still runs";
    EXPECT_EQ(errno, ESRCH);
}

TEST_F(Process, AProgramThatCannotBeWaitedForIsError53) {
    root.write("c/outils/plain.txt", "not a program");
    // Where startCommandLine returns false, runCommandLine raises an error, and each of these
    // lines must give 53.
    for (const char* line :
         {"c:\\outils\\missing.exe", "c:\\outils\\plain.txt", "..\\..\\..\\bin\\sh", ""})
        EXPECT_EQ(errorOf([line] { sys::runCommandLine(line, {}, 1000); }), 53) << line;
}

} // namespace
