#pragma once

#include "common/period.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

// The rules of the exchange of a rental line's article: the new line proposed for the old one,
// the moves of its dates, its price, and the old line closed the day before the new one starts.
namespace rentallists {

// The new line's period and the rental days already elapsed before it.
struct DatesEchange {
    QDate debut, fin;
    int ecoules = 0;

    // End − start + 1.
    qint64 jours() const { return debut.daysTo(fin) + 1; }
    bool operator==(const DatesEchange&) const = default;
};

// The new line for an old line running from `ancienDebut` to `ancienFin` after `joursAvant`
// days charged before it, at the moment `maintenant`: it starts tomorrow once the time (hhmm)
// has reached the morning change-over `heureChgP` and passed the evening one `heureChgS`, else
// today, and ends with the old line, or the day it starts when the old line ended before. The
// elapsed days are the days before the old line and those it ran until the new start; the
// caller shows a negative count as 0.
DatesEchange propositionEchange(const QDateTime& maintenant, qint16 heureChgP, qint16 heureChgS,
                                const QDate& ancienDebut, const QDate& ancienFin, int joursAvant);

// "+" (pas 1) or "-" (pas -1) typed in the start or the end date of the new line. Moving the
// start on takes a day more as elapsed and the end along when it would lie before the start;
// moving it back gives an elapsed day back, only while there is one. Moving the end back stops at
// one day; past it, both dates move back a day and an elapsed day is given back, only while
// there is one. Nothing (nullopt) when nothing moves or a date is invalid.
std::optional<DatesEchange> pasEchange(const DatesEchange& dates, common::BoutPeriode bout,
                                       int pas);

// The old line closed for a new line starting on `nouveauDebut`: it ends the day before and
// counts the days it ran from `ancienDebut`, none when both start the same day.
struct FinLigne {
    QDate fin;
    qint64 jours = 0;
};
FinLigne finAncienneLigne(const QDate& ancienDebut, const QDate& nouveauDebut);

// A day count of a field: its leading number, halves to even; 0 without one.
int joursChamp(const QString& texte);

// The category of a price: the first character of the trimmed text, when it is one that can
// name a category ("0" to "{"); nothing otherwise.
std::optional<QChar> categoriePrix(const QString& texte);

// A date field's day, or an invalid date when it holds none.
QDate dateChamp(const QString& texte);

} // namespace rentallists
