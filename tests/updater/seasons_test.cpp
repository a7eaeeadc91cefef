// The archive pass of an update over an installation's Archive folder.
#include "helpers.h"

#include "platform/db/recordset.h"
#include "support/installroot.h"
#include "schema/seasons.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace updater;
using namespace schema;
using updatertest::Recorder;

namespace VELLORA_TEST_FILE {

// The path the update boxes show, in the Windows form that captions and messages quote back.
// local() gives the same folder's place under the test's installation root.
const QString Folder = "c:\\userdat\\magasin\\location\\Archive\\";

QString shown(int year) {
    return Folder + QString::number(year) + ".mdb";
}

// There is one box for each year from 1997 to 2002, in field order. text2002 is the box the later
// tests replace to change the folder the pass works in.
SeasonArchiveBoxes boxes() {
    return {shown(1997), shown(1998), shown(1999), shown(2000), shown(2001), shown(2002)};
}

class SeasonArchives : public ::testing::Test {
protected:
    // Each test gets a fresh root, so archives made by one test never reach another.
    testsupport::InstallRoot root;

    QString local(const QString& name) const {
        return root.path("c/userdat/magasin/location/Archive/" + name);
    }

    // Season archives as the archiving leaves them, one record in each.
    void makeYears(int first, int last) const {
        // The folder must exist before createDatabase, which fails in a missing folder with error
        // 3044 in the upgrade tests. local("") yields the folder itself.
        QDir().mkpath(local(""));
        for (int year = first; year <= last; ++year) {
            createDatabase(Kind::SeasonArchive, local(QString::number(year) + ".mdb"));
            // One record in each year lets records() tell a kept archive (1 record) from one the
            // pass created (0).
            addRecord(year);
        }
    }

    void addRecord(int year) const {
        db::Recordset records =
            db::Database::open(local(QString::number(year) + ".mdb"))->openRecordset("Location");
        records.addNew();
        records["Nom"] = "Saison " + QString::number(year);
        records.update();
    }

    int records(int year) const {
        return db::Database::open(local(QString::number(year) + ".mdb"))
            ->openRecordset("Location")
            .recordCount();
    }
};

// Keeps only the per-file completion captions and drops the other progress captions, so the order
// of files can be compared exactly.
QStringList doneCaptions(const Recorder& recorder) {
    QStringList done;
    for (const QString& caption : recorder.captions)
        if (caption.startsWith("Mise à jour de la base de donnée (")) done << caption;
    return done;
}

// For example, done(2003) is the caption quoting Folder + "2003.mdb".
QString done(int year) {
    return "Mise à jour de la base de donnée (" + shown(year) + ") effectuée";
}


TEST_F(SeasonArchives, MissingYearsFrom2012OnAreCreatedEmptyAndEveryYearIsUpgraded) {
    makeYears(1998, 2012);
    // 2005 lost its Location table; 2020 was archived ahead of the pass.
    {
        const QString year2005 = local("2005.mdb");
        // The rebuilt 2005 holds DetaiLoc only, so the pass must add Location and announce it as
        // the first message.
        QFile::remove(year2005);
        db::Database::create(year2005)->createTable(
            updatertest::listedTable(Kind::SeasonArchive, "DetaiLoc"));
    }
    // 2020 already exists, so the creation range must pass over it without a message.
    createDatabase(Kind::SeasonArchive, local("2020.mdb"));
    addRecord(2020);

    Recorder recorder;
    upgradeSeasonArchives(boxes(), recorder);

    QStringList expectedMessages = {"Creation de : Location"};
    QStringList expectedCaptions;
    for (int year = 1998; year <= 2012; ++year)
        expectedCaptions << done(year);
    // 2012 opens both loops, so its completion caption is expected twice: last of the existing
    // years and first of the range up to 2032. The range announces 2013 to 2032 except 2020, which
    // makes 19 creations.
    for (int year = 2012; year <= 2032; ++year) {
        if (year > 2012 && year != 2020) expectedMessages << "Creation de la base " + shown(year);
        expectedCaptions << done(year);
    }
    EXPECT_EQ(recorder.messages, expectedMessages); // 1997 is skipped without a word
    EXPECT_EQ(doneCaptions(recorder), expectedCaptions);

    // Every year after 2012, created or kept, ends with both tables and an empty DetaiLoc.
    for (int year = 2013; year <= 2032; ++year) {
        const auto archive = db::Database::open(local(QString::number(year) + ".mdb"));
        EXPECT_EQ(archive->tableNames(), (QStringList{"DetaiLoc", "Location"})) << year;
        EXPECT_EQ(archive->openRecordset("DetaiLoc").recordCount(), 0) << year;
    }
    // A created year holds no season of another file; an existing one keeps its records.
    EXPECT_EQ(records(2013), 0);
    EXPECT_EQ(records(2020), 1);
    EXPECT_EQ(records(1998), 1);
    EXPECT_EQ(db::Database::open(local("2005.mdb"))->tableNames(),
              (QStringList{"DetaiLoc", "Location"}));

    // A second pass over the same folder finds every year and table present and reports nothing.
    Recorder again;
    upgradeSeasonArchives(boxes(), again);
    EXPECT_TRUE(again.messages.isEmpty());
}

TEST_F(SeasonArchives, YearsBoxesAndFoldersAreFoundInAnyLetterCase) {
    makeYears(1998, 2032);
    // Only the folder's letter case changes; the archives inside keep their names.
    QDir().rename(root.path("c/userdat/magasin/location/Archive"),
                  root.path("c/userdat/magasin/location/ARCHIVE"));
    // 1997 exists here in capitals, unlike the other tests, so the first box is upgraded too.
    createDatabase(Kind::SeasonArchive, root.path("c/userdat/magasin/location/ARCHIVE/1997.MDB"));

    SeasonArchiveBoxes upperCase = boxes();
    upperCase.text2002 = "C:\\USERDAT\\MAGASIN\\LOCATION\\ARCHIVE\\2002.MDB";
    Recorder recorder;
    upgradeSeasonArchives(upperCase, recorder);
    EXPECT_TRUE(recorder.messages.isEmpty());
    const QStringList captions = doneCaptions(recorder);
    // The count is 1997, then the five years 1998 to 2002 from the boxes, then the ten years 2003
    // to 2012, then 2012 to 2032 again: 37 captions. None of them comes with a creation message,
    // because every year exists.
    ASSERT_EQ(captions.size(), 1 + 5 + 10 + 21);
    EXPECT_EQ(captions.first(), done(1997));
    // The later years keep the box's prefix and the folder's own spelling "Archive".
    EXPECT_EQ(captions[6], "Mise à jour de la base de donnée "
                           "(C:\\USERDAT\\MAGASIN\\LOCATION\\Archive\\2003.mdb) effectuée");
}

// A new installation has the seasons it kept, or none: a missing year up to 2012 has nothing
// to upgrade, and only the years after it are created.
TEST_F(SeasonArchives, MissingYearsUpTo2012AreSkippedWithoutAWord) {
    makeYears(1999, 2004);
    makeYears(2010, 2010);

    Recorder recorder;
    upgradeSeasonArchives(boxes(), recorder);

    QStringList expectedCaptions;
    QStringList expectedMessages;
    for (int year : {1999, 2000, 2001, 2002, 2003, 2004, 2010})
        expectedCaptions << done(year);
    for (int year = 2013; year <= 2032; ++year) {
        expectedMessages << "Creation de la base " + shown(year);
        expectedCaptions << done(year);
    }
    EXPECT_EQ(doneCaptions(recorder), expectedCaptions);
    EXPECT_EQ(recorder.messages, expectedMessages);
    for (int year : {1997, 1998, 2005, 2011, 2012})
        EXPECT_FALSE(QFileInfo::exists(local(QString::number(year) + ".mdb"))) << year;
    EXPECT_EQ(records(2010), 1);
}

TEST_F(SeasonArchives, ABoxWithoutAnArchiveFolderStopsThePass) {
    makeYears(1998, 2032);
    SeasonArchiveBoxes noFolder = boxes();
    // This box points into a folder named Saisons, which holds its own 2002 archive.
    noFolder.text2002 = "c:\\userdat\\magasin\\location\\Saisons\\2002.mdb";
    QDir().mkpath(root.path("c/userdat/magasin/location/Saisons"));
    createDatabase(Kind::SeasonArchive, root.path("c/userdat/magasin/location/Saisons/2002.mdb"));

    const auto error = updatertest::errorOf([&] {
        // A default UpgradeObserver is enough, since only the error is checked.
        UpgradeObserver silent;
        upgradeSeasonArchives(noFolder, silent);
    });
    ASSERT_TRUE(error);
    // The error carries number 76 and quotes the replaced box's path in its description.
    EXPECT_EQ(error->number(), 76);
    EXPECT_TRUE(error->description().contains(noFolder.text2002));
}

TEST_F(SeasonArchives, ExisteFichierFindsFilesOnly) {
    // A folder named like an archive must not count as a file.
    QDir().mkpath(local("2001.mdb")); // a folder of that name
    createDatabase(Kind::SeasonArchive, local("1999.MDB"));
    const struct {
        QString path;
        bool exists;
    } cases[] = {
        {shown(1999), true},  {Folder + "1999.MDB", true},
        {shown(2000), false}, {shown(2001), false},
        {"", false},          {"/etc/passwd", false},
    };
    // The name's letter case does not matter. A missing name, the empty path and an absolute host
    // path all count as absent.
    for (const auto& c : cases)
        EXPECT_EQ(ExisteFichier(c.path), c.exists) << c.path.toStdString();
}

} // namespace
