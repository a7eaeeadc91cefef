#pragma once

#include <QString>

class Location;

// Rental cards: a card groups the article numbers of a set of equipment under one number, so
// that typing "WX" and the card number into a line's article column rents the whole set, one
// line an article. The cards are rows of Articlez (Numfiche, NumArticle) in the rental-card
// database GlbBaseArticleZ, which the shop keeps with another program.
namespace rental {

// The articles of the card typed as "WX..." (any case; the number is the leading number after
// the two letters, 0 when there is none), each appended as a line in the order the database
// gives them. A card database that cannot be read is shown as an error and adds nothing.
void ListeCartes(Location& fenetre, const QString& carte);

// Appends one line filled from the article number as it stands: a number shorter than 3
// characters is passed over.
void AjouteArticle(Location& fenetre, const QString& numero);

// Fills the grid's last line from the article number and appends the next empty line; the
// grid's only line first takes the record's dates and days.
void ligneArticle(Location& fenetre, const QString& numero);

} // namespace rental
