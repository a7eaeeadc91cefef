#pragma once

#include <QString>

namespace common {

// The condition of a stored article query: its text between the words WHERE and ORDER BY (or
// its end), found outside quoted text, blanks stripped; "" when it has no WHERE.
QString conditionRequete(const QString& requete);

} // namespace common
