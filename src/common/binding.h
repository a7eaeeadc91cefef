#pragma once

#include "common/nombres.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>

// How a record's fields become the texts of a window's controls, and back. Loading takes a
// field's value as the record set gives it (an invalid QVariant for Null); saving takes the
// control's text or value. A window declares a binding table of control, field and conversion
// pair, and its load and saves loop over it, so that a record saved unchanged stores what it
// loaded.
namespace common {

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

// Why a number box whose value is stored without being shown back is refused, naming the box or
// field `nom`: "" for a number typed in full and for an empty box.
QString refusNombreSaisi(const QString& nom, const QString& texte);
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

// --- Dates -----------------------------------------------------------------------------------

// A day as "dd.mm.yyyy".
QString texteDate(const QDate& date);
// A date field as "dd.mm.yyyy", empty for Null.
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
// The text as it stands (empty for Null) / the text without its surrounding blanks.
extern const Conversion TexteSansBlancs;
// The plain number text, "0" for Null / the value of the text.
extern const Conversion Nombre;
// The plain number text, empty for Null / the value of the text.
extern const Conversion NombreOuVide;
// The number rounded to a whole one ("#0"), "0" for Null / the value of the text.
extern const Conversion NombreArrondi;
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

} // namespace common
