#pragma once

#include "platform/basic/error.h"

#include <optional>

struct sqlite3;

namespace db {

// The collation of text columns and comparisons: the program's text order (basic::compareText).
constexpr const char* TextCollation = "VNOCASE";

// Registers on one connection what translated SQL needs: the text collation VNOCASE, the dialect's
// LIKE (vlike), its "&" (vcat), its "\", Mod and "^" (vidiv, vmod, vpow), and the functions SQLite
// lacks (vyear, vformat, vleft, ...), which call the runtime's own conversions. Call it on every
// connection, before any table with a VNOCASE column is read. A runtime error inside a function
// fails the statement with the message "<number>: <text>" of that error (for example "6: Overflow"
// from CInt).
void registerSqlFunctions(sqlite3* db);

// The runtime error (number and text) that failed the last statement of a connection inside one
// of these functions, when that is why the statement failed; taking it forgets it.
std::optional<basic::Error> takeFunctionError(sqlite3* db);

} // namespace db
