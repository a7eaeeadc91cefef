#pragma once

#include <QString>
#include <sqlite3.h>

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

// The raw side of selling one unit of each of the stock articles 1001, 1002 … (`lines` of them)
// at 18, 19 … francs: the statements, in this order, read the article's row (key, units sold,
// average price, units in stock) and rewrite it, then read its size's row (key, in stock, …,
// sold as the sixth column) and rewrite it.
inline void sellStockUnits(sqlite3_stmt* const* s, int lines) {
    for (int i = 0; i < lines; ++i) {
        sqlite3_bind_int64(s[0], 1, 1001 + i);
        if (sqlite3_step(s[0]) == SQLITE_ROW) {
            const qint64 row = sqlite3_column_int64(s[0], 0);
            const qint64 sold = sqlite3_column_int64(s[0], 1);
            const double average = sqlite3_column_double(s[0], 2);
            const qint64 count = sqlite3_column_int64(s[0], 3);
            sqlite3_reset(s[0]);
            sqlite3_bind_int64(s[1], 1, sold + 1);
            sqlite3_bind_double(s[1], 2, (sold * average + 18 + i) / double(sold + 1));
            sqlite3_bind_int64(s[1], 3, count - 1);
            sqlite3_bind_int64(s[1], 4, row);
            run(s[1]);
        } else {
            sqlite3_reset(s[0]);
        }
        sqlite3_bind_int64(s[2], 1, 1001 + i);
        if (sqlite3_step(s[2]) == SQLITE_ROW) {
            const qint64 row = sqlite3_column_int64(s[2], 0);
            const qint64 count = sqlite3_column_int64(s[2], 1);
            const qint64 sold = sqlite3_column_int64(s[2], 5);
            sqlite3_reset(s[2]);
            sqlite3_bind_int64(s[3], 1, count - 1);
            sqlite3_bind_int64(s[3], 2, sold + 1);
            sqlite3_bind_int64(s[3], 3, row);
            run(s[3]);
        } else {
            sqlite3_reset(s[2]);
        }
    }
}
