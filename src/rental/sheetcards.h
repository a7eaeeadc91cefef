#pragma once

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace db {
class Database;
} // namespace db

namespace print {
class Printer;
} // namespace print

// The cards of a record's lines on the card printer GlbImprimanteFicheMontage: a mounting card for
// each line with a mounting sheet, a page of two course cards for each line with a course sheet.
namespace rental {

// A line's card, its sheet read: what prints it on the card printer.
using Carte = std::function<void(print::Printer&)>;
// The card of a line (its cells) under its sheet key, or none when no sheet has that key.
using LectureCarte = std::function<std::optional<Carte>(const QStringList& cellules, double cle)>;

// The walk of the lines in grid order: a line whose key cell (column `colonne`) reads as a number
// above 0 and finds a sheet gets its card, one document each, the card printer switched to before
// each card (and never back). A failure stops the walk: the cards printed stand, and the text
// returned names what failed (`fiche` and the key for a sheet that could not be read, the
// printer for a print); empty when every card printed.
QString imprimeCartes(const QList<QStringList>& lignes, int colonne, const QString& fiche,
                      const LectureCarte& lis);

// A mounting sheet's fields as the card prints them, Null fields already replaced.
struct FicheMontageCarte {
    QString Prenom;
    QString Chaussures;
    QString Poids;
    QString Niveau;
    QDate DateLivraison;
    bool montant = false; // ImpressionReste 1: the amount still due is printed
};
// The sheet of the key, found by equality with the key's text; none when no row has it. A sheet
// without delivery date is collected from `aujourdhui` on.
std::optional<FicheMontageCarte> lisFicheMontage(db::Database& base, double cle,
                                                 const QDate& aujourdhui);
// The card's level words: 0 "Debutant", 1 "Moyen", any other value "Avancé".
QString niveauCarte(int niveau);

// The shop's lines at the card's foot, LOCCONF.ini [FICHEMONTAGE], each trimmed and cut at NUL.
struct LignesMagasin {
    QString RaisonSociale;
    QStringList adresses; // Adresse1 to Adresse4, empty ones included
};
LignesMagasin lisLignesMagasin();

// One mounting card in the printer's fonts "16 cpi" (labels) and "8 cpi" (values), ending with the
// card printer's command "f"; the printer keeps the fonts it ends with for the next card.
struct CarteMontage {
    QString client; // surname, a blank, first name
    QString article;
    QString montant; // the amount still due, as the window shows it
    FicheMontageCarte fiche;
    LignesMagasin magasin;
};
void imprimeCarteMontage(print::Printer& printer, const CarteMontage& carte);

// A course sheet's fields as the card prints them, Null fields already replaced.
struct FicheCoursCarte {
    QString Nom, Prenom, Langues, Age, Niveau, TypeCours, RendezVous, Moniteur;
    QString HeureD, HeureF; // the slot times, empty for an index outside the slots
    QString Telephone;
};
// The sheet loaded under the key, as the course sheet window loads it (the nearest within its
// load window); none when no sheet lies within it.
std::optional<FicheCoursCarte> lisFicheCours(db::Database& base, double cle);

// One page of two copies of the course card in "Arial", the picture (when there is one) at the
// top left corner above the first.
struct CarteCours {
    QString client; // surname, a blank, first name
    QString du, au; // the line's dates as the grid shows them
    FicheCoursCarte fiche;
    QImage image;
};
void imprimeCarteCours(print::Printer& printer, const CarteCours& carte);

} // namespace rental
