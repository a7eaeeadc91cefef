/*
 * Steps one end of a period by a day, and on a shortening step pulls the other end along so that
 * the period keeps its floor of days.
 */
#include "common/period.h"

namespace common {

std::optional<Periode> pasPeriode(const QDate& debut, const QDate& fin, BoutPeriode bout, int pas,
                                  std::optional<qint64> joursMin) {
    if (!debut.isValid() || !fin.isValid()) return std::nullopt;
    Periode p{debut, fin};
    // Shortening means Debut moving forward or Fin moving back.
    const bool raccourcit = (bout == BoutPeriode::Debut) == (pas > 0);
    const qint64 plancher = joursMin.value_or(bout == BoutPeriode::Debut ? 1 : 0);
    if (bout == BoutPeriode::Debut) {
        p.debut = p.debut.addDays(pas);
        // E.g. a one-day period 10–10 with Debut +1: the start becomes 11, giving 0 days, below
        // the floor of 1, so the end becomes 11 too.
        if (raccourcit && p.jours() < plancher) p.fin = finPeriode(p.debut, plancher);
    } else {
        p.fin = p.fin.addDays(pas);
        if (raccourcit && p.jours() < plancher) p.debut = p.fin.addDays(1 - plancher);
    }
    return p;
}

QDate finPeriode(const QDate& debut, qint64 jours) {
    return debut.addDays(jours - 1);
}

} // namespace common
