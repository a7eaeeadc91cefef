#pragma once

#include "rawwrite.h"

#include "common/globals.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"

#include <QString>
#include <sqlite3.h>

// The stock side of the till benchmarks: the stock articles 1001 to 1003, size 5, of shop 1.
constexpr int StockLines = 3;

// The stock code of the article 1001 + i in size 5.
inline QString stockCode(int i) {
    return QStringLiteral("1%1%2").arg(1001 + i, 9, 10, QChar(u'0')).arg(5, 2, 10, QChar(u'0'));
}

// The stock articles and their sizes, with stock enough for every run.
inline void addStockArticles() {
    auto stock = db::Database::open(sys::toLinuxPath(GlbBaseDonneeStock));
    db::Recordset articles = stock->openRecordset(QStringLiteral("Stock"));
    db::Recordset sizes = stock->openRecordset(QStringLiteral("DetailStock"));
    for (int i = 0; i < StockLines; ++i) {
        articles.addNew();
        articles["numero"] = 1001 + i;
        articles["numMagasin"] = 1;
        articles["Stock1"] = 1000000;
        articles["QuantiteVendue"] = 0;
        articles["PrixMoyenVente"] = 0.0;
        articles.update();
        sizes.addNew();
        sizes["Proprietaire"] = 1001 + i;
        sizes["NoTaille"] = 5;
        sizes["numMagasin"] = 1;
        sizes["Stock"] = 30000;
        sizes["QV"] = 0;
        sizes.update();
    }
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
