/*
 * Checks three till figures computed from journal lines added with `ajoute`: the day total, the
 * record day of a period and the progression by periods, each reached through the main window's
 * openers with its input boxes and messages scripted in advance. Each test traces its sums from
 * the lines it wrote, and checks that runs which are cancelled or get a text that is no date stop
 * with or without a message, and that every scripted answer was used.
 */
#include "common/maintexts.h"
#include "reportsfixture.h"

namespace VELLORA_TEST_FILE {

using reportstest::Vente;

// The main window's status text, which the progression writes.
struct Statut : common::MainTextDisplay {
    // The last status text shown; other kinds of main text are dropped.
    QString texte;
    void showMainText(common::MainText which, const QString& t) override {
        if (which == common::MainText::Status) texte = t;
    }
    // Returns the status text whatever kind is asked.
    QString shownMainText(common::MainText) const override { return texte; }
};

class TillFigures : public reportstest::TillReports {};

TEST_F(TillFigures, DayTotal) {
    // On 5 March 1234.50 + 100 = 1,334.50 with 12.25 of discount; the voucher line counts, and the
    // line of 6 March stays out.
    ajoute({{QDate(2024, 3, 5), 1, "Comptant", "Skis", 3, 1, 1234.5, 12.25, 0},
            {QDate(2024, 3, 5), 2, "Bon Cadeau", {}, {}, 1, 100, 0, 0},
            {QDate(2024, 3, 6), 1, "Comptant", "Skis", 3, 1, 99, 1, 0}});
    const struct {
        QString reponse;
        QString texte; // empty: no box
    } cas[] = {
        {"05.03.2024", "Le total journalier est de :\t1,334.50\r\rTotal rabais\t12.25"},
        {"04.03.2024", "Le total journalier est de :\t0.00\r\rTotal rabais\t0.00"},
        {"", ""},
        {"31.02.2024", ""},
    };
    for (const auto& c : cas) {
        // Messages counted before each run, so each case checks only its own box.
        const int avant = messages().size();
        // The date input comes first; an empty answer or 31 February ends the run with no box.
        dialogs.type("Pour quelle date", c.reponse);
        if (!c.texte.isEmpty()) dialogs.answer(c.texte, ui::vbOK);
        openers().MnuTotalCaisse();
        EXPECT_EQ(messages().size(), avant + (c.texte.isEmpty() ? 0 : 1))
            << c.reponse.toStdString();
    }
    // The first dialog is the date input, titled "Total" and offering the clock's day.
    EXPECT_EQ(dialogs.shown()[0].title, "Total");
    EXPECT_EQ(dialogs.shown()[0].defaultAnswer, "05.03.2024");
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(TillFigures, RecordDay) {
    // Daily turnover: 1 March 100, 2 March 250 + 50 = 300 with 2.50 of discount, 3 March 300, 10
    // March -20.
    ajoute({{QDate(2024, 3, 1), 1, "Comptant", "Skis", 3, 1, 100, 5, 0},
            {QDate(2024, 3, 2), 1, "Comptant", "Skis", 3, 1, 250, 0, 0},
            {QDate(2024, 3, 2), 2, "Carte", "Textile", 1, 1, 50, 2.5, 0},
            {QDate(2024, 3, 3), 1, "Comptant", "Skis", 3, 1, 300, 0, 0},
            {QDate(2024, 3, 10), 1, "Comptant", "Skis", 3, 1, -20, 0, 0}});
    const auto record = [&](const QString& debut, const QString& fin) {
        dialogs.type("Date de debut", debut).type("Date de fin", fin);
        openers().MnuRecord();
    };
    // The first of two days with the highest turnover is the record.
    dialogs.answerEvery("", ui::vbOK);
    // Two boxes: the record day, then each day of the period with rows, with amount and discount;
    // 4 and 5 March have no rows and are not listed.
    record("01.03.2024", "05.03.2024");
    EXPECT_EQ(messages(),
              (QStringList{"Le record est : \rDate\tMontant\tRabais\r02.03.2024\t300.00\t2.50",
                           "01.03.2024\t100.00\t5.00\r02.03.2024\t300.00\t2.50\r"
                           "03.03.2024\t300.00\t0.00\r"}));
    EXPECT_EQ(dialogs.shown()[0].title, "Date");

    // Days without rows, or without a turnover above 0: an empty record box first.
    record("04.03.2024", "09.03.2024");
    record("10.03.2024", "10.03.2024");
    EXPECT_EQ(messages().mid(2), (QStringList{"", "", "", "10.03.2024\t-20.00\t0.00\r"}));

    // An empty answer ends without a word; a text that is no date says so.
    const int shown = dialogs.shown().size();
    // The empty start answer shows one input and nothing else; the run with "demain" shows two
    // inputs and the format message, four boxes in all.
    dialogs.type("Date de debut", "");
    openers().MnuRecord();
    record("01.03.2024", "demain");
    EXPECT_EQ(dialogs.shown().size(), shown + 4);
    EXPECT_EQ(messages().last(), "Le format de la date n'est pas correct");
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

class Progression : public reportstest::TillReports {
protected:
    Statut statut;

    // The progression's text, from the clipboard, after the box that showed it.
    QString progression(const QString& debut, const QString& fin, const QString& pas, bool parPas) {
        dialogs.type("Date de début", debut)
            .type("Date de fin", fin)
            .type("Par quel pas", pas)
            .answer("CA Journalier", parPas ? ui::vbYes : ui::vbNo);
        openers().MnuResPerProg();
        // The box shows exactly what went to the clipboard.
        EXPECT_EQ(messages().last(), pressePapier());
        return pressePapier();
    }
};

TEST_F(Progression, PeriodsOfTenDaysAndDepartments) {
    // With step 10 from 1 December, periods start on the 1st, 11th, 21st and 31st: 100 + 50.5 =
    // 150.5 with 10 of discount, then 20, nothing, and 30 + 7 + 8 = 45 with 1.5. The last period
    // runs ten days past the end, so 5 January counts but the 1000 of 10 January does not.
    ajoute({{QDate(2000, 12, 1), 1, "Comptant", "Ski", 3, 1, 100, 10, 0},
            {QDate(2000, 12, 10), 2, "Bon cadeau", "Ski", 3, 1, 50.5, 0, 0},
            {QDate(2000, 12, 15), 1, "Comptant", {}, 0, 1, 20, 0, 0},
            {QDate(2000, 12, 31), 1, "Comptant", "Location \"Luxe\"", 1, 1, 30, 1.5, 0},
            // in the last period, past the end date: counted, yet lists no department
            {QDate(2001, 1, 5), 1, "Comptant", "Ski", 3, 1, 7, 0, 0},
            {QDate(2001, 1, 5), 1, "Comptant", "Textile", 2, 1, 8, 0, 0},
            {QDate(2001, 1, 10), 1, "Comptant", "Ski", 3, 1, 1000, 0, 0}});
    dialogs.answerEvery("", ui::vbOK);
    EXPECT_EQ(progression("01.12.2000", "31.12.2000", "10", true), "Jour\tRabais\tCA\r"
                                                                   "01.12.2000\t 10\t 150.5\r"
                                                                   "11.12.2000\t 0\t 20\r"
                                                                   "21.12.2000\t 0\t 0\r"
                                                                   "31.12.2000\t 1.5\t 45\r");
    EXPECT_TRUE(statut.texte.startsWith("Select ")) << statut.texte.toStdString();
    // The line without department is listed as "0"; Ski has 150.5 in the first period and 7 in the
    // last.
    EXPECT_EQ(progression("01.12.2000", "31.12.2000", "10", false),
              "\t01.12.2000\t11.12.2000\t21.12.2000\t31.12.2000\r"
              "0\t 0\t 20\t 0\t 0\r"
              "Location \"Luxe\"\t 0\t 0\t 0\t 30\r"
              "Ski\t 150.5\t 0\t 0\t 7\r");
    EXPECT_TRUE(statut.texte.contains("Rayon")) << statut.texte.toStdString();

    // A step below 5 is 5; an end before the start gives no period.
    EXPECT_EQ(progression("01.12.2000", "12.12.2000", "3", true),
              "Jour\tRabais\tCA\r01.12.2000\t 10\t 100\r06.12.2000\t 0\t 50.5\r"
              "11.12.2000\t 0\t 20\r");
    // Step 3 became 5 above: 1 to 5, 6 to 10 and 11 to 15 December. An end before the start leaves
    // the header alone, and the department view still lists the names, with no columns.
    EXPECT_EQ(progression("31.12.2000", "01.12.2000", "10", true), "Jour\tRabais\tCA\r");
    EXPECT_EQ(progression("31.12.2000", "01.12.2000", "10", false),
              "\r0\rLocation \"Luxe\"\rSki\r");
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(Progression, AnswersThatEndIt) {
    // Clipboard text that none of the three runs below may replace.
    QGuiApplication::clipboard()->setText("avant");
    // A date that is no date says so; an empty step ends without a word.
    dialogs.type("Date de début", "32.12.2000").answer("Le format de la date", ui::vbOK);
    openers().MnuResPerProg();
    dialogs.type("Date de début", "01.12.2000")
        .type("Date de fin", "")
        .answer("Le format de la date", ui::vbOK);
    openers().MnuResPerProg();
    dialogs.type("Date de début", "01.12.2000")
        .type("Date de fin", "31.12.2000")
        .type("Par quel pas", "");
    openers().MnuResPerProg();
    EXPECT_EQ(pressePapier(), "avant");
    // Input and message for the bad start, two inputs and a message for the empty end, three
    // inputs for the empty step.
    EXPECT_EQ(dialogs.shown().size(), 2 + 3 + 3);
    // The step input offers 10.
    EXPECT_EQ(dialogs.inputDefaults().last(), "10");
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

} // namespace
