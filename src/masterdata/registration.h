#pragma once

// Fills the openers of the master-data windows (articles) that the other parts open. The program
// calls it once at start, with every other part's registration.
void registerMasterDataOpeners();
