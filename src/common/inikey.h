#pragma once

#include "platform/basic/seqfile.h"

#include <QString>

#include <optional>

namespace common {

// The look-up that LitFichierIni and TexteLangue share, on a reader at the start of the file:
// from the item "[section]" on (exact case), the first item whose text before its first "="
// is exactly the key gives the text after that "=". Nothing when no item matches.
std::optional<QString> findIniKey(basic::SeqReader reader, const QString& section,
                                  const QString& key);

} // namespace common
