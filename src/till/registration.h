#pragma once

// Fills the opener of the till window and its checkout. The program calls it once at start, with
// every other part's registration.
void registerTillOpeners();
