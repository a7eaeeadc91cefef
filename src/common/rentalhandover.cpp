/*
 * Holds the one process-wide hand-over slot, which starts empty.
 */
#include "common/rentalhandover.h"

RentalHandOverSource& rentalHandOver() {
    static RentalHandOverSource source;
    return source;
}
