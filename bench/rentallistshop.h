#pragma once

#include "benchshop.h"

#include "common/globals.h"
#include "common/language.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"

#include <cstdio>

// What the rental-list benchmarks share: their shop, the settings the list window reads at
// start, and the daily list they compare.
namespace rentallistbench {

inline const QDate Today(2024, 3, 5);
inline const QString DailyList =
    QStringLiteral("Select * from Location where TypeLoc = 0 and ZappingFlag = 0");

// Makes the shop of `seasons` seasons under `root` and sets the list window's settings; the daily
// records it holds.
inline int openShop(const QTemporaryDir& root, int seasons = 1) {
    makeBenchShop(root, Today, seasons);
    GlbBase = QStringLiteral("c:\\userdat\\magasin\\location\\Locati.MDB");
    GlbFichierLangue = FichierFrancais;
    GlbTypeLoc = 0;
    GlbZapping = 0;
    GlbModeAppel = 40;
    db::Recordset daily = db::Database::open(sys::toLinuxPath(GlbBase))->openRecordset(DailyList);
    if (!daily.eof()) daily.moveLast();
    const int records = daily.recordCount();
    std::fprintf(stderr, "dailylist: %d daily records\n", records);
    return records;
}

} // namespace rentallistbench
