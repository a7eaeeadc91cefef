/*
 * Turns the text of a swiped payment card into client fields: doubled separators are collapsed,
 * LitPisteCarte splits the track, the names are capitalised and cut to letters A to Z, and the
 * card's kind comes from the track's first three characters.
 */
#include "rental/cardswipe.h"

#include "common/helpers.h"

namespace rental {

namespace {

// The prefix is upper-cased first, so "b51…" gives "B51" and Eurocard; a prefix that none of the
// tests names gives the generic label.
QString genreCarte(const QString& piste) {
    const QString debut = piste.left(3).toUpper();
    if (debut == u"B34" || debut == u"B37") return QStringLiteral("American exp.");
    if (debut == u"B36") return QStringLiteral("Diners club");
    if (debut == u"B38" || debut.startsWith(u"B4")) return QStringLiteral("Visa corner");
    if (debut.startsWith(u"B5")) return QStringLiteral("Eurocard");
    return QStringLiteral("Carte de crédit");
}

} // namespace

QString EnleveDblChap(const QString& texte) {
    QString reduit = texte;
    // Replacement runs once from the left over pairs that do not overlap, so "^^^^" becomes "^^",
    // not "^".
    return reduit.replace(QStringLiteral("^^"), QStringLiteral("^"));
}

CarteLue LitCarte(const QString& texte, const QString& prenomActuel) {
    const QString piste = EnleveDblChap(texte);
    const PisteCarte lue = LitPisteCarte(piste);
    CarteLue carte;
    carte.numero = lue.numero;
    carte.pays = lue.pays;
    QString prenom = lue.prenom.value_or(prenomActuel);
    QString nom = lue.nom;
    MajusculeNom(prenom, 1);
    MajusculeNom(nom, 1);
    carte.nom = FiltreLettresAZ(nom);
    carte.prenom = FiltreLettresAZ(prenom);
    carte.genre = genreCarte(piste);
    carte.echeance = lue.echeance;
    return carte;
}

} // namespace rental
