#pragma once

#include "common/editor.h"
#include "platform/db/database.h"

#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <optional>
#include <span>

class FicheMontage;

// The rules and the storage of the mounting sheet of a rental line.
namespace rentallists {

// Every field of the sheet shown in a box, with its box; the level (three options) and the key
// are written apart.
std::span<const common::Liaison<FicheMontage>> liaisonsFiche();

// A box's whole number: the number its text begins with, halves to even; none when it lies
// beyond 16 bits.
std::optional<qint16> entierFiche(const QString& texte);

// The query that finds the sheet of a key, as the contract and the cards find it too.
QString requeteFiche(double cle);

// The editor's mode applied to the sheet of key `cle` through the one save by mode: a new sheet
// (common::ModeAjout) takes `cle` when no row holds it, else the next free second, chosen inside
// the transaction so that two workstations keying lines in the same second keep a sheet each,
// and `cle` then holds the key taken; a change (ModeModification) or a delete (ModeSuppression)
// writes nothing when the row is gone or no longer as `commeChargee` (its fields as the sheet
// loaded them). The snapshot and the level are written for an add or a change.
common::IssueMode sauveFiche(db::Database& base, qint16 mode, double& cle,
                             const std::optional<QVariantList>& commeChargee,
                             const common::Saisie& saisie, qint16 niveau);

} // namespace rentallists
