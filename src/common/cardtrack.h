#pragma once

#include <QString>

#include <optional>

// A payment card swiped through a reader that types its first track into a name field: the
// format letter "B", the card number, "^", the holder's name (surname, then "/" or blanks and
// the first names), "^", the expiry as YYMM, then what the shop does not read. The rental and
// till windows each add their own steps around the reading below.

// Whether a name field's text is a swipe: its first "^" stands at position 13 or later.
bool EstCarte(const QString& texte);

// The issuing country of a card-number text ("B" and the digits), by its first 4, then 5, then
// 6 characters in any letter case; "" for an issuer the shop does not know.
QString PaysCarte(const QString& numero);

// The fields of a track as the card holds them, before either window tidies the names.
struct PisteCarte {
    QString numero; // "B", the number and its "^"; the first 17 units of a longer number, 16
                    // when the 17th is the first half of a character
    QString pays;   // of the number, "" when unknown
    // Whether a second "^" closes the holder's name; without it the name, first name and
    // expiry are unreadable and stay empty.
    bool titulaire = false;
    // The holder split at the first "/", else after a second blank (the surname keeping its
    // blanks: "DE LA CRUZ ANA" gives "DE LA " and "CRUZ ANA"), else at the one blank. A holder
    // of one word is the surname alone and has no first name.
    QString nom;
    std::optional<QString> prenom;
    QString echeance; // "MM-YY"; "" when fewer than four characters follow the second "^"
};

PisteCarte LitPisteCarte(const QString& piste);
