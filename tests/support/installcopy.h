#pragma once

#include <QDate>
#include <QString>

namespace testsupport {

// Puts a complete installation for `today` into the empty folder `root`, as install::layOut
// makes it there. The first case of a test program lays it out (the real schema code) into a
// folder beside the program, kept until the program is built again; every case copies that
// folder, so that each starts from files no other case changed.
void copyInstallation(const QString& root, const QDate& today);

} // namespace testsupport
