#include "common/fieldtext.h"

namespace common {

void texteCoupe(db::Field champ, const QString& texte) {
    champ = texte.left(champ.size());
}

} // namespace common
