#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace db {
class Database;
}

// The statistics of the rental business: record counts, cashed amounts and insurance turnover
// of the main database and the season archive in use, and the use of the sizes by article kind.
// Rules of values and read-only queries; the statistics window shows what they return.
namespace reports {

// The season archive in use, GlbBaseArchive; error 3024 naming the file when it is missing.
std::shared_ptr<db::Database> archiveEnCours();

// The period of a statistic: set only when the two date texts differ, and then both must be
// dates ("dd.mm.yyyy"). Days are serial day numbers.
struct PeriodeStatistique {
    bool definie = false;
    bool valide = true; // false: the texts differ and one of them is not a date
    double debut = 0;
    double fin = 0;
};
PeriodeStatistique periodeStatistique(const QString& texteDebut, const QString& texteFin);

// " and field >= start and field <= end": the days of a period compared bound by bound, so that
// an end before the start matches nothing.
QString entre(const QString& champ, double debut, double fin);

// Texts in the order the database compares them (letter case and accents aside), so that a key
// read from a grouped query is found by the texts that would select its rows.
struct AvantTexte {
    bool operator()(const QString& a, const QString& b) const;
};

// What the analysis does with the choice of a chart statistic (modes 1 to 7).
enum class ChoixGraphique { Ouvre, DatesEgales, TropCourt };
// "Tous" exactly opens the chart; a single item needs two different dates and, for a hotel
// (mode 3), four characters without the blanks at its ends.
ChoixGraphique choixGraphique(int mode, const QString& critere, const QString& texteDebut,
                              const QString& texteFin);

// The rental records of one kind (season or daily) in a database.
qint64 nombreFiches(db::Database& base, bool saison);

// The amount cashed on the records of one kind, 0 when none; with a period, the records that
// start from the day before its start to the day after its end.
double encaissement(db::Database& base, bool saison, const PeriodeStatistique& periode);
// The amount cashed on the records of one kind that start on that day exactly.
double encaissementDuJour(db::Database& base, bool saison, double jour);
// Brought to the nearest multiple of 0.05, a half upwards.
double arrondiCinqCentimes(double montant);

// The insurance of the insured lines of the records of one kind whose insurance percentage is
// above 0: each line's amount times that percentage / 100, 0 when none; with a period, the
// lines that start within it.
double assurance(db::Database& base, bool saison, const PeriodeStatistique& periode);

// The use of the sizes: rental days and amounts of the archived lines by article kind and size
// class.
struct CelluleTaille {
    int classe = 0;
    qint32 jours = 0;
    double montant = 0;
};
struct GenreTailles {
    QString genre;
    std::vector<CelluleTaille> cellules; // the cells that count, by class upwards
    qint32 totalJours = 0;
};
struct UsageTailles {
    QList<GenreTailles> genres; // the empty kind first, then the kinds as first met
    QString dernierArticle;     // the number of the last article read, "-" when it has none
};
// The class of a size: the smallest multiple of 5 not below it, at most 500.
int classeTaille(double grandeur);
// Every article of the main database in its table order, with the days and amounts of all its
// lines in the archive, as one grouped query of each database.
UsageTailles usageTailles(db::Database& principale, db::Database& archive);
// The table as the clipboard takes it: a title line, then kind, class, days, share of the
// kind's days and amount, separated by Tab, each line ended by CR.
QString texteUsageTailles(const UsageTailles& usage);

} // namespace reports
