#pragma once

#include <functional>
#include <memory>

namespace ui {

// A writing command (a save button, its key) that runs once per press: while its action runs,
// and until the events queued meanwhile have been delivered, a second click or key does
// nothing. A form keeps one for all its writing commands, so that a click and a key queued
// together count once too. The action may close the window that holds the guard.
class OnePress {
public:
    // Runs `action` unless a press is being handled; whether it ran.
    bool run(const std::function<void()>& action);

private:
    // Apart from the guard, which goes with its window when the action closes it.
    std::shared_ptr<bool> closed_ = std::make_shared<bool>(false);
};

} // namespace ui
