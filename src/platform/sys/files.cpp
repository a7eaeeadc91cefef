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

[[noreturn]] void fail(int number, const char* what, const QString& path) {
    throw basic::Error(number, QStringLiteral("%1: %2").arg(QLatin1String(what), path));
}

// Windows wildcards know only '*' and '?'; every other character, '[' included, stands for itself.
QRegularExpression wildcard(const QString& pattern) {
    QString expression;
    if (pattern.isEmpty() || pattern == u"*.*") {
        expression = QStringLiteral(".*");
    } else {
        for (const QChar c : pattern)
            expression += c == u'*'   ? QStringLiteral(".*")
                          : c == u'?' ? QStringLiteral(".")
                                      : QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption);
}

void requireFolderOf(const QString& linuxPath, const QString& path) {
    if (!QFileInfo(linuxPath).dir().exists())
        fail(basic::err::PathNotFound, "Path not found", path);
}

} // namespace

QStringList listDirectory(const QString& pattern, Entries entries) {
    const qsizetype cut = std::max(pattern.lastIndexOf(u'\\'), pattern.lastIndexOf(u'/'));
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
    if (!sourceInfo.exists()) fail(basic::err::FileNotFound, "File not found", from);
    requireFolderOf(target, to);
    if (sourceInfo.isDir() || QFileInfo(target).isDir())
        fail(basic::err::FileAccess, "Path/File access error", sourceInfo.isDir() ? from : to);

    // Written beside the target and renamed over it: a failed copy leaves the old target whole.
    QFile in(source);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly)) fail(basic::err::FileAccess, "Path/File access error", from);
    if (!out.open(QIODevice::WriteOnly)) fail(basic::err::FileAccess, "Path/File access error", to);
    // A short write reports no error of its own: commit only when every byte went out.
    bool copied = true;
    while (copied && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        copied = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    if (!copied || !out.commit()) fail(basic::err::FileAccess, "Path/File access error", to);
    QFile::setPermissions(target, sourceInfo.permissions());
}

void renameFile(const QString& from, const QString& to) {
    const QString source = toLinuxPath(from);
    const QString target = toLinuxPath(to);
    if (!QFileInfo::exists(source)) fail(basic::err::FileNotFound, "File not found", from);
    if (QFileInfo::exists(target)) fail(basic::err::FileAlreadyExists, "File already exists", to);
    requireFolderOf(target, to);
    if (!QDir().rename(source, target)) fail(basic::err::FileAccess, "Path/File access error", to);
}

void removeFile(const QString& path) {
    const QString file = toLinuxPath(path);
    const QFileInfo info(file);
    if (!info.exists()) fail(basic::err::FileNotFound, "File not found", path);
    if (info.isDir() || !QFile::remove(file))
        fail(basic::err::FileAccess, "Path/File access error", path);
}

void makeDirectory(const QString& path) {
    const QString folder = toLinuxPath(path);
    if (QFileInfo::exists(folder)) fail(basic::err::FileAccess, "Path/File access error", path);
    requireFolderOf(folder, path);
    if (!QDir().mkdir(folder)) fail(basic::err::FileAccess, "Path/File access error", path);
}

} // namespace sys
