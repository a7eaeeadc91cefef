#pragma once

#include <QString>
#include <stdexcept>

namespace basic {

// A run-time error with the engine's error number, so that callers can branch on the number
// ("an expected error number leads to a defined path") and show the description otherwise.
class Error : public std::runtime_error {
public:
    Error(int number, const QString& description);

    int number() const { return number_; }
    QString description() const { return description_; }

private:
    int number_;
    QString description_;
};

// Error numbers of the language runtime.
namespace err {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int TypeMismatch = 13;
constexpr int OutOfStringSpace = 14;
constexpr int FileNotFound = 53;
constexpr int FileAlreadyExists = 58;
constexpr int BadRecordLength = 59;
constexpr int InputPastEnd = 62;
constexpr int BadRecordNumber = 63;
constexpr int PermissionDenied = 70;
constexpr int FileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int ObjectNotSet = 91;
constexpr int InvalidFileFormat = 321;
} // namespace err

// How messages name a file given by its path on this machine. Once the paths layer is part of
// the program, as the shop's settings name it ("C:\userdat\..." for a file below the
// installation root); until then as given.
QString shownPath(const QString& path);
void setShownPath(QString (*name)(const QString& path));

// A runtime error about one file (53, 58, 62, 75 or 76): the number's text in the program's
// language naming the file `name` as the shop knows it (shownPath of a path of this machine, or
// a path of the settings as written), then the system's reason when there is one.
Error fileError(int number, const QString& name, const QString& reason = {});

// Throws the error of a file that could not be opened or written: 76 when its folder does not
// exist, 75 otherwise, with the path and the system's reason in the description.
[[noreturn]] void throwFileError(const QString& path, const QString& reason);

} // namespace basic
