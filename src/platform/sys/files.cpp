/*
 * Carries out the shop's file operations on Windows paths: listing a folder, copying, renaming,
 * deleting files and creating a folder. Every path first goes through toLinuxPath, which can
 * itself throw for a path that leaves the root. Each operation checks its preconditions before
 * touching the disk and reports a failure by throwing basic::fileError. It uses FileNotFound for a
 * missing source, PathNotFound for a missing parent folder, FileAlreadyExists for a taken rename
 * target and FileAccess for the rest, naming the path as the caller gave it.
 */
#include "platform/sys/files.h"

#include "platform/basic/error.h"
#include "platform/sys/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace sys {

namespace {

// Windows wildcards know only '*' and '?'; every other character, '[' included, stands for itself.
QRegularExpression wildcard(const QString& pattern) {
    QString expression;
    // An empty mask or "*.*" matches every name, also names without a dot, which the
    // character-by-character translation of "*.*" would miss.
    if (pattern.isEmpty() || pattern == u"*.*") {
        expression = QStringLiteral(".*");
    } else {
        // Each character is translated on its own, so "*.mdb" becomes ".*\.mdb" and "a?.txt"
        // becomes "a.\.txt"; every other character is escaped.
        for (const QChar c : pattern)
            expression += c == u'*'   ? QStringLiteral(".*")
                          : c == u'?' ? QStringLiteral(".")
                                      : QRegularExpression::escape(QString(c));
    }
    // Anchoring makes the whole name match, so "*.mdb" does not match "x.mdb.bak".
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption);
}

// Takes the converted path to test and the given path to name in the error, so the message shows
// the shop's spelling.
void requireFolderOf(const QString& linuxPath, const QString& path) {
    if (!QFileInfo(linuxPath).dir().exists())
        throw basic::fileError(basic::err::PathNotFound, path);
}

} // namespace

QStringList listDirectory(const QString& pattern, Entries entries) {
    const qsizetype cut = std::max(pattern.lastIndexOf(u'\\'), pattern.lastIndexOf(u'/'));
    // A bare mask such as "*.wav" lists the program folder.
    const QString folder = cut < 0 ? programDirectory() : pattern.left(cut + 1);
    const QRegularExpression match = wildcard(pattern.mid(cut + 1));
    const QDir::Filters filter = entries == Entries::Files ? QDir::Files : QDir::Dirs;
    QStringList names;
    for (const QString& name :
         QDir(toLinuxPath(folder))
             .entryList(filter | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        if (match.match(name).hasMatch()) names.append(name);
    return names;
}

void copyFile(const QString& from, const QString& to) {
    const QString source = toLinuxPath(from);
    const QString target = toLinuxPath(to);
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists()) throw basic::fileError(basic::err::FileNotFound, from);
    requireFolderOf(target, to);
    // A folder on either side is refused with FileAccess, naming the source when it is the folder,
    // else the target.
    if (sourceInfo.isDir() || QFileInfo(target).isDir())
        throw basic::fileError(basic::err::FileAccess, sourceInfo.isDir() ? from : to);

    // Written beside the target and renamed over it: a failed copy leaves the old target whole.
    QFile in(source);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly)) throw basic::fileError(basic::err::FileAccess, from);
    if (!out.open(QIODevice::WriteOnly)) throw basic::fileError(basic::err::FileAccess, to);
    // A short write reports no error of its own: commit only when every byte went out.
    bool copied = true;
    while (copied && !in.atEnd()) {
        // Copies in 1 MiB (1 << 20 bytes) chunks, so a large file never sits in memory whole.
        const QByteArray chunk = in.read(1 << 20);
        // An empty chunk before the end means the read failed, which also stops the loop.
        copied = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    // Without commit the temporary file is discarded and the old target stays untouched.
    if (!copied || !out.commit()) throw basic::fileError(basic::err::FileAccess, to);
    QFile::setPermissions(target, sourceInfo.permissions());
}

void renameFile(const QString& from, const QString& to) {
    const QString source = toLinuxPath(from);
    const QString target = toLinuxPath(to);
    if (!QFileInfo::exists(source)) throw basic::fileError(basic::err::FileNotFound, from);
    // An existing target is refused before anything moves, so a rename never overwrites.
    if (QFileInfo::exists(target)) throw basic::fileError(basic::err::FileAlreadyExists, to);
    requireFolderOf(target, to);
    if (!QDir().rename(source, target)) throw basic::fileError(basic::err::FileAccess, to);
}

void removeFile(const QString& path) {
    const QString file = toLinuxPath(path);
    const QFileInfo info(file);
    if (!info.exists()) throw basic::fileError(basic::err::FileNotFound, path);
    if (info.isDir() || !QFile::remove(file)) throw basic::fileError(basic::err::FileAccess, path);
}

void makeDirectory(const QString& path) {
    const QString folder = toLinuxPath(path);
    // mkdir creates one level only, so an existing name gives FileAccess and a missing parent
    // gives PathNotFound before mkdir is tried.
    if (QFileInfo::exists(folder)) throw basic::fileError(basic::err::FileAccess, path);
    requireFolderOf(folder, path);
    if (!QDir().mkdir(folder)) throw basic::fileError(basic::err::FileAccess, path);
}

} // namespace sys
