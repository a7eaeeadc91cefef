#pragma once

#include "common/globals.h"
#include "common/language.h"
#include "common/settings.h"
#include "mkinstall/install.h"

#include <QDate>
#include <QTemporaryDir>

// A fresh installation in the temporary folder, its settings read as the program's start reads
// them.
inline void layOutInstallation(QTemporaryDir& root) {
    qputenv("VELLORA_ROOT", root.path().toLocal8Bit());
    install::layOut(QDate::currentDate());
    GLBLOCCONF = QStringLiteral("Locconf.ini");
    FICHIERINI = QStringLiteral("locati.ini");
    common::readFirstSettings();
    common::selectDatabaseFile(false);
    common::readMainSettings();
    common::readShopSettings();
    common::readDatabasePaths();
    AppliqueLangue([](const QString&, const QString&) {});
}
