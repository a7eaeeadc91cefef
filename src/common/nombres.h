#pragma once

#include <QString>

#include <optional>

// The readings of a number typed into a box or kept in a line's text. They are all
// basic::readNumber and differ where the windows read differently; basic::Val is the other one
// (blanks anywhere, an exponent).
namespace common {

// The number the text begins with: blanks before it, an optional sign, digits and at most one
// point; reading stops at the first other character ("12 kg" is 12, "1 2" and "1e3" are 1,
// "Rien" and "(Aucun) / 0 " are 0).
double valeurTexte(const QString& texte);

// A number typed in full: blanks around it, an optional sign, digits with at most one point
// (" 12", "-3.5", ".5"); nothing for any other text ("", "abc", "1o", "1d5", "1e3", "12 kg") or a
// number too large for a double. The reader of a box whose value is stored without being shown
// back, and of a number that a query is written from.
std::optional<double> nombreSaisi(const QString& texte);

// An amount as the till and the settings show it, its thousands groups read through ("1,234.50"
// is 1234.5); any other text as valeurTexte reads it ("12,50" is 12).
double valeurChamp(const QString& texte);

// An amount typed in full, thousands groups allowed ("1,234.50", "-3.5"); nothing otherwise.
std::optional<double> montantSaisi(const QString& texte);

} // namespace common
