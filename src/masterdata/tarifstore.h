#pragma once

#include "common/editor.h"
#include "platform/db/database.h"

#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <optional>
#include <span>

class TarifED;

namespace masterdata {

// Every field of a tariff row but its key, with the editor's control that shows it, in the
// order a save writes them.
std::span<const common::Liaison<TarifED>> liaisonsTarif();

// The list query of a kind of tariff (0 rental, 1 insurance), as the list opens with it.
QString requeteTarifs(qint16 assurance);

// The key a new row takes: the largest key plus 1, 1 for an empty table; 0 when the largest
// key is already the highest the field holds.
qint32 CleSuivanteTarif(db::Database& base);

// The row of key `cle` changed or deleted as loaded (`commeCharge`, common::valeursLigne), or a
// row added under the next key, which `cle` receives: choosing the key and adding the row in one
// transaction, so that two workstations never take the same key. Refusee when no key is left for
// a new row.
common::IssueMode stockeTarif(db::Database& base, qint16 mode, qint16& cle,
                              const std::optional<QVariantList>& commeCharge,
                              const common::Saisie& saisie);

// Writes the rows of `requete` to `fichier` (a Linux path), one line each: every field in the
// table's order but CatAssurance, texts as stored and numbers with their sign's blank, each
// followed by ";". basic::Error when the file cannot be written.
void ExportTarif(db::Database& base, const QString& requete, const QString& fichier);

} // namespace masterdata
