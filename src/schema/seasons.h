#pragma once

#include "schema/schema.h"

#include <QString>

namespace schema {

// A season runs from 1 June to 30 May; its archive is the file "<first year>.mdb" in the
// folder "Archive" of the data folder. The pass handles the seasons from 1997 to the last year.
constexpr int LastSkippedYear = 2012; // up to here a missing year has nothing to upgrade
constexpr int LastArchiveYear = 2032;
// The archives the pass looks at: 1997, the five boxes, 2003 to 2012, and 2012 to 2032.
constexpr int SeasonArchivePasses =
    1 + 5 + (LastSkippedYear - 2002) + (LastArchiveYear - LastSkippedYear + 1);

// The archive paths of the updater window's boxes `Text1997` to `Text2002`, as they stand
// (Windows paths, as in the settings).
struct SeasonArchiveBoxes {
    QString text1997;
    QString text1998;
    QString text1999;
    QString text2000;
    QString text2001;
    QString text2002;
};

// Whether a file of that name exists, its name compared without regard to letter case.
bool ExisteFichier(const QString& path);

// The archive pass of an update: upgrades 1997 from its box, 1998 to 2002 from their boxes,
// 2003 to 2012 in the folder of the 2002 box, then every year from 2012 to 2032. A missing year
// up to 2012 is skipped without a word (a new installation has only the seasons it kept); a
// missing later year is created first as an empty season archive. After each archive
// upgraded, done() names it. The first error stops the pass; it names the file.
void upgradeSeasonArchives(const SeasonArchiveBoxes& boxes, UpgradeObserver& observer);

} // namespace schema
