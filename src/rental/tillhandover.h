#pragma once

// Lets the till read the loaded rental window's client block, amounts and payment type
// (common/rentalhandover.h).
void registerTillHandOver();
