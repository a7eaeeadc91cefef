#pragma once

#include "common/editor.h"
#include "platform/db/database.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <span>

class ArticleED;

namespace masterdata {

// Every field of an article with the editor's control that shows it, in the order a save writes
// them; the sale fields of the archive are the Annexe part.
std::span<const common::Liaison<ArticleED>> liaisonsArticle();

// What OK does, given the texts of the number and the category, the mode and the number last
// added in this opening: refuses an empty number or category, refuses to add the number just
// added (the texts compared as they are), or saves.
enum class DecisionOK { Incomplet, DejaAjoute, Enregistre };
DecisionOK decisionOK(const QString& numero, const QString& categorie, qint16 mode,
                      const QString& dernierAjout);

// Why the article cannot be stored as the clerk typed it in a table laid out as `article`
// ("" when it can), naming the box as `libelles` does: a model or binding longer than its field,
// a size or day count beyond its field, a sale date that is not a date (the sale fields only
// `vente`).
QString refusArticle(const db::TableDef& article, const common::Saisie& saisie,
                     const common::Libelles& libelles, bool vente);

// True when no article of the file has that number, as the number is stored (trimmed).
bool NumArticleLibre(db::Database& base, const QString& numero);

// The article saved by the editor's mode in one transaction. An add writes a new row unless a
// live article has its number (Refusee: the test and the row together, so that two workstations
// cannot add the same number at once), never the sale fields. A change rewrites the row of key
// `cle`, the number included, its sale fields only `vente`; a change or a delete finds the row
// as `montree` holds it (common::valeursLigne), or as it stands when the editor showed the row
// from another file (nullopt).
common::IssueMode stockeArticle(db::Database& base, qint16 mode, qint32 cle,
                                const std::optional<QVariantList>& montree,
                                const common::Saisie& saisie, bool vente);

// The export of the articles of `requete` in `base` to the file `fichier` (a Linux path): a header
// line, then one line of 17 fields separated by ";" for each row, in the query's order. No row
// writes no file and leaves an earlier one as it was. The number of rows written.
qint32 exporteArticles(db::Database& base, const QString& requete, const QString& fichier);

// The live articles of `requete` in `base` moved into the article archive of `archive` (a Linux
// path), marked as archived automatically, all or none; `chaque` is told each one's number
// before it moves. The number moved.
qint32 archiveArticles(db::Database& base, const QString& archive, const QString& requete,
                       const std::function<void(const QString& numero)>& chaque);
// The archived article of key `cle` moved back among the live ones of `base`; false, with
// nothing changed, when the archive no longer holds it.
bool desarchiveArticle(db::Database& base, const QString& archive, qint32 cle);
// Whether the archive holds the article of key `cle`.
bool articleArchive(const QString& archive, qint32 cle);

} // namespace masterdata
