#pragma once

class Location;

namespace rental {

// Recomputes every money figure of the rental window from its lines and its rate and amount
// fields: each line's insurance (column 15) and total (column 16), the gross, insurance,
// discount, not-cashed and test totals, the amount to cash Text17 and the rest due Label18.
// Lines and fields that hold no number count 0. GrilleRow and Active get the grid's current
// cell, which stays where it was.
void CalculeTotauxFiche(Location& fenetre);

} // namespace rental
