#pragma once

#include <QString>

// A payment card swiped through a reader that types its first track into the name field:
// "B", the card number, "^", the holder's name (surname, "/" or a blank, first names), "^",
// the expiry as YYMM, then what the shop does not read.
namespace rental {

// Whether the name field's text is a swipe: its first "^" stands at position 13 or later.
bool EstCarte(const QString& texte);

// The text with every "^^" made one "^" (some readers double the separator).
QString EnleveDblChap(const QString& texte);

// The issuing country of a card-number text ("B" and the digits), by its first 4, then 5, then
// 6 characters; "" for an issuer the shop does not know.
QString PaysCarte(const QString& numero);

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
