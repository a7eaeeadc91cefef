#include "settings/registration.h"

#include "common/openers.h"
#include "settings/configloc.h"

void registerSettingsOpeners() {
    openers().ConfigLoc = [] { ui::form<ConfigLoc>().Show(ui::vbModal); };
}
