#pragma once

// Fills the opener of the till window and the client list's copy into it. The program calls it
// once at start, with every other part's registration.
void registerTillOpeners();

// Once the start-up has read the settings: the units of recorded sales that a stop kept from the
// stock program's sold-units file are written there. A failure is said; they then wait for the
// next start or sale.
void reprendVentesStock();
