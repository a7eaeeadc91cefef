/*
 * Keeps a process-wide list of live guards, each added on construction and removed on destruction,
 * and runs their work in registration order.
 */
#include "platform/basic/userwait.h"

#include <utility>
#include <vector>

namespace basic {

namespace {

std::vector<BeforeUserWait*>& registered() {
    static std::vector<BeforeUserWait*> works;
    return works;
}

} // namespace

BeforeUserWait::BeforeUserWait(std::function<void()> work) : work_(std::move(work)) {
    registered().push_back(this);
}

BeforeUserWait::~BeforeUserWait() {
    std::erase(registered(), this);
}

void beforeUserWait() {
    for (const BeforeUserWait* guard : registered())
        guard->work_();
}

} // namespace basic
