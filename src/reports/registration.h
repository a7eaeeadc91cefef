#pragma once

// Fills the openers of the main window's reports: the till reports, the statistics window, the
// second-hand window, the mailings, the exports, the client import and the tools menu's lists.
// The program calls it once at start, with every other part's registration.
void registerReportsOpeners();
