#pragma once

#include "platform/db/recordset.h"
#include "rental/recordinput.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The window's texts turned into the fields of the rows a save writes: the header row of a
// record, its lines, its client. The loading of a record turns the same fields back into texts.
namespace rental {

// The value of a text as the window means it: leading blanks passed over, then an optional
// sign, digits and at most one point with decimals; reading stops at the first other character
// ("12 kg" is 12, "1 2" is 1, "Rien" is 0). Whole-number fields round it, halves to even.
double valeurTexte(const QString& texte);

// A text into a text field, cut to the field's width.
void texteCoupe(db::Field champ, const QString& texte);

// A new record's header row (table Location) from the window: every field the new save writes
// but the number, the line counts and the employee, which the save sets itself.
void ecritEnteteNouvelle(db::Recordset& location, const FicheSaisie& fiche);

// One grid row as a line of the record `cleLoc` (table DetaiLoc). The flags Payé, Ass., Bat
// and Vend are stored inverted.
void ecritLigne(db::Recordset& detailoc, const QStringList& cellules, qint32 cleLoc);

} // namespace rental
