#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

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

// The date-time key of a line's mounting or course sheet: the sheets are found by equality
// with it, so the text carries every digit the number needs to come back the same ("0" for
// none), and the number is read back from that text.
QString texteCleFiche(const QVariant& champ);
double cleFicheDepuisTexte(const QString& cellule);

} // namespace rental
