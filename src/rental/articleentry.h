#pragma once

#include <QString>
#include <QtGlobal>

class Location;

// Filling the current line of the rental window from what the clerk typed into its article
// column, and pricing it. Every write goes to the grid row that is current at the call.
namespace rental {

// The line filled from an article: the still-out warning, insurance and poles by type,
// description, price category, seller, the alternative price categories of a daily line (offered
// whatever the article says when `forceChoix` is not 0) and the price. "+name" takes the line
// from the availability criterion of that name; a number or name that nothing has leads to the
// offer to create the article. GlbArticleTrouve says whether the line holds an article.
void SaisieArticle(Location& fenetre, const QString& numero, qint16 forceChoix);

// The line's price and its insurance category (columns 20 and 21) from the tariff, for the
// window's "Test" box.
QString PrixTarif(Location& fenetre, const QString& categorie, qint16 jours, qint16 joursAvant);
void PrixAssuranceCategorie(Location& fenetre, const QString& categorie, qint16 jours,
                            qint16 joursAvant);

} // namespace rental
