#pragma once

#include "mainwindow/menu1.h"
#include "mainwindow/registration.h"
#include "support/installed.h"

namespace mainwindowtest {

using testsupport::testNow;

// The main window's cases: an installation, the main window's own openers, and the two boxes
// that every start shows answered.
class Installed : public testsupport::Installed {
protected:
    void SetUp() override {
        testsupport::Installed::SetUp();
        registerMainWindowOpeners();
        dialogs.answer("le programme utilise (GLBLOCCONF locconf.ini) : Locconf.ini", ui::vbOK)
            .answer("le programme utilise (FICHIERINI locati.ini) : locati.ini", ui::vbOK);
    }

    // The start-up as the program runs it: the main window is loaded, not shown yet.
    static MENU1& start() { return ui::form<MENU1>(); }
};

// The menus that the management lock keeps closed until the password is given.
inline const QStringList& lockedMenus() {
    static const QStringList names{"MnuRecord",
                                   "MNUCACAT",
                                   "MNUCACLIENT",
                                   "MNUCAHOTEL",
                                   "MNUCASNOTAILLE",
                                   "MNUNBREJOURN",
                                   "MNUNBRESAISON",
                                   "MnuNbreFicheJourEnCrs",
                                   "MnuNbreFicheSaisEnCrs",
                                   "MNUSKITAILLE",
                                   "CANationalite",
                                   "CaPaiement",
                                   "CATOTALLOCATIONSAISON",
                                   "CATOTALJOURNALIERE",
                                   "CaisseJour",
                                   "MnuResPerProg",
                                   "MnuTotalCaisse",
                                   "MnuResultat",
                                   "MnuResultarperiode",
                                   "MnuAssurance"};
    return names;
}

} // namespace mainwindowtest
