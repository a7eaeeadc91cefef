#pragma once

#include "platform/basic/error.h"

// Runs `f` and returns the number of the runtime error it throws, 0 when it throws none.
template <typename F> int errorOf(F f) {
    try {
        f();
    } catch (const basic::Error& e) {
        return e.number();
    }
    return 0;
}
