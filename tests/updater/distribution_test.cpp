// The copy of a delivered version to the installation folders of chemin.txt.
#include "helpers.h"

#include "support/installroot.h"
#include "updater/window/distribution.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace updater;
using updatertest::Recorder;

namespace VELLORA_TEST_FILE {

// Paths relative to the install root. Delivery is this workstation's Update folder. The other
// three are the installations that chemin.txt names: Remote stands for the \\caisse2 share and
// OtherDrive for the D: folder.
const QString Delivery = "c/userdat/magasin/location/Update/";
const QString Local = "c/userdat/magasin/location/";
const QString Remote = "unc/caisse2/c/userdat/magasin/location/";
const QString OtherDrive = "d/magasin/location/";

// A 64 KiB program, large enough that the 4096-byte file size limit in the failure test stops its
// copy partway.
const QByteArray NewProgram(64 * 1024, 'N');

class Distribution : public ::testing::Test {
protected:
    testsupport::InstallRoot root;

    // Two folders (this workstation's and another's, written with a trailing backslash), a
    // blank line and a folder on another drive; every installation holds the old program.
    void SetUp() override {
        // The lines end in CRLF, and the third line holds only spaces.
        root.write(Delivery + "chemin.txt", "c:\\userdat\\magasin\\location\r\n"
                                            "\\\\caisse2\\c\\userdat\\magasin\\location\\\r\n"
                                            "   \r\n"
                                            "D:\\magasin\\location\r\n");
        const QString program = root.write(Delivery + "Vellora", NewProgram);
        // The delivered program is marked executable, and each copied program must be executable
        // too.
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
        root.write(Delivery + "FichierConf.txt", "conf");
        // Each installation starts with the old program and an Update folder, which is where the
        // other installations receive the configuration files.
        for (const QString& installation : {Local, Remote, OtherDrive}) {
            root.write(installation + "Vellora", "old");
            QDir().mkpath(root.path(installation + "Update"));
        }
    }

    // Hidden files are listed as well, so a hidden leftover from a copy would be counted.
    QStringList filesIn(const QString& folder) const {
        return QDir(root.path(folder)).entryList(QDir::Files | QDir::Hidden);
    }
};

// The expected caption for one copy. The folder is used exactly as written in chemin.txt, so a
// folder with a trailing backslash gives a doubled backslash before Vellora.
QString copying(const QString& folder) {
    return "Copie de c:\\userdat\\magasin\\location\\update\\Vellora vers : " + folder +
           "\\Vellora";
}


// The blank line comes back as an empty entry in its place, and the second folder keeps its
// trailing backslash.
TEST_F(Distribution, TheListNamesItsFoldersAndABlankLineKeepsItsPlace) {
    EXPECT_EQ(installationFolders(), (QStringList{"c:\\userdat\\magasin\\location",
                                                  "\\\\caisse2\\c\\userdat\\magasin\\location\\",
                                                  "", "D:\\magasin\\location"}));
}

TEST_F(Distribution, EveryInstallationGetsTheProgramAndOthersTheirConfiguration) {
    // SetUp runs again on each pass to rewrite the files that the earlier pass changed.
    for (const bool configurationDelivered : {true, false}) {
        SCOPED_TRACE(configurationDelivered ? "configuration program delivered" : "not delivered");
        SetUp();
        if (configurationDelivered)
            root.write(Delivery + "Mistrel", "configuration");
        else
            QFile::remove(root.path(Delivery + "Mistrel"));
        // The configuration files are removed from the other installations first, so finding them
        // afterwards proves the update copied them.
        for (const QString& installation : {Remote, OtherDrive})
            for (const char* name : {"FichierConf.txt", "Mistrel"})
                QFile::remove(root.path(installation + "Update/" + QString(name)));

        Recorder recorder;
        MiseAJourExe(recorder);

        // Four lines give three captions, because the blank line is skipped without one.
        EXPECT_EQ(recorder.captions,
                  (QStringList{copying("c:\\userdat\\magasin\\location"),
                               copying("\\\\caisse2\\c\\userdat\\magasin\\location\\"),
                               copying("D:\\magasin\\location")}));
        for (const QString& installation : {Local, Remote, OtherDrive}) {
            EXPECT_EQ(root.read(installation + "Vellora"), NewProgram)
                << installation.toStdString();
            EXPECT_TRUE(QFileInfo(root.path(installation + "Vellora")).isExecutable());
        }
        // This workstation's own Update folder is the delivery: nothing is copied into it.
        EXPECT_EQ(filesIn(Delivery).size(), configurationDelivered ? 4 : 3);
        EXPECT_FALSE(QFileInfo::exists(root.path("c/Vellora"))) << "the blank line names no folder";
        for (const QString& installation : {Remote, OtherDrive}) {
            EXPECT_EQ(root.read(installation + "Update/FichierConf.txt"), "conf");
            EXPECT_EQ(QFileInfo::exists(root.path(installation + "Update/Mistrel")),
                      configurationDelivered);
        }
        QStringList skipped;
        if (!configurationDelivered)
            skipped = QStringList{
                "Le programme de configuration c:\\userdat\\magasin\\location\\Update\\Mistrel "
                "n'est pas livré : il n'est pas copié vers "
                "\\\\caisse2\\c\\userdat\\magasin\\location\\\\Update\\Mistrel",
                "Le programme de configuration c:\\userdat\\magasin\\location\\Update\\Mistrel "
                "n'est pas livré : il n'est pas copié vers D:\\magasin\\location\\Update\\Mistrel"};
        // Without Mistrel there is one message per other installation and no error. The remote
        // path shows a doubled backslash before Update.
        EXPECT_EQ(recorder.messages, skipped);
    }
}

TEST_F(Distribution, AFailedCopyLeavesTheOldFileAndStops) {
    // Each case breaks the setup in one way. It gives the error number expected and what each
    // installation's program must hold afterwards.
    const struct {
        const char* name;
        std::function<void()> breakIt;
        int number;
        QByteArray local, remote, otherDrive;
    } cases[] = {
        {"the remote installation has no Update folder",
         [&] { QDir(root.path(Remote + "Update")).removeRecursively(); }, 76, NewProgram,
         NewProgram, "old"},
        {"the disk fills up halfway", [] {}, 75, "old", "old", "old"},
        {"the program was not delivered", [&] { QFile::remove(root.path(Delivery + "Vellora")); },
         53, "old", "old", "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.breakIt();
        Recorder recorder;
        // The file size limit is created inside the lambda, so it holds only during this update
        // and only in the disk-full case.
        const auto error = updatertest::errorOf([&] {
            std::optional<testsupport::FileSizeLimit> full;
            if (c.number == 75) full.emplace(4096);
            MiseAJourExe(recorder);
        });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number(), c.number);
        // Without a remote Update folder, the local and remote programs are already replaced
        // before the error, and the other drive keeps the old one. In the other two cases no
        // program is replaced.
        EXPECT_EQ(root.read(Local + "Vellora"), c.local);
        EXPECT_EQ(root.read(Remote + "Vellora"), c.remote);
        EXPECT_EQ(root.read(OtherDrive + "Vellora"), c.otherDrive);
        // The local folder must hold only Vellora, with no temporary or partial file beside it.
        EXPECT_EQ(filesIn(Local), (QStringList{"Vellora"})) << "no partial copy is left";
    }
}

// Each bad entry comes after a valid folder, yet the local program stays old and no caption
// appears. So the whole list must be checked before the first copy.
TEST_F(Distribution, AFolderOutsideTheInstallationIsRefusedBeforeAnyCopy) {
    for (const QString bad :
         {"/etc", "c:\\userdat\\..\\..\\..\\etc", "\\\\caisse2\\c\\..\\..\\x"}) {
        SCOPED_TRACE(bad.toStdString());
        root.write(Delivery + "chemin.txt",
                   ("c:\\userdat\\magasin\\location\r\n" + bad + "\r\n").toLatin1());
        Recorder recorder;
        const auto error = updatertest::errorOf([&] { MiseAJourExe(recorder); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number(), 75);
        EXPECT_TRUE(error->description().contains(bad)) << error->description().toStdString();
        EXPECT_EQ(root.read(Local + "Vellora"), "old");
        EXPECT_TRUE(recorder.captions.isEmpty());
    }
}

// Without chemin.txt, reading the list fails with 53. createInstallationList then writes a single
// line naming this workstation's folder, which reads back as the only entry.
TEST_F(Distribution, AMissingListIsMadeForThisWorkstation) {
    QFile::remove(root.path(Delivery + "chemin.txt"));
    const auto missing = updatertest::errorOf([] { installationFolders(); });
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->number(), 53);

    createInstallationList();
    EXPECT_EQ(root.read(Delivery + "chemin.txt"), "c:\\userdat\\magasin\\location\r\n");
    EXPECT_EQ(installationFolders(), QStringList{"c:\\userdat\\magasin\\location"});
}

} // namespace
