// The course sheet printed from its window to the recording rental printer: both copies at their
// origins, the dates, the remarks, empty fields, an unsaved change, and the printer's failures.
#include "courses/coursefixture.h"
#include "courses/coursprint.h"
#include "platform/print/printers.h"
#include "support/tillprinters.h"

#include <QDir>
#include <QImage>

namespace VELLORA_TEST_FILE {

using coursetest::addSheet;
using coursetest::key;
using coursetest::Maintenant;
using testsupport::PrintEvent;

// The recording printer's A4 page: W 11906, H 16838, so the line step d is 1094, the right
// column starts at R 5953 and the copies at 841.9 and 9260.9; characters of size s are 12 s wide
// and 24 s high.
constexpr double D = 1094, Copie0 = 841.9, Copie1 = 9260.9;
constexpr double GaucheLabel = 595.3, GaucheValeur = 1785.9, DroiteLabel = 6548.3,
                 DroiteValeur = 7738.9;

// A text event as "x|y|size|text", y relative to the copy's origin, to two decimals.
QString item(const PrintEvent& e, double origine) {
    return QStringList{e["x"], QString::number(e.number("y") - origine, 'f', 2), e["size"],
                       e["text"]}
        .join(u'|');
}
QString item(double x, double y, int size, const QString& text) {
    return QStringList{QString::number(x), QString::number(y, 'f', 2), QString::number(size), text}
        .join(u'|');
}

class CourseSheetPrint : public coursetest::CourseSheet {
protected:
    void SetUp() override {
        CourseSheet::SetUp();
        testsupport::recordTillPrinters(root);
        QImage logo(4, 2, QImage::Format_RGB32);
        logo.fill(Qt::black);
        ASSERT_TRUE(logo.save(logoPath(), "BMP"));
    }
    void TearDown() override {
        print::resetPrinters();
        CourseSheet::TearDown();
    }

    static QString logoPath() {
        return sys::toLinuxPath(QStringLiteral("c:\\userdat\\magasin\\location\\LogoImpCrs.bmp"));
    }
    QList<PrintEvent> printed() const { return testsupport::printLog(root.path("Location.log")); }

    // The texts of one copy, in printing order: those below the middle of the page belong to the
    // lower copy.
    QStringList copy(int k) const {
        QStringList items;
        for (const PrintEvent& e : printed())
            if (e.kind == QLatin1String("text") && (e.number("y") >= 8419) == (k == 1))
                items << item(e, k == 0 ? Copie0 : Copie1);
        return items;
    }

    // The remark lines of the upper copy, as "y|text", y from the remarks' first line.
    QStringList remarks() const {
        QStringList lines;
        for (const PrintEvent& e : printed())
            if (e.kind == QLatin1String("text") && e["x"] == QLatin1String("6548.3") &&
                e.number("y") >= Copie0 + 5 * D && e.number("y") < 8419)
                lines << QString::number(qRound(e.number("y") - Copie0 - 5 * D)) + u'|' + e["text"];
        return lines;
    }

    // Opens a new sheet, lets `fill` type into it and prints it.
    void print(const std::function<void(FicheCours&)>& fill) {
        FicheCours& f = open(key(Maintenant));
        fill(f);
        click(f.Command3);
        EXPECT_TRUE(f.isVisible());
        f.Unload();
    }
};

TEST_F(CourseSheetPrint, BothCopiesCarryTheScreensValuesAtTheirOwnOriginsOnOnePage) {
    const double cle = key(Maintenant.addDays(-2));
    addSheet(cle, {{"Nom", QLatin1String("Rey")},
                   {"Prenom", QLatin1String("Lea")},
                   {"TypeCours", QLatin1String("Snowboard")},
                   {"Langues", QLatin1String("Deutsch")},
                   {"Niveau", QString::fromUtf8("Débutant")},
                   {"RendezVous", QString::fromUtf8("Télésiège")},
                   {"Moniteur", QLatin1String("Rey Anne")},
                   {"HeureD", 4},
                   {"HeureF", 15},
                   {"DateDebut", QDateTime(QDate(2024, 3, 4), QTime())},
                   {"DateFin", QDateTime(QDate(2024, 3, 8), QTime())},
                   {"Telephone", QLatin1String("079 123 45 67")},
                   {"Prix", 120.0},
                   {"Remarques", QString::fromUtf8("Skis loués")}});
    FicheCours& f = open(cle);
    // Unsaved: printed as shown, stored as it was.
    f.TextPrenom->setText(QStringLiteral("Léa"));
    f.TextLogement->setText(QStringLiteral("Chalet Bel-Air"));
    f.TextPrix->setText(QStringLiteral("135.5"));
    click(f.Command3);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.TextPrenom->Text(), QString::fromUtf8("Léa"));
    f.Unload();
    EXPECT_EQ(common::mainDatabase()
                  ->openRecordset(common::requeteFicheCours(cle, common::EcartEcritureCours))
                  .value("Prenom")
                  .toString(),
              QStringLiteral("Lea"));

    const QStringList attendu{
        item(GaucheLabel, 0.8 * D, 6, "Nom"),
        item(GaucheValeur, D, 14, QString::fromUtf8("Rey Léa")),
        item(GaucheLabel, 1.6 * D, 6, "Cours / Lesson"),
        item(GaucheValeur, 1.8 * D, 14, "Snowboard"),
        item(GaucheLabel, 2.4 * D, 6, "Langues Niveau / Language Level"),
        item(GaucheValeur, 2.6 * D, 14, QString::fromUtf8("Deutsch     /     Débutant")),
        item(GaucheLabel, 3.2 * D, 6, "Rendez-vous / Meeting point"),
        item(GaucheValeur, 3.4 * D, 14, QString::fromUtf8("Télésiège")),
        item(GaucheLabel, 4.0 * D, 6, "Heure et date du cours / Date and Lesson Time"),
        item(GaucheValeur, 4.2 * D, 14, "09:00  -  11:45"),
        // The dates and weekdays follow on the lines below, 14 and 12 points high.
        item(GaucheValeur, 4.2 * D + 336, 14, "04.03.2024  -  08.03.2024"),
        item(GaucheValeur, 4.2 * D + 672, 12, "Lundi   -   Vendredi"),
        item(GaucheLabel, 4.8 * D, 6, "Moniteur / Teacher"),
        item(GaucheValeur, 5.0 * D, 14, "Rey Anne"), item(DroiteLabel, 1.8 * D, 6, "Telephone"),
        item(DroiteValeur, 2.0 * D, 14, "079 123 45 67"), item(DroiteLabel, 2.8 * D, 6, "Logement"),
        item(DroiteValeur, 3.0 * D, 14, "Chalet Bel-Air"),
        item(DroiteLabel, 3.8 * D, 6, "Prix cours"), item(DroiteValeur, 4.0 * D, 14, "135.5 CHF"),
        item(DroiteLabel, 4.8 * D, 6, "Commentaire"),
        item(DroiteLabel, 5.0 * D, 6, QString::fromUtf8("Skis loués"))};
    EXPECT_EQ(copy(0), attendu);
    EXPECT_EQ(copy(1), attendu);

    // One document of one page; each copy's logo 0.1 H high in the picture's proportions, in the
    // corner of its own half page.
    QStringList autres;
    for (const PrintEvent& e : printed()) {
        if (e.kind == QLatin1String("picture"))
            autres << QStringList{e["x"], e["y"], e["width"], e["height"], e["file"]}.join(u'|');
        else if (e.kind != QLatin1String("text"))
            autres << e.kind + (e.kind == QLatin1String("document") ? e["orientation"] : QString());
    }
    EXPECT_EQ(autres, (QStringList{"document1", "2|2|3368|1684|" + logoPath(),
                                   "2|8421|3368|1684|" + logoPath(), "enddoc"}));
    for (const PrintEvent& e : printed()) {
        if (e.kind == QLatin1String("text")) {
            EXPECT_EQ(e["font"], QStringLiteral("Arial"));
        }
    }
    EXPECT_TRUE(print::printer().DeviceName().contains(QStringLiteral("Location.log")));
}

TEST_F(CourseSheetPrint, EqualDatesPrintOneDateAndOneWeekday) {
    const struct {
        const char* name;
        int fin; // index of the end date in its list, the start being today at 30
        const char* dates;
        const char* jours;
    } cases[] = {{"Equal", 30, "05.03.2024", "Mardi"},
                 {"Different", 31, "05.03.2024  -  06.03.2024", "Mardi   -   Mercredi"}};
    for (const auto& c : cases) {
        QFile::remove(root.path("Location.log"));
        print([&](FicheCours& f) { f.ComboDateFin->setListIndex(c.fin); });
        const QStringList items = copy(0);
        EXPECT_TRUE(items.contains(item(GaucheValeur, 4.2 * D + 336, 14, c.dates))) << c.name;
        EXPECT_TRUE(
            items.contains(item(GaucheValeur, 4.2 * D + 672, 12, QString::fromUtf8(c.jours))))
            << c.name;
    }
}

TEST_F(CourseSheetPrint, RemarksFitOnOneLineOrBreakBetweenWordsWithinFortyPerCentOfThePage) {
    // M is 4762.4: 66 characters of size 6 fit, each line 144 lower than the one before.
    const QString dix = QStringLiteral("abcdefghi");
    const QString large(70, u'W');
    const struct {
        const char* name;
        QString remarques;
        QStringList lignes;
    } cases[] = {
        {"Fits", QString(66, u'x'), {"0|" + QString(66, u'x')}},
        {"Empty", QString(), {}},
        // Each line begins with a blank; the next word would pass M.
        {"Wraps",
         QStringList(10, dix).join(u' '),
         {"0| " + QStringList(6, dix).join(u' '), "144|" + QStringList(4, dix).join(u' ')}},
        // A first word wider than M: an empty line before it (a blank line leaves nothing in
        // the log), then the word alone and uncut.
        {"WideFirstWord", large + QStringLiteral(" fin"), {"144|" + large, "288|fin"}},
    };
    for (const auto& c : cases) {
        QFile::remove(root.path("Location.log"));
        print([&](FicheCours& f) { f.TextRemarques->setText(c.remarques); });
        EXPECT_EQ(remarks(), c.lignes) << c.name;
    }

    // Far more words than the list the sheet had: all of them are printed.
    QStringList mots;
    for (int n = 0; n < 150; ++n)
        mots << QString::number(n);
    QFile::remove(root.path("Location.log"));
    print([&](FicheCours& f) { f.TextRemarques->setText(mots.join(u' ')); });
    QString imprime;
    for (const QString& ligne : remarks())
        imprime += u' ' + ligne.section(u'|', 1);
    EXPECT_EQ(imprime.simplified(), mots.join(u' '));
}

TEST_F(CourseSheetPrint, EmptyFieldsPrintEmptyValuesUnderEveryLabel) {
    print([](FicheCours& f) {
        for (ui::ComboBox* liste : {f.ComboTypeCours, f.ComboLangues, f.ComboNiveau,
                                    f.ComboRendezVous, f.ComboMoniteur, f.HeureDebut, f.HeureFin})
            liste->setText(QString());
    });
    QStringList valeurs;
    for (const QString& i : copy(0))
        if (i.section(u'|', 2, 2) != QLatin1String("6")) valeurs << i.section(u'|', 3);
    // An empty value leaves nothing in the log.
    EXPECT_EQ(valeurs, (QStringList{" ", "     /     ", "  -  ", "05.03.2024  -  09.03.2024",
                                    "Mardi   -   Samedi", " CHF"}));
    EXPECT_EQ(copy(0).size(), 16);
    EXPECT_EQ(copy(1), copy(0));
}

TEST_F(CourseSheetPrint, APrinterThatIsMissingOrFailsIsNamedAndALogoThatIsMissingIsLeftOut) {
    // Not installed: nothing goes to the printer that happens to be current, the till's.
    print::setPrinter("record:" + root.path("Caisse.log"));
    GlbImprimanteLoc = QStringLiteral("Nulle part");
    dialogs.answer(QStringLiteral("\"Nulle part\""), ui::vbOK);
    print([](FicheCours&) {});
    EXPECT_TRUE(testsupport::printLog(root.path("Caisse.log")).isEmpty());
    EXPECT_TRUE(printed().isEmpty());

    // A log that cannot be written fails the print.
    GlbImprimanteLoc = QStringLiteral("Location.log");
    ASSERT_TRUE(QDir().mkpath(root.path("Location.log")));
    dialogs.answer(QStringLiteral("Location.log"), ui::vbOK);
    print([](FicheCours&) {});
    ASSERT_TRUE(QDir(root.path("Location.log")).removeRecursively());

    // Without its logo the sheet prints all the same.
    ASSERT_TRUE(QFile::remove(logoPath()));
    print([](FicheCours&) {});
    int images = 0;
    for (const PrintEvent& e : printed())
        images += e.kind == QLatin1String("picture");
    EXPECT_EQ(images, 0);
    EXPECT_EQ(copy(0).size(), 18);
    EXPECT_EQ(copy(1), copy(0));
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

} // namespace VELLORA_TEST_FILE
