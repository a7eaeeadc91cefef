#pragma once

#include <QString>

namespace basic {

// The family that shows a font the windows and the prints name. The Windows fonts they name
// ("Arial", "Times New Roman", "Courier New") are not on Linux, and the desktop's own choice of
// a stand-in depends on what else is installed: each is given the installed font made to the
// same metrics (the Liberation fonts), so that a text takes the room it was laid out for. Any
// other name, or one whose stand-in is not installed, is left to the system.
QString fontFamily(const QString& name);

} // namespace basic
