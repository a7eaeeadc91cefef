#include "common/openers.h"

#include "common/invoicehooks.h"

Openers& openers() {
    static Openers openers;
    return openers;
}

Facturation& facturation() {
    static Facturation facturation;
    return facturation;
}
