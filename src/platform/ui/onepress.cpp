#include "platform/ui/onepress.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QScopeGuard>

namespace ui {

bool OnePress::run(const std::function<void()>& action) {
    if (*closed_) return false;
    *closed_ = true;
    // Opened again behind the clicks and keys already queued, which thus find it closed.
    const auto reopen = qScopeGuard([closed = closed_] {
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application, [closed] { *closed = false; }, Qt::QueuedConnection);
        else
            *closed = false;
    });
    action();
    return true;
}

} // namespace ui
