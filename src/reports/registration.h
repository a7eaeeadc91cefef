#pragma once

// Fills the openers of the main window's reports: the till reports, the statistics window, the
// mailings, the exports and the client import. The program calls it once at start, with every
// other part's registration.
void registerReportsOpeners();
