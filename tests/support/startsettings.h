#pragma once

#include "common/globals.h"
#include "common/language.h"
#include "common/settings.h"

namespace testsupport {

// The settings of the installation under VELLORA_ROOT read as the program's start reads them
// (the main database, not the test one), and the language applied, for cases and benchmarks
// that run windows without the main window.
inline void readStartSettings() {
    GLBLOCCONF = QStringLiteral("Locconf.ini");
    FICHIERINI = QStringLiteral("locati.ini");
    common::readFirstSettings();
    common::selectDatabaseFile(false);
    common::readMainSettings();
    common::readShopSettings();
    common::readDatabasePaths();
    AppliqueLangue([](const QString&, const QString&) {});
}

} // namespace testsupport
