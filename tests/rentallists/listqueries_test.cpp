#include "rentallists/listqueries.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

using rentallists::ListKind;
using rentallists::listQuery;
using rentallists::Occasion;

// 10 January 2000 is day 36535.
const QDate Today(2000, 1, 10);
const QString Window =
    "Select * from Location where TypeLoc = -1 and dateD between  36534 and  36536";
const QString Daily = "select * from Location where TypeLoc = 0 and etatloc = False";

struct QueryCase {
    const char* name;
    ListKind kind;
    Occasion occasion;
    std::optional<QString> query; // nullopt: the list keeps its query
};

void PrintTo(const QueryCase& c, std::ostream* out) {
    *out << c.name;
}

class ListQuery : public ::testing::TestWithParam<QueryCase> {};

TEST_P(ListQuery, IsTheShopsTextOfTheOccasion) {
    EXPECT_EQ(listQuery(GetParam().kind, GetParam().occasion, Today), GetParam().query);
}

constexpr ListKind Season{1, false, false};
constexpr ListKind SeasonExchange{1, true, false};
constexpr ListKind Day{0, false, false};
constexpr ListKind DayExchange{0, true, false};
constexpr ListKind SeasonArchive{1, false, true};
constexpr ListKind DayArchive{0, true, true};

INSTANTIATE_TEST_SUITE_P(
    RentalList, ListQuery,
    ::testing::Values(
        QueryCase{"SeasonOpening", Season, Occasion::Opening,
                  Window + " and ZappingFlag = 0 order by nom, prenom"},
        QueryCase{"SeasonExchangeOpening", SeasonExchange, Occasion::Opening,
                  Window + " and ZappingFlag = -1 order by nom, prenom"},
        QueryCase{"DailyOpening", Day, Occasion::Opening,
                  "Select * from Location where TypeLoc = 0 and ZappingFlag = 0 order by nom, "
                  "prenom"},
        QueryCase{"DailyExchangeOpening", DayExchange, Occasion::Opening,
                  "Select * from Location where TypeLoc = 0 and ZappingFlag = -1 order by nom, "
                  "prenom"},
        QueryCase{"SeasonEdited", Season, Occasion::Edited,
                  Window + " and zappingflag = 0 order by nom,prenom"},
        QueryCase{"SeasonExchangeEdited", SeasonExchange, Occasion::Edited,
                  Window + " and zappingflag = -1  order by nom,prenom"},
        QueryCase{"DailyEdited", Day, Occasion::Edited,
                  Daily + " and zappingflag = 0  order by nom,prenom"},
        QueryCase{"DailyExchangeEdited", DayExchange, Occasion::Edited,
                  Daily + " and zappingflag = -1  order by nom,prenom"},
        QueryCase{"SeasonAdded", Season, Occasion::Added, Window},
        QueryCase{"SeasonExchangeAdded", SeasonExchange, Occasion::Added, Window},
        QueryCase{"DailyAdded", Day, Occasion::Added, std::nullopt},
        QueryCase{"SeasonReset", Season, Occasion::Reset,
                  "Select * from Location where TypeLoc = -1  order by nom,prenom"},
        QueryCase{"SeasonExchangeReset", SeasonExchange, Occasion::Reset,
                  Window + " and zappingflag = -1  order by nom,prenom"},
        QueryCase{"DailyReset", Day, Occasion::Reset, Daily + "  order by nom,prenom"},
        QueryCase{"DailyExchangeReset", DayExchange, Occasion::Reset,
                  Daily + " and zappingflag = -1  order by nom,prenom"},
        // The daily list writes the kind it was given, whatever it is.
        QueryCase{"OtherKindEdited", ListKind{2, false, false}, Occasion::Edited,
                  "select * from Location where TypeLoc = 2 and etatloc = False and "
                  "zappingflag = 0  order by nom,prenom"},
        // The archive list is filled by a search only.
        QueryCase{"ArchiveOpening", SeasonArchive, Occasion::Opening, QString()},
        QueryCase{"ArchiveEdited", DayArchive, Occasion::Edited, QString()},
        QueryCase{"ArchiveAdded", DayArchive, Occasion::Added, QString()},
        QueryCase{"ArchiveReset", SeasonArchive, Occasion::Reset, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
