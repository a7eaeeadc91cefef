#pragma once

#include <functional>
#include <memory>

namespace ui {

// One run of an action per press, for every button and key that writes: while the action runs,
// and until what was queued meanwhile (a second click or key) has been delivered, another press
// does nothing. The action may close the window that holds the guard.
class OneAtATime {
public:
    // Runs `action` unless a run is in progress; false when it did not run.
    bool run(const std::function<void()>& action);

private:
    std::shared_ptr<bool> busy_ = std::make_shared<bool>(false);
};

} // namespace ui
