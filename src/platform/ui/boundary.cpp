/*
 * Turns an exception that no handler caught into a critical message box: a basic::Error shows its
 * number and description, any other exception its what() text.
 */
#include "platform/ui/boundary.h"

#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/ui/dialogs.h"

#include <QString>

namespace ui {

void showUncaught(const std::exception& error) {
    const auto* numbered = dynamic_cast<const basic::Error*>(&error);
    const QString text = numbered ? basic::Str(numbered->number()) + u'\r' + numbered->description()
                                  : QString::fromLocal8Bit(error.what());
    MsgBox(text, vbCritical);
}

} // namespace ui
