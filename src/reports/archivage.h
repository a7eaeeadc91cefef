#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace db {
class Database;
} // namespace db

// The season archiving: the finished, paid rental records of each season leave the main
// database for their season's year file, after their lines have added to the articles' totals.
namespace reports {

// The seasons that a run treats, both included.
constexpr int PremiereSaison = 1997;
constexpr int DerniereSaison = 2030;
// An archived record and its lines carry the live number plus this.
constexpr qint32 DecalageArchive = 30000;
// The articles' day total never grows beyond this.
constexpr int JoursLocMax = 31000;

// A season starts on 1 June of its year and ends on 31 May of the next, as serial day numbers:
// a record belongs to it when its start lies from `debut` on and before `suivante`.
struct Saison {
    int annee = 0;
    qint32 debut = 0;
    qint32 suivante = 0;
};
Saison saison(int annee);

// The year files' common start: the path of the archive in use up to the end of its first
// "chive" (letter case counts) and one character more; none when the path holds no "chive".
std::optional<QString> prefixeArchives(const QString& baseArchive);
// The year file of a season under that start.
QString fichierSaison(const QString& prefixe, int annee);

// What the operator decided before the season's transaction.
struct ChoixArchivage {
    bool zappings = false; // exchange records are taken too
    bool liste = false;    // the list entries are wanted
};

// The lines of the season's finished records that add to the articles' totals: those of records
// not flagged `EtatLoc` whose article number is in `Article` (a line counts once for every
// article row holding its number).
int lignesTotaux(db::Database& base, const Saison& s, bool zappings);

struct SaisonArchivee {
    int fiches = 0;
    int lignes = 0;
    QStringList liste; // "Nom, Prenom du dd.mm.yyyy au dd.mm.yyyy", in the program's text order
};

// Moves the season's finished records and their lines from `base` into the year file
// `fichierAnnee` (a file of this machine, existing) in one transaction: the articles' totals,
// then the copies, counted, then the deletions. `etape` is told the status texts 595 and 612 as
// their steps begin. Any failure, a count that differs or a number that the year file already
// holds (error 3022) leaves both files as they were and is thrown.
SaisonArchivee archiveSaison(db::Database& base, const QString& fichierAnnee, const Saison& s,
                             const ChoixArchivage& choix,
                             const std::function<void(int texte)>& etape = {});

// Moves the records flagged `EtatLoc` from `base` into the archive `fichier` (a file of this
// machine) under their own numbers, 26 fields as they are, in one transaction; how many went.
// A number the archive already holds (error 3022) or any failure leaves both files as they were.
int archiveFichesSignalees(db::Database& base, const QString& fichier);

// Moves the lines of every record number whose lines are all back into the archive `fichier`,
// under their own record numbers, 17 fields as they are, in one transaction; the records stay.
// How many lines went; failures as above.
int archiveLignesRendues(db::Database& base, const QString& fichier);

} // namespace reports

// The main window's season archiving, for every season from 1997 to 2030: asks whether the
// exchange records go too, makes the missing year files, moves each season in turn and prints
// its list on the current printer when wanted. The first failing season ends the run, named.
void ArchivageSaison();

// The two movers without an entry point, into the archive in use: the flagged records, and the
// lines of the records whose articles are all back.
void ArchivageSpecial();
void ArchivageDetail();
