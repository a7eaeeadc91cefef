#pragma once

// Fills the opener of the till window. The program calls it once at start, with every other
// part's registration.
void registerTillOpeners();
