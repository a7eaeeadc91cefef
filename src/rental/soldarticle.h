#pragma once

#include "platform/db/database.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace rental {

// An article sold with a rental line, as the clerk agreed to archive it: the line's days and
// incomes, the sale price and the remark.
struct VenteArticle {
    QString article; // as the line holds it
    double revenu = 0;
    qint16 jours = 0;
    double revenuTest = 0;
    double prix = 0;
    QString remarque;
};

// The questions of archiving a sold article, asked before anything is stored: none when the
// article is not in the stock, then the confirmation, the sale price and the remark (by default
// the client's names). Nothing when the clerk refuses or leaves an answer empty.
std::optional<VenteArticle> ArchiveArticleVendu(db::Database& base, const QString& article,
                                                double revenu, qint16 jours, double revenuTest,
                                                const QString& nom, const QString& prenom);

// The alias under which a save reaches the article-archive database.
inline const QString AliasArchiveArticles = QStringLiteral("archart");

// Inside the save's transaction, the article-archive database attached as AliasArchiveArticles:
// the article's row copied into the archive with this rental's days and incomes added (an empty
// total counts as 0) and the sale filled in, and the row deleted from the stock. An article that
// left the stock meanwhile is skipped.
void archiveArticle(db::Database& base, const VenteArticle& vente);

} // namespace rental
