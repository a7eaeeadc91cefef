/*
 * Tests the look-up commands of the main window against the installation's empty main database.
 * The Lookups fixture opens that database through GlbBase and the cases fill it with its add
 * helpers. Each test scripts the message and input boxes the command will show, runs the click
 * handler, and checks that every scripted answer was used. It then compares the shown texts, the
 * clipboard or the written file with expected strings. DatePaques and MnuPaques run without a
 * database, MnuPaques under a fixed clock; the cash-drawer case reads the log of a recording
 * printer.
 */
#include "mainwindow/lookups.h"

#include "common/globals.h"
#include "mkinstall/install.h"
#include "platform/basic/datetime.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/print/printers.h"
#include "platform/profile/profile.h"
#include "platform/sys/paths.h"
#include "support/errorof.h"
#include "support/installed.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

namespace VELLORA_TEST_FILE {

// The path as the program writes it; sys::toLinuxPath maps it into the test's installed tree.
const QString Base = "c:\\userdat\\magasin\\location\\Locati.MDB";

// The installation's empty main database, made by the schema code, filled by each case with the
// rows it needs; the look-ups find it through GlbBase as the start-up leaves it.
class Lookups : public testsupport::Installed {
protected:
    void SetUp() override {
        Installed::SetUp();
        // Set before opening, so the fixture and the look-ups work on the same file.
        GlbBase = Base;
        database = db::Database::open(sys::toLinuxPath(GlbBase));
    }
    void TearDown() override {
        // The fixture's handle is dropped before the installed tree is torn down.
        database.reset();
        Installed::TearDown();
    }

    // Returns the Cle the new row gets at addNew, so that lines can point to it through CleLoc;
    // saison fills TypeLoc, true for a season record and false for a daily one.
    qint32 addLocation(bool saison, const QString& nom, const QVariant& prenom = {}) {
        db::Recordset rs = database->openRecordset("Location");
        rs.addNew();
        const qint32 cle = rs["Cle"].value().toInt();
        rs["TypeLoc"] = saison;
        rs["Nom"] = nom;
        rs["Prenom"] = prenom;
        rs.update();
        return cle;
    }
    // Dates and brand text default to null, which the search case relies on for a missing end
    // date.
    void addLine(qint32 cleLoc, const QString& article, bool rendu = false,
                 const QVariant& marquesMod = {}, const QVariant& du = {},
                 const QVariant& au = {}) {
        db::Recordset rs = database->openRecordset("DetaiLoc");
        rs.addNew();
        rs["CleLoc"] = cleLoc;
        rs["Article"] = article;
        rs["Rendu"] = rendu;
        rs["MarquesMod"] = marquesMod;
        rs["Du"] = du;
        rs["Au"] = au;
        rs.update();
    }
    void addArticle(const QString& numero, const QString& type, const QString& marque,
                    const QVariant& modele, const QVariant& grandeur) {
        db::Recordset rs = database->openRecordset("Article");
        rs.addNew();
        rs["NumArticle"] = numero;
        rs["Type"] = type;
        rs["Marque"] = marque;
        rs["Modele"] = modele;
        rs["Grandeur"] = grandeur;
        rs["JoursLoc"] = 9;
        rs.update();
    }
    // Name and amount may be null, which the bar code list case uses for its odd departments.
    void addRayon(const QVariant& nom, const QVariant& montant) {
        db::Recordset rs = database->openRecordset("Rayon");
        rs.addNew();
        rs["Rayons"] = nom;
        rs["MontantDefaut"] = montant;
        rs.update();
    }

    // The texts of the message boxes shown, in order.
    QStringList messages() const {
        QStringList texts;
        for (const auto& shown : dialogs.shown())
            if (shown.kind == ui::ScriptedDialogs::Kind::Message) texts << shown.text;
        return texts;
    }

    std::shared_ptr<db::Database> database;
};

// Season lines of two records, a daily line and a returned one; the same article twice.
class SeasonInventory : public Lookups {
protected:
    void SetUp() override {
        Lookups::SetUp();
        addArticle("S100", "Ski", "Rossignol", "Hero", 170);
        addArticle("S200", "Ski", "Atomic", "Redster", 160);
        addArticle("B300", "Snowboard", "Burton", "Custom", 150);
        addArticle("K400", "Ski", "Völkl", QVariant(), QVariant());
        // The first season record has four lines, and its S200 line is returned; S100 is also
        // rented by a second season record, and the daily record's S200 line never counts.
        const qint32 muster = addLocation(true, "Muster", "Hans");
        addLine(muster, "S100");
        addLine(muster, "S200", true);
        addLine(muster, "B300");
        addLine(muster, "K400");
        addLine(addLocation(true, "Favre", "Anne"), "S100");
        addLine(addLocation(false, "Jour", "Paul"), "S200");
    }
};

// Each line is number, type, brand, model and size, tab-separated and ending in CR, with a blank
// before the size. The article without model or size prints an empty model and size 0, so it sorts
// first among the skis: 0, 160, 170, 170, then the snowboard.
TEST_F(SeasonInventory, ListsTheSeasonLinesByTypeAndSizeInABoxAndOnTheClipboard) {
    const QString k400 = "K400\tSki\tVölkl\t\t 0\r";
    const QString s100 = "S100\tSki\tRossignol\tHero\t 170\r";
    const QString s200 = "S200\tSki\tAtomic\tRedster\t 160\r";
    const QString b300 = "B300\tSnowboard\tBurton\tCustom\t 150\r";
    const struct {
        int answer;
        QString text;
    } cases[] = {
        {ui::vbYes, k400 + s100 + s100 + b300},       // not returned only
        {ui::vbNo, k400 + s200 + s100 + s100 + b300}, // every season line
    };
    for (const auto& c : cases) {
        // The second answer's text is the expected list itself, so a different list leaves that
        // answer unused.
        dialogs
            .answer("Voulez-vous la liste des article non rendu (OUI) ou de tous les articles "
                    "(NON)",
                    c.answer)
            .answer(c.text, ui::vbOK);

        MnuInventaireLocationSaison_Click();

        EXPECT_TRUE(dialogs.unused().isEmpty()) << c.answer;
        EXPECT_EQ(messages().last(), c.text);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.text);
    }
    // Only the question box, the first one shown, is checked for its title and buttons.
    EXPECT_EQ(dialogs.shown()[0].title, "Article");
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::vbYesNo + ui::vbQuestion);
}

// Only a daily line exists. The clipboard is preset so the test can prove it is overwritten with
// the empty text, and a part of the question's text is enough for its answer to match.
TEST_F(Lookups, SeasonInventoryWithoutLinesSaysSoThenShowsAndCopiesTheEmptyText) {
    addArticle("S100", "Ski", "Rossignol", "Hero", 170);
    addLine(addLocation(false, "Jour", "Paul"), "S100");
    QGuiApplication::clipboard()->setText("avant");
    dialogs.answer("Voulez-vous la liste", ui::vbNo)
        .answer("Aucun article n'a été trouvé", ui::vbOK)
        .answer("", ui::vbOK);

    MnuInventaireLocationSaison_Click();

    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(messages(), (QStringList{"Voulez-vous la liste des article non rendu (OUI) ou de "
                                       "tous les articles (NON)",
                                       "Aucun article n'a été trouvé", ""}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
}

// Positions follow the insertion order, 0 to 5. With Yes every department is written, a null
// amount as an empty field and a null name as an empty first field; amounts get two decimals, e.g.
// 12.5 as 12.50.
TEST_F(Lookups, BarCodeListWritesTheDepartmentsWithTheirRowPositions) {
    addRayon("Skis", 12.5);
    addRayon("Sans montant", QVariant());
    addRayon("Zéro", 0);
    addRayon(QVariant(), 7);
    addRayon("Négatif", -3);
    addRayon("Bâtons", 4);
    const struct {
        int answer;
        QByteArray bytes; // Windows-1252, CR LF
    } cases[] = {
        {ui::vbYes, "Skis;12.50;<0>\r\nSans montant;;<1>\r\nZ\xE9ro;0.00;<2>\r\n;7.00;<3>\r\n"
                    "N\xE9gatif;-3.00;<4>\r\nB\xE2tons;4.00;<5>\r\n"},
        // Departments without a positive amount are left out but keep their numbers.
        {ui::vbNo, "Skis;12.50;<0>\r\n;7.00;<3>\r\nB\xE2tons;4.00;<5>\r\n"},
    };
    const QString file = "c/userdat/magasin/location/Liste des codes barres.txt";
    for (const auto& c : cases) {
        // An old list is written first, so the check proves the file is replaced rather than
        // appended to.
        root.write(file, "ancienne liste\r\n");
        dialogs.answer("Voulez-vous une liste de tout les rayons.", c.answer)
            .answer("Fichier créé c:\\userdat\\magasin\\location\\Liste des codes barres.txt",
                    ui::vbOK);

        MnuListeCodeBarre_Click();

        EXPECT_TRUE(dialogs.unused().isEmpty()) << c.answer;
        EXPECT_EQ(root.read(file), c.bytes) << c.answer;
    }
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::vbYesNo + ui::vbQuestion);
}

// The error of the missing folder goes to the program's error boundary, which shows it.
TEST_F(Lookups, BarCodeListWithoutItsFolderIsPathNotFound) {
    // With the folder gone the list cannot be written; errorOf returns the error code the click
    // raised.
    QDir(root.path("c/userdat/magasin/location")).removeRecursively();

    EXPECT_EQ(errorOf(MnuListeCodeBarre_Click), basic::err::PathNotFound);

    EXPECT_TRUE(messages().isEmpty());
}

// Lines of every kind, returned or not; the typed text is a literal part of the brand and
// model, whatever characters it holds.
TEST_F(Lookups, ArticleSearchFindsTheLinesWhoseBrandAndModelHoldTheTypedText) {
    // One line of each kind: daily and not returned, daily and returned, season with no end date,
    // and one whose brand text holds characters that SQL patterns treat specially.
    const qint32 muster = addLocation(false, "Muster", "Hans");
    addLine(muster, "S100", false, "Rossignol Hero", "01.02.2024", "08.02.2024");
    addLine(muster, "S200", true, "Atomic Redster", "01.02.2024", "08.02.2024");
    addLine(addLocation(true, "Favre", "Anne"), "S300", true, "ROSSIGNOL Experience 88",
            "03.12.2023", QVariant());
    addLine(addLocation(false, "Zahnd"), "S400", false, "Promo *50%* \"x\"", "04.02.2024",
            "05.02.2024");
    const QString hero = "Muster, Hans: Rossignol Hero du 01.02.2024 au 08.02.2024";
    // A null end date leaves nothing after "au ".
    const QString experience = "Favre, Anne: ROSSIGNOL Experience 88 du 03.12.2023 au  ";
    // A null first name leaves nothing between the comma and the colon.
    const QString promo = "Zahnd, : Promo *50%* \"x\" du 04.02.2024 au 05.02.2024";
    const struct {
        QString typed;
        QStringList lines;
    } cases[] = {
        {"rossignol", {experience, hero}},
        {"HERO", {hero}},
        {"*", {promo}},
        {"%", {promo}},
        {"?", {}},
        {"\"x\"", {promo}},
        {"[a-z]", {}},
        {"Fischer", {}},
    };
    for (const auto& c : cases) {
        dialogs.type("Quel article recherchez-vous : ", c.typed).answer("", ui::vbOK);

        MnuRechercheArt_Click();

        EXPECT_TRUE(dialogs.unused().isEmpty()) << c.typed.toStdString();
        // Splitting on CR leaves an empty last piece, because each line ends with CR.
        QStringList lines = messages().last().split('\r');
        EXPECT_EQ(lines.takeLast(), "") << c.typed.toStdString(); // every line ends with CR
        lines.sort();                                             // the query names no order
        EXPECT_EQ(lines, c.lines) << c.typed.toStdString();
    }
    EXPECT_EQ(dialogs.shown()[0].title, "Recherche");
}

// An empty answer to the input box ends in the not-found box alone; input boxes are not counted by
// messages().
TEST_F(Lookups, ArticleSearchCancelledFindsNothing) {
    dialogs.type("Quel article recherchez-vous : ", "")
        .answer("Aucun article n'a été trouvé", ui::vbOK);

    MnuRechercheArt_Click();

    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(messages().size(), 1);
}

// Four lines each of S100, S200 and B300 give 12, returned lines included. The boot line and the
// article missing from the stock are not counted, and the count follows the heading with no
// separator.
TEST_F(Lookups, CountOfSkisAndSnowboardsCoversEveryLineOfThoseTypes) {
    addArticle("S100", "Ski", "Rossignol", "Hero", 170);
    addArticle("S200", "Ski", "Atomic", "Redster", 160);
    addArticle("B300", "Snowboard", "Burton", "Custom", 150);
    addArticle("C400", "Chaussure", "Lange", "RX", 27);
    const qint32 saison = addLocation(true, "Muster", "Hans");
    const qint32 jour = addLocation(false, "Favre", "Anne");
    for (int i = 0; i < 4; ++i) {
        addLine(saison, "S100", i % 2 == 0);
        addLine(jour, "S200", i % 2 == 1);
        addLine(jour, "B300");
    }
    addLine(saison, "C400");
    addLine(jour, "X999"); // not in the stock
    dialogs.answer("Seulement ski et snowboard", ui::vbOK);

    NbreArtLoue_Click();

    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(messages(), QStringList{"Seulement ski et snowboardNbre Article en cours\t 12"});
}

// Each year gives its date as dd.MM.yyyy. Year 0 and negative years give an empty text, and the
// largest qint16 year still gets its five digits.
TEST(DatePaques, GivesEasterOfTheYear) {
    const struct {
        qint16 year;
        const char* easter;
    } cases[] = {
        {2021, "04.04.2021"},
        {2024, "31.03.2024"},
        {2025, "20.04.2025"},
        {1981, "19.04.1981"},
        {2076, "19.04.2076"}, // 26 April becomes 19 April
        {1954, "18.04.1954"},
        {2049, "18.04.2049"}, // 25 April becomes 18 April
        {1943, "25.04.1943"},
        {2038, "25.04.2038"}, // latest date, no exception
        {1818, "22.03.1818"},
        {2285, "22.03.2285"}, // earliest date
        {1700, "11.04.1700"},
        {2100, "28.03.2100"}, // other centuries, their constants
        {1600, "02.04.1600"},
        {200, "20.04.0200"},
        {32767, "02.04.32767"},
        {0, ""},
        {-5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DatePaques(c.year), c.easter) << c.year;
}

// The input box's default answer is kept as well.
class RecordingDefaults : public ui::ScriptedDialogs {
public:
    using ScriptedDialogs::ScriptedDialogs;
    QString input(const QString& prompt, const QString& title,
                  const QString& defaultAnswer) override {
        defaults << defaultAnswer;
        return ScriptedDialogs::input(prompt, title, defaultAnswer);
    }
    QStringList defaults;
};

// A fixed clock makes the default year the same on every run; TearDown restores the real clock for
// later tests.
class MnuPaques : public ::testing::Test {
protected:
    void SetUp() override { basic::setClock(QDateTime(QDate(2024, 3, 5), QTime(14, 30))); }
    void TearDown() override { basic::resetClock(); }
};

// "0" still shows an information box, with an empty text. An empty answer shows no second box, and
// text that is not a number or 40000, above the largest year the DatePaques cases use, shows an
// exclamation box.
TEST_F(MnuPaques, AsksTheYearAndShowsItsEaster) {
    const struct {
        QString typed;
        QString shown; // no box at all when empty
        int icon;
    } cases[] = {
        {"2025", "20.04.2025", ui::vbInformation},
        {"0", "", ui::vbInformation},
        {"", "", 0},
        {"deux mille", "Année incorrecte : deux mille", ui::vbExclamation},
        {"40000", "Année incorrecte : 40000", ui::vbExclamation},
    };
    for (const auto& c : cases) {
        // A fresh recorder for each case, used for this iteration only; any fault it reports fails
        // the test.
        RecordingDefaults dialogs(
            [](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
        const ui::UseDialogs use(dialogs);
        dialogs.type("Pour quelle année voulez-vous connaître la date de pâques", c.typed);
        if (c.icon) dialogs.answer(c.shown, ui::vbOK);

        MnuPaques_Click();

        EXPECT_TRUE(dialogs.unused().isEmpty()) << c.typed.toStdString();
        EXPECT_EQ(dialogs.defaults, QStringList{"2024"});
        // ASSERT, so shown()[1] below is read only when it exists.
        ASSERT_EQ(dialogs.shown().size(), c.icon ? 2 : 1) << c.typed.toStdString();
        EXPECT_EQ(dialogs.shown()[0].title, "Pâques");
        if (!c.icon) continue;
        EXPECT_EQ(dialogs.shown()[1].text, c.shown);
        EXPECT_EQ(dialogs.shown()[1].title, "Date de pâques");
        EXPECT_EQ(dialogs.shown()[1].buttons, ui::vbOKOnly + c.icon);
    }
}

// Two recording devices are added with the rental one current. GlbImprimanteCaisse names the till
// device in the form win.ini keeps, so the click must switch to the till printer and store it as
// the windows device.
TEST_F(Lookups, CashDrawerSendsTheDrawerCommandToTheTillPrinter) {
    print::resetPrinters();
    const QString till = "record:" + root.path("Caisse.log");
    const QString rental = "record:" + root.path("Location.log");
    print::addDevice(till);
    print::addDevice(rental);
    print::setPrinter(rental);
    GlbImprimanteCaisse = "Caisse.log,record,port";
    GlbPoliceTicket = "Courier New";

    Command3_Click();

    EXPECT_EQ(print::printer().DeviceName(), till);
    EXPECT_EQ(profile::GetPrivateProfileString("windows", "device", "", "win.ini"),
              "Caisse.log,record,port");
    QStringList events = QString::fromUtf8(root.read("Caisse.log")).split('\n');
    // Drops the empty piece left after the log's final newline.
    events.removeAll("");
    ASSERT_EQ(events.size(), 4) << events.join('\n').toStdString();
    EXPECT_TRUE(events[0].startsWith("document"));
    EXPECT_EQ(events[1], "command\tx=0\ty=0\tletter=B\tbytes=1B 70 00 19 FA");
    EXPECT_TRUE(events[2].startsWith("text\tx=0\ty=240\tfont=Courier New\tsize=10\t"));
    EXPECT_TRUE(events[2].endsWith("\ttext=Open Drawer 1"));
    EXPECT_EQ(events[3], "enddoc");
    // Nothing may go to the printer that was current before.
    EXPECT_TRUE(root.read("Location.log").isEmpty());
    // Resets the devices so that later tests do not inherit them.
    print::resetPrinters();
}

} // namespace
