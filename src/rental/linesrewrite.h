#pragma once

#include "platform/db/database.h"
#include "rental/recordinput.h"
#include "rental/soldarticle.h"

#include <QHash>
#include <QtGlobal>

namespace rental {

// The lines of a stored record now, against the number it had when it was opened (NbreArtL).
enum class CasLignes { Meme, Plus, Moins };
CasLignes casLignes(const FicheSaisie& fiche);

// The sold articles that the save of a stored record archives, by grid row, asked before the
// save's transaction. They are offered only when the record has as many lines as it was opened
// with and GlbArticleVenduAuto is 1; a test line gives its amount as test income, any other line
// as rental income.
QHash<int, VenteArticle> ventesAArchiver(db::Database& base, const FicheSaisie& fiche);

// Writes the lines of the stored record `cle` back, each by the key of its stored row (grid
// column 17): a line whose row exists is rewritten in place, a line without key or whose row is
// gone becomes a new row of the record. So every line is written, however many were deleted or
// added meanwhile. In the same-count case the returned cell is read without its blanks, and the
// sold article of a row in `ventes` is archived before its line is stored.
void MetAJourLignes(db::Database& base, const FicheSaisie& fiche, qint32 cle,
                    const QHash<int, VenteArticle>& ventes);

} // namespace rental
