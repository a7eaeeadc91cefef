#pragma once

// Fills the opener of the till window, its checkout and the client list's copy into it. The
// program calls it once at start, with every other part's registration.
void registerTillOpeners();
