#include "rental/registration.h"

#include "common/openers.h"
#include "rental/location.h"

void registerRentalOpeners() {
    openers().Location = [] { ui::form<Location>().Show(ui::vbModal); };
}
