#pragma once

#include "platform/basic/error.h"

#include <sqlite3.h>

namespace db {

// The database engine's error numbers that callers branch on.
namespace err {
constexpr int CouldNotFindFile = 3024;
constexpr int NotAValidPath = 3044;
constexpr int CannotOpenFile = 3051;
constexpr int NoCurrentRecord = 3021;
constexpr int DuplicateKey = 3022;
constexpr int TooFewParameters = 3061;
constexpr int TableNotFound = 3078;
constexpr int UpdateWithoutEdit = 3020;
constexpr int FieldTooSmall = 3163;
constexpr int FieldCannotBeUpdated = 3164;
constexpr int RecordDeleted = 3167;
constexpr int TableExists = 3010;
constexpr int FieldExists = 3191;
constexpr int Locked = 3260;
constexpr int ItemNotFound = 3265;
constexpr int UnrecognizedFormat = 3343;
constexpr int ConversionError = 3421;
constexpr int ObjectClosed = 3420;
constexpr int Overflow = 6;
constexpr int NotOpened = 91;
} // namespace err

// Turns the last SQLite error of a connection into the engine's error, naming what failed.
[[noreturn]] void throwSqlite(sqlite3* handle, int rc, const QString& what);

} // namespace db
