/*
 * A function-local static, built on first call, gives every caller the same Targets.
 */
#include "mainwindow/targets.h"

Targets& targets() {
    static Targets targets;
    return targets;
}
