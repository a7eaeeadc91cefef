/*
 * Builds the window's one services set on first use.
 */
#include "rental/services.h"

LocationServices& locationServices() {
    static LocationServices services;
    return services;
}
