// The day's morning and afternoon group lists printed to the recording rental printer: which
// sheets each holds, their headings, the layout of a pupil, page breaks and empty lists.
#include "courses/coursdaily.h"
#include "courses/coursefixture.h"
#include "platform/print/printers.h"
#include "support/tillprinters.h"

namespace VELLORA_TEST_FILE {

using coursetest::addSheet;
using coursetest::key;
using coursetest::Maintenant;
using testsupport::PrintEvent;

const QDate Jour(2024, 3, 5);
const QString Matin = QStringLiteral("10:Fiche(s) des cours du matin du 05.03.2024");
const QString ApresMidi = QString::fromUtf8("10:Fiche(s) des cours de l'après-midi du 05.03.2024");

class CourseDailyLists : public coursetest::CourseSheet {
protected:
    void SetUp() override {
        CourseSheet::SetUp();
        testsupport::recordTillPrinters(root);
    }
    void TearDown() override {
        print::resetPrinters();
        CourseSheet::TearDown();
    }

    // A sheet of the pupil `nom` running from `debut` to `fin` days after today.
    void sheet(const char* nom, const char* type, const char* niveau, int heureD, int debut = -1,
               int fin = 1, bool prive = false) {
        addSheet(key(Maintenant.addSecs(10 * ++sheets_)),
                 {{"Nom", QString::fromUtf8(nom)},
                  {"Prenom", QStringLiteral("P")},
                  {"TypeCours", QString::fromUtf8(type)},
                  {"Niveau", QString::fromUtf8(niveau)},
                  {"HeureD", heureD},
                  {"DateDebut", QDateTime(Jour.addDays(debut), QTime())},
                  {"DateFin", QDateTime(Jour.addDays(fin), QTime())},
                  {"TypeCoursPrive", prive}});
    }

    void printDay() { courses::ImprimeCoursJour(*common::mainDatabase(), Jour); }

    QList<PrintEvent> printed() const { return testsupport::printLog(root.path("Location.log")); }

    // The documents in short: "doc" and "end", "page", "line", and a text as "size:text"; of a
    // pupil only the name.
    QStringList outline() const {
        QStringList out;
        for (const PrintEvent& e : printed()) {
            if (e.kind == QLatin1String("document"))
                out << QStringLiteral("doc");
            else if (e.kind == QLatin1String("enddoc"))
                out << QStringLiteral("end");
            else if (e.kind == QLatin1String("newpage"))
                out << QStringLiteral("page");
            else if (e.kind == QLatin1String("line"))
                out << QStringLiteral("line");
            else if (e["size"] != QLatin1String("10") || e["x"] == QLatin1String("595.3"))
                out << e["size"] + u':' + e["text"];
        }
        return out;
    }

private:
    int sheets_ = 0;
};

TEST_F(CourseDailyLists, TodaysGroupSheetsSplitAtNoonByTypeAndLevelMorningFirst) {
    sheet("Anne", "Ski", "Débutant", 15);
    sheet("Bea", "Snowboard", "Moyen", 16);
    sheet("Carl", "Ski", "Moyen", -1);
    sheet("Dora", "Ski", "Débutant", 4, -1, 1, true); // private
    sheet("Emil", "Ski", "Débutant", 4, -4, -1);      // ended yesterday
    sheet("Fred", "Ski", "Débutant", 4, 1, 3);        // starts tomorrow
    sheet("Gina", "Snowboard", "Moyen", 4, 0, 0);     // today only
    sheet("Hugo", "Telemark", "Avancé", 43, -4, 0);   // ends today
    sheet("Aldo", "Ski", "Débutant", 15);
    print::setPrinter("record:" + root.path("Caisse.log"));
    printDay();

    EXPECT_EQ(outline(),
              (QStringList{"doc", Matin,
                           // Types after a line; a level compared on its own, so Snowboard's
                           // "Moyen" follows Ski's without a heading of its own.
                           "line", "18:Ski", QString::fromUtf8("14:Débutant"), "10:Aldo", "10:Anne",
                           "14:Moyen", "10:Carl", "line", "18:Snowboard", "10:Gina", "end",
                           // The afternoon starts its headings afresh.
                           "doc", ApresMidi, "line", "18:Snowboard", "14:Moyen", "10:Bea", "line",
                           "18:Telemark", QString::fromUtf8("14:Avancé"), "10:Hugo", "end"}));
    // The rental printer stays current.
    EXPECT_TRUE(print::printer().DeviceName().contains(QStringLiteral("Location.log")));
    EXPECT_TRUE(testsupport::printLog(root.path("Caisse.log")).isEmpty());
}

TEST_F(CourseDailyLists, APupilTakesTwoLinesBelowTheHeadingsInArial) {
    addSheet(key(Maintenant), {{"Nom", QStringLiteral("Rey")},
                               {"Prenom", QStringLiteral("Lea")},
                               {"Age", 9},
                               {"Langues", QStringLiteral("Deutsch")},
                               {"Telephone", QStringLiteral("079 123")},
                               {"Remarques", QStringLiteral("Lunettes")},
                               {"TypeCours", QStringLiteral("Ski")},
                               {"Niveau", QStringLiteral("1")},
                               {"HeureD", 0},
                               {"DateDebut", QDateTime(Jour, QTime())},
                               {"DateFin", QDateTime(Jour, QTime())},
                               {"TypeCoursPrive", false}});
    printDay();
    QStringList morning;
    for (const PrintEvent& e : printed()) {
        if (e.kind == QLatin1String("enddoc")) break;
        if (e.kind == QLatin1String("text")) {
            EXPECT_EQ(e["font"], QStringLiteral("Arial"));
            morning << QStringList{e["x"], e["y"], e["size"], e["text"]}.join(u'|');
        } else if (e.kind == QLatin1String("line")) {
            morning << QStringList{e["x1"], e["y1"], e["x2"], e["y2"]}.join(u'|');
        }
    }
    // W 11906, H 16838; lines of 10, 14 and 18 points are 240, 336 and 432 high.
    EXPECT_EQ(morning,
              (QStringList{"595.3|336.76|10|" + Matin.mid(3),
                           // An empty line, then the line and the type.
                           "595.3|816.76|11906|816.76", "595.3|816.76|18|Ski",
                           // The level and an empty line of its size.
                           "595.3|1248.76|14|1", "595.3|1920.76|10|Rey", "2381.2|1920.76|10|Lea",
                           "4762.4|1920.76|10|9", "5357.7|1920.76|10|Deutsch",
                           "7738.9|1920.76|10|079 123", "2381.2|2160.76|10|Lunettes"}));
}

TEST_F(CourseDailyLists, AFullPageGoesOnUnderTheTitleAloneWithoutPageNumber) {
    // Each pupil takes 480: the 30th passes 0.95 H.
    for (int n = 0; n < 40; ++n)
        sheet(QStringLiteral("N%1").arg(n, 2, 10, QLatin1Char('0')).toUtf8().constData(), "Ski",
              "1", 0);
    printDay();
    const QStringList out = outline();
    const qsizetype page = out.indexOf(QStringLiteral("page"));
    ASSERT_GT(page, 0);
    EXPECT_EQ(out.mid(page - 1, 4), (QStringList{"10:N29", "page", Matin, "10:N30"}));
    EXPECT_EQ(out.count(QStringLiteral("page")), 1);
    EXPECT_EQ(out.count(Matin), 2);
    EXPECT_EQ(out.count(QStringLiteral("18:Ski")), 1);
    for (const PrintEvent& e : printed())
        EXPECT_FALSE(e["text"].startsWith(QStringLiteral("Page"))) << e["text"].toStdString();
    // The title at the top of the new page.
    bool apres = false;
    for (const PrintEvent& e : printed()) {
        if (apres && e.kind == QLatin1String("text")) {
            EXPECT_EQ(e["y"], QStringLiteral("336.76"));
            break;
        }
        apres = apres || e.kind == QLatin1String("newpage");
    }
}

TEST_F(CourseDailyLists, ADayWithoutGroupLessonsPrintsTwoTitles) {
    sheet("Dora", "Ski", "1", 4, -1, 1, true);
    printDay();
    EXPECT_EQ(outline(), (QStringList{"doc", Matin, "end", "doc", ApresMidi, "end"}));
}

TEST_F(CourseDailyLists, AMissingRentalPrinterPrintsNothingAndIsNamed) {
    sheet("Anne", "Ski", "1", 4);
    GlbImprimanteLoc = QStringLiteral("Nulle part");
    dialogs.answer(QStringLiteral("\"Nulle part\""), ui::vbOK);
    printDay();
    EXPECT_TRUE(printed().isEmpty());
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

} // namespace VELLORA_TEST_FILE
