#pragma once

#include "common/editor.h"
#include "platform/db/database.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

#include <optional>
#include <span>

class RayonEd;

// The till's departments (Rayon) and payment types (TypePaiement), which one pair of windows
// maintains: the rules of their list and editor and their storage, without a window.
namespace settings {

// The table the windows serve, by GlbParametreAppel: 1 departments, any other payment types.
enum class TableRayon { Rayon, TypePaiement };
TableRayon tableAppel(qint16 parametre);
QString nomTable(TableRayon table);

// An amount shown "#,###,##0.00", empty for Null / the number read without its group commas
// (1,234.50 is 1234.5).
extern const common::Conversion MontantGroupe;

// The entries of the department type list, "i. name" for i = 1 to GlbNbreTypeArticle.
QStringList entreesTypesRayon();

// Each table's fields with the editor's control that shows them, in the order a save writes
// them.
std::span<const common::Liaison<RayonEd>> liaisonsRayon(TableRayon table);

// Why the editor's entry cannot be written into a table laid out as `def` ("" when it can),
// naming the box as `libelles` does: a name longer than its field, an amount that is not a number
// typed in full (its digit groups may stand as the box shows them: 1,234.50), an account number
// that is not a whole number of the field.
QString refusRayon(const db::TableDef& def, TableRayon table, const common::Saisie& saisie,
                   const common::Libelles& libelles);

// The query of the row of key `cle`, as the editor reads it.
QString requeteRayon(TableRayon table, qint32 cle);

// The row as the clerk is told of it: the department "Fartage", the payment type "Carte".
QString quelRayon(TableRayon table, const QString& nom);

// The editor's mode (common::ModeAjout, ModeModification, ModeSuppression) through the one save:
// a change or a delete writes nothing when the row is gone or no longer as `commeChargee`.
common::IssueMode sauveRayon(db::Database& base, TableRayon table, qint16 mode, qint32 cle,
                             const std::optional<QVariantList>& commeChargee,
                             const common::Saisie& saisie);

} // namespace settings
