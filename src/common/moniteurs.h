#pragma once

#include "platform/basic/error.h"
#include "platform/ui/boundary.h"

#include <QStringList>

// The instructors of the shop: the file named by GlbFichierMoniteur, one instructor a line, each
// whole line (commas and quotes included, untrimmed) one entry.

// The lines of the instructor file; none when its name is blank. basic::Error when it cannot be
// read (53 when it is missing).
QStringList lignesMoniteurs();

// Appends the instructors to a list or combo box, after what it holds. A file that is named but
// missing (or its folder) leaves the list as it is, as a shop without instructors has none; another
// failure to read it is shown, and the window serves without the instructors.
template <class List> void RempliMoniteur(List& liste) {
    try {
        for (const QString& ligne : lignesMoniteurs())
            liste.AddItem(ligne);
    } catch (const basic::Error& error) {
        if (error.number() != basic::err::FileNotFound &&
            error.number() != basic::err::PathNotFound)
            ui::showUncaught(error);
    }
}
