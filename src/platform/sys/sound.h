#pragma once

#include <QString>

namespace sys {

// Plays a WAV file (Windows or Linux path) and returns at once; a sound still playing from the
// previous call is stopped first. Sounds are never an error: when the file is missing, the machine
// has no sound output or the player (aplay) cannot be started, nothing is played and the result is
// false.
bool playSound(const QString& path);

} // namespace sys
