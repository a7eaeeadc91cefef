#pragma once

// Fills the openers of the main window's own windows that the others may open too. The program
// calls it once at start, with every other part's registration.
void registerMainWindowOpeners();
