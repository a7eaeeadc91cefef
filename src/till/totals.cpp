/*
 * Computes the till's money figures: 0.05 rounding, line totals, the sale's sums with the deposits
 * kept apart, a surcharge and the change to hand back.
 */
#include "till/totals.h"

#include "common/saleline.h"
#include "platform/basic/conversion.h"
#include "platform/basic/format.h"

namespace till {

double arrondi5(double montant) {
    return basic::Int(montant * 20 + 0.5) / 20;
}

double totalLigne(double prix, double rabais, qint16 quantite) {
    // For p = 12.35, d = 10, q = 3: 90 x 12.35 = 1111.5, /100 = 11.115, x 3 = 33.345, x 20 =
    // 666.9, + 0.5 = 667.4, integer part 667, /20 = 33.35.
    double x = (100 - rabais) * prix;
    x = x / 100;
    x = x * quantite;
    x = x * 20;
    x = x + 0.5;
    return basic::Int(x) / 20;
}

TotauxVente totauxVente(const std::vector<LigneVente>& lignes) {
    TotauxVente sommes;
    for (const LigneVente& ligne : lignes) {
        if (ligne.description == Acompte) {
            sommes.acompte += basic::Val(ligne.total);
            continue;
        }
        sommes.total += basic::Val(ligne.total);
        sommes.rabais += basic::Val(ligne.rabais);
        // Only net is multiplied by the quantity read from the line's detail; total and rabais are
        // added as they are stored.
        const qint16 quantite = basic::CInt(common::lireLigne(ligne.detail).quantite);
        sommes.net += quantite * basic::Val(ligne.net);
    }
    return sommes;
}

double fraisCaisse(double valeurEncaisse, double pourcent) {
    return arrondi5(valeurEncaisse * pourcent / 100);
}

QString aRendre(double recu, double totalDevise, double cours) {
    const double difference = recu - totalDevise;
    if (difference <= 0 || cours == 0) return {};
    return basic::Format(difference / cours, QStringLiteral("#0.00"));
}

} // namespace till
