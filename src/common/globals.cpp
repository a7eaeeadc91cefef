/*
 * Defines each global from globals.inc; resetGlobals reassigns the same initial values from that
 * list.
 */
#include "common/globals.h"

#define GLOBAL(type, name, ...) type name = type(__VA_ARGS__);
#include "common/globals.inc"
#undef GLOBAL

void resetGlobals() {
#define GLOBAL(type, name, ...) name = type(__VA_ARGS__);
#include "common/globals.inc"
#undef GLOBAL
}
