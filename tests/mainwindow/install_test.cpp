/*
 * Checks what install::layOut lays down under a per-test install root: settings files with CRLF
 * endings, databases that hold their tables, playable wave sounds, language and print files, and
 * the folder tree. layOut returns the Windows paths of the files it made; a rerun makes only what
 * is missing and keeps existing files byte for byte. It throws basic::Error rather than create an
 * empty main database next to a kept copy. The season archive is named after the year of the
 * season that the given date falls in, and seasons start on 1 June.
 */
#include "mkinstall/install.h"

#include "platform/basic/error.h"

#include "platform/db/recordset.h"
#include "platform/profile/profile.h"
#include "support/installroot.h"

#include <QFileInfo>

#include <gtest/gtest.h>
#include <optional>

namespace VELLORA_TEST_FILE {

// This date falls before June, so the expected season archive is 2023.mdb.
const QDate Today(2024, 3, 5);

class Installation : public ::testing::Test {
protected:
    // A fresh root for each case; the paths given to read, write and path are relative to it.
    testsupport::InstallRoot root;
};

TEST_F(Installation, SettingsFilesAreWindowsTextWithWorkingValues) {
    install::layOut(Today);

    const QByteArray locconf = root.read("c/WINDOWS/LOCCONF.ini");
    // The literal is split so that the hex escape ends before "d", which C++ would otherwise read
    // as a further hex digit of the escape.
    EXPECT_TRUE(locconf.contains("CaisseCredit=Cr\xe9"
                                 "dit\r\n"));
    // No blank lines, and equal counts of "\n" and "\r\n" mean every line break is a CRLF.
    EXPECT_FALSE(locconf.contains("\n\n"));
    EXPECT_EQ(locconf.count('\n'), locconf.count("\r\n"));
    // The lookup uses the bare name Locconf.ini, which is resolved in the Windows folder where the
    // file was written as LOCCONF.ini.
    EXPECT_EQ(profile::GetPrivateProfileString("CONFIGURATION", "EmplacementProgramme", "",
                                               "Locconf.ini"),
              "C:\\VELLORA");
    // The main program and the updater read the same database paths.
    EXPECT_EQ(root.read("c/VELLORA/locati.ini"),
              root.read("c/userdat/magasin/location/locati.ini"));
    // The archive path follows Today, so it names the 2023 season.
    EXPECT_TRUE(root.read("c/VELLORA/locati.ini")
                    .contains("BaseArchive=c:\\userdat\\magasin\\location\\Archive\\2023.mdb\r\n"));
    for (const char* file :
         {"c/userdat/magasin/location/francais.txt", "c/userdat/magasin/location/Allemand.txt",
          "c/userdat/magasin/location/Anglais.txt"})
        EXPECT_TRUE(root.read(file).contains("[CODELANGUE]")) << file;
    for (const char* file :
         {"c/userdat/magasin/location/impfrn.txt", "c/userdat/magasin/location/impAll.txt",
          "c/userdat/magasin/location/impAng.txt", "c/userdat/magasin/location/impIta.txt"})
        EXPECT_TRUE(root.read(file).startsWith("[IMPRESSION]\r\n")) << file;
    // More than two CRLFs means each list file holds at least three lines.
    for (const char* file :
         {"type.dat", "pays.dat", "marques.dat", "prenom.dat", "Provenances.dat", "Activites.dat"})
        EXPECT_GT(root.read(QString("c/VELLORA/") + file).count("\r\n"), 2) << file;
    for (const char* folder :
         {"c/VELLORA/son", "c/VELLORA/Historique", "c/VELLORA/Rappel", "c/VELLORA/Importe",
          "c/userdat/magasin/location/Update", "c/userdat/magasin/location/Archive",
          "c/userdat/magasin/facture Magasin", "c/WINDOWS/SYSTEM32"})
        EXPECT_TRUE(QFileInfo(root.path(folder)).isDir()) << folder;
}

struct DatabaseCase {
    const char* file;
    const char* table; // a table of its kind
};

TEST_F(Installation, EveryDatabaseTheSettingsNameExists) {
    install::layOut(Today);
    const DatabaseCase cases[] = {
        {"c/userdat/magasin/location/Locati.MDB", "Location"},
        {"c/userdat/magasin/location/Pret.MDB", "PretClient"},
        {"c/userdat/magasin/location/resarti.mdb", "ResArticle"},
        {"c/userdat/magasin/location/archart.mdb", "Configuration"},
        {"c/userdat/magasin/location/Archive/2023.mdb", "DetaiLoc"},
        {"c/userdat/magasin/location/Test/Locati.MDB", "Location"},
        {"c/userdat/magasin/location/Test/Pret.MDB", "PretClient"},
        {"c/userdat/magasin/location/Test/Archive/2023.mdb", "DetaiLoc"},
        {"c/userdat/magasin/location/ArticleZ.mdb", "Articlez"},
        {"c/userdat/magasin/location/ClientRecherche.mdb", "Client"},
        {"c/userdat/magasin/location/Moniteur.mdb", "tableau"},
        {"c/userdat/magasin/stock/Stock.mdb", "Stock"},
        {"c/userdat/magasin/stock/Test/Stock.mdb", "Stock"},
        {"c/userdat/magasin/facture Magasin/Facture.mdb", "Facture"},
    };
    // SCOPED_TRACE labels each failure with its file; each database must hold some tables,
    // including the one its case names.
    for (const DatabaseCase& c : cases) {
        SCOPED_TRACE(c.file);
        const auto database = db::Database::open(root.path(c.file));
        EXPECT_FALSE(database->tableNames().isEmpty());
        EXPECT_TRUE(database->hasTable(c.table));
    }
    // The configuration database holds exactly one seeded row with CHF and a rate of 1.0, and no
    // .part file is left once layOut has returned.
    db::Recordset configuration =
        db::Database::open(root.path("c/userdat/magasin/location/archart.mdb"))
            ->openRecordset("Configuration");
    EXPECT_EQ(configuration.recordCount(), 1);
    EXPECT_EQ(configuration.value("Devise0").toString(), "CHF");
    EXPECT_EQ(configuration.value("Euro").toDouble(), 1.0);
    EXPECT_FALSE(QFileInfo::exists(root.path("c/userdat/magasin/location/archart.mdb.part")));
}

TEST_F(Installation, SoundsArePlayableWaveFiles) {
    install::layOut(Today);
    for (const char* file : {"c/VELLORA/son/intro.wav", "c/VELLORA/son/quit.wav"}) {
        const QByteArray wav = root.read(file);
        ASSERT_GT(wav.size(), 44) << file;
        EXPECT_TRUE(wav.startsWith("RIFF")) << file;
        EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ") << file;
        // Reads a little-endian 32-bit value; each byte passes through quint8 first, so bytes
        // above 0x7F do not sign-extend into the upper bits.
        const auto le32 = [&](int at) {
            return quint32(quint8(wav[at])) | quint32(quint8(wav[at + 1])) << 8 |
                   quint32(quint8(wav[at + 2])) << 16 | quint32(quint8(wav[at + 3])) << 24;
        };
        // For a standard 44-byte header, the RIFF size is the file size minus 8 and the data size
        // is the file size minus 44, so nothing follows the samples.
        EXPECT_EQ(le32(4), quint32(wav.size() - 8)) << file;
        EXPECT_EQ(wav.mid(36, 4), "data") << file;
        EXPECT_EQ(le32(40), quint32(wav.size() - 44)) << file;
    }
}

TEST_F(Installation, AnExistingInstallationIsNeverOverwritten) {
    // The first run reports files made. After two edits and one deletion, the rerun makes only the
    // deleted sound, and a third run makes nothing.
    EXPECT_FALSE(install::layOut(Today).isEmpty());
    root.write("c/WINDOWS/LOCCONF.ini",
               "[CONFIGURATION]\r\nEmplacementProgramme=C:\\VELLORA\r\nNomPlace=Chez nous\r\n");
    root.write("c/VELLORA/pays.dat", "Suisse\r\n");
    ASSERT_TRUE(QFile::remove(root.path("c/VELLORA/son/quit.wav")));

    const QStringList made = install::layOut(Today);

    EXPECT_EQ(made, QStringList{"C:\\VELLORA\\son\\quit.wav"});
    EXPECT_TRUE(root.read("c/WINDOWS/LOCCONF.ini").contains("NomPlace=Chez nous"));
    EXPECT_EQ(root.read("c/VELLORA/pays.dat"), "Suisse\r\n");
    EXPECT_TRUE(install::layOut(Today).isEmpty());
}

// A main database that a compaction left aside is the shop's data: the installation puts back
// the file an interrupted run moved away, and refuses to make an empty one beside a kept copy.
TEST_F(Installation, NeverMakesAnEmptyDatabaseWhereACompactionLeftTheShopsData) {
    const QString main = "c/userdat/magasin/location/Locati.MDB";
    const struct {
        const char* leftAs;
        bool putBack;
    } cases[] = {{".k2Pq9Z.old", true}, {".bak", false}};
    for (const auto& c : cases) {
        install::layOut(Today);
        {
            const auto database = db::Database::open(root.path(main));
            db::Recordset clients = database->openRecordset("Client");
            clients.addNew();
            clients["Nom"] = "Gardé";
            clients.update();
        }
        const QByteArray data = root.read(main);
        ASSERT_TRUE(QFile::rename(root.path(main), root.path(main) + c.leftAs));

        // The immediately invoked lambda turns a thrown basic::Error into a value, so both
        // outcomes can be compared with the case.
        const auto error = [&]() -> std::optional<basic::Error> {
            try {
                install::layOut(Today);
            } catch (const basic::Error& e) {
                return e;
            }
            return std::nullopt;
        }();

        EXPECT_EQ(!error, c.putBack) << c.leftAs;
        if (c.putBack) {
            EXPECT_EQ(root.read(main), data) << c.leftAs;
        } else {
            EXPECT_FALSE(QFileInfo::exists(root.path(main))) << c.leftAs;
            EXPECT_EQ(error->number(), 58);
            // The kept copy is named as the shop's settings name its folder.
            EXPECT_TRUE(error->description().contains(
                QStringLiteral("C:\\userdat\\magasin\\location\\Locati.MDB") + c.leftAs))
                << error->description().toStdString();
            // Puts the main file back so that the next case starts from a complete installation.
            ASSERT_TRUE(QFile::rename(root.path(main) + c.leftAs, root.path(main)));
        }
    }
}

TEST_F(Installation, KeepsTheProgramFolderAnExistingSettingsFileNames) {
    // A settings file that already names a program folder redirects the install there:
    // C:\Magasin\Prog maps to c/Magasin/Prog under the root, and the default program folder is
    // never created.
    root.write("c/WINDOWS/LOCCONF.ini",
               "[CONFIGURATION]\r\nEmplacementProgramme=C:\\Magasin\\Prog\r\n");
    install::layOut(Today);
    EXPECT_TRUE(QFileInfo::exists(root.path("c/Magasin/Prog/locati.ini")));
    EXPECT_TRUE(QFileInfo(root.path("c/Magasin/Prog/Historique")).isDir());
    EXPECT_FALSE(QFileInfo::exists(root.path("c/VELLORA")));
}

struct SeasonCase {
    QDate today;
    const char* archive;
};

void PrintTo(const SeasonCase& c, std::ostream* out) {
    *out << c.today.toString(Qt::ISODate).toStdString();
}

class SeasonArchive : public Installation, public ::testing::WithParamInterface<SeasonCase> {};

// Seasons start on 1 June: 31 May 2024 still archives to 2023, 1 June 2024 to 2024, and 15 January
// 2025 stays in the 2024 season.
TEST_P(SeasonArchive, IsTheOneOfTheRunningSeason) {
    install::layOut(GetParam().today);
    EXPECT_TRUE(QFileInfo::exists(root.path(GetParam().archive)));
}

INSTANTIATE_TEST_SUITE_P(
    Dates, SeasonArchive,
    ::testing::Values(SeasonCase{QDate(2024, 5, 31), "c/userdat/magasin/location/Archive/2023.mdb"},
                      SeasonCase{QDate(2024, 6, 1), "c/userdat/magasin/location/Archive/2024.mdb"},
                      SeasonCase{QDate(2025, 1, 15),
                                 "c/userdat/magasin/location/Archive/2024.mdb"}),
    [](const auto& info) { return "On" + info.param.today.toString("yyyyMMdd").toStdString(); });

} // namespace VELLORA_TEST_FILE
