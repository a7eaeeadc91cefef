#include "platform/sys/paths.h"

#include "platform/basic/error.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace sys {

namespace {

bool isSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

bool isDriveLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The path as it was given, readable even when it holds no printable character (a setting of
// random bytes): control characters as \xNN, an empty path said so.
QString shown(const QString& path) {
    if (path.isEmpty()) return QStringLiteral("(empty path)");
    QString text;
    for (const QChar c : path)
        text += c.unicode() < 0x20 || c.unicode() == 0x7f
                    ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'))
                    : QString(c);
    return text;
}

[[noreturn]] void refuse(const QString& path) {
    throw basic::fileError(basic::err::FileAccess, shown(path));
}

// How `name` is spelled in `folder` on disk, or an empty text when the folder has no such name.
QString nameOnDisk(const QString& folder, const QString& name) {
    if (QFileInfo::exists(folder + u'/' + name)) return name;
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return {};
}

// The path with every link on it resolved, also where its last names do not exist yet: the
// deepest name that exists is resolved and the missing names follow. A link that points to
// nothing is followed as well, since writing through it creates its target. Empty for a loop of
// links.
QString realPath(const QString& path, int depth = 0) {
    constexpr int MaxLinks = 32;
    QString existing = path;
    QString missing;
    for (;;) {
        const QFileInfo info(existing);
        if (info.exists()) return info.canonicalFilePath() + missing;
        if (info.isSymLink())
            return depth < MaxLinks ? realPath(info.symLinkTarget() + missing, depth + 1)
                                    : QString();
        const qsizetype cut = existing.lastIndexOf(u'/');
        if (cut <= 0) return path;
        missing = existing.mid(cut) + missing;
        existing = existing.left(cut);
    }
}

// Whether the file really lies below the root, once the links on the way are followed.
bool staysBelowRoot(const QString& linuxPath) {
    const QString base = realPath(root());
    const QString real = realPath(linuxPath);
    return !base.isEmpty() && !real.isEmpty() && (real == base || real.startsWith(base + u'/'));
}

} // namespace

QString root() {
    QString folder = qEnvironmentVariable("VELLORA_ROOT");
    if (folder.isEmpty()) folder = QDir::homePath() + QStringLiteral("/vellora");
    return QDir::cleanPath(QDir(folder).absolutePath());
}

QString toLinuxPath(const QString& windowsPath) {
    const QString path = windowsPath.left(windowsPath.indexOf(QChar(0)));
    if (path.isEmpty()) refuse(windowsPath);

    // The names below the root, and how many of them ".." may never remove (the drive, or
    // unc/server/share).
    QStringList names;
    qsizetype floor = 0;
    QString rest;
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) {
        names = {QStringLiteral("unc")};
        floor = 3;
        rest = path.mid(2);
    } else if (path.size() >= 2 && path[1] == u':' && isDriveLetter(path[0])) {
        names = {path.left(1).toLower()};
        floor = 1;
        rest = path.mid(2);
    } else if (path[0] == u'/') {
        const QString base = root();
        const QString clean = QDir::cleanPath(QString(path).replace(u'\\', u'/'));
        if (clean != base && !clean.startsWith(base + u'/')) refuse(windowsPath);
        rest = clean.mid(base.size());
    } else if (path[0] == u'\\') {
        return toLinuxPath(QStringLiteral("C:") + path);
    } else {
        return toLinuxPath(programDirectory() + u'\\' + path);
    }

    for (const QString& name : rest.replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts)) {
        if (name == u".") continue;
        if (name == u"..") {
            if (names.size() <= floor) refuse(windowsPath);
            names.removeLast();
            continue;
        }
        names.append(name);
    }

    QString linuxPath = root();
    bool onDisk = true;
    for (const QString& name : std::as_const(names)) {
        const QString found = onDisk ? nameOnDisk(linuxPath, name) : QString();
        onDisk = !found.isEmpty();
        linuxPath += u'/' + (onDisk ? found : name);
    }
    // A link below the root may lead anywhere: what counts is where the file really is.
    if (!staysBelowRoot(linuxPath)) refuse(windowsPath);
    return linuxPath;
}

bool isAbsoluteWindowsPath(const QString& path) {
    return (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) ||
           (path.size() >= 3 && isDriveLetter(path[0]) && path[1] == u':' && isSeparator(path[2]));
}

QString toWindowsPath(const QString& linuxPath) {
    const QString base = root();
    const QString clean = QDir::cleanPath(linuxPath);
    if (!clean.startsWith(base + u'/')) return linuxPath;
    const QStringList names = clean.mid(base.size() + 1).split(u'/');
    const QString& top = names.first();
    if (top.size() == 1 && isDriveLetter(top[0]))
        return top.toUpper() + QStringLiteral(":\\") + names.mid(1).join(u'\\');
    if (top.compare(QStringLiteral("unc"), Qt::CaseInsensitive) == 0 && names.size() > 1)
        return QStringLiteral("\\\\") + names.mid(1).join(u'\\');
    return linuxPath;
}

namespace {
// Wherever the paths layer is part of the program, the layers below it name files in their
// messages as the shop's settings do.
[[maybe_unused]] const bool NamesFilesAsTheSettings = (basic::setShownPath(&toWindowsPath), true);
} // namespace

QString GetWindowsDirectory() {
    return QStringLiteral("C:\\WINDOWS");
}

QString GetSystemDirectory() {
    return QStringLiteral("C:\\WINDOWS\\SYSTEM32");
}

QString programDirectory() {
    return QStringLiteral("C:\\VELLORA");
}

} // namespace sys
