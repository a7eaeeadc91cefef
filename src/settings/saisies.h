#pragma once

#include <QString>

#include <functional>
#include <span>

// What the settings windows read from a typed number.
namespace settings {

// The number a box holds once common::refusNombreSaisi has passed it: 0 for an empty box, which
// the readers take as 0.
double nombreBoite(const QString& texte);

// Why a value for a key of a settings file is refused, naming the key: the file is Windows-1252
// and its reader gives back at most 254 characters, so a longer value would come back cut and a
// character outside the code page as "?". "" when it comes back as typed.
QString refusValeurIni(const QString& cle, const QString& texte);

// Why a dialog that edits keys of a settings file refuses to save over them, "" when it need not:
// the first key whose text in the file now (`lus`) is no longer what the dialog showed
// (`montres`), named by `cle` with its file. Another program or workstation wrote it meanwhile.
QString refusCleChangee(std::span<const QString> lus, std::span<const QString> montres,
                        const std::function<QString(size_t)>& cle, const QString& fichier);

} // namespace settings
