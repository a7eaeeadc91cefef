#pragma once

#include <functional>

namespace basic {

// Work to finish before the program waits on the user: while a message, a question or a modal
// window shows, the user (or a test) may look at files the program is writing, such as a print
// log, and must find them whole. The windows' layer runs it; a layer that must not know the
// windows registers it here, beneath both.
class BeforeUserWait {
public:
    // Registered for as long as the guard lives.
    explicit BeforeUserWait(std::function<void()> work);
    ~BeforeUserWait();
    BeforeUserWait(const BeforeUserWait&) = delete;
    BeforeUserWait& operator=(const BeforeUserWait&) = delete;

private:
    friend void beforeUserWait();
    std::function<void()> work_;
};

// Runs every registered work, in the order registered, right before the program waits. A work
// neither registers nor ends a guard.
void beforeUserWait();

} // namespace basic
