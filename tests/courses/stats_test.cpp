// The course statistics file: the period of the sheets' entry days, the three blocks of five
// tables, and the dates that are none.
#include "courses/coursefixture.h"
#include "courses/coursstats.h"
#include "platform/basic/cp1252.h"

#include <QDir>

namespace VELLORA_TEST_FILE {

using coursetest::addSheet;
using coursetest::key;

class CourseStatistics : public coursetest::CourseSheet {
protected:
    // The statistics file's path, converted to a Linux path; every test reads and writes it only
    // through the two helpers below.
    static QString fichier() { return sys::toLinuxPath(courses::FichierStatCours); }
    // Decodes the file from CP1252; a file that cannot be opened reads as an empty string, so a
    // missing file and an empty one compare alike.
    static QString contenu() {
        QFile f(fichier());
        return f.open(QIODevice::ReadOnly) ? basic::fromCp1252(f.readAll()) : QString();
    }
    // Overwrites the file with raw bytes; the test stops at once if the file cannot be opened for
    // writing.
    static void ecrit(const QByteArray& texte) {
        QFile f(fichier());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texte);
    }
    // Queues the typed answers for the start and end questions, then runs the statistics on the
    // main database. A null end queues nothing for the second question, while an empty start is
    // still typed as an empty answer. That is how the cancelled case differs from the bad-end one.
    void statistiques(const QString& debut, const QString& fin = {}) {
        dialogs.type(QStringLiteral("Quel est la date de debut d'analyse"), debut);
        if (!fin.isNull()) dialogs.type(QStringLiteral("Quel est la date de fin d'analyse"), fin);
        courses::StatistiquesCours(*common::mainDatabase());
    }
};

// Only the three sheets entered from 1.12.2023 00:00 through 31.12.2023 count; the 1000.00 sheets
// one second before and at midnight after stay out. Each row gives cashed, then price: type A sums
// 40 + 0 (the unset cash reads as zero) and 100 + 200 = 300.
TEST_F(CourseStatistics, SumsTheSheetsEnteredFromTheFirstToTheLastInstantOfThePeriod) {
    // Builds the sheet key from a date and time; minutes and seconds default to zero.
    const auto at = [](int y, int m, int d, int h, int min = 0, int s = 0) {
        return key(QDateTime(QDate(y, m, d), QTime(h, min, s)));
    };
    const auto fiche = [](const char* type, const char* niveau, bool prive, QVariant rendezVous,
                          const char* moniteur, QVariant prix, QVariant encaisse) {
        return std::map<QString, QVariant>{{"TypeCours", QLatin1String(type)},
                                           {"Niveau", QLatin1String(niveau)},
                                           {"TypeCoursPrive", prive},
                                           {"RendezVous", rendezVous},
                                           {"Moniteur", QLatin1String(moniteur)},
                                           {"Prix", prix},
                                           {"DejaEncaisse", encaisse}};
    };
    const QVariant gare = QStringLiteral("Gare");
    addSheet(at(2023, 11, 30, 23, 59, 59), fiche("A", "B", false, gare, "Rey", 1000.0, 1000.0));
    addSheet(at(2023, 12, 1, 8), fiche("A", "B", false, gare, "Rey", 100.0, 40.0));
    // A private lesson without a meeting point, nothing cashed yet.
    addSheet(at(2023, 12, 15, 11), fiche("A", "C", true, QVariant(), "Rey", 200.0, QVariant()));
    // Entered on the last day of the period.
    addSheet(at(2023, 12, 31, 10), fiche("X", "B", false, gare, "Favre", 50.0, 50.0));
    addSheet(at(2024, 1, 1, 0), fiche("A", "B", false, gare, "Rey", 1000.0, 1000.0));

    statistiques(QStringLiteral("1.12.2023"), QStringLiteral("31.12.2023"));

    // Within each table rows are in ascending order of their key, so Favre precedes Rey and the
    // empty meeting point precedes Gare. Level B joins AB and XB: 40 + 50 = 90 cashed and 100 + 50
    // = 150 priced.
    const QString tous =
        QStringLiteral("Type de cours\r\nA\t40.00\t300.00\r\nX\t50.00\t50.00\r\n\r\n"
                       "Type de cours et "
                       "niveau\r\nAB\t40.00\t100.00\r\nAC\t0.00\t200.00\r\nXB\t50.00\t50.00\r\n\r\n"
                       "Niveau\r\nB\t90.00\t150.00\r\nC\t0.00\t200.00\r\n\r\n"
                       "Rendez-vous\r\n\t0.00\t200.00\r\nGare\t90.00\t150.00\r\n\r\n"
                       "Profs\r\nFavre\t50.00\t50.00\r\nRey\t40.00\t300.00\r\n");
    // Only the private sheet, so every table holds one row of 0.00 and 200.00.
    const QString prives =
        QStringLiteral("Type de cours\r\nA\t0.00\t200.00\r\n\r\nType de cours et "
                       "niveau\r\nAC\t0.00\t200.00\r\n\r\n"
                       "Niveau\r\nC\t0.00\t200.00\r\n\r\nRendez-vous\r\n\t0.00\t200.00\r\n\r\n"
                       "Profs\r\nRey\t0.00\t200.00\r\n");
    // The two collective sheets of the period; type A keeps only its 100.00 sheet.
    const QString collectifs = QStringLiteral(
        "Type de cours\r\nA\t40.00\t100.00\r\nX\t50.00\t50.00\r\n\r\n"
        "Type de cours et niveau\r\nAB\t40.00\t100.00\r\nXB\t50.00\t50.00\r\n\r\n"
        "Niveau\r\nB\t90.00\t150.00\r\n\r\nRendez-vous\r\nGare\t90.00\t150.00\r\n\r\n"
        "Profs\r\nFavre\t50.00\t50.00\r\nRey\t40.00\t100.00\r\n");
    const QString periode = QStringLiteral("1.12.2023 au 31.12.2023\r\n\r\n");
    // The file opens with two blank lines and each block is separated by two more; the accented
    // private title is built from UTF-8 here and compared after CP1252 decoding.
    EXPECT_EQ(contenu(), QStringLiteral("\r\n\r\nTous les cours du ") + periode + tous +
                             QString::fromUtf8("\r\n\r\nLes cours privés du ") + periode + prives +
                             QStringLiteral("\r\n\r\nLes cours collectifs du ") + periode +
                             collectifs);

    // Both questions propose today, under the title "Date"; no message follows.
    EXPECT_EQ(dialogs.inputDefaults(), (QStringList{"05.03.2024", "05.03.2024"}));
    for (const auto& s : dialogs.shown())
        EXPECT_EQ(s.title, QStringLiteral("Date"));
    EXPECT_EQ(dialogs.shown().size(), 2);
}

// Each case rewrites the file first, queues OK for the expected message, then checks that the file
// still holds the earlier text and that every queued answer was used.
TEST_F(CourseStatistics, ADateThatIsNoneIsToldAndLeavesTheEarlierFileWhole) {
    const struct {
        const char* name;
        const char* debut;
        const char* fin; // not asked when null
        // Resource number of the expected message: 531 for the start date, 529 for the end date,
        // as the language test below confirms.
        int texte;
    } cases[] = {{"BadStart", "31.02.2024", nullptr, 531},
                 {"Cancelled", "", nullptr, 531},
                 {"BadEnd", "01.02.2024", "fin", 529}};
    for (const auto& c : cases) {
        ecrit("earlier\r\n");
        dialogs.answer(common::resourceText(c.texte), ui::vbOK);
        statistiques(QLatin1String(c.debut), c.fin ? QLatin1String(c.fin) : QString());
        EXPECT_EQ(contenu(), QStringLiteral("earlier\r\n")) << c.name;
        EXPECT_TRUE(dialogs.unused().isEmpty()) << c.name;
    }
}

TEST_F(CourseStatistics, AFileThatCannotBeWrittenIsNamed) {
    // A directory created at the file's path keeps the file from being opened for writing.
    ASSERT_TRUE(QDir().mkpath(fichier()));
    // The message is matched by the file's name, and the test passes only if that answer was
    // consumed.
    dialogs.answer(QStringLiteral("statcours.txt"), ui::vbOK);
    statistiques(QStringLiteral("01.03.2024"), QStringLiteral("05.03.2024"));
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// Languages 1, 2 and 3 give the French, German and English texts of the two date messages used
// above.
TEST_F(CourseStatistics, TheDateMessagesReadInEachLanguage) {
    const struct {
        qint16 langue;
        const char* fin;
        const char* debut;
    } cases[] = {{1, "Format de date de fin incorrect (jj.MM.aaaa)",
                  "Le format de la date de début d'analyse n'est pas correcte"},
                 {2, "Falsches Format des Enddatums (TT.MM.JJJJ)",
                  "Das Format des Anfangsdatums der Auswertung ist nicht korrekt"},
                 {3, "Incorrect end date format (dd.mm.yyyy)",
                  "The format of the analysis start date is not correct"}};
    for (const auto& c : cases) {
        common::selectLanguage(c.langue);
        EXPECT_EQ(common::resourceText(529), QString::fromUtf8(c.fin));
        EXPECT_EQ(common::resourceText(531), QString::fromUtf8(c.debut));
    }
}

} // namespace VELLORA_TEST_FILE
