#pragma once

#include "support/tempdir.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace testsupport {

// An installation root of the test's own: VELLORA_ROOT names a fresh temporary folder.
class InstallRoot {
public:
    InstallRoot() { qputenv("VELLORA_ROOT", dir_.path().toLocal8Bit()); }
    ~InstallRoot() { qunsetenv("VELLORA_ROOT"); }

    QString path(const QString& relative = {}) const {
        return relative.isEmpty() ? dir_.path() : dir_.file(relative);
    }

    // Writes a file below the root, making its folders.
    QString write(const QString& relative, const QByteArray& bytes) const {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly)) << file.toStdString();
        out.write(bytes);
        return file;
    }

    QByteArray read(const QString& relative) const {
        QFile in(path(relative));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

private:
    TempDir dir_;
};

// While it lives, no file of the process may grow beyond `bytes`: a write past it fails halfway,
// as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*handler_)(int);
};

} // namespace testsupport
