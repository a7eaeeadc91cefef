#pragma once

#include "common/binding.h"

#include <QString>
#include <QVariant>

#include <span>

// The cells and conversion pairs of a rental record's rows (the header row of Location, the
// lines of DetaiLoc) beyond those every window shares (common/binding.h).
namespace rental {

// --- Cells of a line -------------------------------------------------------------------------

// Rendu and Test: the yes text when true, the no text otherwise (Null included).
QString celluleOui(const QVariant& champ);
// The flags stored inverted (Loc: not paid, Assurance: not insured, Baton: no poles, Vendu: not
// sold): the no text when true, the yes text otherwise (Null included).
QString celluleInversee(const QVariant& champ);
// Test: true when the cell holds the yes text exactly.
bool ouiDepuisCellule(const QString& cellule);
// Rendu: true when the cell holds the yes text or "Ya".
bool renduDepuisCellule(const QString& cellule);
// The inverted flags: true when the cell holds the no text exactly.
bool inverseDepuisCellule(const QString& cellule);

// --- Conversion pairs of the rental record ---------------------------------------------------

// The client number: its plain number text, "Rien" for Null / its whole value.
extern const common::Conversion NumeroClient;
// The employee: shown from the staff row by the load / the number after the list text's
// backslash.
extern const common::Conversion Employe;
// A list's text, whose entry the load chooses / the text.
extern const common::Conversion EntreeListe;
// A count of the lines: its plain number text / counted by the saves from the lines.
extern const common::Conversion Compte;
// The line's cells: the yes text when true / true for the yes text (Test), or for "Ya" too
// (Rendu); the flags stored inverted; the whole number of days; the key of a sheet; the line's own
// key, which only the database writes.
extern const common::Conversion CelluleOui;
extern const common::Conversion CelluleRendu;
extern const common::Conversion CelluleInversee;
extern const common::Conversion Jours;
extern const common::Conversion CleFiche;
extern const common::Conversion CleLigne;

// --- The line's binding ----------------------------------------------------------------------

// A column of the line grid, the DetaiLoc field it shows and their conversion pair; `coupe`: the
// text is cut to the field's width when written.
struct LiaisonLigne {
    int colonne;
    const char* champ;
    const common::Conversion& conversion;
    bool coupe = false;
};

// Every stored column of a line, in the order the load writes the cells.
std::span<const LiaisonLigne> liaisonsLigne();

} // namespace rental
