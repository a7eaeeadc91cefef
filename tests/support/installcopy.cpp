/*
 * Gives each case a fresh installation by copying a folder laid out once, beside the test program
 * and named for the day. The folder holds a stamp of the program file's size, modification time
 * and the day. Under a file lock, copyInstallation lays it out anew when the stamp is missing or
 * differs, then copies it into the case's root without the stamp.
 */
#include "support/installcopy.h"

#include "mkinstall/install.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Held while it lives: the processes of one test program (ctest runs several at once) lay out
// the kept installation one at a time.
class FileLock {
public:
    explicit FileLock(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        // flock blocks until no other process holds the lock, and closing the descriptor releases
        // it; if open fails, no lock is taken.
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_;
};

// What the kept installation was made by: the program file as it was built.
QByteArray programStamp(const QDate& today) {
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return QByteArray::number(program.size()) + ' ' +
           QByteArray::number(program.lastModified().toMSecsSinceEpoch()) + ' ' +
           today.toString(Qt::ISODate).toLatin1();
}

// The installation laid out under `folder`, with VELLORA_ROOT pointing there meanwhile.
void layOutInto(const QString& folder, const QDate& today) {
    const QByteArray root = qgetenv("VELLORA_ROOT");
    qputenv("VELLORA_ROOT", QFile::encodeName(folder));
    install::layOut(today);
    // The previous VELLORA_ROOT, the case's own root, is put back for the rest of the case.
    qputenv("VELLORA_ROOT", root);
}

void copyFolder(const QString& from, const QString& to) {
    const QDir source(from);
    for (QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo entry(it.next());
        // Paths stay relative to the source, so kept/db/x lands at root/db/x.
        const QString target = to + '/' + source.relativeFilePath(entry.filePath());
        if (entry.isDir())
            EXPECT_TRUE(QDir().mkpath(target)) << target.toStdString();
        else
            EXPECT_TRUE(QFile::copy(entry.filePath(), target)) << target.toStdString();
    }
}

} // namespace

void copyInstallation(const QString& root, const QDate& today) {
    const QString kept = QCoreApplication::applicationFilePath() + QStringLiteral(".install-") +
                         today.toString(QStringLiteral("yyyyMMdd"));
    const QString stampFile = kept + QStringLiteral("/.made-by");
    const QByteArray stamp = programStamp(today);
    {
        FileLock lock(kept + QStringLiteral(".lock"));
        QFile made(stampFile);
        // An unreadable or different stamp marks the folder as stale, so it is removed and laid
        // out whole.
        if (!made.open(QIODevice::ReadOnly) || made.readAll() != stamp) {
            made.close();
            QDir(kept).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(kept));
            layOutInto(kept, today);
            QFile out(stampFile);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(stamp);
        }
    }
    copyFolder(kept, root);
    // The stamp belongs to the kept folder only, not to an installation layOut makes.
    QFile::remove(root + QStringLiteral("/.made-by"));
}

} // namespace testsupport
