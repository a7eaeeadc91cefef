#include "support/installroot.h"
#include "platform/sys/process.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {

class Process : public ::testing::Test {
protected:
    // A program that writes its arguments, one a line, beside itself.
    QString writeEcho(const QString& relative) {
        const QString file = root.write(
            relative,
            "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n");
        QFile::setPermissions(file, QFile::permissions(file) | QFile::ExeOwner);
        return file;
    }

    // The started program runs on its own: wait for what it writes.
    static QStringList outputOf(const QString& program) {
        QFile out(program + ".out");
        for (QDeadlineTimer deadline(10000); !out.exists() && !deadline.hasExpired();)
            QThread::msleep(20);
        return out.open(QIODevice::ReadOnly) ? QString::fromUtf8(out.readAll()).split('\n')
                                             : QStringList{};
    }

    testsupport::InstallRoot root;
};

TEST_F(Process, PassesTheArgumentsAsTheyStandWithoutAShell) {
    const QString echo = writeEcho("c/outils/echo.sh");

    ASSERT_TRUE(sys::startCommandLine(
        "C:\\OUTILS\\echo.sh \"a b\" c:\\userdat\\x.mdb $(touch pwned) ;ls * 'q'"));

    EXPECT_EQ(outputOf(echo), (QStringList{"a b", root.path("c/userdat/x.mdb"), "$(touch", "pwned)",
                                           ";ls", "*", "'q'", ""}));
}

TEST_F(Process, StartsABareNameFromTheProgramFolder) {
    const QString echo = writeEcho("c/vellora/Addon.sh");

    ASSERT_TRUE(sys::startProgram("addon.sh", {"c:\\x y", ""}));

    EXPECT_EQ(outputOf(echo), (QStringList{"c:\\x y", "", ""}));
}

TEST_F(Process, ReportsAProgramThatCannotStart) {
    root.write("c/outils/plain.txt", "not a program");
    writeEcho("c/outils/echo.sh");
    for (const char* line :
         {"c:\\outils\\missing.exe", "no-such-program-here", "c:\\outils\\plain.txt",
          "..\\..\\..\\bin\\sh", "c:\\outils\\echo.sh c:\\..\\..\\etc", "", "  "})
        EXPECT_FALSE(sys::startCommandLine(line)) << line;
}

} // namespace
