#pragma once

#include "mkinstall/install.h"
#include "support/startsettings.h"

#include <QDate>
#include <QTemporaryDir>

// A fresh installation in the temporary folder, its settings read as the program's start reads
// them.
inline void layOutInstallation(QTemporaryDir& root) {
    qputenv("VELLORA_ROOT", root.path().toLocal8Bit());
    install::layOut(QDate::currentDate());
    testsupport::readStartSettings();
}
