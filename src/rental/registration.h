#pragma once

// Fills the openers of the rental windows that the other parts open, and the till's hand-over
// from the rental window. The program calls it once at start, with every other part's
// registration.
void registerRentalOpeners();
