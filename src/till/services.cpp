/*
 * A function-local static, built on the first call and shared by every caller.
 */
#include "till/services.h"

CaisseServices& caisseServices() {
    static CaisseServices services;
    return services;
}
