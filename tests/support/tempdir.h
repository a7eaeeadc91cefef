#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A fresh folder per test, removed afterwards; fails the test when it cannot be made.
class TempDir {
public:
    TempDir();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

} // namespace testsupport
