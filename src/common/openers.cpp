#include "common/openers.h"

#include "common/invoicehooks.h"

Openers& openers() {
    static Openers openers;
    return openers;
}

CommandesFacture& facturation() {
    static CommandesFacture facturation;
    return facturation;
}
