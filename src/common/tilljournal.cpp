/*
 * Checks and writes till journal rows: refusJournal tests the till number setting and every line's
 * numbers before any row is added, then EcritLigneCaisse adds and updates one row per line on the
 * caller's open recordset. Calling the check first keeps a checkout from stopping after only some
 * of its rows.
 */
#include "common/tilljournal.h"

#include "common/fieldtext.h"
#include "common/globals.h"
#include "platform/basic/conversion.h"
#include "platform/basic/strings.h"

#include <cmath>
#include <limits>

namespace common {

namespace {

// Whether a whole-number field of that type holds the value, rounded as the database rounds it.
template <class T> bool tient(double valeur) {
    // nearbyint rounds in the current rounding mode, to nearest by default, so 32767.4 fits a
    // qint16 while 32767.6, rounding to 32768, does not; infinities and NaN fail on isfinite.
    const double arrondi = std::nearbyint(valeur);
    return std::isfinite(valeur) && arrondi >= std::numeric_limits<T>::min() &&
           arrondi <= std::numeric_limits<T>::max();
}

} // namespace

QString refusJournal(const QList<LigneCaisse>& lignes) {
    const QString numero = basic::Trim(GlbNumCaisse);
    // The trimmed text must be numeric and must round into a qint16, since EcritLigneCaisse stores
    // the value of that same trimmed text in NumCaisse.
    if (!basic::IsNumeric(numero) || !tient<qint16>(basic::Val(numero)))
        return QStringLiteral("Le numéro de caisse \"%1\" des réglages n'est pas un nombre "
                              "entier de -32768 à 32767 : la vente n'est pas enregistrée.")
            .arg(numero);
    for (const LigneCaisse& l : lignes) {
        const bool entiers = tient<qint16>(l.nbrepce) && tient<qint16>(l.typeRayon) &&
                             tient<qint16>(l.drapeau) &&
                             (!l.numArtStock || tient<qint32>(*l.numArtStock));
        const bool montants = std::isfinite(l.encaissementTotal) && std::isfinite(l.rabaisFr) &&
                              std::isfinite(l.prixTotalPce) && std::isfinite(l.fraisCaisse) &&
                              std::isfinite(l.rabaisPourcent) &&
                              (!l.prixpce || std::isfinite(*l.prixpce));
        if (!entiers || !montants)
            return QStringLiteral("La ligne \"%1\" a une valeur trop grande pour le journal de "
                                  "caisse (quantité, type de rayon ou numéro de stock) : la "
                                  "vente n'est pas enregistrée.")
                .arg(l.rayon);
    }
    return {};
}

void EcritLigneCaisse(db::Recordset& caisse, const LigneCaisse& l, const QDateTime& moment) {
    caisse.addNew();
    caisse["Date"] = moment.date();
    caisse["Heure"] = moment;
    caisse["NumMagasin"] = GlbNumStock.text();
    caisse["NumCaisse"] = basic::Val(basic::Trim(GlbNumCaisse));
    texteCoupe(caisse["TypePaiement"], l.typePaiement);
    caisse["EncaissementTotal"] = l.encaissementTotal;
    caisse["Nbrepce"] = l.nbrepce;
    texteCoupe(caisse["Rayon"], l.rayon);
    // Optional fields are set only when present; otherwise the new row keeps its default.
    if (l.prixpce) caisse["Prixpce"] = *l.prixpce;
    caisse["rabaisPourcent"] = l.rabaisPourcent;
    caisse["RabaisFr"] = l.rabaisFr;
    caisse["PrixTotalPce"] = l.prixTotalPce;
    caisse["FraisCaisse"] = l.fraisCaisse;
    caisse["TypeRayon"] = l.typeRayon;
    caisse["Drapeau"] = l.drapeau;
    if (l.numArtStock) caisse["NumArtStock"] = *l.numArtStock;
    caisse.update();
}

} // namespace common
