/*
 * Builds the runtime's Error, which keeps its number and description and hands "number:
 * description" to std::runtime_error for what(). fileError picks the message text of a file error
 * number; throwFileError chooses 76 or 75 from whether the folder exists. Paths reach messages
 * through shownPath, which applies the function given to setShownPath, or leaves the path as it is
 * while none is set.
 */
#include "platform/basic/error.h"

#include <QCoreApplication>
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

Error fileError(int number, const QString& name, const QString& reason) {
    QString text;
    switch (number) {
    case err::FileNotFound:
        text = QCoreApplication::translate("basic", "File not found: %1");
        break;
    case err::FileAlreadyExists:
        text = QCoreApplication::translate("basic", "File already exists: %1");
        break;
    case err::InputPastEnd:
        text = QCoreApplication::translate("basic", "Input past end of file: %1");
        break;
    case err::PathNotFound:
        text = QCoreApplication::translate("basic", "Path not found: %1");
        break;
    // Any other number, 70 included, gets the access error text.
    default:
        text = QCoreApplication::translate("basic", "Path/File access error: %1");
        break;
    }
    text = text.arg(name);
    // The system's own words, which only say more to whoever mends the machine.
    if (!reason.isEmpty()) text += QStringLiteral(" (") + reason + u')';
    return Error(number, text);
}

void throwFileError(const QString& path, const QString& reason) {
    // Example: for "/no/such/a.txt" the folder "/no/such" is missing, so the number is 76 and the
    // system's reason is left out.
    const bool noFolder = !QFileInfo(QFileInfo(path).absolutePath()).isDir();
    throw fileError(noFolder ? err::PathNotFound : err::FileAccess, shownPath(path),
                    noFolder ? QString() : reason);
}

} // namespace basic
