#pragma once

#include "platform/db/recordset.h"

#include <QString>

namespace common {

// The first `largeur` UTF-16 units of a text, one fewer when the last of them would split a
// character in two (an emoji and the other characters beyond the basic plane take two units).
QString debutTexte(const QString& texte, qsizetype largeur);

// A text into a text field, cut to the field's width between two characters.
void texteCoupe(db::Field champ, const QString& texte);

} // namespace common
