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
// the client number and the state, which keep what is stored; the same texts cut to their fields.
void ecritEnteteExistante(db::Recordset& location, const FicheSaisie& fiche);

// Why the record cannot be stored, as a message naming the field; empty when it can: a number
// beyond the range of its whole-number field (a weight, a sole length), or a text of the header,
// the client block or a line longer than its field where the saves write it as it stands (an
// article number, which a cut would turn into another's), would otherwise stop the save halfway.
// The texts the window takes longer than their fields are cut by both saves instead.
QString refusSaisie(db::Database& base, const FicheSaisie& fiche);

// One grid row as a line of the record `cleLoc` (table DetaiLoc), by the line's binding. The
// flags Payé, Ass., Bat and Vend are stored inverted; the renter's and the seller's names and
// the description are cut to their fields.
void ecritLigne(db::Recordset& detailoc, const QStringList& cellules, qint32 cleLoc);

} // namespace rental
