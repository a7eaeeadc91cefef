#pragma once

#include "common/fixedtext.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

// The program-wide globals: the settings read at start-up, the language state, the
// configuration tables, the list queries and the hand-over values that a window sets before it
// opens another. Each exists once, declared here from the one list of globals.inc; whole numbers
// keep the width the shop's data relies on (qint16 for the 16-bit ones, qint32 for keys of 32
// bits).

// The arrays of the configuration tables.
using CurrencyRates = std::array<double, 8>;
using CurrencyNames = std::array<QString, 7>;
using CommentCaptions = std::array<QString, 4>;
using CommentTexts = std::array<QString, 11>;

#define GLOBAL(type, name, ...) extern type name;
#include "common/globals.inc"
#undef GLOBAL

// Puts every global back to its value at program start (0, empty, blanks for fixed-length
// texts), so that each test starts from a fresh program.
void resetGlobals();
