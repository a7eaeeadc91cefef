#pragma once

// Fills the openers of the course windows. The program calls it once at start, with every other
// part's registration.
void registerCoursesOpeners();
