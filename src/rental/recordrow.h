#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <span>

// How the fields of a rental record's rows (the header row of Location, the lines of DetaiLoc)
// become the texts of the window's controls and grid cells, and back. Loading takes a field's
// value as the record set gives it (an invalid QVariant for Null); saving takes the control's
// text or value. Every reader and writer of the window goes through these, so that a record
// saved unchanged stores what it loaded.
namespace rental {

// --- Numbers ---------------------------------------------------------------------------------

// The plain number text: no blank, "." as the decimal point, no trailing zeros ("12.5", "0.5");
// `siNul` for Null.
QString texteNombre(const QVariant& champ, const QString& siNul = QStringLiteral("0"));
// The signed number text: a blank before a number that is not negative, no 0 before the point
// (" 12", " .5", "-3").
QString texteSigne(double nombre);
// The signed number text without its leading blank ("12.5", ".5"); `siNul` for Null.
QString texteSigneCoupe(const QVariant& champ, const QString& siNul = QStringLiteral("0"));
// The amount text "#0.00"; `siNul` for Null.
QString texteMontant(const QVariant& champ, const QString& siNul = QStringLiteral("0.00"));

// The value of a text: leading blanks passed over, then an optional sign, digits and at most one
// point with decimals; reading stops at the first other character ("12 kg" is 12, "1 2" is 1,
// "Rien" and "(Aucun) / 0 " are 0).
double valeurTexte(const QString& texte);
// The value rounded to a whole number, halves to even, for an Integer field; held within
// 16 bits.
qint16 entierTexte(const QString& texte);
// The same for a Long field, held within 32 bits.
qint32 longTexte(const QString& texte);

// --- Check boxes of the header -------------------------------------------------------------

// Checked (1) when the field is true, clear (0) otherwise.
int caseSiVrai(const QVariant& champ);
// Checked when the field is false (TypeLoc: the box reads "daily rental").
int caseSiFaux(const QVariant& champ);
// The box value stored: true for a checked box (1, or -1 put there by the program).
bool vraiSiCochee(int valeur);
// The inverted box stored: false for a checked box.
bool fauxSiCochee(int valeur);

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

// A Du or Au field as "dd.mm.yyyy", empty for Null.
QString texteDateChamp(const QVariant& champ);

// --- Conversion pairs ------------------------------------------------------------------------

// A field's value into the text of its control or cell (the load), and that text back into the
// value the field stores (the saves). A side that is null is done by code of its own.
struct Conversion {
    QString (*charge)(const QVariant& champ);
    QVariant (*stocke)(const QString& texte);
};

// The text as it stands (empty for Null).
extern const Conversion Texte;
// The plain number text, "0" for Null / the value of the text.
extern const Conversion Nombre;
// The signed number text without its blank / the value of the text.
extern const Conversion Signe;
// The amount text, "0.00" for Null / the value of the text.
extern const Conversion Montant;
// The amount text, empty for Null / the value of the text.
extern const Conversion MontantOuVide;
// A date as "dd.mm.yyyy" / the text, which the database reads as a date.
extern const Conversion Date;
// A check box's value as text: checked when true / true when checked.
extern const Conversion Case;
// The same, checked by the program (True, -1), as a free hotel checks it.
extern const Conversion CaseProgramme;
// Checked when false / false when checked (TypeLoc: the box reads "daily rental").
extern const Conversion CaseInversee;
// The client number: its plain number text, "Rien" for Null / its whole value.
extern const Conversion NumeroClient;
// The employee: shown from the staff row by the load / the number after the list text's
// backslash.
extern const Conversion Employe;
// A list's text, whose entry the load chooses / the text.
extern const Conversion EntreeListe;
// A count of the lines: its plain number text / counted by the saves from the lines.
extern const Conversion Compte;
// The line's cells: the yes text when true / true for the yes text (Test), or for "Ya" too
// (Rendu); the flags stored inverted; the whole number of days; the insurance category
// trimmed; the key of a sheet; the line's own key, which only the database writes.
extern const Conversion CelluleOui;
extern const Conversion CelluleRendu;
extern const Conversion CelluleInversee;
extern const Conversion Jours;
extern const Conversion TexteSansBlancs;
extern const Conversion CleFiche;
extern const Conversion CleLigne;

// --- The line's binding ----------------------------------------------------------------------

// A column of the line grid, the DetaiLoc field it shows and their conversion pair; `coupe`: the
// text is cut to the field's width when written.
struct LiaisonLigne {
    int colonne;
    const char* champ;
    const Conversion& conversion;
    bool coupe = false;
};

// Every stored column of a line, in the order the load writes the cells.
std::span<const LiaisonLigne> liaisonsLigne();

} // namespace rental
