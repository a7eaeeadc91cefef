/*
 * debutTexte cuts a text to a width without splitting a surrogate pair: width 3 on "ab" plus an
 * emoji gives "ab". texteCoupe applies it to the field's size.
 */
#include "common/fieldtext.h"

namespace common {

QString debutTexte(const QString& texte, qsizetype largeur) {
    if (largeur <= 0) return {};
    if (texte.size() <= largeur) return texte;
    return texte.left(texte[largeur - 1].isHighSurrogate() ? largeur - 1 : largeur);
}

void texteCoupe(db::Field champ, const QString& texte) {
    champ = debutTexte(texte, champ.size());
}

} // namespace common
