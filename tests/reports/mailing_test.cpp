/*
 * Tests the mailing window, which writes adresse.txt in the program folder from till or archived
 * rental records filtered by minimum takings, dates and country, and which fills localities from a
 * postal code; it also tests the client import of a semicolon-separated file into the Client
 * table. The Mailing fixture adds records through checkout and ajoute, sets the window's mode
 * through GlbTypeLoc, queues the dialog answers it expects, clicks Ok and compares the file's
 * bytes. avant writes a marker first, so a run that writes nothing shows as "avant". ClientImport
 * writes clients.txt, runs the import through the openers and reads the Client table back as
 * pipe-joined rows.
 */
#include "reportsfixture.h"

#include "common/language.h"
#include "platform/basic/cp1252.h"
#include "platform/sys/paths.h"
#include "reports/mailingca.h"
#include "support/casename.h"
#include "support/layoutcheck.h"

#include <QFile>
#include <QStringEncoder>

namespace VELLORA_TEST_FILE {

using Champs = std::vector<std::pair<const char*, QVariant>>;

// Adds one row to `table` through a recordset, setting each named field to its value before
// update.
void ajoute(db::Database& base, const char* table, const Champs& champs) {
    db::Recordset row = base.openRecordset(QLatin1String(table));
    row.addNew();
    for (const auto& [champ, valeur] : champs)
        row[QLatin1String(champ)] = valeur;
    row.update();
}

// Midnight of day `j`, in December 2024 unless told otherwise.
QVariant jour(int j, int m = 12, int a = 2024) {
    return basic::dateTime(QDate(a, m, j));
}

// The mailing window and the client import, reached through the main window's openers.
class Mailing : public testsupport::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        registerReportsOpeners();
        GlbLangue = 0;
    }
    static QString fichier() {
        return sys::toLinuxPath(GlbEmplacementProgramme + QStringLiteral("\\adresse.txt"));
    }
    static QByteArray contenu() {
        QFile f(fichier());
        // An unreadable or absent file gives "(none)", so a missing file never compares equal to
        // an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    static void avant() {
        QFile f(fichier());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The marker stays in place whenever a run refuses its input or finds no address.
        f.write("avant");
    }
    static void checkout(const char* titre, const char* nom, const char* prenom, double montant,
                         QVariant date = jour(5)) {
        ajoute(*common::mainDatabase(), "CaisseClient",
               {{"Titre", titre},
                {"Nom", nom},
                {"Prenom", prenom},
                {"Adresse", "Rue 1"},
                {"Npa", "1950"},
                {"Localite", "Sion"},
                {"Pays", "SUISSE"},
                {"Date", date},
                {"EncaissementTotal", montant}});
    }
    // The window in `mode` with its boxes filled, Ok clicked with the messages expected.
    MailingCA& run(qint16 mode, const char* minimum, const QStringList& messages,
                   const char* debut = "", const char* fin = "") {
        // The tests use 3 for the till records, and -1 and 0 for the two kinds of archived rental
        // records.
        GlbTypeLoc = mode;
        // An already loaded window is reused, so values a test set earlier (such as Combo1) still
        // apply to this run.
        MailingCA& w = ui::loadedForm(QStringLiteral("MailingCA")) ? ui::form<MailingCA>()
                                                                   : uitest::shown<MailingCA>();
        w.ChiffreAffaire->setText(QString::fromUtf8(minimum));
        w.TextDateDe->setText(QString::fromUtf8(debut));
        w.TextDateA->setText(QString::fromUtf8(fin));
        // A count question (starting "Nombre") is answered Yes so that the file is written; every
        // other message is answered OK.
        for (const QString& message : messages)
            dialogs.answer(message,
                           message.startsWith(QStringLiteral("Nombre")) ? ui::vbYes : ui::vbOK);
        click(w.Ok);
        // Every queued answer must have been used, which proves each expected message was shown.
        EXPECT_TRUE(dialogs.unused().isEmpty()) << minimum;
        return w;
    }
};

const QByteArray EnteteCaisse = "Nom\tTitre\tPrenom\tAdresse\tAdresse2\tAdresse3\tNpa\tLocalite\t"
                                "Encaissement\r\n";
const QString Selection = QStringLiteral("Sélectionne les enregistrement de caisse");
const QString Cree = QStringLiteral("Le fichier d'adresses a été créé");
const QString Aucune = QStringLiteral("Aucune adresse ne correspond");
const QString Minimum10 = QStringLiteral("minimum doit être supérieur à 10");

TEST_F(Mailing, TheTillModeSumsEachPersonAndListsThoseAboveTheMinimum) {
    checkout("Mme", "Dupont", "Anne", 60);
    // Same name and first name as the line above, so the two are summed to 100.01 and listed under
    // the first title, Mme.
    checkout("Dr", "Dupont", "Anne", 40.01);
    checkout("M.", "dupont", "Anne", 100); // another person: the case differs
    checkout("M.", "Zurbriggen", "Paul", 500);
    const struct {
        const char* minimum;
        QList<QString> messages;
        QByteArray attendu;
    } cases[] = {
        {"10", {Minimum10}, "avant"},
        {"", {Minimum10}, "avant"},
        {"100",
         {Selection, Cree},
         EnteteCaisse + "Dupont\tMme\tAnne\tRue 1\t\t\t1950\tSion\t100.01\r\n"
                        "Zurbriggen\tM.\tPaul\tRue 1\t\t\t1950\tSion\t500.00\r\n"},
        {"100,50",
         {Selection, Cree}, // read as 100
         EnteteCaisse + "Dupont\tMme\tAnne\tRue 1\t\t\t1950\tSion\t100.01\r\n"
                        "Zurbriggen\tM.\tPaul\tRue 1\t\t\t1950\tSion\t500.00\r\n"},
        {"100.01",
         {Selection, Cree},
         EnteteCaisse + "Zurbriggen\tM.\tPaul\tRue 1\t\t\t1950\tSion\t500.00\r\n"},
        {"10.01",
         {Selection, Cree},
         EnteteCaisse + "Dupont\tMme\tAnne\tRue 1\t\t\t1950\tSion\t100.01\r\n"
                        "dupont\tM.\tAnne\tRue 1\t\t\t1950\tSion\t100.00\r\n"
                        "Zurbriggen\tM.\tPaul\tRue 1\t\t\t1950\tSion\t500.00\r\n"},
    };
    for (const auto& c : cases) {
        // The marker is rewritten before each case, so a refused case can be told from one that
        // rewrote the file.
        avant();
        run(3, c.minimum, c.messages);
        EXPECT_EQ(contenu(), c.attendu) << c.minimum;
    }
}

TEST_F(Mailing, TheTillPeriodLeavesOutAStartAloneAndTakesBothDaysOfAPeriod) {
    // Three records of 20, one on each of the first three days of December.
    for (int j : {1, 2, 3})
        checkout("", "Rey", "Luc", 20, jour(j));
    const struct {
        const char *debut, *fin, *total;
    } cases[] = {
        {"", "", "60.00"},
        {"01.12.2024", "", "40.00"},
        {"01.12.2024", "02.12.2024", "40.00"},
        {"", "01.12.2024", "60.00"},
    };
    for (const auto& c : cases) {
        run(3, "11", {Selection, Cree}, c.debut, c.fin);
        EXPECT_EQ(contenu(),
                  EnteteCaisse + "Rey\t\tLuc\tRue 1\t\t\t1950\tSion\t" + c.total + "\r\n")
            << c.debut << "-" << c.fin;
    }
    avant();
    // An impossible start date is refused with focus back in its box and its text selected; the
    // end-date check follows, and a period matching no record ends with Aucune and leaves the
    // marker.
    MailingCA& w = run(3, "11", {QStringLiteral("date de début")}, "31.02.2024");
    EXPECT_EQ(QApplication::focusWidget(), w.TextDateDe);
    EXPECT_EQ(w.TextDateDe->selectedText(), QStringLiteral("31.02.2024"));
    run(3, "11", {QStringLiteral("date de fin")}, "01.12.2024", "x");
    run(3, "11", {Selection, Aucune}, "01.01.2030");
    EXPECT_EQ(contenu(), "avant");
}

TEST_F(Mailing, TheRentalModesListTheArchivedRecordsAboveTheMinimumWithAPostalCode) {
    const auto archive = db::Database::open(sys::toLinuxPath(GlbBaseArchive));
    const auto fiche = [&](const char* nom, const char* npa, bool saison, double montant,
                           const char* pays = "SUISSE") {
        ajoute(*archive, "Location",
               {{"Nom", nom},
                {"Prenom", "P"},
                {"Npa", npa},
                {"Localite", "Sion"},
                {"Pays", pays},
                {"TypeLoc", saison},
                {"Encaissement", montant}});
    };
    // Only season records (TypeLoc true) above 100 that have a postal code are listed in mode -1:
    // Egal at exactly 100 and SansNpa are left out. Amounts are written with a leading space.
    fiche("Saison", "1950", true, 250);
    fiche("SansNpa", "", true, 250);
    fiche("Egal", "1950", true, 100);
    fiche("Journee", "1950", false, 120.5);
    fiche("Guillemet", "1950", true, 300, "A\"B");
    const QByteArray entete = "Nom\tPrenom\tAdresse\tNpa\tLocalite\tEncaissement\r\n";
    // Dates are checked but do not limit.
    run(-1, "100", {QStringLiteral("Nombre d'adresses : 2\r"), Cree}, "01.01.2000", "02.01.2000");
    EXPECT_EQ(contenu(),
              entete + "Saison\tP\t\t1950\tSion\t 250\r\nGuillemet\tP\t\t1950\tSion\t 300\r\n");
    // Mode 0 takes the day records, here only Journee.
    run(0, "100", {QStringLiteral("Nombre d'adresses : 1\r"), Cree});
    EXPECT_EQ(contenu(), entete + "Journee\tP\t\t1950\tSion\t 120.5\r\n");

    // The window is still loaded from the runs above, so the country set in Combo1 is applied by
    // the next run; a quote in it matches as written.
    MailingCA& w = ui::form<MailingCA>();
    w.Combo1->setText(QStringLiteral("A\"B"));
    run(-1, "100", {QStringLiteral("Nombre d'adresses : 1\r"), Cree});
    EXPECT_EQ(contenu(), entete + "Guillemet\tP\t\t1950\tSion\t 300\r\n");
    w.Combo1->setText(QStringLiteral("FRANCE"));
    // With no match, Aucune comes without any count question.
    run(-1, "100", {Aucune});

    avant();
    w.Combo1->setText(QString());
    GlbTypeLoc = -1;
    w.ChiffreAffaire->setText(QStringLiteral("100"));
    // Answering No to the count question leaves the file as it was.
    dialogs.answer(QStringLiteral("Nombre d'adresses : 2"), ui::vbNo);
    click(w.Ok);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(contenu(), "avant");
}

TEST_F(Mailing, APostalCodeFrom1000To9658FillsItsLocalities) {
    // 999 and 9659 lie just outside the range 1000–9658 that the test name gives.
    for (const auto& [npa, localite] : {std::pair{1000, "Lausanne"},
                                        {1950, "Sion"},
                                        {1950, "Châteauneuf"},
                                        {9658, "Wildhaus"},
                                        {999, "X"},
                                        {9659, "Y"}})
        ajoute(*common::mainDatabase(), "TableLoc", {{"NPA", npa}, {"Localite", localite}});
    const struct {
        const char* npa;
        QStringList localites;
        const char* pays;
    } cases[] = {
        {"999", {"avant"}, "FRANCE"},
        {"1000", {"Lausanne"}, "SUISSE"},
        {"1950 x", {"Sion", "Châteauneuf"}, "SUISSE"},
        {"9658", {"Wildhaus"}, "SUISSE"},
        {"9659", {"avant"}, "FRANCE"},
        {"1234", {}, "FRANCE"},
    };
    for (const auto& c : cases) {
        MailingCA& w = uitest::shown<MailingCA>();
        // A placeholder entry and a foreign country are set first, so any change made by the
        // postal code shows.
        w.Text5->AddItem(QStringLiteral("avant"));
        w.Text5->setListIndex(0);
        w.Combo1->setText(QStringLiteral("FRANCE"));
        w.Text1->setFocus();
        QTest::keyClicks(w.Text1, QString::fromUtf8(c.npa));
        QTest::keyClick(w.Text1, Qt::Key_Tab);
        QStringList vu;
        for (int i = 0; i < w.Text5->count(); ++i)
            vu << w.Text5->itemText(i);
        EXPECT_EQ(vu, c.localites) << c.npa;
        EXPECT_EQ(w.Text5->Text(), c.localites.value(0)) << c.npa;
        EXPECT_EQ(w.Combo1->Text(), QString::fromUtf8(c.pays)) << c.npa;
        w.Unload();
    }
}

TEST_F(Mailing, TheWindowOpensEmptyWithItsCountriesAndTabOrder) {
    GlbTypeLoc = 3;
    openers().MailingCA = [] { uitest::shown<MailingCA>(); };
    registerReportsOpeners();
    MailingCA& w = uitest::shown<MailingCA>();
    QStringList pays;
    for (int i = 0; i < w.Combo1->count(); ++i)
        pays << w.Combo1->itemText(i);
    EXPECT_EQ(pays, (QStringList{"SUISSE", "FRANCE", "AUTRICHE", "ETATS UN.", "BELGIQUE", "ITALIE",
                                 "ALLEMAGNE", "NORVEGE", "DANEMARK", "ESPAGNE", "HOLLANDE",
                                 "GRANDE BR.", "AFRIQUE SUD"}));
    EXPECT_EQ(w.Combo1->Text(), QString());
    EXPECT_EQ(w.Label1->text(), QStringLiteral("CA Minimum"));
    EXPECT_EQ(w.ChiffreAffaire->Format(), QStringLiteral("####.#0"));
    w.ChiffreAffaire->setFocus();
    EXPECT_EQ(uitest::tabChain(), (QStringList{"ChiffreAffaire", "Text1", "Text5", "Combo1", "Ok",
                                               "Command3d1", "TextDateDe", "TextDateA"}));
    // Command3d1 unloads the window.
    click(w.Command3d1);
    EXPECT_EQ(ui::loadedForm(QStringLiteral("MailingCA")), nullptr);
}

// Runs the layout check once for each of languages 1 to 3, saving a picture of each.
class MailingScreens : public Mailing, public ::testing::WithParamInterface<qint16> {};

TEST_P(MailingScreens, TheWindowShowsEveryCaptionWhole) {
    common::selectLanguage(GetParam());
    MailingCA& w = uitest::shown<MailingCA>();
    EXPECT_EQ(uitest::layoutFaults(&w), QStringList());
    uitest::pictureOf(&w, QStringLiteral("MailingCA-%1").arg(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Languages, MailingScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

// --- The client import ---------------------------------------------------------------------------

class ClientImport : public Mailing {
protected:
    // Writes the given bytes to clients.txt under the test root and returns its path.
    QString source(const QByteArray& octets) {
        const QString chemin = root.path("clients.txt");
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return chemin;
    }
    // Runs the import of `chemin` ("" cancels the dialog), `message` the one expected after.
    void importe(const QString& chemin, const char* message = nullptr) {
        // The introduction message is answered first, then the file dialog returns `chemin`, where
        // an empty path cancels.
        dialogs
            .answer(QStringLiteral("Le fichier de base doit contenir  : Titre, nom , prenom"),
                    ui::vbOK)
            .chooseFile(chemin);
        if (message) dialogs.answer(QString::fromUtf8(message), ui::vbOK);
        openers().ImportClient();
        EXPECT_TRUE(dialogs.unused().isEmpty());
    }
    static QStringList clients() {
        QStringList lignes;
        // Rows are read in Cle order, which is the order in which they were imported.
        for (db::Recordset r = common::mainDatabase()->openRecordset(
                 QStringLiteral("Select * from Client order by Cle"));
             !r.eof(); r.moveNext()) {
            QStringList v;
            for (const char* champ : {"Titre", "Nom", "Prenom", "Adresse", "Adresse2", "Adresse3",
                                      "Npa", "Localite", "Pays", "Email", "Telephon", "Identite",
                                      "Prenom1", "Poids1", "VIP", "DateNaissance"})
                v << r[champ].text();
            lignes << v.join(u'|');
        }
        return lignes;
    }
};

TEST_F(ClientImport, EachLineAddsAClientWithTheFixedValues) {
    // The last five columns (Identite to DateNaissance) come out as these same values for every
    // imported line.
    const QString fixe = QStringLiteral("IMP||0|False|30.12.1899");
    const QString chemin =
        source("\r\n"
               "M.;Rey;Luc;Rue 1;;;x;1950;Sion\r\n"
               "M.;\"A;B\";x\r\n"
               "Madame la Directrice Generale; Eva ;Luc;Avenue de la Gare 123456789;a2;a3;skip;"
               "19501234;L;P;e@x;027;13;14\r\n"
               "\xc9lodie");
    importe(chemin);
    const QStringList attendu = {
        "|||||||||||" + fixe,
        "M.|Rey|Luc|Rue 1|||1950|Sion||||" + fixe,
        "M.|\"A|B\"|x||||||||" + fixe,
        "Madame la Directrice Gene| Eva |Luc|Avenue de la Gare 1234567|a2|a3|1950123|L|P|e@x|027|" +
            fixe,
        QStringLiteral("Élodie|||||||||||") + fixe,
    };
    EXPECT_EQ(clients(), attendu);
    importe(chemin); // twice: twice the clients
    EXPECT_EQ(clients(), attendu + attendu);
}

TEST_F(ClientImport, ATooLongValueCancellingOrAnEmptyFileAddsNothing) {
    importe(source("a;Un\r\nb;Deux\r\nc;" + QByteArray(26, 'N') + "\r\nd;Quatre\r\n"),
            "Ligne 3 : le champ Nom contient 26 caractères, plus que ses 25");
    importe(QString());
    importe(source(""));
    EXPECT_EQ(clients(), QStringList());
    // An absent file gives a message containing its name, and nothing is added.
    importe(root.path("absent.txt"), "absent.txt");
    EXPECT_EQ(clients(), QStringList());
}

// The same two clients written by another program in each encoding it may use: each is read as
// written. A file that is none of them (UTF-16 without its mark, a picture) is refused with a
// message, and nothing is imported.
TEST_F(ClientImport, EachEncodingIsReadAndAFileOfNoneIsRefused) {
    const QString texte =
        QStringLiteral("M.;Müller;Jérôme;Gasse 5\r\nMme;Dupré;Zoë;Ch. du Lac\r\n");
    // Encodes the two clients as UTF-16 in the given byte order, with or without its byte-order
    // mark.
    const auto utf16 = [&](QStringConverter::Encoding codage, bool marque) {
        QStringEncoder encodeur(codage, marque ? QStringConverter::Flag::WriteBom
                                               : QStringConverter::Flag::Default);
        return QByteArray(encodeur.encode(texte));
    };
    const struct {
        const char* nom;
        QByteArray octets;
        bool lu;
    } cas[] = {
        {"Windows-1252", basic::toCp1252(texte), true},
        {"UTF-8", texte.toUtf8(), true},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + texte.toUtf8(), true},
        {"UTF-16 with its mark", utf16(QStringConverter::Utf16LE, true), true},
        {"UTF-16 big-endian with its mark", utf16(QStringConverter::Utf16BE, true), true},
        {"UTF-16 without a mark", utf16(QStringConverter::Utf16LE, false), false},
        {"a picture", QByteArray("BM\x36\0\0\0\0\0\0\0\x36\0\0\0", 14), false},
    };
    const QString fixe = QStringLiteral("IMP||0|False|30.12.1899");
    const QStringList attendu = {
        QStringLiteral("M.|Müller|Jérôme|Gasse 5||||||||") + fixe,
        QStringLiteral("Mme|Dupré|Zoë|Ch. du Lac||||||||") + fixe,
    };
    QStringList importes;
    // `importes` grows by the two clients only for files that are read, so each refused file must
    // leave the table as it was.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        importe(source(c.octets),
                c.lu ? nullptr : "clients.txt n'est pas un texte en Windows-1252");
        if (c.lu) importes += attendu;
        EXPECT_EQ(clients(), importes);
    }
}

} // namespace VELLORA_TEST_FILE
