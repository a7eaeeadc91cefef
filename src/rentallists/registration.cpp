#include "rentallists/registration.h"

#include "common/openers.h"
#include "rentallists/locationss.h"

void registerRentalListsOpeners() {
    openers().locationSS = [] { ui::form<locationSS>().Show(ui::vbModal); };
}
