#pragma once

#include "common/globals.h"

#include <QString>

#include <ostream>

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline std::string s(const QString& text) {
    return text.toStdString();
}

// Each test starts and ends with the globals of a fresh program.
struct FreshGlobals {
    FreshGlobals() { resetGlobals(); }
    ~FreshGlobals() { resetGlobals(); }
};
