/*
 * Checks the period-stepping and end-from-length helpers against tables of cases. Each case gives
 * a start and an end, which end moves and by how many days, an optional lower bound on the length,
 * and the period and length expected. A period's length counts both ends, so an end one day before
 * the start gives zero days. A step on an invalid date gives an empty optional.
 */
#include "common/period.h"

#include <gtest/gtest.h>

namespace VELLORA_TEST_FILE {

using common::BoutPeriode;
using common::Periode;

// Builds a day of one fixed January so the cases read by day number alone.
QDate jan(int day) {
    return QDate(2026, 1, day);
}

TEST(Periode, PlusAndMinusKeepDatesAndDaysTogether) {
    const struct {
        const char* name;
        QDate debut, fin;
        BoutPeriode bout;
        int pas;
        // When set, a step back of the end that would leave fewer days moves the start back too:
        // ten to ten stepped back with a minimum of 1 gives nine to nine.
        std::optional<qint64> joursMin;
        std::optional<Periode> apres;
        qint64 jours;
    } cases[] = {
        {"start on, end after it",
         jan(10),
         jan(12),
         BoutPeriode::Debut,
         1,
         {},
         Periode{jan(11), jan(12)},
         2},
        {"start on a one-day period takes the end along",
         jan(10),
         jan(10),
         BoutPeriode::Debut,
         1,
         {},
         Periode{jan(11), jan(11)},
         1},
        {"start on a half day takes the end along",
         jan(10),
         jan(9),
         BoutPeriode::Debut,
         1,
         {},
         Periode{jan(11), jan(11)},
         1},
        {"start back lengthens",
         jan(10),
         jan(12),
         BoutPeriode::Debut,
         -1,
         {},
         Periode{jan(9), jan(12)},
         4},
        {"start back moves the start alone",
         jan(10),
         jan(5),
         BoutPeriode::Debut,
         -1,
         {},
         Periode{jan(9), jan(5)},
         -3},
        {"end on lengthens",
         jan(10),
         jan(10),
         BoutPeriode::Fin,
         1,
         {},
         Periode{jan(10), jan(11)},
         2},
        {"end back to one day",
         jan(10),
         jan(11),
         BoutPeriode::Fin,
         -1,
         {},
         Periode{jan(10), jan(10)},
         1},
        {"end back to a half day",
         jan(10),
         jan(10),
         BoutPeriode::Fin,
         -1,
         {},
         Periode{jan(10), jan(9)},
         0},
        {"end back from a half day takes the start along",
         jan(10),
         jan(9),
         BoutPeriode::Fin,
         -1,
         {},
         Periode{jan(9), jan(8)},
         0},
        {"end back stopping at one day takes the start along", jan(10), jan(10), BoutPeriode::Fin,
         -1, 1, Periode{jan(9), jan(9)}, 1},
        {"end back stopping at one day, room left", jan(10), jan(12), BoutPeriode::Fin, -1, 1,
         Periode{jan(10), jan(11)}, 2},
        {"across a month",
         QDate(2024, 2, 28),
         QDate(2024, 2, 28),
         BoutPeriode::Fin,
         1,
         {},
         Periode{QDate(2024, 2, 28), QDate(2024, 2, 29)},
         2},
        {"invalid start", QDate(), jan(10), BoutPeriode::Fin, 1, {}, std::nullopt, 0},
        {"invalid end", jan(10), QDate(), BoutPeriode::Debut, -1, {}, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Periode> apres =
            common::pasPeriode(c.debut, c.fin, c.bout, c.pas, c.joursMin);
        // Presence is asserted first so an unexpected value never leads to dereferencing an empty
        // expected period below; the invalid-date cases stop here with their zero length unused.
        ASSERT_EQ(apres.has_value(), c.apres.has_value());
        if (!apres) continue;
        EXPECT_EQ(apres->debut, c.apres->debut);
        EXPECT_EQ(apres->fin, c.apres->fin);
        // The length is the inclusive day count: the ninth to the fifth gives 5 - 9 + 1 = -3.
        EXPECT_EQ(apres->jours(), c.jours);
    }
}

TEST(Periode, DaysSetTheEnd) {
    const struct {
        qint64 jours;
        QDate fin;
    } cases[] = {{1, jan(10)}, {7, jan(16)}, {0, jan(9)}, {-2, jan(7)}, {32, QDate(2026, 2, 10)}};
    for (const auto& c : cases) {
        // The end is start plus length minus one: 32 days from the tenth runs 31 days on, into the
        // next month's tenth, and 0 gives the ninth.
        EXPECT_EQ(common::finPeriode(jan(10), c.jours), c.fin) << c.jours;
        EXPECT_EQ((Periode{jan(10), c.fin}.jours()), c.jours);
    }
    // An invalid start gives an invalid end whatever the length.
    EXPECT_FALSE(common::finPeriode(QDate(), 3).isValid());
}

} // namespace
