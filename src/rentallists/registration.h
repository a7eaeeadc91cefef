#pragma once

// Fills the openers of the rental lists. The program calls it once at start, with every other
// part's registration.
void registerRentalListsOpeners();
