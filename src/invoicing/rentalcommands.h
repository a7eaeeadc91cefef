#pragma once

// The main window's commands that invoice the rentals still to be paid: to debtors, as a list
// of what would be invoiced, or on credit slips. Every question and report is a message or an
// input box.
namespace invoice {

// Asks the print run and the kind, then invoices each rental to its debtor, asking which when
// several match; each rental is one transaction, and a failure ends the run.
void MNULOCNONPAYE_Click();
// The rentals of the kind asked, each with whether its debtor exists, on the clipboard and
// shown; writes nothing.
void MnuListeFacLoc_Click();
// One credit slip per rental of the kind asked, in one transaction; then the names are shown
// and logged.
void MnuFactuFicheCredit_Click();

} // namespace invoice
