#pragma once

#include <exception>
#include <functional>

namespace ui {

// Shows an error that no handler caught, its number and text, through the dialogs service.
void showUncaught(const std::exception& error);

// The program's one error boundary: every event that a control, a form or a timer fires runs
// through it. An error its handler leaves is shown, and the program goes on with the next event,
// as does the code whose action raised the event (setting a text that fires Change). Qt's own
// code between the event and the handler is never unwound. False when the handler failed.
template <class Handler, class... Args> bool guarded(Handler&& handler, Args&&... args) {
    try {
        std::invoke(std::forward<Handler>(handler), std::forward<Args>(args)...);
        return true;
    } catch (const std::exception& error) {
        showUncaught(error);
        return false;
    }
}

} // namespace ui
