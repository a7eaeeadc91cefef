#pragma once

#include "common/editor.h"
#include "platform/db/database.h"

#include <QString>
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

// How a save or a delete ended.
enum class IssueFiche {
    Ecrite,
    Disparue, // the row shown was deleted at another workstation meanwhile: nothing written
};

// The sheet of key `cle` written from the snapshot with its level: a new row when `nouvelle`
// and none exists yet (another workstation may have made it meanwhile: it is then rewritten),
// else the existing row rewritten.
IssueFiche enregistreFiche(db::Database& base, double cle, bool nouvelle,
                           const common::Saisie& saisie, qint16 niveau);
// The sheet of key `cle` deleted.
IssueFiche supprimeFiche(db::Database& base, double cle);

} // namespace rentallists
