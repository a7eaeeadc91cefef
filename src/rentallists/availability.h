#pragma once

#include "common/editor.h"
#include "platform/db/database.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <span>

class ArtDisEd;

// The rules and the storage of the availability criteria: named article queries (table
// ArticleDisponible) whose articles are listed as in stock, out on an unreturned rental line,
// and available. The rental window's "+name" reads the same rows through the same cutter
// (common::conditionRequete).
namespace rentallists {

// An article as the availability lists show it: its number, a tab, its size with the blank of a
// number that is not negative, a tab, its brand, a blank and its model.
QString itemDisponible(const QVariant& numero, const QVariant& grandeur, const QVariant& marque,
                       const QVariant& modele);

// The queries of a criterion's condition (common::conditionRequete of its Requete): its stock,
// upper-cased as a whole, and its articles on unreturned rental lines, one row a line.
QString requeteStock(const QString& condition);
QString requeteLoues(const QString& condition);

// The three lists of a criterion: the stock and the out items in the database's order, and the
// stock items whose number is out on no line (the window keeps them in text order).
struct Disponibilite {
    QStringList enStock;
    QStringList loues;
    QStringList disponibles;
};
// Throws the database's error for a condition it rejects.
Disponibilite litDisponibilite(db::Database& base, const QString& requete);

// Every field the editor shows, with its control.
std::span<const common::Liaison<ArtDisEd>> liaisonsCritere();

// The query of the criterion of that key.
QString requeteCleCritere(qint32 cle);

// The editor's mode applied: a new criterion from the snapshot (ModeAjout), the criterion of
// `cle` rewritten (ModeModification) or deleted (ModeSuppression), found as `commeCharge` holds
// it (common::valeursLigne).
common::IssueMode stockeCritere(db::Database& base, qint16 mode, qint32 cle,
                                const std::optional<QVariantList>& commeCharge,
                                const common::Saisie& saisie);

} // namespace rentallists
