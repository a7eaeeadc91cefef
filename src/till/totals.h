#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// The till's sums, without the window: money is rounded to 0.05 by taking the integer part of
// 20 times the amount plus 0.5, over 20 (halves up, a negative amount downwards).
namespace till {

double arrondi5(double montant);

// The line total of the entry row: price p less d per cent, times the quantity, rounded to 0.05,
// computed in this order ((100 - d) x p / 100 x q) so that the cents come out as the shop's
// journal has them.
double totalLigne(double prix, double rabais, qint16 quantite);

// What the totals read of one sale line: its entries in DetailArticle, Listrabais, ListNet,
// Totaux and ListDesc.
struct LigneVente {
    QString detail;
    QString rabais;
    QString net;
    QString total;
    QString description;
};

// A deposit line is told by its description, exactly (letter case counts).
inline const QString Acompte = QStringLiteral("Acompte");

// The sums of the sale: deposit lines count only as deposits.
struct TotauxVente {
    double net = 0;     // quantity x unit price of the other lines
    double rabais = 0;  // their discount amounts
    double total = 0;   // their line totals: the total to cash
    double acompte = 0; // the deposit lines' totals
};
TotauxVente totauxVente(const std::vector<LigneVente>& lignes);

// The surcharge of `pourcent` per cent on the rounded total, rounded to 0.05.
double fraisCaisse(double valeurEncaisse, double pourcent);

// The change in the home currency for an amount received and a total in the chosen currency:
// "#0.00", or empty when nothing is to be given back, and empty for a rate of 0, which no
// amount can be converted back from.
QString aRendre(double recu, double totalDevise, double cours);

} // namespace till
