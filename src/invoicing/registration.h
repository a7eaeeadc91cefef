#pragma once

// Fills the invoicing commands (invoicing()) and the opener of the invoice print window. The
// program calls it once at start, with every other part's registration.
void registerInvoicingOpeners();
