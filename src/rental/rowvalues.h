#pragma once

#include "platform/db/recordset.h"
#include "rental/recordinput.h"
#include "rental/recordrow.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The window's texts turned into the fields of the rows a save writes: the header row of a
// record, its lines, its client. The loading of a record turns the same fields back into texts.
namespace rental {

// A new record's header row (table Location) from the window: every field the new save writes
// but the number, the line counts and the employee, which the save sets itself.
void ecritEnteteNouvelle(db::Recordset& location, const FicheSaisie& fiche);

// The header row of a stored record rewritten from the window: the same fields but the title,
// the client number and the state, which keep what is stored, and no text cut to its field.
void ecritEnteteExistante(db::Recordset& location, const FicheSaisie& fiche);

// One grid row as a line of the record `cleLoc` (table DetaiLoc). The flags Payé, Ass., Bat
// and Vend are stored inverted.
void ecritLigne(db::Recordset& detailoc, const QStringList& cellules, qint32 cleLoc);

} // namespace rental
