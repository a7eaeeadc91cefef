#pragma once

#include "platform/basic/error.h"
#include "platform/ui/boundary.h"

#include <QString>
#include <QStringList>

// The reference list files of the program folder ("pays.dat", "marques.dat" ...): one entry a
// line, Windows-1252, CR LF. Every reader takes them item by item as Input # reads them, so an
// entry ends at a comma and loses the blanks at its ends.

// The Windows path of a list file of the program folder.
QString cheminListe(const QString& fichier);

// The entries of a list file, item by item. basic::Error when it cannot be read (53 when it is
// missing).
QStringList entreesListe(const QString& fichier);

// Adds the entries of a list file to a list or combo box; a file that cannot be read is shown,
// and the window serves without its list.
template <class List> void chargeFichier(List& liste, const QString& fichier) {
    try {
        for (const QString& entree : entreesListe(fichier))
            liste.AddItem(entree);
    } catch (const basic::Error& error) {
        ui::showUncaught(error);
    }
}

// Whether the readers read the entry back as it stands: one item (no comma, no double quote
// first, no blanks at its ends) of characters the code page holds.
bool entreeRelue(const QString& entree);

// Writes the entries one a line in place of the file, in one replacement: a write that fails
// leaves the file as it was. basic::Error when it cannot be written.
void ecritListe(const QString& fichier, const QStringList& entrees);
