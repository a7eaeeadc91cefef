/*
 * Four readings of a number, each one basic::readNumber call with different options; the two that
 * return a plain double give 0 when no number is read.
 */
#include "common/nombres.h"

#include "platform/basic/conversion.h"

namespace common {

double valeurTexte(const QString& texte) {
    return basic::readNumber(texte, {}).value_or(0);
}

std::optional<double> nombreSaisi(const QString& texte) {
    return basic::readNumber(texte, {.whole = true});
}

double valeurChamp(const QString& texte) {
    return basic::readNumber(texte, {.groups = true}).value_or(0);
}

std::optional<double> montantSaisi(const QString& texte) {
    return basic::readNumber(texte, {.groups = true, .whole = true});
}

} // namespace common
