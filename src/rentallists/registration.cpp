#include "rentallists/registration.h"

#include "common/openers.h"
#include "rentallists/locationss.h"
#include "rentallists/rechloc.h"

void registerRentalListsOpeners() {
    openers().locationSS = [] { ui::form<locationSS>().Show(ui::vbModal); };
    openers().RECHLOC = [] { ui::form<RECHLOC>().Show(ui::vbModal); };
}
