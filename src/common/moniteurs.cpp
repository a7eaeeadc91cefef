/*
 * Reads the file GlbFichierMoniteur names, whole lines kept; a blank name gives no lines and opens
 * nothing.
 */
#include "common/moniteurs.h"

#include "common/globals.h"
#include "platform/basic/seqfile.h"
#include "platform/sys/paths.h"

QStringList lignesMoniteurs() {
    QStringList lignes;
    const QString fichier = GlbFichierMoniteur.trimmed();
    if (fichier.isEmpty()) return lignes;
    basic::SeqReader lecture(sys::toLinuxPath(fichier));
    while (!lecture.atEnd())
        lignes << lecture.lineInput();
    return lignes;
}
