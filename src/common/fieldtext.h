#pragma once

#include "platform/db/recordset.h"

#include <QString>

namespace common {

// A text into a text field, cut to the field's width.
void texteCoupe(db::Field champ, const QString& texte);

} // namespace common
