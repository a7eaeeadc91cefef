/*
 * Tests the maintenance commands of the main window: printing a database's structure, copying the
 * main and credit databases into the test folder, starting the backup program, compacting the main
 * database and copying it for client search. Windows paths map into the installed tree through
 * sys::toLinuxPath. Watching dialogs serve the whole test, and a hook lets a case inspect
 * databases or the window while a message box is up. Printing goes to a recording printer whose
 * log lines are parsed. Programs the commands start run on their own and are awaited by polling
 * files up to a deadline.
 */
#include "mainwindow/maintenance.h"

#include "mainwindow.h"
#include "platform/db/database.h"
#include "platform/db/query/sqlfunctions.h"
#include "platform/db/recordset.h"
#include "platform/print/printers.h"
#include "platform/sys/paths.h"
#include "support/progressrecord.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QThread>

#include <functional>
#include <optional>
#include <sqlite3.h>

namespace VELLORA_TEST_FILE {

// Paths as the program names them; open() and bytesOf() map them into the tree.
const QString Base = "c:\\userdat\\magasin\\location\\Locati.MDB";
const QString Pret = "c:\\userdat\\magasin\\location\\Pret.MDB";
const QString BaseTest = "c:\\userdat\\magasin\\location\\Test\\Locati.MDB";
const QString PretTest = "c:\\userdat\\magasin\\location\\Test\\Pret.MDB";
const QString ClientRecherche = "c:\\userdat\\magasin\\location\\ClientRecherche.mdb";

// Scripted dialogs that also look at the program while a message box is up.
class Watching : public ui::ScriptedDialogs {
public:
    Watching()
        : ScriptedDialogs([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); }) {}
    // The hook runs before the scripted answer is returned, so it sees the state the command is in
    // while its box is up.
    int message(const QString& prompt, int buttons, const QString& title) override {
        if (whileShown) whileShown(prompt);
        return ScriptedDialogs::message(prompt, buttons, title);
    }
    std::function<void(const QString& prompt)> whileShown;
};

// Each call opens its own connection, released when the returned pointer goes.
std::shared_ptr<db::Database> open(const QString& windowsPath) {
    return db::Database::open(sys::toLinuxPath(windowsPath));
}

// Counts with SQL on a connection of its own, which is closed at the end of the expression.
int rows(const QString& windowsPath, const QString& table) {
    return open(windowsPath)
        ->openRecordset("Select count(*) from " + table)
        .field(0)
        .value()
        .toInt();
}

// All rows go in one transaction. Four address fields get 50 characters each, so the rows take
// room in the file, which the compaction cases measure.
void addClients(const QString& windowsPath, int count, const QString& prefix) {
    const auto database = open(windowsPath);
    db::Transaction transaction(*database);
    db::Recordset clients = database->openRecordset("Client");
    for (int i = 0; i < count; ++i) {
        clients.addNew();
        clients["Nom"] = prefix + QString::number(i);
        for (const char* adresse : {"Adresse2", "Adresse3", "FacAdresse1", "FacAdresse2"})
            clients[adresse] = QString(50, u'x');
        clients.update();
    }
    transaction.commit();
}

// An unreadable or missing file gives an empty array, so it compares equal to an empty one.
QByteArray bytesOf(const QString& windowsPath) {
    QFile file(sys::toLinuxPath(windowsPath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The started program runs on its own: wait for what it writes.
QStringList outputOf(const QString& program) {
    // Polls every 20 ms for up to 10 s. The script writes .tmp and renames it to .out, so an
    // existing .out is complete. Removing it makes the next case wait for its own output, and on
    // timeout the list is empty.
    QFile out(program + ".out");
    for (QDeadlineTimer deadline(10000); !out.exists() && !deadline.hasExpired();)
        QThread::msleep(20);
    QStringList lines = out.open(QIODevice::ReadOnly) ? QString::fromUtf8(out.readAll()).split('\n')
                                                      : QStringList{};
    out.remove();
    return lines;
}

// The main window after its start-up, with dialogs that the case scripts.
class Maintenance : public mainwindowtest::Installed {
protected:
    // The Watching dialogs take over only after start-up, and an unloaded menu stops the test in
    // SetUp.
    void SetUp() override {
        Installed::SetUp();
        menu = &start();
        ASSERT_TRUE(menu->isLoaded());
        watching.emplace(watch);
    }
    void TearDown() override {
        // Released in the reverse order of SetUp.
        watching.reset();
        Installed::TearDown();
    }

    // Makes a fresh recording printer current; its log.
    QString printToLog() const {
        // Resets the devices first, so the log holds only this print.
        const QString log = root.path("Imprimante.log");
        print::resetPrinters();
        print::addDevice("record:" + log);
        print::setPrinter("record:" + log);
        return log;
    }

    QStringList messages() const {
        QStringList texts;
        for (const auto& shown : watch.shown())
            if (shown.kind == ui::ScriptedDialogs::Kind::Message) texts << shown.text;
        return texts;
    }

    MENU1* menu = nullptr;
    Watching watch;
    std::optional<ui::UseDialogs> watching;
};

TEST_F(Maintenance, StructurePrintListsEveryTableButTheCatalogueWithItsFields) {
    const QString petite = "c:\\userdat\\magasin\\location\\Petite.mdb";
    {
        const auto database = db::Database::create(sys::toLinuxPath(petite));
        db::FieldDef cle{"Cle", db::dbLong, 4,
                         false, false,      db::dbFixedField | db::dbAutoIncrField};
        db::FieldDef nom{"Nom", db::dbText, 20, false, true, db::dbVariableField};
        db::FieldDef texte{"Texte", db::dbMemo, 0, false, true, db::dbVariableField};
        database->createTable({"Client", {cle, nom}});
        database->createTable({"msysNotes", {texte}}); // not the catalogue: the case differs
    }
    GlbBase = petite;
    const QString log = printToLog();

    const struct {
        qint16 langue;
        QString status, count;
    } cases[] = {
        {0, "Base de donnée en cours d'impression", "Nombre de tables à imprimer :  5"},
        {1000, "Datenbank wird gedruckt", "Anzahl der zu druckenden Tabellen :  5"},
        {2000, "Base de donnée en cours d'impression", "Nombre de tables à imprimer :  5"},
    };
    // 1000 gives the German texts; both 0 and 2000 give the French ones.
    for (const auto& c : cases) {
        GlbLangue = c.langue;
        QFile::remove(log);
        watch.answer(c.count, ui::vbOK);
        // The count waits on the clerk: the hourglass is down meanwhile.
        watch.whileShown = [&](const QString&) {
            EXPECT_EQ(menu->MousePointer(), ui::vbDefault);
            EXPECT_EQ(menu->Panel3D2->text(), c.status);
        };

        basemnu_Click(*menu);

        EXPECT_TRUE(watch.unused().isEmpty()) << c.langue;
        EXPECT_EQ(menu->Panel3D2->text(), c.status);
        EXPECT_EQ(menu->MousePointer(), ui::vbDefault);
        // The printed lines, blank ones included: a line of the 5-point font is 120 twips.
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList printed;
        QStringList events = QString::fromUtf8(file.readAll()).split('\n');
        events.removeAll("");
        EXPECT_EQ(events.first(), "document\torientation=1");
        EXPECT_EQ(events.last(), "enddoc");
        for (const QString& event : events) {
            if (!event.startsWith("text\t")) continue;
            EXPECT_TRUE(event.contains("\tfont=Arial\tsize=5\t")) << event.toStdString();
            const int line = event.section('\t', 2, 2).mid(2).toInt() / 120;
            while (printed.size() < line)
                printed << "";
            // Everything after "\ttext=" is kept, so a text holding tabs stays whole.
            printed << event.section("\ttext=", 1);
        }
        EXPECT_EQ(printed,
                  (QStringList{petite, "", "", "", "Client", "",
                               "---Cle Type :  4 Size :  4 Attributs :  17",
                               "---Nom Type :  10 Size :  20 Attributs :  2", "", "", "msysNotes",
                               "", "---Texte Type :  12 Size :  0 Attributs :  2"}));
    }
    print::resetPrinters();
}

// The structure of the installation's main database is far longer than a sheet: it goes on,
// on new pages, with every table.
TEST_F(Maintenance, StructurePrintOfTheInstalledDatabaseGoesOnOverSeveralPages) {
    // The page count starts at 1 and grows by one per newpage event.
    const QString log = printToLog();
    watch.answer("Nombre de tables", ui::vbOK);

    basemnu_Click(*menu);

    QStringList texts;
    int pages = 1;
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QString& event : QString::fromUtf8(file.readAll()).split('\n')) {
        if (event.startsWith("newpage")) ++pages;
        if (!event.startsWith("text\t")) continue;
        // 5-point lines of 120 twips on an A4 sheet of 16838
        EXPECT_LE(event.section('\t', 2, 2).mid(2).toDouble() + 120, 16838) << event.toStdString();
        texts << event.section("\ttext=", 1);
    }
    EXPECT_GE(pages, 3);
    int tables = 0;
    for (const db::TableDef& table : open(GlbBase)->tableDefs()) {
        // Catalogue tables are skipped; every other table name must appear among the printed
        // texts.
        if (table.name.startsWith("MSys")) continue;
        ++tables;
        EXPECT_TRUE(texts.contains(table.name)) << table.name.toStdString();
    }
    EXPECT_GE(tables, 19);
    print::resetPrinters();
}

// Without a printer the structure goes into a new PDF of the installation's print folder, and
// the status text says which.
TEST_F(Maintenance, StructurePrintWithoutAPrinterNamesItsFileInTheStatusText) {
    // With a real printer the print would go there, so the case only runs on a machine without
    // one.
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has printers";
    watch.answer("Nombre de tables", ui::vbOK);

    basemnu_Click(*menu);

    const QString file = root.path("c/VELLORA/Impressions/document.pdf");
    EXPECT_TRUE(QFileInfo(file).size() > 0);
    EXPECT_EQ(menu->Panel3D2->text(), "Document imprim\u00E9 dans le fichier " + file);
    print::resetPrinters();
}

// A missing database gives one box naming the file; the log is never created, so no print was
// started, and the pointer is restored.
TEST_F(Maintenance, StructurePrintOfAMissingDatabaseIsAMessageAndNoPrint) {
    GlbBase = "c:\\userdat\\magasin\\location\\Absente.mdb";
    const QString log = printToLog();
    watch.answer("Absente.mdb", ui::vbOK);

    basemnu_Click(*menu);

    EXPECT_TRUE(watch.unused().isEmpty());
    EXPECT_EQ(messages().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(log));
    EXPECT_EQ(menu->MousePointer(), ui::vbDefault);
    print::resetPrinters();
}

// Three clients in the main database, one slip in the credit database and an old client in the
// test copy. While the report is up the main copy already holds 3 clients but the credit copy
// holds none: the credit copy is made only after the box is closed.
TEST_F(Maintenance, TestImportCopiesTheCreditDatabaseAfterTheReport) {
    addClients(Base, 3, "Reel");
    {
        const auto pret = open(Pret);
        db::Recordset slips = pret->openRecordset("PretClient");
        slips.addNew();
        slips["Nom"] = "Muster";
        slips.update();
    }
    addClients(BaseTest, 1, "Essai");
    const QString report = "Détail de la copie :\r\rCopie de " + Base + " vers " + BaseTest +
                           "\rCopie de " + Pret + " vers " + PretTest;
    watch.answer(report, ui::vbOK);
    watch.whileShown = [](const QString&) {
        EXPECT_EQ(rows(BaseTest, "Client"), 3);
        EXPECT_EQ(rows(PretTest, "PretClient"), 0);
    };

    Command1_Click();

    EXPECT_TRUE(watch.unused().isEmpty());
    EXPECT_EQ(messages(), QStringList{report});
    // Reel0 is the first name in order, so the old test client was replaced, not kept.
    EXPECT_EQ(open(BaseTest)->openRecordset("Select Nom from Client order by Nom")["Nom"].text(),
              "Reel0");
    EXPECT_EQ(rows(PretTest, "PretClient"), 1);
}

// With the main database removed its copy fails; the credit copy's bytes must stay as they were,
// so no credit copy was attempted.
TEST_F(Maintenance, TestImportStopsWhenTheMainCopyFails) {
    QFile::remove(sys::toLinuxPath(Base));
    const QByteArray pretTest = bytesOf(PretTest);
    watch.answer("La copie de " + Base + " vers " + BaseTest + " a échoué", ui::vbOK);

    Command1_Click();

    EXPECT_TRUE(watch.unused().isEmpty());
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(bytesOf(PretTest), pretTest);
}

// The script writes its arguments one per line, so each expected list ends with the empty piece
// after the last newline.
TEST_F(Maintenance, BackupStartsItsCommandWithoutAShell) {
    const QString program =
        root.write("c/outils/sauve.sh",
                   "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n");
    // The script must be executable to be started directly.
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    const QString updateFile = "c:\\userdat\\magasin\\location\\Update\\Fichier conf.txt";
    // ";rm" must arrive as a plain argument. A two-character UpdateExe is passed over for
    // Sauvegarde, while a longer one runs with the UpdateFile path in place of Sauvegarde. A
    // missing program and no setting each give the locati.ini message, 2 boxes in all.
    const struct {
        const char* name;
        QString updateExe, sauvegarde;
        QStringList arguments; // empty: the program is not started and a message says so
    } cases[] = {
        {"Sauvegarde",
         "",
         "c:\\outils\\sauve.sh " + Base + " ;rm",
         {root.path("c/userdat/magasin/location/Locati.MDB"), ";rm", ""}},
        {"UpdateExe of two characters", "ab", "c:\\outils\\sauve.sh x", {"x", ""}},
        {"UpdateExe with UpdateFile",
         "c:\\outils\\sauve.sh",
         "c:\\outils\\autre.sh",
         {root.path("c/userdat/magasin/location/Update/Fichier conf.txt"), ""}},
        {"missing program", "c:\\outils\\absent.exe", "c:\\outils\\sauve.sh", {}},
        {"nothing set", "", "", {}},
    };
    for (const auto& c : cases) {
        set("LOCCONF.ini", "UPDATE", "UpdateExe", c.updateExe);
        set("LOCCONF.ini", "UPDATE", "UpdateFile", updateFile);
        ASSERT_TRUE(profile::WritePrivateProfileString("BASEDONNEE", "Sauvegarde", c.sauvegarde,
                                                       FICHIERINI));
        const QString message = "c:\\userdat\\magasin\\location\\locati.ini Line : "
                                "Sauvegarde=<Programme de sauvegarde>";
        // The message is scripted only where no program should start.
        if (c.arguments.isEmpty()) watch.answer(message, ui::vbOK);

        FunctionSauvegardeBase1();

        EXPECT_TRUE(watch.unused().isEmpty()) << c.name;
        if (!c.arguments.isEmpty()) {
            EXPECT_EQ(outputOf(program), c.arguments) << c.name;
        }
    }
    EXPECT_EQ(messages().size(), 2);
}

// The installation's own backup program, run by the button as any backup program: a dated
// folder below the root receives a consistent copy of every database of the data folder.
TEST_F(Maintenance, TheInstallationsBackupCopiesEveryDatabase) {
    // Every .mdb below the data folder, as paths relative to it, is what the backup must copy.
    addClients(Base, 5, "Sauvé");
    const QDir data(sys::toLinuxPath("c:\\userdat"));
    QStringList databases;
    QDirIterator found(data.path(), {"*.mdb"}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        databases << data.relativeFilePath(found.next());
    ASSERT_GE(databases.size(), 10);

    // Clicks the button itself rather than calling its handler.
    QTest::mouseClick(menu->Command3d4, Qt::LeftButton);

    // The program runs on its own: wait until every copy is committed (no journal beside it).
    const QString backups = sys::toLinuxPath("C:\\Sauvegarde");
    QString dated;
    const auto complete = [&] {
        const QStringList folders = QDir(backups).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (folders.size() != 1) return false;
        dated = backups + "/" + folders.first();
        for (const QString& database : std::as_const(databases)) {
            const QFileInfo copy(dated + "/" + database);
            if (copy.size() == 0 || QFileInfo::exists(copy.filePath() + "-journal")) return false;
        }
        return true;
    };
    // Polls every 50 ms for up to 60 s; the ASSERT calls complete() once more, which also sets
    // dated.
    for (QDeadlineTimer deadline(60000); !complete() && !deadline.hasExpired();)
        QThread::msleep(50);
    ASSERT_TRUE(complete()) << backups.toStdString();

    EXPECT_TRUE(messages().isEmpty());
    // The dated folder's name must be a date, an underscore and six digits.
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d_\\d{6}$")
                    .match(QFileInfo(dated).fileName())
                    .hasMatch())
        << dated.toStdString();
    const auto copy = db::Database::open(dated + "/magasin/location/Locati.MDB");
    // Five clients in the copy show it holds the rows added before the click.
    EXPECT_EQ(copy->openRecordset("Select count(*) from Client where Nom like 'Sauvé*'")
                  .field(0)
                  .value()
                  .toInt(),
              5);
}

// The main database with free space inside: 300 clients of which 270 are deleted again.
class Compaction : public Maintenance {
protected:
    // 300 clients are added, and then every one with a Cle above 30 is deleted in one transaction,
    // leaving 30 rows.
    void SetUp() override {
        Maintenance::SetUp();
        addClients(Base, 300, "Client");
        const auto database = open(Base);
        db::Transaction transaction(*database);
        for (db::Recordset rs = database->openRecordset("Select * from Client where Cle > 30");
             !rs.eof(); rs.moveNext())
            rs.remove();
        transaction.commit();
    }
};

// Both languages run on the same database, so the second run compacts a file that is already
// compacted; its size may stay the same but may not grow.
TEST_F(Compaction, ShrinksTheMainDatabaseAndSaysSo) {
    const struct {
        qint16 langue;
        QString status;
    } cases[] = {{0, "Base de donnée optimisée"}, {1000, "Datenbank optimiert"}};
    for (const auto& c : cases) {
        GlbLangue = c.langue;
        const qint64 before = QFileInfo(sys::toLinuxPath(Base)).size();
        testsupport::RecordedProgress progress;
        // A recording progress service for this iteration only; it counts jobs and keeps the
        // labels in order.
        const ui::UseProgressService useProgress(progress);

        MnuOptimise_Click(*menu);

        // Each step in one dialog, closed before the status says it is done.
        EXPECT_EQ(progress.jobs(), 1);
        EXPECT_EQ(progress.openJobs(), 0);
        EXPECT_EQ(progress.last().value, progress.last().maximum);
        EXPECT_EQ(progress.labels(),
                  (QStringList{"", "Copie compactée de " + Base, "Contrôle de la copie compactée",
                               "Conservation de l'ancienne base sous " + Base + ".bak",
                               "Remplacement de " + Base + " par la copie compactée"}));
        EXPECT_TRUE(QFileInfo::exists(sys::toLinuxPath(Base) + ".bak"));

        EXPECT_EQ(menu->Panel3D2->text(), c.status);
        EXPECT_EQ(menu->MousePointer(), ui::vbDefault);
        EXPECT_LE(QFileInfo(sys::toLinuxPath(Base)).size(), before);
        EXPECT_EQ(rows(Base, "Client"), 30);
        // The same 20 tables must still be there after the file is replaced.
        EXPECT_EQ(open(Base)->tableNames().size(), 20);
    }
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(Compaction, InUseOrFailingLeavesTheDatabaseAsItWas) {
    sqlite3* other = nullptr;
    // A raw SQLite connection on the main database stands for another workstation; the program's
    // SQL functions are registered on it.
    ASSERT_EQ(sqlite3_open(sys::toLinuxPath(Base).toUtf8().constData(), &other), SQLITE_OK);
    db::registerSqlFunctions(other);
    testsupport::otherWorkstation(other);
    // Each use starts before the click and returns a function that ends it afterwards: an open
    // read transaction elsewhere, a second handle held in this process, or a file size limit of
    // 8192 bytes.
    const struct {
        const char* name;
        std::function<std::function<void()>()> use; // returns the end of the use
        QString message;
    } cases[] = {
        {"another workstation reads",
         [other] {
             // The open transaction keeps the reader's hold on the file until COMMIT.
             sqlite3_exec(other, "BEGIN; SELECT count(*) FROM Client", nullptr, nullptr, nullptr);
             return [other] { sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr); };
         },
         "est utilisée par un autre programme ou un autre poste : elle n'a pas été optimisée."},
        {"a window of this program holds it",
         [] {
             auto held = open(Base);
             return [held] {};
         },
         "est utilisée par un autre programme ou un autre poste : elle n'a pas été optimisée."},
        {"the disk is full",
         [] {
             auto full = std::make_shared<testsupport::FileSizeLimit>(8192);
             return [full] {};
         },
         "n'a pas été optimisée et reste telle quelle :"},
    };
    for (const auto& c : cases) {
        const QByteArray before = bytesOf(Base);
        watch.answer(c.message, ui::vbOK);
        std::function<void()> end = c.use();

        MnuOptimise_Click(*menu);

        end();
        // Dropping the function also drops what it captured, the held handle or the size limit, so
        // the next case starts without it.
        end = nullptr;
        EXPECT_TRUE(watch.unused().isEmpty()) << c.name;
        ASSERT_FALSE(messages().isEmpty()) << c.name;
        EXPECT_TRUE(messages().last().startsWith("La base de donnée " + Base)) << c.name;
        // The file must keep every byte, the status text must stay empty and the pointer must be
        // restored.
        EXPECT_EQ(bytesOf(Base), before) << c.name;
        EXPECT_EQ(menu->Panel3D2->text(), "") << c.name;
        EXPECT_EQ(menu->MousePointer(), ui::vbDefault) << c.name;
    }
    sqlite3_close(other);
    const QDir folder(sys::toLinuxPath("c:\\userdat\\magasin\\location"));
    // No working copy or old file may be left beside the database by any case.
    EXPECT_TRUE(folder.entryList({"*.compact", "*.old"}, QDir::Files).isEmpty());
}

// The target comes from the installation. While the box naming it is up, the target has no clients
// yet; after the click it holds the main database's five.
TEST_F(Maintenance, ClientSearchCopyNamesItsTargetThenCopiesTheMainDatabase) {
    ASSERT_EQ(GlbBaseClientRecherche, ClientRecherche);
    addClients(Base, 5, "Client");
    const QString box = "Copie de la base client vers : " + ClientRecherche;
    watch.answer(box, ui::vbOK);
    watch.whileShown = [](const QString&) { EXPECT_EQ(rows(ClientRecherche, "Client"), 0); };

    UpClientRech_Click();

    EXPECT_TRUE(watch.unused().isEmpty());
    EXPECT_EQ(messages(), QStringList{box});
    EXPECT_EQ(rows(ClientRecherche, "Client"), 5);
}

// The box naming the target still comes first, and then a second box reports the failed copy.
TEST_F(Maintenance, ClientSearchCopyIntoAMissingFolderIsAMessage) {
    GlbBaseClientRecherche = "c:\\nulle\\part\\ClientRecherche.mdb";
    watch.answer("Copie de la base client vers : c:\\nulle\\part\\ClientRecherche.mdb", ui::vbOK)
        .answer("La copie de " + Base + " vers c:\\nulle\\part\\ClientRecherche.mdb a échoué",
                ui::vbOK);

    UpClientRech_Click();

    EXPECT_TRUE(watch.unused().isEmpty());
}

} // namespace
