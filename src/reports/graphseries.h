#pragma once

#include "reports/statistics.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>

namespace db {
class Database;
}

// The turnover series of the chart statistics: per date for one item, per item of a criterion
// list, and by size class of the skis or snowboards. Read-only queries; the chart window draws
// what they return. Days are serial day numbers, start and end both 0 when no period applies.
namespace reports {

// The criterion value of a list entry or a chosen item: the price-category letter (the first two
// characters, trimmed) in mode 1, the trimmed text otherwise.
QString valeurCritere(int mode, const QString& entree);

// One item's turnover date by date, in the order the rows come: adjacent rows of one date make
// one point.
struct PointDate {
    double date = 0;
    double montant = 0;
};
struct SerieDates {
    QList<PointDate> points;
    double total = 0;
};
// Mode 1 reads the price-category lines of the main database's ArchiveDetailoc, which no
// schema makes (no rows without it); modes 2 to 5 the records of the archive. A period takes
// the rows from the day before its start to the day after its end.
SerieDates serieParDate(db::Database& principale, db::Database& archive, int mode,
                        const QString& valeur, double debut, double fin);

// The turnover of each item of the archive for the criterion of the mode (1, 2, 4 or 5), from one
// grouped query; an item is looked up as the database compares texts, 0 when it has no row.
class SommesParCritere {
public:
    SommesParCritere(db::Database& archive, int mode, double debut, double fin);
    double somme(const QString& valeur) const;

private:
    std::map<QString, double, AvantTexte> sommes_;
};

// The entry of the list that stands for every item: "To" in mode 1 (the first two letters of
// "Tous"), "Tous" otherwise.
bool entreeIgnoree(int mode, const QString& valeur);

// The articles of a kind (1 ski, any other snowboard) of the main database by size upwards.
struct ArticleTaille {
    double grandeur = 0; // 0 when the article has none
    QString numero;      // "" when it has none
};
QList<ArticleTaille> articlesDuGenre(db::Database& principale, int genre);

// The archive's rental amounts of the articles by size class (5 times the whole part of a fifth
// of the size, sizes 0 to 999); only when the end is after the start, the lines from the start
// to the end, both included.
std::map<int, double> caParTaille(db::Database& archive, const QList<ArticleTaille>& articles,
                                  double debut, double fin);

// The turnover by size file, written anew: " class; total" for each class above 0, CR LF.
extern const QString FichierCaTaille;
void ecritCaTaille(const std::map<int, double>& classes);

} // namespace reports
