/*
 * Tests the archive chooser. dossierArchive derives the archive folder from a stored database
 * path. The SelectArchive window lists the .mdb files of the folder named in the settings file,
 * shows the archive in use in its label, and puts the last entry clicked into GlbBaseArchive. That
 * choice is not written back to the settings file. The window tests use the Editor fixture, and
 * each test changes its settings file path and globals as it needs.
 */
#include "masterdata.h"
#include "support/casename.h"

#include "common/helpers.h"
#include "masterdata/selectarchive.h"
#include "platform/profile/profile.h"

#include <QDir>
#include <QFile>

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

struct Derivation {
    // Archive path as stored, in backslash-separated Windows form.
    const char* baseArchive;
    // Expected folder, with Location and Archive written in this case whatever the input's case.
    const char* dossier;
};

class SelectArchiveFolder : public ::testing::TestWithParam<Derivation> {};

TEST_P(SelectArchiveFolder, IsCutAfterTheFirstLocationFolder) {
    EXPECT_EQ(masterdata::dossierArchive(QString::fromUtf8(GetParam().baseArchive)),
              QString::fromUtf8(GetParam().dossier));
}

INSTANTIATE_TEST_SUITE_P(
    Values, SelectArchiveFolder,
    ::testing::Values(
        Derivation{"c:\\userdat\\magasin\\location\\Archive\\1998.mdb",
                   "c:\\userdat\\magasin\\Location\\Archive"},
        Derivation{"D:\\SHOP\\LOCATION\\ARCHIVE\\2001.MDB", "D:\\SHOP\\Location\\Archive"},
        Derivation{"c:\\location\\old\\location\\Archive\\2003.mdb", "c:\\Location\\Archive"},
        Derivation{"d:\\archives\\2001.mdb", "Location\\Archive"},
        Derivation{"c:\\userdat\\locations\\2001.mdb", "c:\\userdat\\Location\\Archive"},
        Derivation{"", "Location\\Archive"}),
    [](const auto& info) { return testsupport::caseName(info.param.baseArchive) + "_"; });

class SelectArchiveWindow : public Editor {
protected:
    // Clicks the centre of the entry's row inside the viewport, as a user would, so the window's
    // click handling runs.
    static void clickEntry(SelectArchive& window, int index) {
        ui::ListBox& list = *window.List1;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualRect(list.model()->index(index, 0)).center());
    }
    // Reads the list's entries in their shown order.
    static QStringList entries(const SelectArchive& window) {
        QStringList list;
        for (int i = 0; i < window.List1->ListCount(); ++i)
            list << window.List1->List(i);
        return list;
    }
};

TEST_F(SelectArchiveWindow, ListsTheArchivesOfTheSettingsFolderAndTheLastClickCounts) {
    // The settings file names a folder in other letter case; the global names another archive.
    ASSERT_TRUE(profile::WritePrivateProfileString(
        QStringLiteral("BASEDONNEE"), QStringLiteral("BaseArchive"),
        QStringLiteral("c:\\USERDAT\\magasin\\LOCATION\\Archive\\2023.mdb"), FICHIERINI));
    // Differs in case from the settings value, because the folder is rebuilt with Location written
    // this way.
    const QString dossier = QStringLiteral("c:\\USERDAT\\magasin\\Location\\Archive");
    // sys::toLinuxPath maps the Windows path to a directory that can be created on disk.
    ASSERT_TRUE(QDir().mkpath(sys::toLinuxPath(dossier)));
    const QDir archives(sys::toLinuxPath(dossier));
    // Archives whose extensions differ in case, a hidden one and a text file, plus a directory
    // named like an archive.
    for (const char* nom : {"2001.MDB", "2002.Mdb", ".cachee.mdb", "notes.txt"}) {
        QFile fichier(archives.filePath(QLatin1String(nom)));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(archives.mkdir(QStringLiteral("dossier.mdb")));
    GlbBaseArchive = QStringLiteral("c:\\ailleurs\\1999.mdb");

    SelectArchive& window = uitest::shown<SelectArchive>();
    QStringList attendues;
    // The expected entries come from QDir's own filter on files only, so the window must match
    // them in order and in case and leave out the directory and the text file.
    for (const QString& nom : archives.entryList({QStringLiteral("*.mdb")}, QDir::Files))
        attendues << dossier + u'\\' + nom;
    ASSERT_GE(attendues.size(), 3);
    EXPECT_EQ(entries(window), attendues);
    // The label shows the archive in the global, not the one named in the settings file.
    EXPECT_EQ(window.Label1->text(), GlbBaseArchive);
    EXPECT_EQ(window.Command1->text(), QStringLiteral("&Ok"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Form1"));

    // Two clicks are made, and only the second one decides the global and the label.
    clickEntry(window, 1);
    clickEntry(window, 2);
    EXPECT_EQ(GlbBaseArchive, attendues[2]);
    EXPECT_EQ(window.Label1->text(), attendues[2]);
    click(window.Command1);
    // OK unloads the window and leaves the chosen archive in the global.
    EXPECT_EQ(ui::loadedForm(QStringLiteral("SelectArchive")), nullptr);
    EXPECT_EQ(GlbBaseArchive, attendues[2]);
    // The choice is never saved.
    EXPECT_EQ(
        LitFichierIni(FICHIERINI, QStringLiteral("BASEDONNEE"), QStringLiteral("BaseArchive")),
        QStringLiteral("c:\\USERDAT\\magasin\\LOCATION\\Archive\\2023.mdb"));
}

TEST_F(SelectArchiveWindow, WithoutItsSettingsFileListsNothingAndKeepsTheArchive) {
    // A settings path that does not exist leaves the window nothing to list.
    FICHIERINI = QStringLiteral("c:\\nulle\\part.ini");
    const QString enUsage = GlbBaseArchive;
    SelectArchive& window = uitest::shown<SelectArchive>();
    EXPECT_EQ(window.List1->ListCount(), 0);
    EXPECT_EQ(window.Label1->text(), enUsage);
    window.Unload();
    EXPECT_EQ(GlbBaseArchive, enUsage);
}

} // namespace VELLORA_TEST_FILE
