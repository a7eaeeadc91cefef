/*
 * Copies eighteen named article fields, one assignment each, from the current row of `de` into the
 * row of `vers`; every other field of `vers` is left as it was.
 */
#include "common/articlemove.h"

namespace common {

void copieArticle(const db::Recordset& de, db::Recordset& vers) {
    for (const char* champ :
         {"NumArticle", "Type", "marque", "Modele", "Grandeur", "Couleur", "CatPrix", "NumSerie",
          "Fixation", "ValAchat", "ValVente", "JoursLoc", "Montantrap", "MiseEnService",
          "PrixVenteSki", "PrixVenteFix", "EtatArticle", "MontantTest"})
        vers[champ] = de.value(champ);
}

} // namespace common
