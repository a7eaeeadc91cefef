#include "platform/profile/profile.h"

#include "platform/basic/cp1252.h"
#include "platform/basic/error.h"
#include "platform/sys/paths.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <optional>
#include <vector>

#include <sys/stat.h>

namespace profile {

namespace {

constexpr qsizetype ReadArea = 255; // characters, the closing NUL included

const QByteArray Utf8Bom("\xEF\xBB\xBF");

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QString trimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

QString upToNul(const QString& text) {
    return text.left(text.indexOf(QChar(0)));
}

bool isBareName(const QString& file) {
    return !file.contains(u'\\') && !file.contains(u'/') && !file.contains(u':');
}

// Finding a name in any letter case reads the folders on the way: remember where a settings
// file was found while it is there.
QString settingsPath(const QString& file) {
    static auto* found = new QHash<QString, QString>;
    const QString key = sys::root() + u'|' + file;
    if (const auto it = found->constFind(key); it != found->constEnd() && QFileInfo::exists(*it))
        return *it;
    const QString path =
        sys::toLinuxPath(isBareName(file) ? sys::GetWindowsDirectory() + u'\\' + file : file);
    found->insert(key, path);
    return path;
}

QByteArray lineEnd(const QByteArray& line) {
    if (line.endsWith("\r\n")) return "\r\n";
    if (line.endsWith('\r')) return "\r";
    return line.endsWith('\n') ? "\n" : "";
}

// Past the end of the line that begins at `from`: CR LF, LF or a lone CR ends it.
qsizetype endOfLine(const QByteArray& bytes, qsizetype from) {
    for (qsizetype i = from; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') return i + 1;
        if (bytes[i] == '\r') return i + 1 < bytes.size() && bytes[i + 1] == '\n' ? i + 2 : i + 1;
    }
    return bytes.size();
}

// A settings file kept as its lines of bytes, each with its own line end, so that a write changes
// one line and leaves every other byte as it was.
struct IniFile {
    bool utf8 = false;
    QByteArrayList lines;

    IniFile() = default;
    explicit IniFile(const QByteArray& bytes) : utf8(bytes.startsWith(Utf8Bom)) {
        for (qsizetype from = utf8 ? Utf8Bom.size() : 0; from < bytes.size();) {
            const qsizetype end = endOfLine(bytes, from);
            lines.append(bytes.mid(from, end - from));
            from = end;
        }
    }

    QString text(qsizetype index) const {
        const QByteArray& line = lines[index];
        const QByteArray bytes = line.left(line.size() - lineEnd(line).size());
        return utf8 ? QString::fromUtf8(bytes) : basic::fromCp1252(bytes);
    }
    QByteArray encode(const QString& text) const {
        return utf8 ? text.toUtf8() : basic::toCp1252(text);
    }
    QByteArray newline() const {
        return lines.isEmpty() || lineEnd(lines.first()) != "\n" ? "\r\n" : "\n";
    }
    QByteArray bytes() const { return (utf8 ? Utf8Bom : QByteArray()) + lines.join(); }
};

struct Line {
    enum Kind { Section, BrokenSection, Key, Other } kind;
    QString name;
    QString value;
};

Line parse(const QString& text) {
    const QString line = trimBlanks(text);
    if (line.startsWith(u'[')) {
        const qsizetype close = line.lastIndexOf(u']');
        if (close < 0) return {Line::BrokenSection, {}, {}};
        return {Line::Section, trimBlanks(line.mid(1, close - 1)), {}};
    }
    const qsizetype equals = line.indexOf(u'=');
    if (line.startsWith(u';') || equals < 0) return {Line::Other, {}, {}};
    return {Line::Key, trimBlanks(line.left(equals)), trimBlanks(line.mid(equals + 1))};
}

struct Found {
    qsizetype keyLine = -1;    // the key's line
    qsizetype sectionEnd = -1; // the last key line of the first section of that name, or its header
    QString value;
};

using Lines = std::vector<Line>;

Lines parseAll(const IniFile& ini) {
    Lines lines;
    lines.reserve(size_t(ini.lines.size()));
    for (qsizetype i = 0; i < ini.lines.size(); ++i)
        lines.push_back(parse(ini.text(i)));
    return lines;
}

Found find(const Lines& lines, const QString& section, const QString& key) {
    Found found;
    bool inSection = false;
    bool inFirstSection = false;
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
        const Line& line = lines[size_t(i)];
        if (line.kind == Line::Section || line.kind == Line::BrokenSection) {
            inSection =
                line.kind == Line::Section && line.name.compare(section, Qt::CaseInsensitive) == 0;
            inFirstSection = inSection && found.sectionEnd < 0;
            if (inFirstSection) found.sectionEnd = i;
        } else if (inSection && line.kind == Line::Key) {
            if (line.name.compare(key, Qt::CaseInsensitive) == 0) {
                found.keyLine = i;
                found.value = line.value;
                return found;
            }
            if (inFirstSection) found.sectionEnd = i;
        }
    }
    return found;
}

QString unquote(const QString& value) {
    const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
                        value.back() == value.front();
    return quoted ? value.mid(1, value.size() - 2) : value;
}

std::optional<IniFile> load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return IniFile(file.readAll());
}

// The start-up reads some hundred keys from a few files: each file is parsed once and kept
// while it is unchanged on disk (same inode, size and modification time to the nanosecond).
struct Cached {
    struct stat state;
    Lines lines;
};

QHash<QString, Cached>& cache() {
    static auto* files = new QHash<QString, Cached>;
    return *files;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

const Lines* readLines(const QString& path) {
    struct stat state {};
    if (::stat(QFile::encodeName(path).constData(), &state) != 0 || !S_ISREG(state.st_mode)) {
        cache().remove(path);
        return nullptr;
    }
    const auto it = cache().constFind(path);
    if (it != cache().constEnd() && sameFile(it->state, state)) return &it->lines;
    const auto ini = load(path);
    if (!ini) return nullptr;
    return &cache().insert(path, Cached{state, parseAll(*ini)})->lines;
}

bool hasLineBreak(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n');
}

} // namespace

QString GetPrivateProfileString(const QString& section, const QString& key,
                                const QString& defaultValue, const QString& file) {
    QString value = defaultValue;
    while (!value.isEmpty() && isBlank(value.back()))
        value.chop(1);
    try {
        if (const Lines* lines = readLines(settingsPath(file))) {
            const Found found =
                find(*lines, trimBlanks(upToNul(section)), trimBlanks(upToNul(key)));
            if (found.keyLine >= 0) value = unquote(found.value);
        }
    } catch (const basic::Error&) {
        // A path outside the installation: the default, like a missing file.
    }
    return upToNul(value).left(ReadArea - 1);
}

namespace {

// Sets one key in the file kept in memory; false, with nothing changed, for names or a value that
// would break the file's layout.
bool setKey(IniFile& ini, const ProfileEntry& entry) {
    const QString sectionName = trimBlanks(upToNul(entry.section));
    const QString keyName = trimBlanks(upToNul(entry.key));
    const QString text = upToNul(entry.value);
    if (sectionName.isEmpty() || keyName.isEmpty() || sectionName.contains(u']') ||
        keyName.contains(u'=') || keyName.startsWith(u'[') || keyName.startsWith(u';') ||
        hasLineBreak(sectionName) || hasLineBreak(keyName) || hasLineBreak(text))
        return false;

    const Found found = find(parseAll(ini), sectionName, keyName);
    const QByteArray newline = ini.newline();
    if (found.keyLine >= 0) {
        QByteArray& line = ini.lines[found.keyLine];
        line = line.left(line.indexOf('=') + 1) + ini.encode(text) + lineEnd(line);
    } else {
        const QByteArray entryLine = ini.encode(keyName + u'=' + text) + newline;
        if (found.sectionEnd >= 0) {
            QByteArray& last = ini.lines[found.sectionEnd];
            if (lineEnd(last).isEmpty()) last += newline;
            ini.lines.insert(found.sectionEnd + 1, entryLine);
        } else {
            if (!ini.lines.isEmpty() && lineEnd(ini.lines.last()).isEmpty())
                ini.lines.last() += newline;
            ini.lines.append(ini.encode(u'[' + sectionName + u']') + newline);
            ini.lines.append(entryLine);
        }
    }
    return true;
}

} // namespace

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file) {
    return WritePrivateProfileStrings({{section, key, value}}, file);
}

bool WritePrivateProfileStrings(const QList<ProfileEntry>& entries, const QString& file) {
    QString path;
    try {
        path = settingsPath(file);
    } catch (const basic::Error&) {
        return false;
    }
    IniFile ini;
    if (QFileInfo::exists(path)) {
        const auto current = load(path);
        if (!current) return false;
        ini = *current;
    }
    for (const ProfileEntry& entry : entries)
        if (!setKey(ini, entry)) return false;

    if (isBareName(file)) QDir().mkpath(sys::toLinuxPath(sys::GetWindowsDirectory()));
    // A short write reports no error of its own: without the full count the old file stays.
    // Unbuffered, so that the count is the disk's: a buffered write of a small file would only
    // fail in the commit's flush, which then still puts the cut file in place.
    const QByteArray bytes = ini.bytes();
    QSaveFile out(path);
    cache().remove(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
           out.write(bytes) == bytes.size() && out.commit();
}

} // namespace profile
