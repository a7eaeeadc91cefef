#pragma once

#include <QDate>
#include <QtGlobal>

#include <optional>

// A rental period moved a day at a time with "+" and "-", or set by its days: the rental
// window's header and its lines, and the windows of a line, keep dates and days the same way.
namespace common {

// The first and the last day of a period, both included.
struct Periode {
    QDate debut, fin;

    // End − start + 1: 1 for a period of one day, 0 for a half day (the end the day before the
    // start).
    qint64 jours() const { return debut.daysTo(fin) + 1; }
    bool operator==(const Periode&) const = default;
};

enum class BoutPeriode { Debut, Fin };

// "+" (pas 1) or "-" (pas -1) on one end of the period; nothing when either date is invalid. A
// move that shortens the period stops at `joursMin` days, the other end following: unless told,
// the start moving on stops at 1 day and the end moving back at 0 days (a half day). A move that
// lengthens the period moves that end alone.
std::optional<Periode> pasPeriode(const QDate& debut, const QDate& fin, BoutPeriode bout, int pas,
                                  std::optional<qint64> joursMin = std::nullopt);

// The last day of a period of `jours` days from `debut`: debut + jours − 1, so that 0 days end
// the day before the start. Invalid for an invalid start.
QDate finPeriode(const QDate& debut, qint64 jours);

} // namespace common
