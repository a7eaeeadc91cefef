#pragma once

#include "common/globals.h"
#include "common/language.h"
#include "common/openers.h"
#include "mkinstall/install.h"
#include "platform/basic/datetime.h"
#include "platform/profile/profile.h"
#include "support/connections.h"
#include "support/installcopy.h"
#include "support/installroot.h"
#include "support/uitest.h"

namespace testsupport {

// The day every case runs on: the clock and the season archive (2023) follow it.
inline QDateTime testNow() {
    return QDateTime(QDate(2024, 3, 5), QTime(14, 30));
}

// Each case of a window runs on a complete installation of its own (settings, databases made by
// the schema code once per test program, copied for each case), from a fresh program state:
// globals, language file, clock, no forms and no window openers, and scripted dialogs.
class Installed : public uitest::UiTest {
protected:
    void SetUp() override {
        resetGlobals();
        common::closeLanguageFile();
        basic::setClock(testNow());
        copyInstallation(root.path(), testNow().date());
    }
    void TearDown() override {
        ui::resetForms();
        openers() = {};
        common::closeLanguageFile();
        resetGlobals();
        basic::resetClock();
    }

    // A settings file (a bare name is in the Windows folder) gets a value.
    static void set(const char* file, const char* section, const char* key, const QString& value) {
        ASSERT_TRUE(profile::WritePrivateProfileString(QLatin1String(section), QLatin1String(key),
                                                       value, QLatin1String(file)));
    }

    InstallRoot root;
};

} // namespace testsupport
