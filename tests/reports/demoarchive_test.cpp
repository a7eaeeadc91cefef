#include "mkinstall/install.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "reports/graphseries.h"
#include "shop/shop.h"
#include "support/installroot.h"

#include <map>

#include <gtest/gtest.h>

namespace VELLORA_TEST_FILE {

// The demo shop comes with the season that ended last in its year file, the one the turnover by
// article category reads: the statistics' query adds its lines up by price category, and the
// articles' running totals hold what the season's archiving added to them.
TEST(DemoArchive, TheLastEndedSeasonIsReadByTheArchiveStatistics) {
    testsupport::InstallRoot root;
    const QDate today(2024, 3, 5); // the season of 2023 runs; 2022 has ended
    install::layOut(today);
    shop::fill(shop::demo(today));
    const auto archive =
        db::Database::open(root.path("c/userdat/magasin/location/Archive/2022.mdb"));
    const auto main = db::Database::open(root.path("c/userdat/magasin/location/Locati.MDB"));

    std::map<QString, double> byCategory;
    std::map<QString, std::pair<double, int>> byArticle;
    for (db::Recordset r = archive->openRecordset(
             QStringLiteral("Select Cat, Article, Montant, NbreJours from "
                            "DetaiLoc, Location where CleLoc = Location.Cle"));
         !r.eof(); r.moveNext()) {
        byCategory[r.text(0)] += r.value(2).toDouble();
        auto& [earned, days] = byArticle[r.text(1)];
        earned += r.value(2).toDouble();
        days += r.value(3).toInt();
    }
    ASSERT_GE(byCategory.size(), 5u);
    ASSERT_GE(byArticle.size(), 20u);

    const reports::SommesParCritere statistics(*archive, 1, 0, 0);
    for (const auto& [category, amount] : byCategory) {
        EXPECT_GT(amount, 0) << category.toStdString();
        EXPECT_NEAR(statistics.somme(category), amount, 0.005) << category.toStdString();
    }

    int withTotals = 0;
    for (db::Recordset r = main->openRecordset(
             QStringLiteral("Select NumArticle, Montantrap, JoursLoc, MontantTest from Article"));
         !r.eof(); r.moveNext()) {
        const auto rented = byArticle.find(r.text(0));
        SCOPED_TRACE(r.text(0).toStdString());
        if (rented == byArticle.end()) {
            EXPECT_TRUE(r.value(1).isNull());
            continue;
        }
        ++withTotals;
        EXPECT_NEAR(r.value(1).toDouble(), rented->second.first, 0.005);
        EXPECT_EQ(r.value(2).toInt(), rented->second.second);
        EXPECT_EQ(r.value(3).toDouble(), 0);
    }
    EXPECT_EQ(withTotals, int(byArticle.size()));
}

} // namespace VELLORA_TEST_FILE
