#pragma once

#include <QString>

#include <optional>

namespace common {

// The look-up that LitFichierIni and TexteLangue share, on the file at `path` (a Linux path)
// read item by item as Input # reads it: from the item "[section]" on (exact case), the first
// item whose text before its first "=" is exactly the key gives the text after that "=".
// Nothing when no item matches. The file is parsed once and kept until it changes on disk
// (another file in its place, another size or time): the language texts are looked up for
// every caption of every list. A file that cannot be read is basic::Error 53 (76 when its
// folder is missing), unless `keepWhenGone` and it was read before: then that copy serves, as
// an open file would.
std::optional<QString> findIniKeyInFile(const QString& path, const QString& section,
                                        const QString& key, bool keepWhenGone = false);

} // namespace common
