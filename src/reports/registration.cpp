#include "reports/registration.h"

#include "common/openers.h"
#include "reports/tillresult.h"

void registerReportsOpeners() {
    Openers& o = openers();
    o.MnuResultat = [] { ResultatCaisse(1); };
    o.MnuResultarperiode = [] { ResultatCaisse(2); };
}
