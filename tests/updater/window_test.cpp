// The updater window driven through its buttons over an installation in a temporary root.
#include "helpers.h"

#include "mkinstall/install.h"
#include "platform/db/database.h"
#include "support/installroot.h"
#include "support/progressrecord.h"
#include "support/uitest.h"
#include "schema/schemalist.h"
#include "updater/window/bv.h"

#include <QDir>
#include <QFileInfo>

using namespace updater;
using namespace schema;

namespace VELLORA_TEST_FILE {

// Paths under the temporary root: Data is the location folder, and Remote is the same folder as
// the second workstation of the installation list reaches it. Shown is the way the window writes
// Data, with a drive letter and backslashes.
const QString Data = "c/userdat/magasin/location/";
const QString Remote = "unc/caisse2/c/userdat/magasin/location/";
const QString Shown = "c:\\userdat\\magasin\\location\\";
// After a completed update, both workstations' copies of the program equal these bytes; after a
// failed or abandoned update they still read "old".
const QByteArray NewProgram = "new program";

QString archive(int year) {
    return Shown + "Archive\\" + QString::number(year) + ".mdb";
}

// The boxes an upgrade of a file without tables shows.
QStringList creations(Kind kind) {
    QStringList texts;
    const SchemaList& list = schemaList(kind);
    // A table gives a box only when its slot is at most lastTableSlot and its name is non-empty,
    // in the order of the schema list, so expected texts follow the list rather than a fixed
    // count.
    for (const TableSlot& table : list.tables)
        if (table.slot <= list.lastTableSlot && table.name && *table.name)
            texts << "Creation de : " + QString::fromUtf8(table.name);
    return texts;
}

// Each test starts from the installation written by SetUp into root, and scripts its answers to
// the boxes through dialogs, which also records every box shown.
class UpdaterWindow : public uitest::UiTest {
protected:
    testsupport::InstallRoot root;

    // An installation of an older version: its databases still empty files, the archives up
    // to 2012, the new version delivered, and a second workstation in the installation list.
    void SetUp() override {
        // The three keys give the paths that StartUpShowsThePathsItFound expects in the window's
        // boxes. The lines end in CR LF, as in the shop's settings files.
        root.write(Data + "locati.ini", "[BASEDONNEE]\r\n"
                                        "Base=c:\\userdat\\magasin\\location\\Locati.MDB\r\n"
                                        "BasePret=c:\\userdat\\magasin\\location\\Pret.MDB\r\n"
                                        "BaseResArticle=c:\\userdat\\magasin\\location\\resarti.mdb"
                                        "\r\n");
        // The article archive path is written in upper case, and the window shows it unchanged in
        // TextMiseAJourArchart.
        root.write("c/WINDOWS/LOCCONF.ini", "[ARCHIVEARTICLE]\r\n"
                                            "BaseDonneearticle=C:\\USERDAT\\MAGASIN\\LOCATION\\"
                                            "ARCHART.MDB\r\n");
        // Empty files are databases with no tables yet, so the first update creates every table of
        // each kind and shows a box for each.
        for (const QString name : {"Locati.MDB", "Pret.MDB", "resarti.mdb", "archart.mdb"})
            root.write(Data + name, "");
        // Only 1998 to 2012 exist. 1997 has a box in the window but no file, and the update is
        // expected to leave it absent while creating 2013 to 2032.
        for (int year = 1998; year <= 2012; ++year)
            root.write(Data + "Archive/" + QString::number(year) + ".mdb", "");
        // This workstation, a blank line, then the second workstation by its network path. The
        // window gives each line its own Text1 box, the blank one included.
        root.write(Data + "Update/chemin.txt", "c:\\userdat\\magasin\\location\r\n"
                                               "\r\n"
                                               "\\\\caisse2\\c\\userdat\\magasin\\location\r\n");
        // The delivered program, plus two files that the update is expected to copy into the
        // second workstation's Update folder.
        root.write(Data + "Update/Vellora", NewProgram);
        root.write(Data + "Update/FichierConf.txt", "conf");
        root.write(Data + "Update/Mistrel", "configuration");
        // Both workstations start with the old program, so a copy that took place shows as
        // NewProgram and one that did not still reads "old".
        root.write(Data + "Vellora", "old");
        root.write(Remote + "Vellora", "old");
        // The second workstation's Update folder exists but is empty, ready to receive the copied
        // files.
        QDir().mkpath(root.path(Remote + "Update"));
    }

    // The boxes that every start shows: the help, then, once the paths are read, the system
    // folder.
    void expectStart(bool pathsRead = true) {
        // Answers are consumed in order. With pathsRead false, only the help box is scripted, for
        // start-ups whose error box comes instead of the system folder box.
        dialogs.answer("Le programme met à jour automatiquement", ui::vbOK);
        if (pathsRead) dialogs.answer("C:\\WINDOWS\\SYSTEM32\\", ui::vbOK);
    }

    // The button's window is shown and made active before the click, as FreshInstallation does by
    // hand.
    static void click(ui::CommandButton* button) {
        uitest::showActive(button->window());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The texts of the boxes from index first on, so a test can skip the two start boxes (first =
    // 2) or an earlier run.
    QStringList textsFrom(qsizetype first) const {
        QStringList texts;
        for (const auto& shown : dialogs.shown().mid(first))
            texts << shown.text;
        return texts;
    }
};

TEST_F(UpdaterWindow, StartUpShowsThePathsItFound) {
    expectStart();
    bv& window = ui::form<bv>();

    const QStringList start = textsFrom(0);
    ASSERT_EQ(start.size(), 2);
    // The help is a single box of 15 lines separated by bare CR, with no LF anywhere.
    EXPECT_EQ(start[0].split(u'\r').size(), 15);
    EXPECT_FALSE(start[0].contains(u'\n'));
    EXPECT_EQ(dialogs.shown()[0].title, "Je sais, c'est la faute à NT");
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::vbInformation);
    EXPECT_EQ(start[1], "C:\\WINDOWS\\SYSTEM32\\");

    EXPECT_EQ(window.windowTitle(), "Quenalto Gorvex");
    EXPECT_EQ(window.BaseDonneeLocati->Text(), Shown + "Locati.MDB");
    EXPECT_EQ(window.BaseDonneePret->Text(), Shown + "Pret.MDB");
    EXPECT_EQ(window.BaseDonneeResArt->Text(), Shown + "resarti.mdb");
    EXPECT_EQ(window.TextMiseAJourArchart->Text(), "C:\\USERDAT\\MAGASIN\\LOCATION\\ARCHART.MDB");
    // Only the years 1997 to 2002 have boxes, and each shows its archive path even though 1997 has
    // no file.
    const ui::TextBox* archives[] = {window.Text1997, window.Text1998, window.Text1999,
                                     window.Text2000, window.Text2001, window.Text2002};
    for (int year = 1997; year <= 2002; ++year)
        EXPECT_EQ(archives[year - 1997]->Text(), archive(year));
    // The list's blank second line keeps its box, empty.
    const QStringList installations = {"c:\\userdat\\magasin\\location",
                                       "",
                                       "\\\\caisse2\\c\\userdat\\magasin\\location",
                                       "",
                                       "",
                                       "",
                                       ""};
    // All seven Text1 boxes are read-only. The last four are empty because the list has three
    // lines.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(window.Text1[i]->Text(), installations[i]) << i;
        EXPECT_FALSE(window.Text1[i]->isEnabled());
    }
    // Each list box is named after its index, Text1(1) for the second, so it can also be found by
    // that name.
    EXPECT_EQ(window.findChild<ui::TextBox*>("Text1(1)"), window.Text1[1]);
}

TEST_F(UpdaterWindow, UpdateBringsEverythingUpThenASecondRunCreatesNothing) {
    expectStart();
    // The creation boxes repeat many times, so they are answered however many come. The section
    // types box and the end box come once each.
    dialogs.answerEvery("Creation de : ", ui::vbOK)
        .answerEvery("Creation de la base ", ui::vbOK)
        .answer("Creation des types de rayons", ui::vbOK)
        .answer("Update terminé. Merci", ui::vbOK);
    click(ui::form<bv>().Command1);

    // The expected order is: main, credit, article archive, the section types box, reservations,
    // one set of season archive tables for each existing year 1998 to 2012, then a new archive
    // base for each year 2013 to 2032.
    QStringList expected =
        creations(Kind::Main) + creations(Kind::Credit) + creations(Kind::ArticleArchive);
    expected << "Creation des types de rayons";
    expected += creations(Kind::Reservation);
    for (int year = 1998; year <= 2012; ++year)
        expected += creations(Kind::SeasonArchive);
    for (int year = 2013; year <= 2032; ++year)
        expected << "Creation de la base " + archive(year);
    expected << "Update terminé. Merci";
    // Starting at index 2 skips the help box and the system folder box.
    EXPECT_EQ(textsFrom(2), expected);
    EXPECT_EQ(dialogs.shown().last().buttons, ui::vbInformation);
    // Once the update is done, the form is unloaded.
    EXPECT_EQ(ui::loadedForm("bv"), nullptr) << "the update ends the program";

    // Reopens a database after the update to count its tables.
    const auto tables = [&](const QString& file) {
        return db::Database::open(root.path(Data + file))->tableNames().size();
    };
    EXPECT_EQ(tables("Locati.MDB"), creations(Kind::Main).size());
    EXPECT_EQ(tables("Pret.MDB"), creations(Kind::Credit).size());
    EXPECT_EQ(tables("archart.mdb"), creations(Kind::ArticleArchive).size());
    EXPECT_EQ(tables("resarti.mdb"), creations(Kind::Reservation).size());
    for (int year = 1998; year <= 2032; ++year)
        EXPECT_EQ(tables("Archive/" + QString::number(year) + ".mdb"), 2) << year;
    // 1997 is shown in the window but never created.
    EXPECT_FALSE(QFileInfo::exists(root.path(Data + "Archive/1997.mdb")));
    EXPECT_EQ(root.read(Data + "Vellora"), NewProgram);
    // The program reached the second workstation through its network path in the list.
    EXPECT_EQ(root.read(Remote + "Vellora"), NewProgram);
    EXPECT_EQ(root.read(Remote + "Update/FichierConf.txt"), "conf");
    EXPECT_EQ(root.read(Remote + "Update/Mistrel"), "configuration");

    // A second run on the upgraded files shows only the two start boxes and the end box; having no
    // creation answers scripted proves nothing was created.
    const qsizetype firstRun = dialogs.shown().size();
    expectStart();
    dialogs.answer("Update terminé. Merci", ui::vbOK);
    click(ui::form<bv>().Command1);
    const QStringList again = textsFrom(firstRun);
    ASSERT_EQ(again.size(), 3);
    EXPECT_EQ(again[2], "Update terminé. Merci");
    // unused() being empty means every scripted answer was consumed, so no expected box was
    // skipped.
    EXPECT_TRUE(dialogs.unused().isEmpty()) << dialogs.unused().join(", ").toStdString();
}

// An installation just laid out keeps only the season in use: the update skips the years it
// never had, creates the later ones, copies the delivered program and ends as usual, its
// progress shown in one dialog from the first database to the program copy.
TEST(FreshInstallation, UpdateRunsToItsEndAndCopiesTheProgram) {
    // This test builds its own root, dialogs and progress recorder instead of using the fixture,
    // because layOut writes the installation itself.
    testsupport::InstallRoot root;
    // The month is June or later, so Layout's season is 2024, and only that year's archive is laid
    // out.
    install::layOut(QDate(2024, 11, 20));
    root.write(Data + "Update/Vellora", NewProgram);
    // Any box the script does not expect is reported as a test failure.
    ui::ScriptedDialogs dialogs([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    // These objects are scoped so that the window's boxes go to dialogs and its progress goes to
    // progress while the test runs.
    ui::UseDialogs useDialogs(dialogs);
    testsupport::RecordedProgress progress;
    ui::UseProgressService useProgress(progress);
    dialogs.answer("Le programme met à jour automatiquement", ui::vbOK)
        .answer("C:\\WINDOWS\\SYSTEM32\\", ui::vbOK)
        .answerEvery("Creation de la base ", ui::vbOK)
        .answer("Update terminé. Merci", ui::vbOK);

    bv& window = ui::form<bv>();
    uitest::showActive(&window);
    QTest::mouseClick(window.Command1, Qt::LeftButton);

    EXPECT_TRUE(dialogs.unused().isEmpty()) << dialogs.unused().join(", ").toStdString();
    EXPECT_EQ(dialogs.shown().last().text, "Update terminé. Merci");
    // The years 2013 to 2032 make 20, less 2024, which the installation already made: 2032 - 2012
    // - 1 = 19 boxes.
    EXPECT_EQ(dialogs.count("Creation de la base "), 2032 - 2012 - 1) << "2024 is there";
    EXPECT_EQ(ui::loadedForm("bv"), nullptr);
    // The program is copied into the folder that the laid-out installation list names, not into
    // the location folder.
    EXPECT_EQ(root.read("c/VELLORA/Vellora"), NewProgram) << "the program folder of the list";
    // Archives for years before the season are neither laid out nor created by the update.
    for (int year : {1997, 1998, 2005, 2012})
        EXPECT_FALSE(
            QFileInfo::exists(root.path(Data + "Archive/" + QString::number(year) + ".mdb")))
            << year;

    // A single progress job covers the whole update; it is closed and ends at its maximum with the
    // program copy label.
    ASSERT_EQ(progress.jobs(), 1);
    EXPECT_EQ(progress.openJobs(), 0);
    EXPECT_EQ(progress.last().value, progress.last().maximum);
    EXPECT_EQ(progress.last().label, "Mise à jour du fichier executable effectuée");
    const QStringList labels = progress.labels();
    EXPECT_TRUE(labels.contains("Mise à jour de la base de donnée (LOCATI.MDB) effectuée"));
    EXPECT_TRUE(
        labels.contains("Mise à jour de la base de donnée (" + archive(2024) + ") effectuée"));
    // This test has no fixture, so it unloads the forms itself.
    ui::resetForms();
}

TEST_F(UpdaterWindow, QuitterLeavesEverythingAsItWas) {
    expectStart();
    // Command2 closes the window without an update: Locati.MDB stays an empty file and the old
    // program stays.
    click(ui::form<bv>().Command2);
    EXPECT_EQ(ui::loadedForm("bv"), nullptr);
    EXPECT_EQ(QFileInfo(root.path(Data + "Locati.MDB")).size(), 0);
    EXPECT_EQ(root.read(Data + "Vellora"), "old");
}

// A database step that fails is named in its box, and nothing is copied: the window stays for
// the user to correct the path and start again.
struct FailingStep {
    const char* name;
    // Breaks the files or edits the window after the form has loaded and before the click.
    void (*breakIt)(const testsupport::InstallRoot&, bv&);
    // The error number the critical box starts with, written with a leading space. The box
    // continues with CR and then file.
    QString number;
    QString file;
};

// Lets gtest print each case by its name.
void PrintTo(const FailingStep& step, std::ostream* out) {
    *out << step.name;
}

class FailingDatabaseStep : public UpdaterWindow,
                            public ::testing::WithParamInterface<FailingStep> {};

TEST_P(FailingDatabaseStep, StopsBeforeTheProgramIsCopied) {
    expectStart();
    // The creation boxes that come before the failing step are answered as they come; then exactly
    // one box with the step's number is expected.
    dialogs.answerEvery("Creation", ui::vbOK).answer(GetParam().number + "\r", ui::vbOK);
    bv& window = ui::form<bv>();
    GetParam().breakIt(root, window);
    click(window.Command1);

    const auto& box = dialogs.shown().last();
    EXPECT_TRUE(box.text.startsWith(GetParam().number + "\r" + GetParam().file))
        << box.text.toStdString();
    EXPECT_EQ(box.buttons, ui::vbCritical);
    EXPECT_FALSE(dialogs.wasShown("Update terminé"));
    // The window stays loaded so the path can be corrected. Label3 names the program copy step,
    // which was never reached.
    EXPECT_EQ(ui::loadedForm("bv"), &window);
    EXPECT_EQ(window.Label3->Caption(), "Mise à jour fichier executable");
    EXPECT_EQ(root.read(Data + "Vellora"), "old");
    EXPECT_EQ(root.read(Remote + "Vellora"), "old");
    EXPECT_TRUE(dialogs.unused().isEmpty()) << dialogs.unused().join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FailingDatabaseStep,
    ::testing::Values(FailingStep{"NotADatabase",
                                  [](const testsupport::InstallRoot& root, bv&) {
                                      // 4096 bytes of 'x' are not a database, so the credit
                                      // database step fails.
                                      root.write(Data + "Pret.MDB", QByteArray(4096, 'x'));
                                  },
                                  " 3343", Shown + "Pret.MDB"},
                      FailingStep{"DamagedArchiveYear",
                                  [](const testsupport::InstallRoot& root, bv&) {
                                      // An archive year in the middle of the run fails the same
                                      // way, after the earlier steps have already run.
                                      root.write(Data + "Archive/2005.mdb", QByteArray(4096, 'x'));
                                  },
                                  " 3343", archive(2005)},
                      FailingStep{"PathEditedInTheWindow",
                                  [](const testsupport::InstallRoot&, bv& window) {
                                      // A path typed into the box is used instead of the settings.
                                      // Its folder was never created.
                                      window.BaseDonneeLocati->setText(
                                          "c:\\userdat\\ailleurs\\Locati.MDB");
                                  },
                                  " 3024", "c:\\userdat\\ailleurs\\Locati.MDB"}),
    [](const auto& info) { return std::string(info.param.name); });

// A settings file of random bytes names no article archive: the update stops at that step
// with a box that names the settings file and its key.
TEST_F(UpdaterWindow, ASettingsFileOfRandomBytesIsNamedWhenItsPathIsMissing) {
    // The bytes come from a fixed formula, so the file is the same on every run.
    QByteArray noise;
    for (int i = 0; i < 4096; ++i)
        noise.append(char((i * 7919 + 13) % 251));
    root.write("c/WINDOWS/LOCCONF.ini", noise);
    expectStart();
    // The box ends with the key and an empty value, after the settings file and its section.
    const QString box = " 75\rC:\\WINDOWS\\locconf.ini [ARCHIVEARTICLE] BaseDonneearticle : ";
    dialogs.answerEvery("Creation", ui::vbOK).answer(box, ui::vbOK);
    bv& window = ui::form<bv>();
    // The start-up reads no article archive path from these bytes, so the box is empty before the
    // click.
    ASSERT_EQ(window.TextMiseAJourArchart->Text(), "");

    click(window.Command1);

    EXPECT_TRUE(dialogs.unused().isEmpty()) << dialogs.unused().join(", ").toStdString();
    EXPECT_EQ(dialogs.shown().last().buttons, ui::vbCritical);
    EXPECT_EQ(root.read(Data + "Vellora"), "old");
}

// Start-ups that end the program before its window is shown, or that warn and go on.
struct StartUpCase {
    const char* name;
    void (*change)(const testsupport::InstallRoot&);
    // The start of the expected box. A leading space marks an error number, whose box comes in
    // place of the system folder box.
    QString box;
    // Whether the form is still loaded after the box.
    bool goesOn;
};

void PrintTo(const StartUpCase& step, std::ostream* out) {
    *out << step.name;
}

class StartUp : public UpdaterWindow, public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(StartUp, ShowsItsBoxThenEndsOrGoesOn) {
    GetParam().change(root);
    // An error box comes instead of the system folder box, so only the help is scripted before it.
    const bool error = GetParam().box.startsWith(" ");
    expectStart(!error);
    dialogs.answer(GetParam().box, ui::vbOK);
    ui::form<bv>();

    // Either the help then the error box (2 boxes), or the help, the system folder box and then
    // the warning (3 boxes).
    ASSERT_EQ(dialogs.shown().size(), error ? 2 : 3);
    EXPECT_TRUE(dialogs.shown().last().text.startsWith(GetParam().box))
        << dialogs.shown().last().text.toStdString();
    EXPECT_EQ(ui::loadedForm("bv") != nullptr, GetParam().goesOn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartUp,
    ::testing::Values(
        StartUpCase{"NoMainDatabasePath",
                    [](const testsupport::InstallRoot& root) {
                        // Without Base, the window warns and still opens.
                        root.write(Data + "locati.ini",
                                   "[BASEDONNEE]\r\nBasePret=a\r\nBaseResArticle=b\r\n");
                    },
                    "Le chemin pour la base principal des locations est introuvable veuillez "
                    "ouvrir le fichier c:\\userdat\\magasin\\location\\locati.ini et rajoutez la "
                    "ligne : \rBase=<CHEMIN RESEAU ou c:>\\userdat\\magasin\\Location\\Locati.MDB",
                    true},
        StartUpCase{"NoReservationPath",
                    [](const testsupport::InstallRoot& root) {
                        // Without BaseResArticle, the warning ends the program.
                        root.write(Data + "locati.ini", "[BASEDONNEE]\r\nBase=a\r\nBasePret=b\r\n");
                    },
                    "Le chemin pour la base des réservations est introuvable veuillez ouvrir le "
                    "fichier c:\\userdat\\magasin\\location\\locati.ini et rajoutez la ligne : "
                    "\rBaseResArticle=<CHEMIN RESEAU OU C:>\\userdat\\magasin\\Location\\"
                    "resarti.mdb",
                    false},
        StartUpCase{"NoSettingsFile",
                    [](const testsupport::InstallRoot& root) {
                        QFile::remove(root.path(Data + "locati.ini"));
                    },
                    " 53\r", false},
        StartUpCase{"EightInstallations",
                    [](const testsupport::InstallRoot& root) {
                        QByteArray list;
                        // Eight installations are one more than the seven Text1 boxes.
                        for (int i = 1; i <= 8; ++i)
                            list += "c:\\poste" + QByteArray::number(i) + "\r\n";
                        root.write(Data + "Update/chemin.txt", list);
                    },
                    " 340\r", false},
        StartUpCase{"AFolderOutsideTheInstallation",
                    [](const testsupport::InstallRoot& root) {
                        // A Linux path in the list fails with a path error that names it.
                        root.write(Data + "Update/chemin.txt", "c:\\userdat\r\n/etc\r\n");
                    },
                    " 75\rPath/File access error: /etc", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a list, the start-up writes one holding only this workstation, ending in CR LF, and
// shows it with the other boxes empty.
TEST_F(UpdaterWindow, AMissingInstallationListIsCreatedForThisWorkstation) {
    QFile::remove(root.path(Data + "Update/chemin.txt"));
    expectStart();
    bv& window = ui::form<bv>();
    EXPECT_EQ(root.read(Data + "Update/chemin.txt"), "c:\\userdat\\magasin\\location\r\n");
    EXPECT_EQ(window.Text1[0]->Text(), "c:\\userdat\\magasin\\location");
    EXPECT_EQ(window.Text1[1]->Text(), "");
}

} // namespace
