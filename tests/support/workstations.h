#pragma once

#include <functional>

namespace testsupport {

// Other workstations at work on the same files: `count` child processes, started together once
// all of them exist, each running `work` with its number (0 to count - 1) on connections it
// opens itself, while the case goes on with `meanwhile` (nothing when empty). Waits for them
// all; false when one failed (an exception, or a crash).
bool otherWorkstations(int count, const std::function<void(int number)>& work,
                       const std::function<void()>& meanwhile = {});

} // namespace testsupport
