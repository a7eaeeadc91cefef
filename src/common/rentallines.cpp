/*
 * Holds the one process-wide slot for the rental window's lines, which starts empty.
 */
#include "common/rentallines.h"

RentalLinesSource& rentalLines() {
    static RentalLinesSource source;
    return source;
}
