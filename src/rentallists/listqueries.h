#pragma once

#include "platform/db/readingonly.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace rentallists {

// Which rental list is on screen: the kind of rental (GlbTypeLoc, 1 season, any other value
// daily), the exchange records (GlbZapping -1) and the season archive (GlbModeAppel 50).
struct ListKind {
    qint16 typeLoc = 0;
    bool exchange = false;
    bool archive = false;

    bool season() const { return typeLoc == 1; }
};

// The list the hand-over globals ask for.
ListKind currentListKind();

// When the list builds its query.
enum class Occasion {
    Opening,
    Edited, // the rental window closed after an edit
    Added,  // the rental window closed after a new record or a return
    Reset,  // F6: every record of the list's kind
};

// The list's query on that occasion, today being `today`; nullopt leaves the query as it is.
// The archive list starts empty and is filled by a search only. The texts stay as the shop's
// queries have always read; they are translated when run.
std::optional<QString> listQuery(const ListKind& kind, Occasion occasion, const QDate& today);

// The rental lists read their shown fields alone.
using db::readingOnly;

} // namespace rentallists
