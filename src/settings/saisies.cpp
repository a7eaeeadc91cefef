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

QString refusLongueurIni(const QString& cle, const QString& texte) {
    constexpr int Lu = 254;
    if (texte.size() <= Lu) return {};
    return QCoreApplication::translate("common",
                                       "%1 holds at most %2 characters: \"%3\" is longer. "
                                       "Nothing was saved.")
        .arg(cle)
        .arg(Lu)
        .arg(texte);
}

QString refusCleChangee(std::span<const QString> lus, std::span<const QString> montres,
                        const std::function<QString(size_t)>& cle, const QString& fichier) {
    for (size_t i = 0; i < lus.size() && i < montres.size(); ++i)
        if (lus[i] != montres[i])
            return QCoreApplication::translate("settings",
                                               "The key %1 of %2 was changed since the dialog "
                                               "showed it: nothing was saved. Open the dialog "
                                               "again to see it.")
                .arg(cle(i), fichier);
    return {};
}

} // namespace settings
