/*
 * Tests the article reservation windows: the editor that adds, changes or deletes one reservation
 * according to the mode it is opened with, the reservation list with its search, clipboard copy
 * and printing, and the search window that narrows the list. Helpers write rows straight into the
 * ResArticle table and read every row back, so tests compare what was stored and not only what a
 * window shows. The fixture registers the window openers, selects language 1 and installs two
 * recording printers, whose logs printed() turns into comparable lines. Each window takes its
 * mode, key or query from globals, so the helpers set those globals before showing it.
 */
#include "rentallists/listeprereservation.h"
#include "rentallists/rechercheresarticle.h"
#include "rentallists/registration.h"
#include "rentallists/reservation.h"
#include "rentallists/reservationarticleed.h"
#include "rentallists/reservationlist.h"

#include "common/globals.h"
#include "common/language.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/print/printers.h"
#include "platform/sys/paths.h"
#include "rental/lines.h"
#include "support/casename.h"
#include "support/hostile.h"
#include "support/layoutcheck.h"
#include "support/listcolumns.h"
#include "support/rows.h"
#include "support/window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include <functional>
#include <optional>

namespace VELLORA_TEST_FILE {

// Default list query: every reservation ordered by article number as text, with the six columns
// the list tests expect in this order.
const QString Tous =
    "Select cle, DateDu, DateAu, nom, article1,Description from resarticle order by "
    "article1";

// Opens the reservations database afresh on each call, at the configured path converted to a Linux
// path.
std::shared_ptr<db::Database> reservations() {
    return db::Database::open(sys::toLinuxPath(GlbBaseDonneeRes));
}

// Adds one reservation directly, without the editor, and returns its key; the description defaults
// to "-", which the concurrency test expects to read back.
qint32 reserve(const QString& article, QDate du, QDate au, const QString& nom,
               const QString& description = "-") {
    db::Recordset r = reservations()->openRecordset(QStringLiteral("ResArticle"));
    r.addNew();
    // The key is read from the new record after addNew and before update, so the caller gets the
    // key of the row being written.
    const qint32 cle = r["cle"].value().toInt();
    r["Article1"] = article;
    r["DateDu"] = basic::dateTime(du);
    r["DateAu"] = basic::dateTime(au);
    r["Nom"] = nom;
    r["Description"] = description;
    r.update();
    return cle;
}

// Every reservation as "article|first day|last day|name|comment|description", dates with their
// time so that a stored time shows.
QStringList stored() {
    QStringList rows;
    // Ordering by key lets tests compare against a fixed list when several rows exist.
    for (db::Recordset r = reservations()->openRecordset("Select * from ResArticle order by cle");
         !r.eof(); r.moveNext())
        rows << QStringList{r["Article1"].text(),
                            r.value("DateDu").toDateTime().toString("dd.MM.yyyy hh:mm"),
                            r.value("DateAu").toDateTime().toString("dd.MM.yyyy hh:mm"),
                            r["Nom"].text(),
                            r["Commentaire"].text(),
                            r["Description"].text()}
                    .join(u'|');
    return rows;
}

// Adds an article to the main database so the editor's lookup can build "brand, model, size"; a
// null grandeur is shown as "-" in the description (see the "B'7" case).
void article(const char* numero, const char* marque, const char* modele, QVariant grandeur) {
    db::Recordset r = common::mainDatabase()->openRecordset(QStringLiteral("Article"));
    r.addNew();
    r["NumArticle"] = QString::fromUtf8(numero);
    r["marque"] = QString::fromUtf8(marque);
    r["Modele"] = QString::fromUtf8(modele);
    r["Grandeur"] = grandeur;
    r.update();
}

// The printed texts of a recording log as "font|x|y|text", lines as "line|x1|y1|x2|y2", pages.
QStringList printed(const QByteArray& log) {
    QStringList out;
    for (const QString& line : QString::fromUtf8(log).split('\n')) {
        // Returns the value after "\t<name>=" up to the next tab, so for "text\tfont=Arial\tx=0"
        // field("font") gives "Arial"; a missing field gives an empty string.
        const auto field = [&](const char* name) {
            return line.section(QStringLiteral("\t%1=").arg(name), 1, 1).section('\t', 0, 0);
        };
        // The text itself is taken to the end of the line, so any tabs it holds are kept.
        if (line.startsWith("text"))
            out << field("font") + '|' + field("x") + '|' + field("y") + '|' +
                       line.section("\ttext=", 1);
        else if (line.startsWith("line"))
            out << "line|" + field("x1") + '|' + field("y1") + '|' + field("x2") + '|' +
                       field("y2");
        else if (line.startsWith("newpage") || line.startsWith("enddoc"))
            out << line.section('\t', 0, 0);
    }
    return out;
}

class Reservation : public testsupport::WindowTest {
protected:
    // The printers are reset after the window teardown so the recording devices do not carry over
    // into the next test.
    void TearDown() override {
        WindowTest::TearDown();
        print::resetPrinters();
    }

    void SetUp() override {
        WindowTest::SetUp();
        registerRentalListsOpeners();
        // Language 1 is French, which every message and weekday expected below is written in.
        common::selectLanguage(1);
        print::resetPrinters();
        // Two recording devices: Fiche.log receives the reservation ticket and Liste.log the
        // printed list; each log is read back through printed().
        print::addDevice("record:" + root.path("Fiche.log"));
        print::addDevice("record:" + root.path("Liste.log"));
        // Points the mounting-sheet printer at the Fiche.log device, so a printed ticket ends up
        // in that log.
        GlbImprimanteFicheMontage = QStringLiteral("Fiche.log,winspool,Ne00:");
        GlbPoliceFiche = QStringLiteral("Arial");
    }

    // A click, then the events it queued, so that the button takes the next click.
    static void clickAndSettle(QAbstractButton* button) {
        click(button);
        QCoreApplication::processEvents();
    }

    // Sets the mode and key before the editor is shown, so it opens in that mode; the tests use 1
    // to add, 0 to change and 2 to delete.
    static ReservationArticleED& editor(qint16 mode, qint32 cle = 0) {
        GlbModeReservation = mode;
        GlbCleReservation = cle;
        return uitest::shown<ReservationArticleED>();
    }

    // Shows the list without the modal opener, so it is not read again when another window closes;
    // withList is used when that rereading matters.
    static ListePrereservation& list(const QString& query = Tous) {
        GlbRequeteReservation = query;
        return uitest::shown<ListePrereservation>();
    }

    // The list opened modally by its opener, as the main window opens it, so that it is read
    // again when a window over it closes; `look` runs while it is open.
    static void withList(const std::function<void(ListePrereservation&)>& look) {
        GlbRequeteReservation = Tous;
        during<ListePrereservation>(
            "ListePrereservation", [] { openers().ListePrereservation(); }, look);
    }

    // The editor's eight visible values in a fixed order: article, description, first day, its
    // weekday, last day, its weekday, name, comment.
    static QString shown(const ReservationArticleED& e) {
        return QStringList{e.TextArticle1->Text(), e.Description->text(),    e.TextDateDu->Text(),
                           e.JoursDu->text(),      e.TextDateAu->Text(),     e.JoursAu->text(),
                           e.TextNom->Text(),      e.TextCommentaire->Text()}
            .join(u'|');
    }
};

TEST_F(Reservation, TheEditorAddsChangesAndDeletesByItsMode) {
    article("A100", "Atomic", "Redster", 170);
    // Adding: today in both boxes; an empty article number makes OK do nothing.
    ReservationArticleED& add = editor(1);
    // When adding, both date boxes show the test's today, 05.03.2024, with its weekday Mardi, and
    // the description label shows "-".
    EXPECT_EQ(shown(add), "|-|05.03.2024|Mardi|05.03.2024|Mardi||");
    // With no article number, OK leaves the window loaded and stores nothing.
    clickAndSettle(add.Command1);
    ASSERT_NE(ui::loadedForm("ReservationArticleED"), nullptr);
    add.TextArticle1->setFocus();
    type(add.TextArticle1, "A100");
    // Moving the focus out of the article box triggers the lookup that fills the description.
    add.TextNom->setFocus(); // leaving the article box looks it up
    EXPECT_EQ(add.Description->text(), "Atomic, Redster, 170");
    // The spaces around the name are stored as typed, and the comment keeps its CR LF.
    add.TextNom->setText(" Favre ");
    add.TextDateAu->setText("07.03.2024");
    add.TextCommentaire->setText("Deux\r\nlignes");
    click(add.Command1);
    EXPECT_EQ(ui::loadedForm("ReservationArticleED"), nullptr);
    // Dates are stored as date-times at midnight; the description is stored from the label.
    ASSERT_EQ(stored(), QStringList{"A100|05.03.2024 00:00|07.03.2024 00:00| Favre |Deux\r\nlignes|"
                                    "Atomic, Redster, 170"});
    // The only row, so its key is the one the change and delete steps reopen.
    const qint32 cle = reservations()->openRecordset("Select cle from ResArticle").value(0).toInt();

    // Changing: the row read by its key, then rewritten.
    ReservationArticleED& change = editor(0, cle);
    // The change mode reads the row back into every box, including the weekday Jeudi for
    // 07.03.2024.
    EXPECT_EQ(shown(change), "A100|Atomic, Redster, 170|05.03.2024|Mardi|07.03.2024|Jeudi| Favre "
                             "|Deux\r\nlignes");
    change.TextDateDu->setText("06.03.2024");
    change.TextNom->setText("Roth");
    click(change.Command1);
    EXPECT_EQ(stored(), QStringList{"A100|06.03.2024 00:00|07.03.2024 00:00|Roth|Deux\r\nlignes|"
                                    "Atomic, Redster, 170"});

    // Refused: an empty article number in a change, a date that is not one, a name too long, each
    // box named as its label.
    ReservationArticleED& refused = editor(0, cle);
    // An empty article number is refused first, and the window stays open so the next errors can
    // be tried one at a time.
    refused.TextArticle1->clear();
    clickAndSettle(refused.Command1);
    refused.TextArticle1->setText("A100");
    // February 2024 has no 31st, so the date box named Au is refused.
    refused.TextDateAu->setText("31.02.2024");
    dialogs.answer("« 31.02.2024 » n'est pas une date pour Au :", ui::vbOK);
    clickAndSettle(refused.Command1);
    refused.TextDateAu->setText("08.03.2024");
    // 151 characters, one more than the 150 allowed for the box labelled Par.
    refused.TextNom->setText(QString(151, u'x'));
    dialogs.answer("Par contient au plus 150 caractères", ui::vbOK);
    clickAndSettle(refused.Command1);
    // Every queued answer was consumed, so each refusal showed exactly the expected message.
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_NE(ui::loadedForm("ReservationArticleED"), nullptr);
    refused.Unload();

    // Deleting: at OK, without a question, whatever was edited.
    ReservationArticleED& remove = editor(2, cle);
    remove.TextArticle1->clear();
    click(remove.Command1);
    EXPECT_EQ(stored(), QStringList());
    EXPECT_EQ(ui::loadedForm("ReservationArticleED"), nullptr);

    // A row deleted meanwhile: told on opening and at OK; the window stays open.
    dialogs.answer("n'existe plus", ui::vbOK).answer("Un autre poste a supprimé", ui::vbOK);
    ReservationArticleED& gone = editor(0, cle);
    gone.TextArticle1->setText("A100");
    gone.TextDateDu->setText("05.03.2024");
    gone.TextDateAu->setText("05.03.2024");
    clickAndSettle(gone.Command1);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_NE(ui::loadedForm("ReservationArticleED"), nullptr);
    EXPECT_EQ(stored(), QStringList());
}

// Loaded at two workstations: the other's change stands, this one's save or delete is refused
// with a message naming the reservation.
TEST_F(Reservation, AReservationChangedAtAnotherWorkstationIsRefusedAndKept) {
    const qint32 cle = reserve("A100", QDate(2024, 3, 5), QDate(2024, 3, 7), "Favre");
    for (const qint16 mode : {common::ModeModification, common::ModeSuppression}) {
        ReservationArticleED& window = editor(mode, cle);
        window.TextNom->setText("Roth");
        // A second recordset rewrites the same row after the editor has loaded it, as another
        // workstation would.
        db::Recordset ailleurs = reservations()->openRecordset(
            "Select * from ResArticle where cle = " + QString::number(cle));
        ailleurs.edit();
        // The comment carries the mode, so each pass expects its own text in the row that remains.
        ailleurs["Commentaire"] = QStringLiteral("Ailleurs %1").arg(mode);
        ailleurs.update();
        dialogs.answer("Un autre poste a modifié la réservation de A100", ui::vbOK);
        clickAndSettle(window.Command1);
        EXPECT_TRUE(dialogs.unused().isEmpty());
        window.Unload();
        // The name is still Favre: the editor's Roth was neither saved nor deleted, and the other
        // change stands.
        EXPECT_EQ(stored(), QStringList{QStringLiteral("A100|05.03.2024 00:00|07.03.2024 00:00|"
                                                       "Favre|Ailleurs %1|-")
                                            .arg(mode)});
    }
}

// A text put into the name from outside: stored as the box holds it, or refused with a message
// naming the field and nothing stored.
TEST_F(Reservation, AHostileNameIsStoredAsHeldOrRefusedWithItsCaption) {
    // Answers every save confirmation, however many hostile texts end up stored.
    dialogs.answerEvery("a été enregistré", ui::vbOK);
    for (const QString& texte : testsupport::textesHostiles()) {
        const qsizetype avant = stored().size();
        ReservationArticleED& window = editor(common::ModeAjout);
        window.TextArticle1->setText("A100");
        window.TextNom->setText(texte);
        const qsizetype messages = dialogs.shown().size();
        clickAndSettle(window.Command1);
        // A new message after the click means the name was refused; in that case it must be the
        // length message and no row may be added.
        if (dialogs.shown().size() > messages) {
            EXPECT_TRUE(dialogs.shown().last().text.startsWith("Par contient au plus"));
            EXPECT_EQ(stored().size(), avant);
            window.Unload();
        } else {
            // Otherwise exactly one row is added, and the newest row by key holds the text
            // unchanged.
            ASSERT_EQ(stored().size(), avant + 1) << texte.toStdString();
            EXPECT_EQ(reservations()
                          ->openRecordset("Select Nom from ResArticle order by cle desc")
                          .value(0)
                          .toString(),
                      texte);
        }
    }
}

// Each case sets both dates, presses + or - in the first-day box (premier) or the last-day box,
// and reads the dates and weekdays back.
TEST_F(Reservation, PlusAndMinusMoveTheDaysAndTheirWeekdays) {
    const struct {
        const char* du;
        const char* au;
        bool premier;
        Qt::Key key;
        const char* expected; // first day|weekday|last day|weekday
    } cases[] = {
        {"05.03.2024", "05.03.2024", true, Qt::Key_Plus, "06.03.2024|Mercredi|06.03.2024|Mercredi"},
        {"05.03.2024", "08.03.2024", true, Qt::Key_Plus, "06.03.2024|Mercredi|08.03.2024|Vendredi"},
        {"05.03.2024", "08.03.2024", true, Qt::Key_Minus, "04.03.2024|Lundi|08.03.2024|Vendredi"},
        {"05.03.2024", "08.03.2024", false, Qt::Key_Plus, "05.03.2024|Mardi|09.03.2024|Samedi"},
        {"05.03.2024", "08.03.2024", false, Qt::Key_Minus, "05.03.2024|Mardi|07.03.2024|Jeudi"},
        {"05.03.2024", "06.03.2024", false, Qt::Key_Minus, "05.03.2024|Mardi|05.03.2024|Mardi"},
        {"05.03.2024", "05.03.2024", false, Qt::Key_Minus, "04.03.2024|Lundi|04.03.2024|Lundi"},
        {"29.02.2024", "01.03.2024", true, Qt::Key_Plus, "01.03.2024|Vendredi|01.03.2024|Vendredi"},
        // Typed dates leave the weekdays as the window opened them.
        {"12.0_.____", "08.03.2024", true, Qt::Key_Plus, "12.0_.____|Mardi|08.03.2024|Mardi"},
    };
    // The cases show that + on the first day pushes the last day along when they are equal, and -
    // on the last day pulls the first day back once they are equal, so the first day never falls
    // after the last; 29.02.2024 + gives 01.03.2024 because 2024 is a leap year.
    for (const auto& c : cases) {
        ReservationArticleED& e = editor(1);
        e.TextDateDu->setText(QLatin1String(c.du));
        e.TextDateAu->setText(QLatin1String(c.au));
        press(c.premier ? e.TextDateDu : e.TextDateAu, c.key);
        EXPECT_EQ(QStringList({e.TextDateDu->Text(), e.JoursDu->text(), e.TextDateAu->Text(),
                               e.JoursAu->text()})
                      .join(u'|'),
                  QLatin1String(c.expected))
            << c.du << " " << c.au << " " << c.premier << " " << c.key;
        // Each case unloads its editor so the next one opens fresh in add mode with today's dates.
        e.Unload();
    }
}

TEST_F(Reservation, TheDescriptionAndTheWeekdayNames) {
    article("A100", "Atomic", "Redster", 170);
    // An article number holding a single quote, and with no size, which the description shows as
    // "-".
    article("B'7", "Salomon", "Shift", QVariant());
    const struct {
        const char* numero;
        const char* expected;
    } cases[] = {{"A100", "Atomic, Redster, 170"},
                 {"Z9", "Atomic, Redster, 170"}, // unknown: the label keeps the last one
                 {"B'7", "Salomon, Shift, -"}};
    ReservationArticleED& e = editor(1);
    for (const auto& c : cases) {
        e.TextArticle1->setFocus();
        e.TextArticle1->setText(QString::fromUtf8(c.numero));
        e.TextNom->setFocus();
        EXPECT_EQ(e.Description->text(), QLatin1String(c.expected)) << c.numero;
    }
    e.Unload();
    const QDate dimanche(2024, 3, 3);
    // Languages 2 and 3 are both expected to name 3 March 2024 "Sonntag".
    for (const auto& [langue, nom] :
         {std::pair<qint16, const char*>{1, "Dimanche"}, {2, "Sonntag"}, {3, "Sonntag"}}) {
        GlbNumLangue = langue;
        EXPECT_EQ(rentallists::JourDate(dimanche), QLatin1String(nom)) << langue;
    }
}

// The ticket prints from delete mode, yet Command3 only prints: the row stays stored and the
// window stays open.
TEST_F(Reservation, TheTicketShowsTheWindowOnTheMountingSheetPrinter) {
    const qint32 cle =
        reserve("A100", QDate(2024, 3, 5), QDate(2024, 3, 7), "Favre", "Atomic, Redster, 170");
    ReservationArticleED& e = editor(2, cle);
    // The comment typed in the box, though never saved, is printed from the box and split at its
    // CR LF.
    e.TextCommentaire->setText("Deux\r\nlignes");
    dialogs.answer(QString::fromUtf8("Ticket de réservation imprimé"), ui::vbOK);
    click(e.Command3);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_NE(ui::loadedForm("ReservationArticleED"), nullptr);
    EXPECT_EQ(stored().size(), 1);
    // Labels are printed at 16 cpi and values at 8 cpi; a value sits 180 below its label, the next
    // label 540 below that value, and the two comment lines are 360 apart (4500 and 4860).
    EXPECT_EQ(
        printed(root.read("Fiche.log")),
        (QStringList{"8 cpi|0|0|Réservation", "16 cpi|0|720|Numero d'article", "8 cpi|0|900|A100",
                     "16 cpi|0|1440|Description", "8 cpi|0|1620|Atomic, Redster, 170",
                     "16 cpi|0|2160|Reservé par", "8 cpi|0|2340|Favre", "16 cpi|0|2880|Date Debut",
                     "8 cpi|0|3060|05.03.2024", "16 cpi|0|3600|Date de fin",
                     "8 cpi|0|3780|07.03.2024", "16 cpi|0|4320|Commentaire", "8 cpi|0|4500|Deux",
                     "8 cpi|0|4860|lignes", "16 cpi|0|5220| ", "16 cpi|0|5400| ", "enddoc"}));
    e.Unload();
}

TEST_F(Reservation, AReservationSavedHereIsReportedByTheRentalWindowsCheck) {
    ReservationArticleED& e = editor(1);
    e.TextArticle1->setText("A100");
    e.TextNom->setText("Favre");
    e.TextDateDu->setText("10.03.2024");
    e.TextDateAu->setText("12.03.2024");
    click(e.Command1);
    // The saved reservation runs from 10 to 12 March, so a request from 12 to 20 March overlaps on
    // the 12th and is reported, while one from the 13th gives an empty text.
    EXPECT_EQ(rental::ArticleReserve("A100", "12.03.2024", "20.03.2024"),
              "L'article n° A100 est reserve du 10.03.2024 au 12.03.2024 en faveur de : Favre");
    EXPECT_EQ(rental::ArticleReserve("A100", "13.03.2024", "20.03.2024"), "");
}

// requeteRecherche joins article, date and name conditions in that order with " and "; text values
// are wrapped as "*...*", a ? becomes [?] and a double quote is doubled, while a single quote is
// kept as it is.
TEST_F(Reservation, TheSearchQueryNarrowsInItsOrder) {
    const struct {
        const char* article;
        std::optional<qint64> jour;
        const char* nom;
        const char* expected;
    } cases[] = {
        {"12",
         {},
         "",
         "Select cle, DateDu, DateAu, nom, article1 from resarticle where article1 "
         "like \"*12*\""},
        {"", 45356, "",
         "Select cle, DateDu, DateAu, nom, article1 from resarticle where dateau > "
         "45356"},
        {"",
         {},
         "d'Art",
         "Select cle, DateDu, DateAu, nom, article1 from resarticle where nom "
         "like \"*d'Art*\""},
        {"1?\"", 45356, "Ro",
         "Select cle, DateDu, DateAu, nom, article1 from resarticle where "
         "article1 like \"*1[?]\"\"*\" and dateau > 45356 and nom like "
         "\"*Ro*\""},
    };
    // The search query selects five columns, without Description, which the list test expects as a
    // five-column grid after a search.
    for (const auto& c : cases)
        EXPECT_EQ(rentallists::requeteRecherche(QString::fromUtf8(c.article), c.jour,
                                                QString::fromUtf8(c.nom)),
                  QString::fromUtf8(c.expected))
            << c.expected;
    // With all three criteria empty there is no query at all.
    EXPECT_EQ(rentallists::requeteRecherche("", {}, ""), std::nullopt);
}

// The list shows under each header the field named there, for a reservation whose every field
// holds a value of its own.
TEST_F(Reservation, TheListShowsUnderEachHeaderItsField) {
    using testsupport::Forme;
    // A row whose fields each hold a distinct value, so a header that shows the wrong field is
    // told apart.
    const QVariantMap valeurs = testsupport::rangeeDistincte(
        QStringLiteral("ResArticle"), {}, *db::Database::open(sys::toLinuxPath(GlbBaseDonneeRes)));
    withList([&](ListePrereservation& w) {
        // Each entry gives the column, its header and the field shown under it; the two dates are
        // compared as days.
        testsupport::verifieColonnes(*w.Grid1, valeurs,
                                     {{0, "cle", "cle"},
                                      {1, "DateDu", "DateDu", Forme::Jour},
                                      {2, "DateAu", "DateAu", Forme::Jour},
                                      {3, "nom", "Nom"},
                                      {4, "article1", "Article1"},
                                      {5, "Description", "Description"}});
    });
}

TEST_F(Reservation, TheListSearchesAndListsToday) {
    // The test's today is 05.03.2024; the five rows cover ending today, starting today, ended
    // yesterday, starting tomorrow and spanning today.
    reserve("12", QDate(2024, 3, 1), QDate(2024, 3, 5), "Favre");       // ends today
    reserve("112", QDate(2024, 3, 5), QDate(2024, 3, 9), "d'Artagnan"); // starts today
    reserve("120", QDate(2024, 3, 1), QDate(2024, 3, 4), "Roth");       // ended yesterday
    reserve("7", QDate(2024, 3, 6), QDate(2024, 3, 9), "Roth");         // starts tomorrow
    reserve("8", QDate(2024, 2, 1), QDate(2024, 3, 31), "Meier");       // spans today
    withList([&](ListePrereservation& w) {
        EXPECT_EQ(gridRows(*w.Grid1, {0, 1, 2, 3, 4, 5}).first(),
                  "cle|DateDu|DateAu|nom|article1|Description");
        // The default query sorts article numbers as text, so "112" comes before "12".
        EXPECT_EQ(gridRows(*w.Grid1, {4}, 1), (QStringList{"112", "12", "120", "7", "8"}));
        EXPECT_EQ(w.Grid1->ColWidth(3), 3000);
        QStringList imprimantes;
        for (int i = 0; i < w.ListImprimante->ListCount(); ++i)
            imprimantes << w.ListImprimante->List(i);
        const QString liste = root.path("Liste.log");
        // The printer list holds the Liste.log recording device, which the printed-list test
        // selects by name.
        EXPECT_TRUE(imprimantes.contains("record:" + liste + ",record," + liste))
            << imprimantes.join(" / ").toStdString();

        // Command7 keeps the reservations running today, 112, 12 and 8, and the grid is rebuilt
        // with a lower-case "description" header.
        click(w.Command7);
        EXPECT_EQ(gridRows(*w.Grid1, {4}, 1), (QStringList{"112", "12", "8"}));
        EXPECT_EQ(w.Grid1->TextMatrix(0, 5), "description");

        // Article and name combine; the date keeps the reservations ending after it.
        const struct {
            const char* article;
            const char* nom;
            const char* date;
            QStringList expected;
        } cases[] = {{"12", "", "", {"12", "112", "120"}},
                     {"12", "ROTH", "", {"120"}},
                     {"", "", "05.03.2024", {"112", "7", "8"}},
                     {"", "d'Art", "", {"112"}}};
        for (const auto& c : cases) {
            during<RechercheResArticle>(
                "RechercheResArticle", [&] { click(w.Command5); },
                [&](RechercheResArticle& s) {
                    // The search window opens with today in its date box, which each case
                    // overwrites.
                    EXPECT_EQ(s.TextDate->Text(), "05.03.2024");
                    s.TextArticle->setText(QLatin1String(c.article));
                    s.TextNom->setText(QLatin1String(c.nom));
                    s.TextDate->setText(QLatin1String(c.date));
                    click(s.Command1);
                });
            // Both lists are sorted because the search results come in no fixed order.
            QStringList articles = gridRows(*w.Grid1, {4}, 1);
            articles.sort();
            QStringList expected = c.expected;
            expected.sort();
            EXPECT_EQ(articles, expected) << c.article << c.nom << c.date;
            EXPECT_EQ(w.Grid1->Cols(), 5);
        }
        // A date that is not one is told; all boxes empty leave the query as it was.
        const QString before = GlbRequeteReservation;
        during<RechercheResArticle>(
            "RechercheResArticle", [&] { click(w.Command5); },
            [&](RechercheResArticle& s) {
                s.TextDate->setText("xx");
                dialogs.answer("n'est pas une date", ui::vbOK);
                // An invalid date keeps the search window open; clearing it leaves all boxes
                // empty, and the window closes without replacing the list query.
                click(s.Command1);
                EXPECT_NE(ui::loadedForm("RechercheResArticle"), nullptr);
                s.TextDate->clear();
                click(s.Command1);
            });
        EXPECT_EQ(GlbRequeteReservation, before);
    });
}

TEST_F(Reservation, EditerAndSupprimerActOnAKeyAboveZeroOnly) {
    withList([&](ListePrereservation& w) {
        // An empty list has only its header row, so neither Command3 nor Command2 opens the
        // editor.
        EXPECT_EQ(w.Grid1->Rows(), 1);
        click(w.Command3);
        click(w.Command2);
        EXPECT_EQ(ui::loadedForm("ReservationArticleED"), nullptr);

        const qint32 cle = reserve("A1", QDate(2024, 3, 5), QDate(2024, 3, 6), "Favre");
        // Command1 opens the editor in add mode whatever row is current.
        during<ReservationArticleED>(
            "ReservationArticleED", [&] { click(w.Command1); },
            [](ReservationArticleED&) { EXPECT_EQ(GlbModeReservation, 1); });
        // The list was read again as the editor closed.
        ASSERT_EQ(w.Grid1->Rows(), 2);
        w.Grid1->setRow(1);
        // With the new row selected, Command2 opens the editor in delete mode on that row's key;
        // OK deletes it and the list is read back to the header alone.
        during<ReservationArticleED>(
            "ReservationArticleED", [&] { click(w.Command2); },
            [&](ReservationArticleED& e) {
                EXPECT_EQ(GlbModeReservation, 2);
                EXPECT_EQ(GlbCleReservation, cle);
                click(e.Command1);
            });
        EXPECT_EQ(w.Grid1->Rows(), 1);
    });
}

TEST_F(Reservation, TheClipboardTextAndThePrintedList) {
    // Twenty rows in all: A1 with a description, then B00 to B18, which spill over onto a second
    // printed page.
    reserve("A1", QDate(2024, 3, 5), QDate(2024, 3, 6), "Favre", "Atomic, Redster, 170");
    for (int i = 0; i < 19; ++i)
        reserve(QStringLiteral("B%1").arg(i, 2, 10, QChar(u'0')), QDate(2024, 3, 7),
                QDate(2024, 3, 8), "Roth");
    ListePrereservation& w = list();
    dialogs.answer("presse-papier", ui::vbOK);
    click(w.Command6);
    const QString texte = QGuiApplication::clipboard()->text();
    // Each clipboard line is " n;article;first day;last day;name" ending in a bare CR; 20 rows
    // give 20 CRs and no LF.
    EXPECT_TRUE(texte.startsWith(" 1;A1;05.03.2024;06.03.2024;Favre\r 2;B00;07.03.2024;08.03.2024;"
                                 "Roth\r"))
        << texte.toStdString();
    EXPECT_EQ(texte.count(u'\r'), 20);
    EXPECT_FALSE(texte.contains(u'\n'));
    // The message repeats the copied text after two CRs.
    EXPECT_EQ(dialogs.shown().last().text,
              "Le contenu se trouve dans le presse-papier (utiliser la fonction copier dans Word "
              "ou Excel ...) : \r\r" +
                  texte);

    w.ListImprimante->setText("Liste.log,winspool,Ne01:");
    dialogs.answer(QString::fromUtf8("Fiche imprimée"), ui::vbOK);
    click(w.Command8);
    const QStringList lignes = printed(root.read("Liste.log"));
    // A4: the header and 18 rows on the first page, the last two from a tenth of the page on.
    const QString haut = "Arial|1190.6|288|Page 1     Impression des Réservation d'article au : "
                         "05.03.2024";
    ASSERT_GE(lignes.size(), 6);
    EXPECT_EQ(lignes[0], haut);
    EXPECT_EQ(lignes[1], "line|1190.6|864|10715.4|864");
    EXPECT_EQ(lignes.mid(2, 5),
              (QStringList{"Arial|1190.6|1152|A1", "Arial|2381.2|1152|05.03.2024",
                           "Arial|4167.1|1152|06.03.2024", "Arial|5953|1152|Favre",
                           "Arial|5953|1440|Atomic, Redster, 170"}));
    const int page = int(lignes.indexOf("newpage"));
    ASSERT_GT(page, 0);
    // The page break falls after B16, with B17 printed first on the new page; only the first page
    // carries the "Page 1" heading.
    EXPECT_EQ(lignes[page + 1], "Arial|1190.6|1684|B17");
    EXPECT_EQ(lignes.count("newpage"), 1);
    // A closing rule ends the last page before the end of the document.
    EXPECT_EQ(lignes.mid(lignes.size() - 2),
              (QStringList{"line|1190.6|15996.1|10715.4|15996.1", "enddoc"}));
    EXPECT_EQ(lignes.filter(QStringLiteral("Page 1")).size(), 1);
}

// The three windows in each language (1 French, 2 German, 3 English).
class ReservationScreens : public Reservation, public ::testing::WithParamInterface<qint16> {};

// In each language, every caption must fit its control in the list, the editor opened in change
// mode on key 1, and the search window.
TEST_P(ReservationScreens, TheWindowsShowEveryCaptionWhole) {
    common::selectLanguage(GetParam());
    reserve("A100", QDate(2024, 3, 5), QDate(2024, 3, 7), "Favre", "Atomic, Redster, 170");
    ListePrereservation& l = list();
    EXPECT_EQ(uitest::layoutFaults(&l), QStringList());
    l.Unload();
    ReservationArticleED& e = editor(0, 1);
    EXPECT_EQ(uitest::layoutFaults(&e), QStringList());
    e.Unload();
    RechercheResArticle& s = uitest::shown<RechercheResArticle>();
    EXPECT_EQ(uitest::layoutFaults(&s), QStringList());
    s.Unload();
    // Resource text 582 is expected to be the same French text in all three languages.
    EXPECT_EQ(common::resourceText(582), QString::fromUtf8("Fiche imprimée"));
}

// Runs the screen test once per language number 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Languages, ReservationScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
