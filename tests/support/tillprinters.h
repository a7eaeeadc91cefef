#pragma once

#include "common/globals.h"
#include "platform/print/printers.h"
#include "support/installroot.h"

namespace testsupport {

// The till and rental printers as recording devices writing into the installation
// ("Caisse.log" and "Location.log"), the drawer option on and the receipt font set.
inline void recordTillPrinters(const InstallRoot& root) {
    print::resetPrinters();
    print::addDevice("record:" + root.path("Caisse.log"));
    print::addDevice("record:" + root.path("Location.log"));
    GlbImprimanteCaisse = QStringLiteral("Caisse.log");
    GlbImprimanteLoc = QStringLiteral("Location.log");
    GlbOuvertureCaisse = 1;
    GlbPoliceTicket = QStringLiteral("Courier New");
}

} // namespace testsupport
