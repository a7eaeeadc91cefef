/*
 * Helpers the settings dialogs share: the number a checked box holds, whether a value survives the
 * settings file as typed, and whether keys changed in the file since a dialog showed them.
 */
#include "settings/saisies.h"

#include "common/binding.h"
#include "platform/basic/cp1252.h"

#include <QCoreApplication>

namespace settings {

double nombreBoite(const QString& texte) {
    // An entry that gives no number reads as 0.
    return common::nombreSaisi(texte).value_or(0);
}

QString refusValeurIni(const QString& cle, const QString& texte) {
    // The reader gives back at most 254 characters; the file is Windows-1252.
    if (texte.size() <= 254 && basic::fromCp1252(basic::toCp1252(texte)) == texte) return {};
    return QCoreApplication::translate("settings",
                                       "%1: \"%2\" cannot be kept in the settings file, which "
                                       "holds at most 254 characters of Windows-1252 a value. "
                                       "Nothing was saved.")
        .arg(cle, texte);
}

QString refusCleChangee(std::span<const QString> lus, std::span<const QString> montres,
                        const std::function<QString(size_t)>& cle, const QString& fichier) {
    // Only the common length of both spans is compared; the first index that differs names the
    // key.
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
