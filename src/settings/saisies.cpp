#include "settings/saisies.h"

#include "common/binding.h"

#include <QCoreApplication>

namespace settings {

QString refusNombre(const QString& libelle, const QString& texte) {
    if (texte.trimmed().isEmpty() || common::nombreSaisi(texte)) return {};
    return QCoreApplication::translate("settings", "%1: \"%2\" is not a number: nothing was saved.")
        .arg(libelle, texte);
}

double nombreBoite(const QString& texte) {
    return common::nombreSaisi(texte).value_or(0);
}

} // namespace settings
