/*
 * Tests the locationSS rental list window on the installation's main database and its season
 * archive. The tests cover the opening query for each kind, the grid layout and cell colours, the
 * commands that open the rental window, the search and the archive offer, deletion, the F6 reset,
 * and reading the list again after the rental window closes. RentalList sets the globals the main
 * window leaves behind: the clock, the bases, the language and the remembered queries. It also
 * opens both databases so each test can add Location and DetaiLoc records before open() shows the
 * list. Functions put into openers() stand in for the rental window, the search and the archive
 * choice, so a test can see the mode and key the list passed and the query left behind.
 * dialogs.answer prepares message box answers, and dialogs.unused() being empty shows that each
 * one was asked.
 */
#include "rentallists/locationss.h"
#include "rentallists/registration.h"

#include "platform/basic/conversion.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "support/installed.h"

#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <ostream>

namespace VELLORA_TEST_FILE {

const QString Base = "c:\\userdat\\magasin\\location\\Locati.MDB";
const QString Archive = "c:\\userdat\\magasin\\location\\Archive\\2023.mdb";
// The opening text for the daily list. It is also stored as the remembered daily query, so the
// daily list opens the same way whichever query it reads.
const QString DailyOpening =
    "Select * from Location where TypeLoc = 0 and ZappingFlag = 0 order by nom, prenom";
// Reads every non-exchange season record with no day window, as the SeasonRemembered case shows:
// Favre and Rey appear although they start outside 9 to 11 January.
const QString SeasonRemembered =
    "Select * from Location where typeLoc = True and ZappingFlag = 0 order by nom, prenom";
// 10 January 2000, day 36535: the season list shows the records starting 9 to 11 January.
const QDate Today(2000, 1, 10);
const QString SeasonWindow =
    "Select * from Location where TypeLoc = -1 and dateD between  36534 and  36536";

// A Location record as add() writes it. By default it is a daily record starting and ending Today,
// with no articles and nothing owed.
struct Record {
    QString nom;
    bool saison = false;
    QDate debut = Today;
    bool zapping = false;
    int louees = 0;
    int rendues = 0;
    double aEncaisser = 0;
    // A date is stored as the start of that day, and any other value is written as it is. A null
    // QVariant leaves DateF empty, as in NoEndDate.
    QVariant fin = Today;
    int lignes = 0; // DetaiLoc rows
};

// A rental list on the installation's databases, made by the schema code, as the main window
// leaves the program when it opens the list.
class RentalList : public testsupport::Installed {
protected:
    // The clock is set to 9:15 on Today, so the season window is built around day 36535.
    void SetUp() override {
        Installed::SetUp();
        basic::setClock(QDateTime(Today, QTime(9, 15)));
        GlbBase = Base;
        GlbBaseArchive = Archive;
        GlbFichierLangue = FichierFrancais;
        GlbRequeteLocSaison = SeasonRemembered;
        GlbRequeteLocJour = DailyOpening;
        main = db::Database::open(sys::toLinuxPath(Base));
        archive = db::Database::open(sys::toLinuxPath(Archive));
    }
    // The database handles are dropped before the installation's own teardown runs.
    void TearDown() override {
        main.reset();
        archive.reset();
        Installed::TearDown();
    }

    // Writes one Location record and its DetaiLoc lines, and returns the record's key.
    static qint32 add(db::Database& database, const Record& r) {
        db::Recordset rs = database.openRecordset("Location");
        rs.addNew();
        // The key is read right after addNew, before update, so it is known in time to be given to
        // the lines as CleLoc.
        const qint32 cle = rs["Cle"].value().toInt();
        rs["Nom"] = r.nom;
        // true is a season record; the season queries select it as TypeLoc = -1 or TypeLoc = True.
        rs["TypeLoc"] = r.saison;
        rs["DateD"] = r.debut.startOfDay();
        rs["DateF"] =
            r.fin.typeId() == QMetaType::QDate ? QVariant(r.fin.toDate().startOfDay()) : r.fin;
        rs["ZappingFlag"] = r.zapping;
        rs["NbreArtL"] = r.louees;
        rs["NbreArtR"] = r.rendues;
        rs["AEncaisse"] = r.aEncaisser;
        rs.update();
        db::Recordset lines = database.openRecordset("DetaiLoc");
        for (int i = 0; i < r.lignes; ++i) {
            lines.addNew();
            lines["CleLoc"] = cle;
            // Each line's article is the name and an index, for example "Bonvin-0" and "Bonvin-1".
            lines["Article"] = QStringLiteral("%1-%2").arg(r.nom).arg(i);
            lines.update();
        }
        return cle;
    }
    qint32 add(const Record& r) { return add(*main, r); }

    static int count(db::Database& database, const QString& query) {
        // recordCount is read after moveLast so that it covers every row; on an empty result the
        // move is skipped.
        db::Recordset rs = database.openRecordset(query);
        if (!rs.eof()) rs.moveLast();
        return rs.recordCount();
    }

    // The list as a button of the main window opens it, shown without waiting for it to close.
    static locationSS& open(qint16 typeLoc, qint16 zapping, qint16 modeAppel) {
        // These globals are read by the list as it loads. modeAppel 40 works on the main database
        // and 50 on the archive, as the Deleting cases pair them.
        GlbTypeLoc = typeLoc;
        GlbZapping = zapping;
        GlbModeAppel = modeAppel;
        locationSS& list = ui::form<locationSS>();
        // Show does not wait for the window to close, so the test keeps control while the list is
        // on screen.
        list.Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&list));
        return list;
    }

    // The names in the list, from the top.
    static QStringList names(const locationSS& list) {
        QStringList shown;
        // Row 0 is the header. Column 4 holds the name, under the caption "Nom".
        for (int row = 1; row < list.Grid1->Rows(); ++row)
            shown << list.Grid1->TextMatrix(row, 4);
        return shown;
    }

    static int rowOf(const locationSS& list, const QString& nom) {
        for (int row = 1; row < list.Grid1->Rows(); ++row)
            if (list.Grid1->TextMatrix(row, 4) == nom) return row;
        // -1 when no row shows that name.
        return -1;
    }

    static QColor colourOf(locationSS& list, int row, int col) {
        // CellBackColor reads the current cell, so the grid's cursor is moved first; the move is
        // left in place afterwards.
        list.Grid1->setRow(row);
        list.Grid1->setCol(col);
        return list.Grid1->CellBackColor();
    }

    std::shared_ptr<db::Database> main;
    std::shared_ptr<db::Database> archive;
};

// typeLoc and zapping go into the globals. A saisonListe of 1 makes the list run the remembered
// query, and `query` is what GlbRequeteLocation must hold once the list is open.
struct OpeningCase {
    const char* name;
    qint16 typeLoc;
    qint16 zapping;
    qint16 saisonListe;
    QStringList names;
    QString query;
};

void PrintTo(const OpeningCase& c, std::ostream* out) {
    *out << c.name;
}

class Opening : public RentalList, public ::testing::WithParamInterface<OpeningCase> {};

// With Today on 10 January, Zufferey (9th), Crettaz (10th) and Bonvin (11th) fall in the season
// window, while Favre (8th) and Rey (12th) do not. Moret and Theytaz are exchange records, and
// Salamin and Antille are daily ones.
TEST_P(Opening, ShowsTheRecordsOfItsKindSortedByName) {
    add({.nom = "Zufferey", .saison = true, .debut = Today.addDays(-1)});
    add({.nom = "Bonvin", .saison = true, .debut = Today.addDays(1)});
    add({.nom = "Rey", .saison = true, .debut = Today.addDays(2)});
    add({.nom = "Favre", .saison = true, .debut = Today.addDays(-2)});
    add({.nom = "Moret", .saison = true, .zapping = true});
    add({.nom = "Crettaz", .saison = true});
    add({.nom = "Salamin"});
    add({.nom = "Antille"});
    add({.nom = "Theytaz", .zapping = true});
    GlbSaisonListe = GetParam().saisonListe;

    locationSS& list = open(GetParam().typeLoc, GetParam().zapping, 40);
    EXPECT_EQ(names(list), GetParam().names);
    EXPECT_EQ(GlbRequeteLocation, GetParam().query);
    // The list also sets the line's seller to "Aucun" when it opens.
    EXPECT_EQ(GlbVendeurLigne, "Aucun");
}

INSTANTIATE_TEST_SUITE_P(
    RentalList, Opening,
    ::testing::Values(OpeningCase{"Season",
                                  1,
                                  0,
                                  0,
                                  {"Bonvin", "Crettaz", "Zufferey"},
                                  SeasonWindow + " and ZappingFlag = 0 order by nom, prenom"},
                      OpeningCase{"SeasonExchange",
                                  1,
                                  -1,
                                  0,
                                  {"Moret"},
                                  SeasonWindow + " and ZappingFlag = -1 order by nom, prenom"},
                      OpeningCase{"Daily", 0, 0, 0, {"Antille", "Salamin"}, DailyOpening},
                      OpeningCase{
                          "DailyExchange",
                          0,
                          -1,
                          0,
                          {"Theytaz"},
                          "Select * from Location where TypeLoc = 0 and ZappingFlag = -1 order by "
                          "nom, prenom"},
                      // The remembered query overrides what the list builds.
                      OpeningCase{"SeasonRemembered",
                                  1,
                                  -1,
                                  1,
                                  {"Bonvin", "Crettaz", "Favre", "Rey", "Zufferey"},
                                  SeasonRemembered}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RentalList, LaysOutElevenCaptionedColumnsOfTheRecord) {
    // The list's columns are checked against this record's key, its start date (Today,
    // 10.01.2000), 3 articles out and 45.5 to collect.
    const qint32 cle = add({.nom = "Bonvin", .louees = 3, .rendues = 1, .aEncaisser = 45.5});
    locationSS& list = open(0, 0, 40);
    const ui::FlexGrid& grid = *list.Grid1;
    EXPECT_EQ(list.windowTitle(), "Locations journalières F6 Reinitialise la liste");
    // 41 columns, 0 to 40, and one row under the header.
    ASSERT_EQ(grid.Cols(), 41);
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(basic::Val(grid.TextMatrix(1, 1)), cle);
    EXPECT_EQ(grid.TextMatrix(1, 13), "10.01.2000");
    EXPECT_EQ(grid.TextMatrix(1, 15), "3");
    // The amount is shown as stored, "45.5", with no fixed decimals.
    EXPECT_EQ(grid.TextMatrix(1, 23), "45.5");
    // Column → width and caption. The 11 columns listed here are the only ones wider than 1; every
    // other column has width 1, which hides it.
    const std::map<int, std::pair<int, QString>> shown{
        {4, {2100, "Nom"}},         {5, {2100, "Prénom"}},    {13, {900, "Date début"}},
        {14, {900, "Date fin"}},    {15, {700, "Loués"}},     {16, {700, "Rendus"}},
        {23, {900, "A encaisser"}}, {27, {1000, "Prénom 1"}}, {28, {1000, "Prénom 2"}},
        {29, {1000, "Prénom 3"}},   {30, {1000, "Prénom 4"}}};
    for (int col = 0; col < 41; ++col) {
        const auto it = shown.find(col);
        EXPECT_EQ(grid.ColWidth(col), it == shown.end() ? 1 : it->second.first) << col;
        if (it != shown.end()) {
            EXPECT_EQ(grid.TextMatrix(0, col), it->second.second) << col;
        }
    }
    // The window opens on the first record's key.
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
}

TEST_F(RentalList, ColoursTheNameCellByReturnAndPayment) {
    const QDate today = Today;
    // The rules the expected colours follow: articles still out is red if money is owed and cyan
    // if not. All articles back with money owed is purple once DateF is 15 days or more past (20
    // and 15) and yellow otherwise (14, or no end date). Nothing owed, a refund or no articles
    // stays white.
    add({.nom = "Overdue20",
         .louees = 3,
         .rendues = 3,
         .aEncaisser = 12.5,
         .fin = today.addDays(-20)});
    add({.nom = "Recent14",
         .louees = 3,
         .rendues = 3,
         .aEncaisser = 12.5,
         .fin = today.addDays(-14)});
    add({.nom = "Overdue15",
         .louees = 3,
         .rendues = 3,
         .aEncaisser = 12.5,
         .fin = today.addDays(-15)});
    add({.nom = "PaidUp", .louees = 3, .rendues = 3, .aEncaisser = 0});
    add({.nom = "OutAndDue", .louees = 3, .rendues = 2, .aEncaisser = 30});
    add({.nom = "OutPaid", .louees = 3, .rendues = 2, .aEncaisser = 0});
    add({.nom = "NoLines"});
    add({.nom = "Refund", .louees = 1, .rendues = 1, .aEncaisser = -5});
    add({.nom = "NoEndDate", .louees = 1, .rendues = 1, .aEncaisser = 8, .fin = QVariant()});

    locationSS& list = open(0, 0, 40);
    const QColor purple(128, 0, 255), yellow(255, 255, 0), white(255, 255, 255), red(255, 0, 0),
        cyan(0, 255, 255);
    const std::map<QString, QColor> expected{
        {"Overdue20", purple}, {"Recent14", yellow}, {"Overdue15", purple},
        {"PaidUp", white},     {"OutAndDue", red},   {"OutPaid", cyan},
        {"NoLines", white},    {"Refund", white},    {"NoEndDate", yellow}};
    ASSERT_EQ(list.Grid1->Rows(), 1 + int(expected.size()));
    for (const auto& [nom, colour] : expected)
        EXPECT_EQ(colourOf(list, rowOf(list, nom), 4), colour) << nom.toStdString();
    // Only the name cell is coloured: the other visible cells of the red row keep the grid's
    // background.
    const int red_row = rowOf(list, "OutAndDue");
    for (int col : {1, 5, 13, 14, 15, 16, 23})
        EXPECT_EQ(colourOf(list, red_row, col), list.Grid1->BackColor()) << col;
}

TEST_F(RentalList, EmptyArchiveListIsLaidOutWithoutRows) {
    // The archive holds a record, yet the archive list opens with no query, showing the header and
    // layout only.
    add(*archive, {.nom = "Archived"});
    locationSS& list = open(0, 0, 50);
    EXPECT_EQ(GlbRequeteLocation, "");
    EXPECT_EQ(list.Grid1->Rows(), 1);
    EXPECT_EQ(list.Grid1->Cols(), 41);
    EXPECT_EQ(list.Grid1->TextMatrix(0, 4), "Nom");
}

TEST_F(RentalList, ResetShowsEverySeasonRecordAndRemembersIt) {
    // Rey starts 30 days out and is an exchange record; Salamin is daily. Only Bonvin is in the
    // opening season window.
    add({.nom = "Bonvin", .saison = true});
    add({.nom = "Rey", .saison = true, .debut = Today.addDays(30), .zapping = true});
    add({.nom = "Salamin"});
    locationSS& list = open(1, 0, 40);
    ASSERT_EQ(names(list), QStringList{"Bonvin"});
    // F6 drops the day window and the exchange filter, and keeps the season type only.
    QTest::keyClick(list.Grid1, Qt::Key_F6);
    EXPECT_EQ(names(list), (QStringList{"Bonvin", "Rey"}));
    EXPECT_EQ(GlbRequeteLocSaison,
              "Select * from Location where TypeLoc = -1  order by nom,prenom");
    // Only the season's remembered query is replaced; the daily one stays as it was.
    EXPECT_EQ(GlbRequeteLocJour, DailyOpening);
}

// A click by the clerk, including a shift-click that makes Row and RowSel differ, is copied into
// the two text boxes. setRow from code leaves them unchanged.
TEST_F(RentalList, SelectionOfTheClerkIsMirroredAndMovesInCodeAreNot) {
    for (const char* nom : {"A", "B", "C"})
        add({.nom = nom});
    locationSS& list = open(0, 0, 40);
    // "Text1" is what the box holds before any click.
    EXPECT_EQ(list.TextRow->Text(), "Text1");
    ui::FlexGrid& grid = *list.Grid1;
    const QPoint cell = grid.visualRect(grid.model()->index(2, 3)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(list.TextRow->Text(), " 3");
    EXPECT_EQ(list.TextRowSel->Text(), " 3");
    const QPoint first = grid.visualRect(grid.model()->index(0, 3)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, first);
    ASSERT_NE(grid.Row(), grid.RowSel());
    EXPECT_EQ(list.TextRow->Text(), basic::Str(grid.Row()));
    EXPECT_EQ(list.TextRowSel->Text(), basic::Str(grid.RowSel()));
    const QString row = list.TextRow->Text();
    grid.setRow(2);
    EXPECT_EQ(list.TextRow->Text(), row);
}

// What the rental window saw when the list opened it.
struct Opened {
    qint16 mode;
    qint32 cle;
    bool operator==(const Opened&) const = default;
};

void PrintTo(const Opened& o, std::ostream* out) {
    *out << "mode " << o.mode << ", record " << o.cle;
}

// `mode` is the rental window's expected mode: 0 edit, 1 add, 3 return. onCurrentRow says whether
// the key is the current row's (Crettaz) or the 77 left in GlbCleLocation beforehand.
struct CommandCase {
    const char* name;
    std::function<void(locationSS&)> command;
    qint16 mode;
    bool onCurrentRow;            // else on the number taken last
    std::optional<QString> query; // the query afterwards; nullopt: the opening one
};

void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.name;
}

// Sent to whichever widget the list gave focus, as a clerk's key would be.
void key(Qt::Key k) {
    QTest::keyClick(QApplication::focusWidget(), k);
}

class RentalWindow : public RentalList, public ::testing::WithParamInterface<CommandCase> {};

// The rental window saves a new season record while it is open; the list shows it once the
// window has closed, when the query of the command takes it in.
TEST_P(RentalWindow, OpensOnTheRecordAndTheListIsReadAgain) {
    add({.nom = "Bonvin", .saison = true});
    const qint32 crettaz = add({.nom = "Crettaz", .saison = true});
    add({.nom = "Moret", .saison = true, .zapping = true});
    std::vector<Opened> opened;
    qint32 saved = 0;
    // Stands in for the rental window: it records what it was given, saves Antille as a season
    // record starting Today, and leaves Antille's key behind as the last one taken.
    openers().Location = [&] {
        opened.push_back({GlbModeLocation, GlbCleLocation});
        saved = add({.nom = "Antille", .saison = true});
        GlbCleLocation = saved;
    };
    locationSS& list = open(1, 0, 40);
    ASSERT_EQ(names(list), (QStringList{"Bonvin", "Crettaz"}));
    // A marker value: commands that do not take the current row pass it on unchanged.
    GlbCleLocation = 77;
    // Row 2 is Crettaz.
    list.Grid1->setRow(2);
    GetParam().command(list);

    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (Opened{GetParam().mode, GetParam().onCurrentRow ? crettaz : 77}));
    EXPECT_EQ(GlbCleLocation, saved);
    const QString query =
        GetParam().query.value_or(SeasonWindow + " and ZappingFlag = 0 order by nom, prenom");
    EXPECT_EQ(GlbRequeteLocation, query);
    QStringList expected{"Antille", "Bonvin", "Crettaz"};
    // The bare window query has no exchange filter and no order, so Moret appears too. The rows
    // come in the order they were added, with Antille last.
    if (query == SeasonWindow) expected = {"Bonvin", "Crettaz", "Moret", "Antille"};
    EXPECT_EQ(names(list), expected);
    // Laid out again, on the first record.
    EXPECT_EQ(list.Grid1->Cols(), 41);
    EXPECT_EQ(list.Grid1->Row(), 1);
    // Antille has no articles, so its name cell is white.
    EXPECT_EQ(colourOf(list, 1, 4), QColor(255, 255, 255));
}

// The text after an edit command. It differs from the opening text only in case and spacing, but
// the comparison is exact.
const QString Edited = SeasonWindow + " and zappingflag = 0 order by nom,prenom";

// The Add and Restituer buttons pass the key taken last and leave the bare window query behind.
// F3, Insert and F4 pass the current row's key and keep the opening query, which already takes in
// Antille because Antille starts Today.
INSTANTIATE_TEST_SUITE_P(
    RentalList, RentalWindow,
    ::testing::Values(
        CommandCase{"Editer", [](locationSS& l) { l.Editer->click(); }, 0, true, Edited},
        CommandCase{"DoubleClick",
                    [](locationSS& l) {
                        ui::FlexGrid& g = *l.Grid1;
                        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {},
                                           g.visualRect(g.model()->index(1, 3)).center());
                    },
                    0, true, Edited},
        CommandCase{"F2", [](locationSS&) { key(Qt::Key_F2); }, 0, true, Edited},
        CommandCase{"Enter", [](locationSS&) { key(Qt::Key_Return); }, 0, true, Edited},
        CommandCase{"Add", [](locationSS& l) { l.Add->click(); }, 1, false, SeasonWindow},
        CommandCase{"F3", [](locationSS&) { key(Qt::Key_F3); }, 1, true, std::nullopt},
        CommandCase{"Insert", [](locationSS&) { key(Qt::Key_Insert); }, 1, true, std::nullopt},
        CommandCase{"Restituer", [](locationSS& l) { l.Restituer->click(); }, 3, false,
                    SeasonWindow},
        CommandCase{"F4", [](locationSS&) { key(Qt::Key_F4); }, 3, true, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// No Location or search opener is set here, so the list disables the buttons that would open them
// and its keys open nothing: the query, the mode and the window stay as they were.
TEST_F(RentalList, WithoutTheRentalWindowItsCommandsAreGreyedAndItsKeysDoNothing) {
    add({.nom = "Bonvin"});
    locationSS& list = open(0, 0, 40);
    for (ui::CommandButton* command : {list.Editer, list.Add, list.Restituer, list.Find})
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    EXPECT_FALSE(list.Command1->isEnabled()) << "the archive choice comes with its window";
    for (Qt::Key k :
         {Qt::Key_F2, Qt::Key_Return, Qt::Key_F3, Qt::Key_Insert, Qt::Key_F4, Qt::Key_F5})
        key(k);
    EXPECT_EQ(GlbRequeteLocation, DailyOpening);
    EXPECT_EQ(GlbModeLocation, 0);
    EXPECT_TRUE(list.isVisible());
}

// The rental search, as the list sees it: it leaves a query (or the one it found) behind.
class Searching : public RentalList {
protected:
    void SetUp() override {
        RentalList::SetUp();
        openers().RECHLOC = [this] {
            ++searches;
            if (found) GlbRequeteLocation = *found;
        };
        openers().SelectArchive = [this] {
            ++archivesChosen;
            GlbBaseArchive = Base; // another base holding the record sought
        };
    }

    std::optional<QString> found;
    int searches = 0;
    int archivesChosen = 0;
};

// Find shows the query the search leaves. F5 runs the search too (two searches in all), and then
// reads GlbRequeteLocation again even when the search left nothing new. That is why Roh, added
// later, only appears with a query that takes it in.
TEST_F(Searching, FindShowsWhatTheSearchFoundAndF5ReadsTheListAgainInAnyCase) {
    add({.nom = "Bonvin"});
    add({.nom = "Rey"});
    locationSS& list = open(0, 0, 40);
    ASSERT_TRUE(list.Find->isEnabled());
    found = "Select * from Location where Nom = 'Rey'";
    QTest::mouseClick(list.Find, Qt::LeftButton);
    EXPECT_EQ(names(list), QStringList{"Rey"});

    add({.nom = "Roh"});
    found.reset();
    QTest::keyClick(list.Grid1, Qt::Key_F5);
    // Two searches: Find's and the first F5's.
    EXPECT_EQ(searches, 2);
    EXPECT_EQ(names(list), QStringList{"Rey"}) << "the same query, read again";
    found = "Select * from Location where Nom like 'R*' order by Nom";
    QTest::keyClick(list.Grid1, Qt::Key_F5);
    EXPECT_EQ(names(list), (QStringList{"Rey", "Roh"}));
}

// In archive mode, Find's query finds nothing in the archive in use, so the list offers another
// base. Yes opens the archive choice, which points at the main base, where Rey is then found. The
// question is asked only once.
TEST_F(Searching, AnEmptyArchiveResultOffersAnotherArchiveWhileTheAnswerIsYes) {
    add({.nom = "Rey"}); // in the main database, not in the archive in use
    locationSS& list = open(0, 0, 50);
    found = "Select * from Location where Nom = 'Rey'";
    dialogs.answer("Voulez-vous rechercher dans une autres base", ui::vbYes);
    QTest::mouseClick(list.Find, Qt::LeftButton);
    EXPECT_EQ(archivesChosen, 1);
    EXPECT_EQ(names(list), QStringList{"Rey"});
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// With No, the archive is never chosen and the grid keeps only its header.
TEST_F(Searching, NoToTheOfferLeavesTheArchiveListEmpty) {
    locationSS& list = open(0, 0, 50);
    found = "Select * from Location where Nom = 'Rey'";
    dialogs.answer("Voulez-vous rechercher dans une autres base", ui::vbNo);
    QTest::mouseClick(list.Find, Qt::LeftButton);
    EXPECT_EQ(archivesChosen, 0);
    EXPECT_EQ(list.Grid1->Rows(), 1);
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// The case where row is 1 blanks that row's key before Delete is pressed; the case where row is 2
// deletes Crettaz.
struct DeleteCase {
    const char* name;
    qint16 modeAppel;
    int answer; // 0: no question expected
    int row;    // the current row when Delete is pressed
    bool deleted;
};

void PrintTo(const DeleteCase& c, std::ostream* out) {
    *out << c.name;
}

class Deleting : public RentalList, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(Deleting, RemovesTheRecordAndItsLinesAfterAYes) {
    const DeleteCase& c = GetParam();
    // The record is deleted in the database the list works on: the main one in mode 40, the
    // archive in mode 50.
    db::Database& database = c.modeAppel == 40 ? *main : *archive;
    add(database, {.nom = "Bonvin", .lignes = 2});
    const qint32 crettaz = add(database, {.nom = "Crettaz", .lignes = 3});
    add(database, {.nom = "Rey", .lignes = 1});
    // The archive list shows records once the remembered query rules.
    GlbSaisonListe = c.modeAppel == 50 ? 1 : 0;
    // The no-number case prepares no answer. An empty dialogs.unused() then shows that no question
    // was asked.
    if (c.answer) dialogs.answer("Voulez-vous effacer la location", c.answer);

    locationSS& list = open(0, 0, c.modeAppel);
    ASSERT_EQ(names(list), (QStringList{"Bonvin", "Crettaz", "Rey"}));
    // In the other case, open() left the current row at 1, and that row's key is now blank.
    if (c.row == 2)
        list.Grid1->setRow(2);
    else
        list.Grid1->setTextMatrix(1, 1, ""); // a row without its number
    QTest::keyClick(list.Grid1, Qt::Key_Delete);

    EXPECT_TRUE(dialogs.unused().isEmpty());
    const QString cle = basic::Str(crettaz);
    // Crettaz has 3 of the 6 lines (2 + 3 + 1), so deleting it must leave 3 lines, all belonging
    // to the other records.
    EXPECT_EQ(count(database, "Select * from Location where Cle = " + cle), c.deleted ? 0 : 1);
    EXPECT_EQ(count(database, "Select * from DetaiLoc where CleLoc = " + cle), c.deleted ? 0 : 3);
    EXPECT_EQ(count(database, "Select * from DetaiLoc"), c.deleted ? 3 : 6);
    const QStringList left =
        c.deleted ? QStringList{"Bonvin", "Rey"} : QStringList{"Bonvin", "Crettaz", "Rey"};
    EXPECT_EQ(names(list), left);
    EXPECT_EQ(list.Grid1->Cols(), 41);
}

INSTANTIATE_TEST_SUITE_P(RentalList, Deleting,
                         ::testing::Values(DeleteCase{"Yes", 40, ui::vbYes, 2, true},
                                           DeleteCase{"No", 40, ui::vbNo, 2, false},
                                           DeleteCase{"FromTheArchive", 50, ui::vbYes, 2, true},
                                           DeleteCase{"RowWithoutNumber", 40, 0, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RentalList, MainWindowsOpenerShowsTheListUntilEsc) {
    add({.nom = "Bonvin"});
    // The real opener is registered here. Calling it returns only once the list has closed, so the
    // checks run from a zero-delay timer inside its event loop.
    registerRentalListsOpeners();
    GlbTypeLoc = 0;
    GlbZapping = 0;
    GlbModeAppel = 40;
    QStringList seen;
    QTimer::singleShot(0, [&] {
        auto* list = static_cast<locationSS*>(ui::loadedForm("locationSS"));
        ASSERT_NE(list, nullptr);
        seen = names(*list);
        EXPECT_TRUE(QTest::qWaitForWindowActive(list));
        // Esc closes the list and unloads the form, which is why no form named "locationSS" is
        // loaded afterwards.
        QTest::keyClick(list->Grid1, Qt::Key_Escape);
    });
    openers().locationSS();
    EXPECT_EQ(seen, QStringList{"Bonvin"});
    EXPECT_EQ(ui::loadedForm("locationSS"), nullptr);
}

// Every cell of the list, and the colour of each name cell.
struct Shown {
    std::vector<QStringList> rows;
    std::vector<QRgb> colours;
    bool operator==(const Shown&) const = default;
};

// Each row's cells are printed joined by '|', followed by its name colour in hex.
void PrintTo(const Shown& s, std::ostream* out) {
    for (size_t i = 0; i < s.rows.size(); ++i)
        *out << "\n  " << s.rows[i].join('|').toStdString() << " #" << std::hex << s.colours[i];
}

// Reads each row's colour by moving the cursor to its name cell, so the list's current cell is
// changed by the call.
Shown shown(locationSS& list) {
    Shown s;
    ui::FlexGrid& grid = *list.Grid1;
    for (int row = 1; row < grid.Rows(); ++row) {
        QStringList texts;
        for (int col = 0; col < grid.Cols(); ++col)
            texts << grid.TextMatrix(row, col);
        s.rows.push_back(texts);
        grid.setRow(row);
        grid.setCol(4);
        s.colours.push_back(grid.CellBackColor().rgb());
    }
    return s;
}

// `change` is given the main database, the key the list passed to the rental window, and add() for
// new records.
struct ChangeCase {
    const char* name;
    // What the rental window does to the record it shows, in the main database; `add` adds one.
    std::function<void(db::Database&, qint32 cle, const std::function<qint32(const Record&)>& add)>
        change;
};

void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << c.name;
}

class RecordChanged : public RentalList, public ::testing::WithParamInterface<ChangeCase> {};

// After the rental window closes, the list reads its keys again and its rows in blocks as they
// are shown; it shows exactly what reading its query again shows: rows, order, texts and
// colours.
TEST_P(RecordChanged, TheListShowsWhatItsQueryReadAgainShows) {
    // Bonvin is added twice, so the order among equal names is compared too. Moret has all
    // articles back and nothing owed, so its colour differs from the others.
    for (const char* nom : {"Rey", "Bonvin", "Crettaz", "Bonvin", "Antille", "Zufferey"})
        add({.nom = nom, .louees = 3, .rendues = 1, .aEncaisser = 20});
    add({.nom = "Moret", .louees = 2, .rendues = 2});
    openers().Location = [&] {
        GetParam().change(*main, GlbCleLocation, [&](const Record& r) { return add(r); });
    };
    locationSS* list = &open(0, 0, 40);
    ASSERT_EQ(list->Grid1->Rows(), 8);
    // Enter on row 3 opens the rental window for that row's record. Then `byKey` holds what the
    // list shows once the window has closed.
    for (const int row : {3, 1}) { // the first time the query changes, the second it stays
        list->Grid1->setFocus();
        list->Grid1->setRow(row);
        list->Grid1->setCol(1);
        QTest::keyClick(list->Grid1, Qt::Key_Return);
        const Shown byKey = shown(*list);
        const QString query = GlbRequeteLocation;

        // The same query read whole by a list opened on it.
        list->Unload();
        // Flushes the deferred deletes so the unloaded form is gone before the next open builds
        // the list again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GlbSaisonListe = 1;
        GlbRequeteLocJour = query;
        locationSS& again = open(0, 0, 40);
        EXPECT_EQ(GlbRequeteLocation, query);
        EXPECT_EQ(byKey, shown(again)) << "row " << row;
        again.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Restores the opening globals and reopens the list for the second round, on row 1.
        GlbSaisonListe = 0;
        GlbRequeteLocJour = DailyOpening;
        list = &open(0, 0, 40);
    }
}

// Changes one field of the record with key `cle`, opening it by that key.
void setField(db::Database& database, qint32 cle, const char* field, const QVariant& value) {
    db::Recordset rs =
        database.openRecordset("Select * from Location where Cle = " + basic::Str(cle));
    rs.edit();
    rs[field] = value;
    rs.update();
}

INSTANTIATE_TEST_SUITE_P(
    RentalList, RecordChanged,
    ::testing::Values(
        ChangeCase{"Closed", [](db::Database&, qint32, auto&) {}},
        ChangeCase{"SavedUnderAnotherName",
                   [](db::Database& d, qint32 cle, auto&) {
                       // The record gets Bonvin's name, so it sorts among the equal names, and all
                       // 3 of its articles are back, which changes its colour.
                       setField(d, cle, "Nom", "Bonvin");
                       setField(d, cle, "NbreArtR", 3);
                   }},
        ChangeCase{"ClosedForGood", // leaves the daily list once it asks for open records
                   [](db::Database& d, qint32 cle, auto&) { setField(d, cle, "EtatLoc", true); }},
        ChangeCase{
            "Deleted",
            [](db::Database& d, qint32 cle, auto&) {
                d.openRecordset("Select * from Location where Cle = " + basic::Str(cle)).remove();
            }},
        ChangeCase{"AddedHereAndElsewhere",
                   [](db::Database&, qint32, const auto& add) {
                       // Carron is added but never becomes the current key; Berthod becomes the
                       // key the list gets back, as if the window had saved a record of its own.
                       add({.nom = "Carron", .louees = 1});
                       GlbCleLocation = add({.nom = "Berthod", .aEncaisser = 5});
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
