/*
 * Each accessor returns one function-local static object, made on the first call and shared by
 * every caller.
 */
#include "common/invoicing.h"

Invoicing& invoicing() {
    static Invoicing commandes;
    return commandes;
}

TillInvoice& tillInvoice() {
    static TillInvoice till;
    return till;
}

ImpressionReleveSource& impressionReleve() {
    static ImpressionReleveSource source;
    return source;
}
