#include "till/registration.h"

#include "common/openers.h"
#include "till/caisse.h"

void registerTillOpeners() {
    openers().Caisse = [] { ui::form<Caisse>().Show(ui::vbModal); };
}
