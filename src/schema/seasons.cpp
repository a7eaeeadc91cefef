#include "schema/seasons.h"

#include "platform/basic/error.h"
#include "platform/sys/paths.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace schema {

namespace {

// The part of the 2002 box before its archive folder, where the later years are looked for.
QString archivePrefix(const QString& text2002) {
    const qsizetype p = text2002.toUpper().indexOf(QLatin1String("ARCHIVE"));
    if (p < 0)
        throw basic::Error(
            basic::err::PathNotFound,
            QCoreApplication::translate("schema", "%1 : no folder Archive in the path")
                .arg(text2002));
    return text2002.left(p);
}

QString yearFile(const QString& prefix, int year) {
    return prefix + "Archive\\" + QString::number(year) + ".mdb";
}

} // namespace

bool ExisteFichier(const QString& path) {
    try {
        return QFileInfo(sys::toLinuxPath(path)).isFile();
    } catch (const basic::Error&) {
        return false; // an empty path, or one outside the installation, names no file of ours
    }
}

void upgradeSeasonArchives(const SeasonArchiveBoxes& boxes, UpgradeObserver& observer) {
    const auto upgrade = [&](const QString& shown) {
        upgradeDatabase(Kind::SeasonArchive, localPath(shown), observer, shown);
        observer.done("Mise à jour de la base de donnée (" + shown + ") effectuée");
    };
    const auto upgradeKept = [&](const QString& shown) {
        if (ExisteFichier(shown)) upgrade(shown);
    };

    for (const QString* box : {&boxes.text1997, &boxes.text1998, &boxes.text1999, &boxes.text2000,
                               &boxes.text2001, &boxes.text2002})
        upgradeKept(*box);

    const QString prefix = archivePrefix(boxes.text2002);
    for (int year = 2003; year <= LastSkippedYear; ++year)
        upgradeKept(yearFile(prefix, year));
    // The last skipped year is upgraded once more here, as every year that may be created.
    for (int year = LastSkippedYear; year <= LastArchiveYear; ++year) {
        const QString target = yearFile(prefix, year);
        if (!ExisteFichier(target)) {
            if (year <= LastSkippedYear) continue;
            // Made from the list, never copied from another year: that one holds a season.
            createDatabase(Kind::SeasonArchive, localPath(target), target);
            observer.message("Creation de la base " + target);
        }
        upgrade(target);
    }
}

} // namespace schema
