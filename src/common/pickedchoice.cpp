/*
 * Returns the one PickTargets, built on the first call, to every caller.
 */
#include "common/pickedchoice.h"

PickTargets& pickTargets() {
    static PickTargets targets;
    return targets;
}
