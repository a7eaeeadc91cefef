/*
 * Decides what Enter in the department field does with its text, trying in order a two-character
 * department code, a four-, thirteen- or twelve-character stock code, a position code, and
 * otherwise the price. articleStock builds the stock result only once the code's number parts fit
 * in 32 bits.
 */
#include "till/codeentry.h"

#include "platform/basic/conversion.h"
#include "platform/basic/strings.h"
#include "till/stock.h"

#include <limits>

namespace till {

namespace {

using Suite = SaisieRubrique::Suite;
using Champ = SaisieRubrique::Champ;

bool tient32Bits(double valeur) {
    return valeur >= std::numeric_limits<qint32>::min() &&
           valeur <= std::numeric_limits<qint32>::max();
}

// On refusal, suite stays Rien while texte544 is already set, so a refused 13-character code still
// shows text 544 first.
SaisieRubrique articleStock(const QString& code, bool texte544) {
    SaisieRubrique s;
    s.texte544 = texte544;
    // The till journal keeps the code's last ten characters as a 32-bit number: a code beyond
    // it would fail the checkout halfway.
    if (!tient32Bits(basic::Val(basic::Right(code, 10))) ||
        !tient32Bits(basic::Val(basic::Mid(code, 2, 9)))) {
        s.refus = QStringLiteral("Le code ") + code +
                  QStringLiteral(" n'est pas un code d'article du stock : il est trop grand.");
        return s;
    }
    const StockCode c = decoupeCodeStock(code);
    s.suite = Suite::ArticleStock;
    s.codeStock = code;
    s.article = c.article;
    s.magasin = c.magasin;
    return s;
}

bool codePosition(const QString& texte) {
    return texte.size() >= 2 && texte.startsWith(u';') && texte.endsWith(u':');
}

} // namespace

SaisieRubrique decodeRubrique(const QString& texte, const QStringList& departements) {
    SaisieRubrique s;
    const int longueur = texte.size();
    // "00" has Val 0 and so matches no department. Whenever no name matches, suite stays Rien.
    // Only this branch clears passeTouche.
    if (longueur == 2) {
        // The code is the two characters before the name's last one: "Textile (12)".
        if (basic::Val(texte) > 0)
            for (int i = 0; i < departements.size(); ++i) {
                const QString& nom = departements[i];
                if (nom.size() < 3 || nom.mid(nom.size() - 3, 2) != texte) continue;
                s.suite = Suite::Rubrique;
                s.index = i;
                s.focus = Champ::Montant;
                s.passeTouche = false;
                break;
            }
        return s;
    }
    // A position code of four characters (";12:") is a position, not an article number.
    if (longueur == 4 && !codePosition(texte))
        return basic::Val(texte) > 0
                   ? articleStock(QStringLiteral("000000") + texte + QStringLiteral("01"), false)
                   : s;
    // A 13-digit code keeps ten of its digits and gets "01" appended, as a four-digit one does, so
    // every stock code passed on has 12 characters: "1234" becomes "000000123401".
    if (longueur == 13 && AllNumerique(texte))
        return articleStock(basic::Mid(texte, 3, 10) + QStringLiteral("01"), true);
    if (longueur == 12 && AllNumerique(texte)) return articleStock(texte, false);
    if (codePosition(texte)) {
        const double position = basic::Val(texte.mid(1, longueur - 2));
        // The number must be an index of the list. With three departments, ";2:" selects the third
        // and ";3:" gives Rien.
        if (position >= 0 && position <= departements.size() - 1) {
            s.suite = Suite::Rubrique;
            s.index = basic::CInt(position);
            s.focus = Champ::Rabais;
        }
        return s;
    }
    s.suite = Suite::Prix;
    return s;
}

} // namespace till
