#pragma once

#include <QList>
#include <QString>

namespace profile {

// Settings files in the Windows ini layout: "[section]" lines, each followed by its "key=value"
// lines; a line beginning with ';' is a comment. The files are Windows-1252 with CR LF line ends;
// a file with LF alone is read as well, and one that starts with a UTF-8 byte-order mark is UTF-8.
//
// `file` is a Windows path (platform/sys/paths.h); a bare file name ("win.ini") is the file in the
// Windows folder. Sections and keys are found without regard to letter case or to blanks around
// them; when a key occurs more than once, the first in the file counts. A key before the first
// section belongs to no section. A broken line is skipped: a "[" without "]" (the keys after it
// belong to no section until the next good section line), or text without "=".

// The value of `key`: blanks and tabs around it dropped, one pair of matching quotes ('"' or '\'')
// around it removed. When the file, the section or the key is missing, or the path is refused,
// `defaultValue` without its trailing blanks. As from the original's read area of 255 characters,
// the result ends at a NUL character and holds at most 254 characters.
QString GetPrivateProfileString(const QString& section, const QString& key,
                                const QString& defaultValue, const QString& file);

// Sets `key` to `value` (an empty value is written as "key="). The key's line is rewritten after
// its "=", a new key is added after the last key of its section, a new section at the end of the
// file, a missing file is created (for a bare name, the Windows folder too); every other byte of
// the file stays as it was, and new lines take the line end of the file's first line. The file is
// replaced atomically: a failed write leaves the old file whole.
// Texts end at a NUL character; characters outside the code page are written as '?'. Returns false
// and changes nothing when the file cannot be written, the path is refused, or the names or the
// value would break the file's layout: an empty section or key, "]" in the section, "=" in the key
// or "[" or ";" at its start, a line break anywhere.
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file);

// One key's value, for a write of several keys at once.
struct ProfileEntry {
    QString section;
    QString key;
    QString value;
};

// Sets every key of `entries`, in their order, as WritePrivateProfileString sets one, in one
// replacement of the file: the file holds all of them or, when any is refused or the file cannot
// be written, none (it stays as it was).
bool WritePrivateProfileStrings(const QList<ProfileEntry>& entries, const QString& file);

} // namespace profile
