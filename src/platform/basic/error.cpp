#include "platform/basic/error.h"

#include <QFileInfo>

namespace basic {

Error::Error(int number, const QString& description)
    : std::runtime_error(QStringLiteral("%1: %2").arg(number).arg(description).toStdString()),
      number_(number), description_(description) {}

namespace {
QString (*pathNamer)(const QString&) = nullptr;
} // namespace

QString shownPath(const QString& path) {
    return pathNamer ? pathNamer(path) : path;
}

void setShownPath(QString (*name)(const QString& path)) {
    pathNamer = name;
}

void throwFileError(const QString& path, const QString& reason) {
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        throw Error(err::PathNotFound, QStringLiteral("Path not found: %1").arg(shownPath(path)));
    throw Error(err::FileAccess,
                QStringLiteral("Path/File access error: %1: %2").arg(shownPath(path), reason));
}

} // namespace basic
