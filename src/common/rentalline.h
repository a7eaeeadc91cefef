#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// The rental lines as the rental window's grid holds them: one row per rented article, every cell
// a text. The column numbers are shared with the loading, saving and printing of a record, and
// with the windows of a line, so every reader and writer uses these names.
namespace common::ligne {

enum Column : int {
    ColRendu = 0,          // yes/no: the article is back
    ColPaye = 1,           // yes/no: the line is paid (stored inverted)
    ColDu = 2,             // first day, "dd.mm.yyyy"
    ColAu = 3,             // last day, "dd.mm.yyyy"
    ColArticle = 4,        // article number; a line without it is no rented line
    ColLoueur = 5,         // renter, free text
    ColConsigne = 6,       // seller, free text
    ColAss = 7,            // yes/no: insured (stored inverted)
    ColBat = 8,            // yes/no: poles (stored inverted)
    ColVend = 9,           // yes/no: sold (stored inverted)
    ColMarques = 10,       // article description
    ColCat = 11,           // price category letter
    ColJours = 12,         // days charged on this line
    ColJoursAvant = 13,    // days of the same rental charged before
    ColMontant = 14,       // price, "#0.00"
    ColMontantAss = 15,    // insurance amount, computed
    ColTotal = 16,         // price plus insurance, computed
    ColCleDetail = 17,     // key of the stored line, empty before its first save
    ColTest = 18,          // yes/no: test equipment, free of charge
    ColInutilisee = 19,    // nothing reads or writes it
    ColCatAss = 20,        // insurance category of a daily line
    ColMontantCatAss = 21, // amount of that insurance category
    ColFicheMontage = 22,  // serial date-time key of the mounting sheet, "0" for none
    ColFicheCours = 23,    // serial date-time key of the course sheet, "0" for none
    ColPVL = 24,           // sale price of the rented article
};
constexpr int NombreColonnes = 25;

// The article cell of a line that has a mounting sheet, a course sheet.
inline const QColor CouleurMontage(180, 180, 255);
inline const QColor CouleurCours(255, 180, 180);

// Column widths in twips; 0 and 1 hide a column.
constexpr int LargeursColonnes[NombreColonnes] = {385, 385,  900, 900, 800, 800, 800, 385, 385,
                                                  385, 1400, 350, 385, 385, 720, 600, 720, 1,
                                                  385, 0,    350, 400, 0,   0,   720};

// The headers over the grid, the same in every language.
inline const QString EnteteGrille = QStringLiteral(
    "Rendu  Payé   Du             Au            Article         Loueur     Consigne    Ass.   "
    "Bat    Vend   Marques              Cat. Jours  J.a.   Montant   Ass.       Total     Test   "
    "                   PVL");

// The record's lines as the window hands them to a dialog of its current line (the exchange, the
// line flags), and as a dialog confirmed hands them back with its changes: the window then shows
// what changed and recomputes its figures. The lines only ever grow at their end.
struct LignesFiche {
    QList<QStringList> lignes;  // every row of the grid, NombreColonnes cells each
    int ligne = 0, colonne = 0; // the grid's current cell
    bool gratuite = false;      // the record is free: its lines carry no amount (the box "Test")
    QString Assurance;          // the insurance rate in per cent, as typed
    QString Encaissement;       // the amount cashed on the record, as typed
};

} // namespace common::ligne
