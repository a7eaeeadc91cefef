#pragma once

// A copy of the last receipt of this run, headed "Copie", on the till printer; nothing at all
// before the first receipt.
void MnuDernierTicket_Click();
