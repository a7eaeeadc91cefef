#pragma once

#include "common/editor.h"
#include "platform/db/database.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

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

// Why the editor's entry cannot be written into a table laid out as `def` ("" when it can): a
// name longer than its field, an account number that is not a whole number of the field.
QString refusRayon(const db::TableDef& def, TableRayon table, const common::Saisie& saisie);

// The row of key `cle`, as the editor reads it.
db::Recordset rayonParCle(db::Database& base, TableRayon table, qint32 cle);

// How a change ended: written, or nothing written because the row is gone (another workstation
// deleted it since the list showed it).
enum class IssueRayon { Ecrit, Absent };
void ajouteRayon(db::Database& base, TableRayon table, const common::Saisie& saisie);
IssueRayon modifieRayon(db::Database& base, TableRayon table, qint32 cle,
                        const common::Saisie& saisie);
IssueRayon supprimeRayon(db::Database& base, TableRayon table, qint32 cle);

} // namespace settings
