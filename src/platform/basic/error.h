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
constexpr int Overflow = 6;
constexpr int TypeMismatch = 13;
constexpr int ObjectNotSet = 91;
constexpr int FileNotFound = 53;
constexpr int PathNotFound = 76;
} // namespace err

} // namespace basic
