#pragma once

// Lets the dialogs of a rental line reach the loaded rental window's lines and amounts
// (common/rentallines.h).
void registerLinesAccess();
