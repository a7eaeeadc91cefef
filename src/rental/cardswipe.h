#pragma once

#include "common/cardtrack.h"

#include <QString>

// A payment card swiped into the rental window's name field (common/cardtrack.h).
namespace rental {

// The text with every "^^" made one "^" (some readers double the separator).
QString EnleveDblChap(const QString& texte);

// What a swipe puts into the client block.
struct CarteLue {
    QString numero;   // card number field: "B", the number and "^", at most 17 characters
    QString pays;     // country
    QString nom;      // surname, capitalised, letters A to Z only
    QString prenom;   // first name, the same; the one already typed when the card has none
    QString genre;    // the card's kind, shown in the street field
    QString echeance; // expiry "mm-yy"
};

// The fields of a swiped track; `prenomActuel` is the first name the field holds. A damaged
// track fills what it holds: no name closed by a second "^" gives an empty surname, fewer
// than four expiry characters an empty expiry.
CarteLue LitCarte(const QString& texte, const QString& prenomActuel);

} // namespace rental
