#pragma once

#include <QString>
#include <QVariant>

namespace common {

// The date-time key of a line's mounting or course sheet: the sheets are found by equality
// with it, so the text carries every digit the number needs to come back the same ("0" for
// none), and the number is read back from that text.
QString texteCleFiche(const QVariant& champ);
double cleFicheDepuisTexte(const QString& cellule);

} // namespace common
