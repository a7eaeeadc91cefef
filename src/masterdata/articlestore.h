#pragma once

#include "common/editor.h"
#include "platform/db/database.h"

#include <QString>
#include <QtGlobal>

#include <functional>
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
// ("" when it can): a model or binding longer than its field, a size or day count beyond its
// field, a sale date that is not a date (the sale fields only `vente`).
QString refusArticle(const db::TableDef& article, const common::Saisie& saisie, bool vente);

// How a save ended.
enum class Issue {
    Ecrit,
    NumeroPris, // an add whose number a live article has: nothing written
    Change,     // the row was changed or deleted at another workstation since it was shown: nothing
                // written
};

// True when no article of the file has that number, as the number is stored (trimmed).
bool NumArticleLibre(db::Database& base, const QString& numero);

// The article added as a new row, unless its number is taken; the test and the row in one
// transaction, so that two workstations cannot add the same number at once. The sale fields are
// never written.
Issue ajouteArticle(db::Database& base, const common::Saisie& saisie);
// The row of key `cle` rewritten, the number included; its sale fields only `vente`. `montree`
// holds the row's fields as the editor showed them (common::valeursLigne).
Issue modifieArticle(db::Database& base, qint32 cle, const QVariantList& montree,
                     const common::Saisie& saisie, bool vente);
// The row of key `cle` deleted, whatever rental lines name its number; `montree` as above, or
// empty when the editor showed the row from another file.
Issue supprimeArticle(db::Database& base, qint32 cle, const QVariantList& montree);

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
