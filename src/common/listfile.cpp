/*
 * Finds, reads and writes the program folder's list files; each path is built in Windows form and
 * turned into a Linux path before opening. entreeRelue tells whether an entry would come back
 * unchanged when read item by item.
 */
#include "common/listfile.h"

#include "common/globals.h"
#include "platform/basic/cp1252.h"
#include "platform/basic/seqfile.h"
#include "platform/sys/paths.h"

QString cheminListe(const QString& fichier) {
    return GlbEmplacementProgramme + QLatin1Char('\\') + fichier;
}

QStringList entreesListe(const QString& fichier) {
    basic::SeqReader lecture(sys::toLinuxPath(cheminListe(fichier)));
    QStringList entrees;
    while (!lecture.atEnd())
        entrees << lecture.input();
    return entrees;
}

bool entreeRelue(const QString& entree) {
    // For example "Ski, rouge" fails on its comma and " Ski" on its blank.
    return !entree.contains(u',') && !entree.startsWith(u'"') && entree.trimmed() == entree &&
           basic::fromCp1252(basic::toCp1252(entree)) == entree;
}

void ecritListe(const QString& fichier, const QStringList& entrees) {
    basic::SeqWriter ecriture(sys::toLinuxPath(cheminListe(fichier)));
    for (const QString& entree : entrees)
        ecriture.print(entree);
    ecriture.close();
}
