#include "platform/ui/onepress.h"

#include <QMetaObject>

namespace ui {

bool OnePress::run(const std::function<void()>& action) {
    if (closed_) return false;
    closed_ = true;
    try {
        action();
    } catch (...) {
        reopen();
        throw;
    }
    reopen();
    return true;
}

void OnePress::reopen() {
    // Behind the clicks and keys already queued, which thus find the guard closed.
    QMetaObject::invokeMethod(
        owner_, [this] { closed_ = false; }, Qt::QueuedConnection);
}

} // namespace ui
