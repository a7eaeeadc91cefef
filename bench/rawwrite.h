#pragma once

#include <QString>
#include <sqlite3.h>

#include <cstdio>

// The raw side of a save: a text bound as UTF-8, and a statement run once and made ready for
// the next row.
inline void bindText(sqlite3_stmt* s, int i, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(s, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

inline void run(sqlite3_stmt* s) {
    sqlite3_step(s);
    sqlite3_reset(s);
}

// A statement run for its effect (a step of the raw side, or the restoring between runs); a
// failure is told on stderr after `bench`.
inline void exec(sqlite3* h, const QString& sql, const char* bench) {
    char* error = nullptr;
    if (sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", bench, error);
        sqlite3_free(error);
    }
}
