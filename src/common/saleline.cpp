/*
 * Builds and reads back the till's fixed-column sale line texts. textesLigne turns an entry row
 * into the ten stored texts. It lays the line out twice through detail: once with the department
 * at RubriqueVisible and once at RubriqueComplete. refusColonnes checks beforehand, on the same
 * formatted texts, that quantity, amounts and discount fit the columns lireLigne depends on.
 * lireLigne finds the first blank and counts the amounts from the right end.
 */
#include "common/saleline.h"

#include "common/fieldtext.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"

#include <QStringList>

namespace common {

LigneLue lireLigne(const QString& texte, int largeurRubrique) {
    LigneLue ligne;
    qsizetype blanc = texte.indexOf(u' ');
    // With no blank the whole text is the quantity, and both mid calls start past the end, so the
    // department and the amounts come out empty.
    if (blanc < 0) blanc = texte.size();
    ligne.quantite = basic::Val(texte.left(blanc));
    const QString rubrique = texte.mid(blanc + 1, largeurRubrique);
    // The department cell is cut at its fixed width first, so no amount leaks into it; with
    // RubriqueComplete (50) only 48 characters are kept.
    ligne.rubrique = rubrique.left(48).trimmed();

    const QStringList montants =
        texte.mid(blanc + 1 + largeurRubrique).split(u' ', Qt::SkipEmptyParts);
    // Three or more amounts read as price, discount, total from the right. Two mean the discount
    // column was blank: "01 Skis  120.00     120.00" gives price 120 and total 120 with discount
    // 0. One amount is taken as the total alone.
    const qsizetype n = montants.size();
    if (n >= 1) ligne.total = basic::Val(montants[n - 1]);
    if (n >= 3) {
        ligne.rabais = basic::Val(montants[n - 2]);
        ligne.prix = basic::Val(montants[n - 3]);
    } else if (n == 2) {
        ligne.prix = basic::Val(montants[0]);
    }
    return ligne;
}

namespace {

const QString MontantColonne = QStringLiteral("######0.00");

QString quantite(const SaisieLigne& s) {
    return basic::Format(basic::Val(s.Quantite), QStringLiteral("00"));
}

QString rubrique(const SaisieLigne& s, int largeur) {
    // Cut to the width and then padded, so the department cell is exactly `largeur` characters and
    // the amounts after it start at a fixed place.
    return debutTexte(s.Rayon, largeur).leftJustified(largeur, u' ');
}

QString prix(const SaisieLigne& s) {
    return basic::Format(valeurChamp(s.Prixpce), MontantColonne);
}

QString total(const SaisieLigne& s) {
    return basic::Format(valeurChamp(s.PrixTotalPce), MontantColonne);
}

QString rabaisValeur(const SaisieLigne& s) {
    return basic::Format(basic::Val(s.RabaisPourcent), QStringLiteral("#0"));
}

QString rabais(const SaisieLigne& s, ColonneRabais colonne) {
    // Only the Texte column shows a non-numeric discount as typed; a numeric one, and every
    // discount in the Valeur column, goes through the "#0" format.
    if (colonne == ColonneRabais::Texte && !basic::IsNumeric(s.RabaisPourcent))
        return s.RabaisPourcent;
    return rabaisValeur(s);
}

// Layout: quantity as "00" (3 becomes "03", -3 becomes "-03"), a blank, the department, a blank,
// the price right-aligned to 8, the discount to 4 (one leading blank for up to 3 digits), a blank
// and the total to 8.
QString detail(const SaisieLigne& s, int largeur, const QString& rabais) {
    return quantite(s) + u' ' + rubrique(s, largeur) + u' ' + AligneDroite(prix(s), 7) +
           AligneDroite(rabais, 3) + u' ' + AligneDroite(total(s), 7);
}

} // namespace

QString AligneDroite(const QString& Valeur, int Largeur) {
    // For "12.50" and width 7: 7 - 5 + 1 = 3 blanks, giving "   12.50", 8 characters.
    const int blancs = Largeur - int(Valeur.size()) + 1;
    return blancs > 0 ? basic::Space(blancs) + Valeur : Valeur;
}

TextesLigne textesLigne(const SaisieLigne& s, ColonneRabais colonne) {
    TextesLigne t;
    t.Ligne = detail(s, RubriqueVisible, rabais(s, colonne));
    t.TypeRayon = basic::CStr(basic::Val(s.TypeRayon));
    t.Acheteur = debutTexte(s.Acheteur, 15);
    // The complete twin always uses the numeric discount, whatever column the shown line uses.
    t.LigneComplete = detail(s, RubriqueComplete, rabaisValeur(s));
    // The combo's own entries are dates already; a date typed another way is written alike.
    t.Date = basic::IsDate(s.Date)
                 ? basic::Format(basic::CDate(s.Date), QStringLiteral("dd.mm.yyyy"))
                 : s.Date;
    const double montant = valeurChamp(s.Prixpce);
    const double encaisse = valeurChamp(s.PrixTotalPce);
    // Discount amount is unit price times quantity minus the cashed total: 2 × 50.00 − 90.00 gives
    // "10.00"; a return (-1) with price and total equal in sign gives a negative discount.
    t.RabaisFr = basic::Format(montant * basic::Val(s.Quantite) - encaisse, QStringLiteral("0.00"));
    t.PrixTotalPce = basic::Format(encaisse, QStringLiteral("#0.00"));
    t.Prixpce = basic::Format(montant, QStringLiteral("#0.00"));
    t.CodeStock = s.CodeStock;
    t.Description = s.Description;
    return t;
}

QString refusColonnes(const SaisieLigne& s, ColonneRabais colonne) {
    const double q = basic::Val(s.Quantite);
    // Whole numbers from -99 to 99 are the ones the "00" quantity format writes in at most two
    // digits plus a sign.
    if (q != basic::Int(q) || q < -99 || q > 99)
        return QStringLiteral("La quantité doit être un nombre entier de -99 à 99.");
    // Measured on the formatted text that detail writes, so the width checked is the width
    // printed.
    if (prix(s).size() > 8)
        return QStringLiteral("Le prix unitaire ne tient pas dans sa colonne (8 caractères).");
    if (total(s).size() > 8)
        return QStringLiteral("Le total de la ligne ne tient pas dans sa colonne (8 caractères).");
    // Both discount forms are checked, since the shown line and its complete twin each use one. A
    // blank inside a typed discount would split into an extra amount when read back.
    for (const QString& r : {rabais(s, colonne), rabaisValeur(s)})
        if (r.size() > 3 || r.contains(u' '))
            return QStringLiteral("Le rabais ne tient pas dans sa colonne (3 caractères).");
    return {};
}

} // namespace common
