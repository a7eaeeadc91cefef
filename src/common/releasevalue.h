#pragma once

#include <QtGlobal>

// The skier code and the binding release value, from the renter's measurements and the fixed
// release chart of the shop. Pure functions: the mounting sheet shows them while the clerk
// types, and the contract prints them from a line's stored sheet.
namespace common {

// The skier code, 0 ("A") to 12 ("M"): the smaller of the weight and height codes, lowered by
// one past the age of 50 for codes above 1. A weight above 294 kg or a height above 300 cm has
// no code and makes the skier code 0.
qint16 CodeSkieur(qint16 poids, qint16 taille, qint16 age);

// The release value of the chart's row (skier code + level) and sole-length band; 0 where the
// chart has no value, and for a level outside 0 to 2.
double CalculValeurZ(qint16 poids, qint16 taille, qint16 semelle, qint16 niveau, qint16 age);

} // namespace common
