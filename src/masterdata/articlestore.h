#pragma once

#include "common/editor.h"
#include "platform/db/database.h"

#include <QString>
#include <QtGlobal>

#include <span>

class ArticleED;

namespace masterdata {

// Every field of an article with the editor's control that shows it, in the order a save writes
// them; the sale fields of the archive are the Annexe part.
std::span<const common::Liaison<ArticleED>> liaisonsArticle();

// Why the article cannot be stored as the clerk typed it in a table laid out as `article`
// ("" when it can): a model or binding longer than its field, a size or day count beyond its
// field, a sale date that is not a date (the sale fields only `vente`).
QString refusArticle(const db::TableDef& article, const common::Saisie& saisie, bool vente);

// How a save ended.
enum class Issue {
    Ecrit,
    NumeroPris, // an add whose number a live article has: nothing written
    Disparu,    // the row was deleted at another workstation since it was shown: nothing written
};

// True when no article of the file has that number, as the number is stored (trimmed).
bool NumArticleLibre(db::Database& base, const QString& numero);

// The article added as a new row, unless its number is taken; the test and the row in one
// transaction, so that two workstations cannot add the same number at once. The sale fields are
// never written.
Issue ajouteArticle(db::Database& base, const common::Saisie& saisie);
// The row of key `cle` rewritten, the number included; its sale fields only `vente`.
Issue modifieArticle(db::Database& base, qint32 cle, const common::Saisie& saisie, bool vente);
// The row of key `cle` deleted, whatever rental lines name its number.
Issue supprimeArticle(db::Database& base, qint32 cle);

} // namespace masterdata
