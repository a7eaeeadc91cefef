#pragma once

#include "platform/db/recordset.h"

namespace common {

// An article moving between the main and the article-archive files: its fields read from the
// row `de` into the row being added in `vers`. The key is the new file's own, and the season
// prices, the other categories and their automatic offer stay empty in the copy, as the moves
// have always left them.
void copieArticle(const db::Recordset& de, db::Recordset& vers);

} // namespace common
