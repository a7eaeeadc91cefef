#pragma once

#include <QString>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

// The raw side of a list: runs the query and turns every cell into a text, as the list shows it.
inline void readAsTexts(sqlite3* h, const char* sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &s, nullptr);
    const int columns = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c)
            benchmark::DoNotOptimize(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)),
                                  sqlite3_column_bytes(s, c)));
    sqlite3_finalize(s);
}
