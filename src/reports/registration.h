#pragma once

// Fills the openers of the till reports, the commands of the main window's till menu. The
// program calls it once at start, with every other part's registration.
void registerReportsOpeners();
