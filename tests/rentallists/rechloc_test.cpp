/*
 * Exercises the rental search window, the form that turns the clerk's criteria into the rental
 * list's query. Search's SetUp sets GlbRequeteLocation to the marker Before and clears the
 * remembered season and day queries, so each test can tell whether a query was stored and under
 * which kind. open sets GlbTypeLoc and shows the form, and search fills text boxes and check boxes
 * by control name before pressing F5 in the name field. Parametrised suites compare the stored
 * query with the exact expected text and check which inputs keep the window open with a message.
 * Others build rental records in the main base and the archive to see which keys an article search
 * chains together.
 */
#include "lists.h"
#include "support/casename.h"

#include "rentallists/rechloc.h"
#include "rentallists/registration.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "support/layoutcheck.h"

#include <QTimer>

#include <ostream>
#include <utility>
#include <vector>

namespace VELLORA_TEST_FILE {

using liststest::Archive;
using liststest::Base;

// A query no search produces. Finding it still in GlbRequeteLocation after a test shows that
// nothing was stored.
const QString Before = "Select * from Location where Nom = 'before'";

// The rental search as a list opens it, on the installation's databases.
class Search : public liststest::Installed {
protected:
    void SetUp() override {
        liststest::Installed::SetUp();
        GlbRequeteLocation = Before;
        // Both remembered queries start empty, so a test can see which one a search writes and
        // that the other stays untouched.
        GlbRequeteLocSaison.clear();
        GlbRequeteLocJour.clear();
    }

    static RECHLOC& open(qint16 typeLoc) {
        // GlbTypeLoc is set before the form is created. The cases use 0 with the Daily query
        // (TypeLoc = False) and 1 with the Season query (TypeLoc = True).
        GlbTypeLoc = typeLoc;
        RECHLOC& window = ui::form<RECHLOC>();
        uitest::showActive(&window);
        return window;
    }

    // The fields as the clerk fills them (by control name), then F5 in the name field.
    static void search(RECHLOC& window, const std::vector<std::pair<const char*, QString>>& fields,
                       const std::vector<const char*>& ticked = {},
                       const std::vector<const char*>& cleared = {}) {
        // Text boxes are filled first, then the named boxes are ticked and cleared, all before the
        // key press, so the search sees every field at once.
        for (const auto& [name, text] : fields)
            window.findChild<ui::TextBox*>(QLatin1String(name))->setText(text);
        for (const char* name : ticked)
            window.findChild<ui::CheckBox*>(QLatin1String(name))->setValue(ui::vbChecked);
        for (const char* name : cleared)
            window.findChild<ui::CheckBox*>(QLatin1String(name))->setValue(ui::vbUnchecked);
        window.Text1->setFocus();
        // F5 in Text1 starts the search. When a query is stored, the window is also unloaded.
        QTest::keyClick(window.Text1, Qt::Key_F5);
    }

    // True while the search form is still loaded, which is the case in every test where no query
    // was stored.
    static bool stillOpen() { return ui::loadedForm("RECHLOC") != nullptr; }

    // A record of the database with one line of the article, returned or still out.
    static qint32 record(db::Database& base, const QString& article, bool rendu) {
        // The Location row is written with nothing but its new key, read between addNew and
        // update. The DetaiLoc line points back to it through CleLoc and carries the article and
        // its Rendu flag.
        db::Recordset location = base.openRecordset("Location");
        location.addNew();
        const qint32 cle = location["Cle"].value().toInt();
        location.update();
        db::Recordset line = base.openRecordset("DetaiLoc");
        line.addNew();
        line["CleLoc"] = cle;
        line["Article"] = article;
        line["Rendu"] = rendu;
        line.update();
        return cle;
    }
    static std::shared_ptr<db::Database> base(const QString& path) {
        return db::Database::open(sys::toLinuxPath(path));
    }
};

struct QueryCase {
    const char* name;
    qint16 typeLoc;
    std::vector<std::pair<const char*, QString>> fields;
    std::vector<const char*> ticked;
    // The exact text expected in GlbRequeteLocation, spacing included. NameDaily, for example,
    // expects Daily, then ' and nom like "Rey*" ', then Order, which itself begins with a space,
    // giving two spaces before order by.
    QString query;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const QueryCase& c, std::ostream* out) {
    *out << c.name;
}

class Criterion : public Search, public ::testing::WithParamInterface<QueryCase> {};

// 10 January 2000 is day 36535, 12 January 36537.
const QString Daily = "Select * from Location where TypeLoc = False";
const QString Season = "Select * from Location where TypeLoc = True";
// Appended last to most expected queries, and its leading space is part of the stored text.
const QString Order = " order by nom, prenom";

TEST_P(Criterion, StoresTheQueryOfTheFirstFilledCriterionAndCloses) {
    const QueryCase& c = GetParam();
    RECHLOC& window = open(c.typeLoc);
    search(window, c.fields, c.ticked);
    EXPECT_EQ(GlbRequeteLocation, c.query);
    // The same query is remembered under the kind given by typeLoc (season for 1, day for 0), and
    // the other kind's query stays empty.
    EXPECT_EQ(c.typeLoc ? GlbRequeteLocSaison : GlbRequeteLocJour, c.query) << "remembered";
    EXPECT_EQ(c.typeLoc ? GlbRequeteLocJour : GlbRequeteLocSaison, "") << "the other kind's";
    EXPECT_FALSE(stillOpen());
}

// A name is quoted with any double quote doubled and gets a trailing *, so "Rey " gives "Rey *".
// The name wins over the first name and both boxes, and a start date trimmed of spaces adds dateD
// > 36535. A record number that is not a number compares Cle with 0. The deposit and renter
// searches join DetaiLoc and prefix columns with location. Every case except the name and
// end-date-alone ones adds etatloc = False.
INSTANTIATE_TEST_SUITE_P(
    Search, Criterion,
    ::testing::Values(
        QueryCase{
            "NameDaily", 0, {{"Text1", "Rey"}}, {}, Daily + " and nom like \"Rey*\" " + Order},
        QueryCase{"NameSeason",
                  1,
                  {{"Text1", "Rey "}},
                  {},
                  Season + " and nom like \"Rey *\"   order by nom, prenom"},
        QueryCase{"NameWithAQuote",
                  0,
                  {{"Text1", "O\"Neil"}},
                  {},
                  Daily + " and nom like \"O\"\"Neil*\" " + Order},
        QueryCase{"NameAfterAStartDate",
                  0,
                  {{"Text1", "Rey"}, {"DateDe", " 10.01.2000 "}},
                  {},
                  Daily + " and nom like \"Rey*\"  and dateD >  36535" + Order},
        QueryCase{"NameOverTheBoxes",
                  0,
                  {{"Text1", "Rey"}, {"TextPrenom", "Anna"}},
                  {"CheckArticle", "CheckPasPaye"},
                  Daily + " and nom like \"Rey*\" " + Order},
        QueryCase{"FirstName",
                  1,
                  {{"TextPrenom", "Anna"}},
                  {},
                  Season + " and prenom like \"Anna*\"   and etatloc = False" + Order},
        QueryCase{"HotelBetweenTheDates",
                  0,
                  {{"Hotel", "Alpina"}, {"DateDe", "10.01.2000"}, {"DateA", "12.01.2000"}},
                  {},
                  Daily +
                      " and Hotel like \"Alpina*\"   and etatloc = False and dateD between  "
                      "36535 and  36537" +
                      Order},
        QueryCase{"Deposit",
                  0,
                  {{"TextConsigne", "Pass"}, {"DateDe", "10.01.2000"}},
                  {},
                  "Select location.* from Location, DetaiLoc where DetaiLoc.CleLoc = "
                  "Location.cle and DetaiLoc.Consigne like \"Pass*\" and location.TypeLoc = "
                  "False and location.etatloc = False" +
                      Order},
        QueryCase{"Renter",
                  1,
                  {{"TextLoueur", "Max"}},
                  {},
                  "Select location.* from Location, DetaiLoc where DetaiLoc.CleLoc = "
                  "Location.cle and DetaiLoc.Loueur like \"Max*\" and location.TypeLoc = "
                  "True and location.etatloc = False" +
                      Order},
        QueryCase{"CategoryDaily",
                  0,
                  {{"TextCategorie", "VIP"}},
                  {},
                  Daily + " and Categorie like  \"VIP*\" and etatloc = False" + Order},
        QueryCase{"CategorySeason",
                  1,
                  {{"TextCategorie", "VIP"}},
                  {},
                  Season + " and Categorie like  \"VIP*\"  and etatloc = False" + Order},
        QueryCase{"RecordNumber",
                  1,
                  {{"TextContrat", "12"}},
                  {},
                  Season + " and Cle =  12  and etatloc = False" + Order},
        QueryCase{"RecordNumberThatIsNone",
                  0,
                  {{"TextContrat", "abc"}},
                  {},
                  Daily + " and Cle =  0 and etatloc = False" + Order},
        QueryCase{"ArticlesStillOut",
                  0,
                  {},
                  {"CheckArticle"},
                  Daily + " and etatloc = False and NbreArtL > NbreArtR " + Order},
        QueryCase{"NotPaidUp",
                  1,
                  {{"DateDe", "10.01.2000"}},
                  {"CheckPasPaye"},
                  Season + " and etatloc = False and dateD >  36535 and NbreArtL > NbreArtR  and "
                           "AEncaisse > 0 order by nom, prenom"},
        // A valid end date lists the records ending that day, and goes with a criterion.
        QueryCase{"EndDateAlone",
                  1,
                  {{"DateA", "12.01.2000"}},
                  {},
                  Season + "   and DateF =  36537  order by nom, prenom"},
        QueryCase{"NameBeforeAnEndDate",
                  0,
                  {{"Text1", "Rey"}, {"DateA", "12.01.2000"}},
                  {},
                  Daily + " and nom like \"Rey*\"  and DateF =  36537" + Order}),
    [](const auto& info) { return std::string(info.param.name); });

// Inputs for which the search stores no query and the window stays open.
struct KeepCase {
    const char* name;
    std::vector<std::pair<const char*, QString>> fields;
    std::vector<const char*> ticked;
    const char* message; // "" none
    bool remembered;     // the list's query is remembered as it stands
};

void PrintTo(const KeepCase& c, std::ostream* out) {
    *out << c.name;
}

class NothingStored : public Search, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(NothingStored, LeavesTheQueryAndTheWindowOpen) {
    const KeepCase& c = GetParam();
    // A non-empty message is queued with an OK answer before the window opens, so the dialog the
    // search raises is answered. An empty dialogs.unused() at the end shows that it was raised.
    if (*c.message) dialogs.answer(QString::fromUtf8(c.message), ui::vbOK);
    RECHLOC& window = open(0);
    // CheckTous, ticked when the window opens, is cleared in every case.
    search(window, c.fields, c.ticked, {"CheckTous"});
    EXPECT_EQ(GlbRequeteLocation, Before);
    // When remembered is true, the day query holds Before, the list's query as it stood. The
    // impossible-date case leaves it empty.
    EXPECT_EQ(GlbRequeteLocJour, c.remembered ? Before : "");
    EXPECT_TRUE(stillOpen());
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// Neither CheckRendu alone nor a start date alone counts as a criterion, and neither raises a
// message. An impossible start date (31 February) with a name raises the message and remembers
// nothing. An article held by no line says so and leaves the window open.
INSTANTIATE_TEST_SUITE_P(
    Search, NothingStored,
    ::testing::Values(KeepCase{"NoCriterion", {}, {"CheckRendu"}, "", true},
                      KeepCase{"StartDateAlone", {{"DateDe", "10.01.2000"}}, {}, "", true},
                      KeepCase{
                          "StartDateThatIsNone",
                          {{"Text1", "Rey"}, {"DateDe", "31.02.2001"}, {"DateA", "12.01.2000"}},
                          {},
                          "Format de date de fin incorrect",
                          false},
                      KeepCase{"ArticleNoLineHolds",
                               {{"Text2", "S100"}},
                               {},
                               "Aucune location n'a été trouvée pour cet article",
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Search, AWrongEndDateIsSaidAndTheStartDateAloneCounts) {
    // The answer is queued before the window opens, so the end-date message with its format hint
    // is answered when F5 is pressed.
    dialogs.answer("Format de date de fin incorrect (jj.MM.aaaa)", ui::vbOK);
    RECHLOC& window = open(0);
    search(window, {{"Text1", "Rey"}, {"DateDe", "10.01.2000"}, {"DateA", "12.13.2000"}});
    // Month 13 makes the end date invalid: the message is raised and the query keeps only the name
    // criterion, with no date condition.
    EXPECT_EQ(GlbRequeteLocation, Daily + " and nom like \"Rey*\" " + Order) << "no date condition";
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

struct ArticleCase {
    const char* name;
    qint16 typeLoc;
    // Goes into GlbModeAppel. In these cases 40 yields keys from Base and 50 the key from Archive.
    qint16 modeAppel;
    bool rendu;
    bool tous;
    QString query; // %1 %2 %3: the records of the first base, %4 the archive's
};

void PrintTo(const ArticleCase& c, std::ostream* out) {
    *out << c.name;
}

class Article : public Search, public ::testing::WithParamInterface<ArticleCase> {};

TEST_P(Article, NamesTheRecordsWhoseLinesHoldIt) {
    const ArticleCase& c = GetParam();
    const auto main = base(Base);
    const auto archive = base(Archive);
    // Base holds three S100 records, two still out and one returned, plus an S200 record that no
    // case may list. Archive holds one S100 record still out.
    const qint32 out1 = record(*main, "S100", false);
    const qint32 back = record(*main, "S100", true);
    record(*main, "S200", false);
    const qint32 out2 = record(*main, "S100", false);
    const qint32 archived = record(*archive, "S100", false);
    GlbModeAppel = c.modeAppel;
    RECHLOC& window = open(c.typeLoc);
    std::vector<const char*> ticked, cleared;
    (c.rendu ? ticked : cleared).push_back("CheckRendu");
    (c.tous ? ticked : cleared).push_back("CheckTous");
    // CheckRendu and CheckTous each go into either ticked or cleared, so both are set explicitly
    // whatever state the window opened in.
    search(window, {{"Text2", "S100"}}, ticked, cleared);
    QString query = c.query;
    // The placeholders are replaced by the keys the table gave, e.g. %2 by back's key, so the
    // expected text matches whatever keys were assigned.
    for (const auto& [mark, cle] :
         {std::pair{"%1", out1}, {"%2", back}, {"%3", out2}, {"%4", archived}})
        query.replace(QLatin1String(mark), QString::number(cle));
    EXPECT_EQ(GlbRequeteLocation, query);
    EXPECT_FALSE(stillOpen());
}

// With CheckTous ticked, all three S100 records of Base are chained with or. With it cleared,
// CheckRendu picks the returned record, or the two still out when it is cleared too. The S200
// record never appears, and mode 50 yields only the archive's record. The daily cases filter on
// etatloc = 0 and the season case on TypeLoc = -1.
INSTANTIATE_TEST_SUITE_P(
    Search, Article,
    ::testing::Values(
        ArticleCase{"EveryLineSeason", 1, 40, false, true,
                    "Select * from Location where TypeLoc = -1  and (Cle =  %1 or Cle =  %2 or "
                    "Cle =  %3) and etatloc = False"},
        ArticleCase{"ReturnedDaily", 0, 40, true, false,
                    "Select * from Location where etatloc = 0   and (Cle =  %2)"},
        ArticleCase{"StillOutDaily", 0, 40, false, false,
                    "Select * from Location where etatloc = 0   and (Cle =  %1 or Cle =  %3)"},
        ArticleCase{"InTheArchive", 0, 50, false, true,
                    "Select * from Location where etatloc = 0   and (Cle =  %4)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every record of a long article history is listed: the chain of keys runs as one query.
TEST_F(Search, ThousandsOfRecordsOfAnArticleAreListed) {
    const auto main = base(Base);
    // All 3000 records and their S100 lines are written in one transaction before the window
    // opens.
    constexpr int Records = 3000;
    {
        db::Transaction transaction(*main);
        db::Recordset location = main->openRecordset("Location");
        db::Recordset line = main->openRecordset("DetaiLoc");
        for (int i = 0; i < Records; ++i) {
            location.addNew();
            const qint32 cle = location["Cle"].value().toInt();
            location.update();
            line.addNew();
            line["CleLoc"] = cle;
            line["Article"] = "S100";
            line.update();
        }
        transaction.commit();
    }
    RECHLOC& window = open(0);
    search(window, {{"Text2", "S100"}});
    // The stored query is opened on Base, so the database must accept the whole chain of 3000
    // keys. After moveLast, the count must equal every record written.
    db::Recordset found = main->openRecordset(GlbRequeteLocation);
    found.moveLast();
    EXPECT_EQ(found.recordCount(), Records);
}

TEST_F(Search, OnlyTheNameAndArticleFieldsTakeTheKeysAndTheFocusColour) {
    RECHLOC& window = open(0);
    EXPECT_EQ(window.Label1->text(), "Nom");
    EXPECT_EQ(window.Command2->text(), "&Quitter ESC");
    // CheckTous starts ticked, which is why the Article cases clear it explicitly when they need
    // it off.
    EXPECT_EQ(window.CheckTous->Value(), ui::vbChecked);
    window.TextPrenom->setText("Anna");
    window.TextPrenom->setFocus();
    // TextPrenom keeps a white background when focused, and neither F5 nor Escape in it stores a
    // query or closes the window.
    EXPECT_EQ(window.TextPrenom->BackColor(), QColor(255, 255, 255));
    QTest::keyClick(window.TextPrenom, Qt::Key_F5);
    QTest::keyClick(window.TextPrenom, Qt::Key_Escape);
    EXPECT_EQ(GlbRequeteLocation, Before);
    EXPECT_TRUE(stillOpen());

    window.Text2->setFocus();
    // Text2 turns cyan while it has the focus and goes back to white once the focus moves to
    // Hotel.
    EXPECT_EQ(window.Text2->BackColor(), QColor(0, 255, 255));
    window.Hotel->setFocus();
    EXPECT_EQ(window.Text2->BackColor(), QColor(255, 255, 255));
    QTest::keyClick(window.Hotel, Qt::Key_F5);
    // F5 in Hotel searches with the first name typed earlier, since Hotel itself is empty.
    EXPECT_EQ(GlbRequeteLocation,
              Daily + " and prenom like \"Anna*\"   and etatloc = False" + Order);
    EXPECT_FALSE(stillOpen());
}

TEST_F(Search, EscClosesWithoutSearching) {
    RECHLOC& window = open(1);
    window.Text1->setText("Rey");
    window.Text1->setFocus();
    // Escape closes the window even with a name typed, and neither the list's query nor the season
    // query changes.
    QTest::keyClick(window.Text1, Qt::Key_Escape);
    EXPECT_FALSE(stillOpen());
    EXPECT_EQ(GlbRequeteLocation, Before);
    EXPECT_EQ(GlbRequeteLocSaison, "");
}

// The list's Find opens the search, whose query the list then shows.
TEST_F(Search, TheListsFindOpensItModally) {
    registerRentalListsOpeners();
    GlbTypeLoc = 0;
    // The zero-delay timer fires only once an event loop runs, which happens inside the modal
    // window opened below. It then fills the name and clicks Command1 to search.
    QTimer::singleShot(0, [] {
        auto* window = static_cast<RECHLOC*>(ui::loadedForm("RECHLOC"));
        ASSERT_NE(window, nullptr);
        window->Text1->setText("Rey");
        window->Command1->click();
    });
    // Returns only after the window has closed, so the stored query can be checked straight after.
    openers().RECHLOC();
    EXPECT_EQ(GlbRequeteLocation, Daily + " and nom like \"Rey*\" " + Order);
    EXPECT_FALSE(stillOpen());
}

class SearchScreens : public Search, public ::testing::WithParamInterface<qint16> {};

TEST_P(SearchScreens, EveryCaptionShowsWhole) {
    // Each parameter selects one language before the form is created, so its captions are in that
    // language.
    common::selectLanguage(GetParam());
    RECHLOC& window = open(0);
    // An empty fault list means every caption fits its control, and a picture of each language's
    // window is kept.
    EXPECT_EQ(uitest::layoutFaults(&window), QStringList());
    uitest::pictureOf(&window, QStringLiteral("RECHLOC-%1").arg(GetParam()));
}

// Runs the screen test for languages 1, 2 and 3, naming each case with testsupport::LanguageNames.
INSTANTIATE_TEST_SUITE_P(Languages, SearchScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace
