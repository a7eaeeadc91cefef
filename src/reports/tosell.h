#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace db {
class Database;
} // namespace db

// The rental articles to offer second-hand: those still in the main database whose archived
// lines add up to more than a minimum amount and more than a minimum of days.
namespace reports {

// The first season whose year file the list reads; every later one that exists counts too.
constexpr int PremiereAnneeVente = 1997;

// The year files' folder: the archive in use without its file name ("2023.mdb").
QString dossierAnnees(const QString& baseArchive);

// The archived lines of one article number (letter case counted), in whole numbers: each year's
// sums added to the totals, every result taken to the nearest whole number, a half to even.
struct TotalVente {
    QString numero;
    qint64 montant = 0;
    qint64 jours = 0;
};
struct TotauxVente {
    QList<TotalVente> entrees; // the lines without a number first, then as first met
    QStringList illisibles;    // the year files that could not be read, each with its error
};
// One grouped query on each year file; `fichierSuivant` is told how many are done and the next.
TotauxVente
totauxVente(const QStringList& annees,
            const std::function<void(int faits, const QString& fichier)>& fichierSuivant = {});

// Type, tab, brand, tab and model of the first article of that number in the main database;
// empty when there is none.
QString DetailArtEnStock(db::Database& base, const QString& numero);

// The list as the clipboard takes it: the header line, then one line for each numbered entry
// above both thresholds still in the main database, each line ended by CR.
QString listeAVendre(db::Database& base, const TotauxVente& totaux, double montantMin,
                     double joursMin);

} // namespace reports

// The tools menu's list of articles to sell: asks the two thresholds, puts the list on the
// clipboard and shows it.
void MenuEssai_Click();
