#pragma once

// Fills the openers of the settings dialogs. The program calls it once at start, with every
// other part's registration.
void registerSettingsOpeners();
