#include "common/saleline.h"

#include "platform/basic/conversion.h"

#include <QStringList>

namespace common {

LigneLue lireLigne(const QString& texte, int largeurRubrique) {
    LigneLue ligne;
    qsizetype blanc = texte.indexOf(u' ');
    if (blanc < 0) blanc = texte.size();
    ligne.quantite = basic::Val(texte.left(blanc));
    const QString rubrique = texte.mid(blanc + 1, largeurRubrique);
    ligne.rubrique = rubrique.left(48).trimmed();

    const QStringList montants =
        texte.mid(blanc + 1 + largeurRubrique).split(u' ', Qt::SkipEmptyParts);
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

} // namespace common
