#pragma once

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "rental/recordinput.h"
#include "rental/recordrow.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The window's texts turned into the fields of the rows a save writes: the header row of a
// record, its lines, its client. The loading of a record turns the same fields back into texts.
namespace rental {

// A new record's header row (table Location) from the window, by the header's binding: every
// field but the number, which the save sets itself; the texts the binding marks cut to their
// fields' widths, the day of the save's moment as the day of the change.
void ecritEnteteNouvelle(db::Recordset& location, const FicheSaisie& fiche);

// The header row of a stored record rewritten from the window: the same fields but the title,
// the client number and the state, which keep what is stored; only the family's first names
// and the comment are cut to their fields.
void ecritEnteteExistante(db::Recordset& location, const FicheSaisie& fiche);

// Why the header cannot be stored, as a message; empty when it can: a number beyond the range
// of its whole-number field (a weight, a sole length) would otherwise stop the save halfway.
QString refusNombres(db::Database& base, const FicheSaisie& fiche);

// One grid row as a line of the record `cleLoc` (table DetaiLoc), by the line's binding. The
// flags Payé, Ass., Bat and Vend are stored inverted; the renter's and the seller's names and
// the description are cut to their fields.
void ecritLigne(db::Recordset& detailoc, const QStringList& cellules, qint32 cleLoc);

} // namespace rental
