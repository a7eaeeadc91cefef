#include "platform/ui/oneatatime.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace ui {

bool OneAtATime::run(const std::function<void()>& action) {
    if (*busy_) return false;
    *busy_ = true;
    // Held apart from the guard, which goes with its window when the action closes it.
    const auto release = qScopeGuard([busy = busy_] { *busy = false; });
    action();
    // The presses queued while the action ran are delivered now, and find it still running.
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
    return true;
}

} // namespace ui
