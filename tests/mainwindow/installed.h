#pragma once

#include "common/globals.h"
#include "common/language.h"
#include "mainwindow/menu1.h"
#include "mkinstall/install.h"
#include "platform/basic/datetime.h"
#include "platform/profile/profile.h"
#include "support/installroot.h"
#include "support/uitest.h"

namespace mainwindowtest {

// The day every case runs on: the clock and the season archive (2023) follow it.
inline QDateTime testNow() {
    return QDateTime(QDate(2024, 3, 5), QTime(14, 30));
}

// Each case runs on a complete installation of its own, from a fresh program state.
class Installed : public uitest::UiTest {
protected:
    void SetUp() override {
        resetGlobals();
        common::closeLanguageFile();
        basic::setClock(testNow());
        install::layOut(testNow().date());
        dialogs.answer("le programme utilise (GLBLOCCONF locconf.ini) : Locconf.ini", ui::vbOK)
            .answer("le programme utilise (FICHIERINI locati.ini) : locati.ini", ui::vbOK);
    }
    void TearDown() override {
        ui::resetForms();
        common::closeLanguageFile();
        resetGlobals();
        basic::resetClock();
    }

    // A settings file (a bare name is in the Windows folder) gets a value.
    static void set(const char* file, const char* section, const char* key, const QString& value) {
        ASSERT_TRUE(profile::WritePrivateProfileString(QLatin1String(section), QLatin1String(key),
                                                       value, QLatin1String(file)));
    }

    // The start-up as the program runs it: the main window is loaded, not shown yet. The two
    // boxes every start shows are answered already.
    static MENU1& start() { return ui::form<MENU1>(); }

    testsupport::InstallRoot root;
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
