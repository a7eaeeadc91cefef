#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace db {
class Database;
}

// Quick figures of the till journal `Caisse` for the management: the day total, the record day
// of a period and the progression of a period by steps of days. They are shown and, for the
// progression, put on the clipboard; nothing is printed or written.
namespace reports {

// The turnover (sum of the line totals) and the discounts of one day (a serial day number).
struct TotalJour {
    double montant = 0, rabais = 0;
};
TotalJour litTotalJour(db::Database& base, double jour);
QString texteTotalJour(const TotalJour& total);

// The days of a period that have till rows, by ascending day.
struct JourCaisse {
    QDate jour;
    double montant = 0, rabais = 0;
};
QList<JourCaisse> litJours(db::Database& base, double debut, double fin);

// The record box (the first day of the strictly highest turnover above 0, else empty) and the
// list of the days.
struct TextesRecord {
    QString record;
    QString jours;
};
TextesRecord texteRecord(const QList<JourCaisse>& jours);

// The periods of a progression: from `debut` (a serial day number) every `pas` days, as long as
// a period begins no later than `fin`; the last one is not cut at `fin`.
struct Progression {
    double debut = 0, fin = 0, pas = 5;
    qint64 periodes() const;
    double debutPeriode(qint64 n) const { return debut + double(n) * pas; }
};

// The step typed: none for an empty answer (a cancelled box), at least 5 days otherwise.
std::optional<double> pasDemande(const QString& reponse);

// A progression's text and the one grouped query that gave it, each period its group number
// computed in the query; periods without rows are 0.
struct TexteProgression {
    QString requete;
    QString texte;
};
// The turnover and discounts of each period.
TexteProgression progressionParPas(db::Database& base, const Progression& progression);
// One row per department of the span (Null named "0"), one column per period.
TexteProgression progressionParRayon(db::Database& base, const Progression& progression);

} // namespace reports

void MnuTotalCaisse_Click();
void MnuRecord_Click();
void MnuResPerProg_Click();
