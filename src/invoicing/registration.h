#pragma once

// Fills the invoicing commands (invoicing()). The program calls it once at start, with every
// other part's registration.
void registerInvoicingOpeners();
