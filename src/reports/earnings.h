#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace db {
class Database;
} // namespace db

// What a rental article has earned since it was put into service, from the lines of the main
// database and of the season year files, and the lowest price at which to sell it second-hand.
namespace reports {

// The first season whose year file counts towards the earnings; every later one that exists
// counts too, up to the last season the archiving makes.
constexpr int PremiereAnneeGains = 1999;
// The day total that the article keeps when the lines add up to this or more.
constexpr qint64 JoursLocIgnores = 36000;

// The year files' start for the earnings: the archive in use upper-cased, up to its first
// "ARCHIVE" and one character more (its first seven characters when it holds none).
QString prefixeGains(const QString& baseArchive);
// The year files of the seasons from `premiere` on that exist, as the path `prefixe`, the year
// and ".mdb"; a missing year is left out.
QStringList fichiersAnnees(const QString& prefixe, int premiere);

// The sums of the lines that ended after the commissioning day.
struct Gains {
    qint64 jours = 0;
    double montant = 0;
};

// One article's analysis.
struct AnalyseArticle {
    QDateTime miseEnService; // invalid when empty
    Gains gains;
    double valVente = 0;
    double montantTest = 0;
    double prixVenteSki = 0;
    double prixVenteFix = 0;
};

// The analysis of the article `numero` (the first row of that number) over the main database
// `base` and the year files `annees`: the lines whose `Au` lies after the day of its
// commissioning date (today when it has none). None when no article has that number. A year
// file that cannot be read is an error naming it.
std::optional<AnalyseArticle> analyseArticle(db::Database& base, const QString& numero,
                                             const QStringList& annees);

// The recommended minimum price: `marge` times the larger of `pourcentMin` times the sale value
// and what remains of the sale value once the earnings are deducted.
double prixMinimumConseille(double valVente, double gagne, double pourcentMin, double marge);

// An amount as the window shows it, "###0.00", and the number that text stands for.
QString montantAffiche(double montant);
double montantArrondi(double montant);

// The articles with a number, in table order, each with its earnings counted as its analysis
// counts them: one grouped query on the main database and one on each year file, attached.
// `fichier` is told each file before its query. A year file that cannot be read is an error
// naming it.
struct GainsArticle {
    qint32 cle = 0;
    QString numero;
    Gains gains;
};
QList<GainsArticle> gainsArticles(db::Database& base, const QStringList& annees,
                                  const std::function<void(const QString& fichier)>& fichier = {});

// Writes the earnings into their articles in one transaction: `Montantrap` rounded to the cent,
// `JoursLoc` below JoursLocIgnores (at most what the field holds). An article deleted meanwhile
// is passed over. How many rows were written.
int ecritGains(db::Database& base, const QList<GainsArticle>& gains);

} // namespace reports
