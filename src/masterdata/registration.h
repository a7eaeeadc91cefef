#pragma once

// Fills the openers of the master-data windows (the article list, editor and search) that the
// other parts open. The program calls it once at start, with every other part's registration.
void registerMasterDataOpeners();
