#pragma once

#include "support/tempdir.h"

#include <QFile>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace printtest {

// Puts fake CUPS commands (lp, lpstat: shell scripts) first in PATH for the life of the object;
// a command with an empty script is missing, and without lp there is no CUPS at all.
class FakeCups {
public:
    FakeCups(const testsupport::TempDir& dir,
             std::initializer_list<std::pair<const char*, QByteArray>> commands)
        : path_(qgetenv("PATH")) {
        bool lp = false;
        for (const auto& [name, script] : commands) {
            if (script.isEmpty()) continue;
            QFile command(dir.file(QLatin1String(name)));
            EXPECT_TRUE(command.open(QIODevice::WriteOnly));
            command.write("#!/bin/sh\n" + script);
            command.close();
            command.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            lp = lp || QLatin1String(name) == QLatin1String("lp");
        }
        qputenv("PATH", lp ? dir.path().toLocal8Bit() + ':' + path_ : dir.path().toLocal8Bit());
    }
    ~FakeCups() { qputenv("PATH", path_); }

private:
    QByteArray path_;
};

} // namespace printtest
