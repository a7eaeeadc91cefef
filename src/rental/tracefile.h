#pragma once

#include "rental/recordinput.h"

#include <QString>
#include <QtGlobal>

namespace rental {

// The trace of a save (1 a new record, 0 an existing one): the header values and every cell of
// the grid as the window shows them, into "Historique\Fiche <now as serial day × 1,000,000>.txt"
// of the program folder, Windows-1252 with CR LF. Nothing reads it back, so a file that cannot
// be written is a message and the save goes on. The file's Windows path, "" when it failed.
QString EcritSuiviFiche(const FicheSaisie& fiche, qint16 nouvelle);

} // namespace rental
