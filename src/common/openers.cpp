/*
 * The function-local static is built on the first call and shared by every part.
 */
#include "common/openers.h"

Openers& openers() {
    static Openers openers;
    return openers;
}
