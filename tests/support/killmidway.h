#pragma once

#include <functional>

namespace testsupport {

// Runs `writer` in a child process and kills it (SIGKILL) at a random point once it has said,
// through the callback it is given, that its first piece of work is in, however slowly the
// machine runs. `writer` writes on and on; it calls the callback after its first piece only.
// Returns whether the child said so before it died.
bool killMidway(const std::function<void(const std::function<void()>& firstDone)>& writer);

} // namespace testsupport
