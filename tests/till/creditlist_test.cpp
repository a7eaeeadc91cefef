// The lists of credit accounts and of rental records: their queries, what each lists, the
// till opened on an account, the write-off and its undoing, the print-out and the layout.
#include "support/casename.h"
#include "support/layoutcheck.h"
#include "support/listcolumns.h"
#include "support/rows.h"
#include "till.h"

#include "common/language.h"
#include "common/openers.h"
#include "platform/print/printers.h"
#include "platform/sys/paths.h"
#include "till/creditlistprint.h"
#include "till/lstcredit.h"

namespace VELLORA_TEST_FILE {

using testsupport::Champs;
using testsupport::rangee;

// --- The queries ------------------------------------------------------------------------------

const char* const Credit =
    "Select cle, Titre, nom, prenom, adresse, adresse2, adresse3,npa, localite, TotalFrs, "
    "TotalAcompte, TotalFrs-TotalAcompte from pretclient where actif = -1 and ";

TEST(CreditListQuery, EachListAndNoneForOtherAnswers) {
    EXPECT_EQ(till::requeteListeCredit(1),
              QString(Credit) + "TotalFrs-TotalAcompte <> 0 and PerteDeb = 0 order by nom,prenom");
    EXPECT_EQ(till::requeteListeCredit(2), QString(Credit) + "PerteDeb = 0 order by nom,prenom");
    EXPECT_EQ(till::requeteListeCredit(3), QString(Credit) + "PerteDeb = -1 order by nom,prenom");
    for (int autre : {0, 4, -1})
        EXPECT_EQ(till::requeteListeCredit(autre), QString()) << autre;
}

struct RentalQueryCase {
    const char* name;
    int mode, option;
    bool parNumero;
    const char* requete;
};

class RentalListQuery : public ::testing::TestWithParam<RentalQueryCase> {};

TEST_P(RentalListQuery, LetterForLetter) {
    const RentalQueryCase& q = GetParam();
    EXPECT_EQ(till::requeteListeLocation(q.mode, q.option, q.parNumero, 45356),
              QString::fromUtf8(q.requete));
}

#define CHAMPS                                                                                     \
    "Select cle, Titre, nom, prenom, adresse, adresse2, adresse3,npa, localite, "                  \
    "Encaissement+AEncaisse, Encaissement, AEncaisse from location where "
#define JOINTURE                                                                                   \
    "Select location.cle, location.Titre, location.nom, location.prenom, location.adresse, "       \
    "location.adresse2, location.adresse3,location.npa, location.localite, "                       \
    "location.Encaissement+location.AEncaisse, location.Encaissement, "                            \
    "location.AEncaisse,EncaissementLocation.UEncaissement From EncaissementLocation,Location "    \
    "where location.typeLoc = "
#define AUJOURDHUI                                                                                 \
    " and location.DateModification =  45356  and (EncaissementLocation.UDateEncaissement =  "     \
    "45356 )  And EncaissementLocation.ULocation=Location.Cle order by "

INSTANTIATE_TEST_SUITE_P(
    Till, RentalListQuery,
    ::testing::Values(
        RentalQueryCase{"SeasonNoOption", 2, -1, true, ""},
        RentalQueryCase{"DailyNoOptionByName", 3, -1, true,
                        CHAMPS "typeLoc = 0 order by nom, prenom"},
        RentalQueryCase{"SeasonStartingByName", 2, 0, false,
                        CHAMPS "typeLoc = -1 and dateD =  45356 order by nom, prenom"},
        RentalQueryCase{"DailyStartingByNumber", 3, 0, true,
                        CHAMPS "typeLoc = 0 and dateD =  45356 order by cle"},
        RentalQueryCase{"SeasonCashedByNumber", 2, 1, true,
                        JOINTURE "-1" AUJOURDHUI "location.cle"},
        RentalQueryCase{"DailyCashedByName", 3, 1, false,
                        JOINTURE "0" AUJOURDHUI "location.nom, location.prenom"},
        RentalQueryCase{"SeasonAllByNumber", 2, 2, true, CHAMPS "typeLoc = -1 order by cle"},
        RentalQueryCase{"DailyAllByName", 3, 2, false, CHAMPS "typeLoc = 0 order by nom, prenom"}),
    [](const auto& info) { return std::string(info.param.name); });

#undef CHAMPS
#undef JOINTURE
#undef AUJOURDHUI

// --- The window -------------------------------------------------------------------------------

// Today is 05.03.2024, day 45356.
const QDate Aujourdhui(2024, 3, 5);

class CreditList : public tilltest::Installed {
protected:
    void SetUp() override {
        tilltest::Installed::SetUp();
        print::resetPrinters();
        print::addDevice("record:" + root.path("Liste.log"));
        print::addDevice("record:" + root.path("Autre.log"));
    }
    void TearDown() override {
        tilltest::Installed::TearDown();
        print::resetPrinters();
    }

    static std::shared_ptr<db::Database> credit() {
        return db::Database::open(sys::toLinuxPath(GlbBasePret));
    }
    static qint32 pret(const char* nom, double frs, double acompte, bool actif = true,
                       bool perte = false) {
        return rangee(QStringLiteral("PretClient"),
                      {{"Titre", "Madame"},
                       {"Nom", nom},
                       {"Prenom", "Anna"},
                       {"Npa", "1950"},
                       {"Localite", "Sion"},
                       {"TotalFrs", frs},
                       {"TotalAcompte", acompte},
                       {"Actif", actif},
                       {"PerteDeb", perte}},
                      *credit());
    }
    // Open, settled, owing less than a cent, written off, closed.
    void slips() {
        aebi = pret("Aebi", 100, 40);
        pret("Blanc", 50, 50);
        cuenod = pret("Cuenod", 100, 99.999);
        pret("Dupont", 80, 0, true, true);
        pret("Egger", 70, 10, false);
    }
    static int perte(qint32 cle) {
        return credit()
            ->openRecordset(
                QStringLiteral("Select PerteDeb from PretClient where cle = %1").arg(cle))
            .value(0)
            .toInt();
    }

    // The list of `mode`; in mode 1 `reponse` answers which list.
    LstCredit& liste(int mode, const QString& reponse = QStringLiteral("1")) {
        GlbModeListeCredit = qint16(mode);
        if (mode == 1) dialogs.type(QStringLiteral("Quel type de liste"), reponse);
        return uitest::shown<LstCredit>();
    }
    static QStringList noms(const LstCredit& w) { return gridRows(*w.ListCredit, {2}, 1); }
    // An option clicked on its caption, where the clerk clicks it.
    static void choisit(ui::OptionButton* option) {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    }
    void ferme() {
        ui::loadedForm(QStringLiteral("LstCredit"))->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    qint32 aebi = 0, cuenod = 0;
};

// The three lists, each of open slips: the rest tested exactly, the written-off ones apart;
// any other answer, Cancel included, lists nothing.
struct AnswerCase {
    const char* reponse;
    QStringList noms;
};

class CreditListAnswer : public CreditList, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(CreditListAnswer, ListsItsSlips) {
    slips();
    LstCredit& w = liste(1, QString::fromUtf8(GetParam().reponse));
    EXPECT_EQ(noms(w), GetParam().noms);
    EXPECT_EQ(w.ListCredit->TextMatrix(0, 11), "Reste du");
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Till, CreditListAnswer,
                         ::testing::Values(AnswerCase{"1", {"Aebi", "Cuenod"}},
                                           AnswerCase{"2", {"Aebi", "Blanc", "Cuenod"}},
                                           AnswerCase{" 3 x", {"Dupont"}}, AnswerCase{"4", {}},
                                           AnswerCase{"1.5", {}}, AnswerCase{"", {}}),
                         [](const auto& info) { return std::to_string(info.index); });

// Each list shows under each header the field named there, for a record whose every field
// holds a value of its own; the amounts owed are the list's sums and differences.
TEST_F(CreditList, EachListShowsUnderEachHeaderItsField) {
    using testsupport::ColonneVue;
    const std::vector<ColonneVue> adresse = {{0, "Cle", "Cle"},
                                             {1, "Titre", "Titre"},
                                             {2, "Nom", "Nom"},
                                             {3, "Prénom", "Prenom"},
                                             {4, "Adresse 1", "Adresse"},
                                             {5, "Adresse 2", "Adresse2"},
                                             {6, "Adresse 3", "Adresse3"},
                                             {7, "Npa", "Npa"},
                                             {8, "Localite", "Localite"}};
    const struct {
        int mode;
        const char* table;
        Champs champs;
        std::vector<ColonneVue> montants;
    } cas[] = {
        {1,
         "PretClient",
         {{"Actif", true}, {"PerteDeb", false}, {"TotalFrs", 50}, {"TotalAcompte", 20}},
         {{9, "A Payer", "TotalFrs"},
          {10, "Paye", "TotalAcompte"},
          {11, "Reste du", "", {}, "30"}}},
        {3,
         "Location",
         {{"TypeLoc", false}, {"Encaissement", 30}, {"AEncaisse", 12}},
         {{9, "A Payer", "", {}, "42"},
          {10, "Paye", "Encaissement"},
          {11, "Reste du", "AEncaisse"}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.table);
        const QVariantMap valeurs = testsupport::rangeeDistincte(
            QLatin1String(c.table), c.champs, c.mode == 1 ? *credit() : *common::mainDatabase());
        std::vector<ColonneVue> colonnes = adresse;
        colonnes.insert(colonnes.end(), c.montants.begin(), c.montants.end());
        testsupport::verifieColonnes(*liste(c.mode).ListCredit, valeurs, colonnes);
        ferme();
    }
}

// The window of the credit list as the main window's opener shows it: the question, the
// captions and headings, the amounts, the first row current and selected, the options hidden.
TEST_F(CreditList, OpensOnTheFirstAccount) {
    slips();
    dialogs.type(QStringLiteral("Quel type de liste"), QStringLiteral("1"));
    GlbModeListeCredit = 1;
    during<LstCredit>(QStringLiteral("LstCredit"), openers().LstCredit, [&](LstCredit& w) {
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Liste des crédits"));
        EXPECT_TRUE(w.ListCredit->toolTip().startsWith(
            QString::fromUtf8("Double-cliquez sur la fiche de crédit pour l'ouvrir")));
        EXPECT_EQ(
            gridRows(*w.ListCredit, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
            QStringList(
                {QString::fromUtf8("Cle|Titre|Nom|Prénom|Adresse 1|Adresse 2|Adresse "
                                   "3|Npa|Localite|A Payer|Paye|Reste du"),
                 QStringLiteral("%1|Madame|Aebi|Anna||||1950|Sion|100|40|60").arg(aebi),
                 QStringLiteral("%1|Madame|Cuenod|Anna||||1950|Sion|100|99.999|").arg(cuenod) +
                     w.ListCredit->TextMatrix(2, 11)}));
        EXPECT_EQ(w.ListCredit->Cols(), 12);
        EXPECT_EQ(w.ListCredit->ColWidth(2), 1600);
        EXPECT_EQ(w.ListCredit->ColWidth(4), 100);
        // As drawn, too: the address columns narrow, the names wide.
        EXPECT_LT(w.ListCredit->columnWidth(4) * 3, w.ListCredit->columnWidth(2));
        EXPECT_EQ(std::tuple(w.ListCredit->Row(), w.ListCredit->Col(), w.ListCredit->RowSel(),
                             w.ListCredit->ColSel()),
                  std::tuple(1, 0, 1, 11));
        for (const ui::OptionButton* option : w.CheckToday)
            EXPECT_FALSE(option->isVisible());
    });
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(
        dialogs.shown()[0].text,
        QString::fromUtf8("Quel type de liste désirez vous\r\r1. Tous sauf les crédits soldés "
                          "(Reste du 0, débiteurs)\r2. Tous les crédits\r3. Les pertes sur "
                          "débiteur seulement\r"));
    EXPECT_EQ(dialogs.shown()[0].defaultAnswer, "1");
}

// F8 writes the current account off and F7 takes it back, each after its message; the row stays
// until the list is opened anew, which then lists it with the written-off ones.
TEST_F(CreditList, WriteOffAndBack) {
    slips();
    LstCredit& w = liste(1);
    dialogs.answer(QString::fromUtf8("perte du débiteur"), ui::vbOK);
    press(w.ListCredit, Qt::Key_F8);
    EXPECT_TRUE(perte(aebi));
    EXPECT_EQ(noms(w), QStringList({"Aebi", "Cuenod"}));
    ferme();

    LstCredit& pertes = liste(1, QStringLiteral("3"));
    EXPECT_EQ(noms(pertes), QStringList({"Aebi", "Dupont"}));
    dialogs.answer(QStringLiteral("Reactive le credit"), ui::vbOK);
    press(pertes.ListCredit, Qt::Key_F7);
    EXPECT_FALSE(perte(aebi));
    ferme();

    EXPECT_EQ(noms(liste(1)), QStringList({"Aebi", "Cuenod"}));
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// Without a data row F8 and F7 show their message and change nothing.
TEST_F(CreditList, WriteOffWithoutRow) {
    slips();
    LstCredit& w = liste(1, QStringLiteral("9"));
    dialogs.answer(QString::fromUtf8("perte du débiteur"), ui::vbOK);
    press(w.ListCredit, Qt::Key_F8);
    QCoreApplication::processEvents();
    dialogs.answer(QStringLiteral("Reactive le credit"), ui::vbOK);
    press(w.ListCredit, Qt::Key_F7);
    EXPECT_EQ(credit()
                  ->openRecordset(QStringLiteral("Select count(*) from PretClient where PerteDeb"))
                  .value(0)
                  .toInt(),
              1);
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// Enter opens the till on the current account, taking nothing over from a rental; the key is
// back to 0 afterwards and the list is not read again. Without a row the till opens empty.
TEST_F(CreditList, EnterOpensTheTill) {
    slips();
    LstCredit& w = liste(1);
    w.ListCredit->setRow(2);
    GlbParametreAppel = 1;
    whileOpen([&] { press(w.ListCredit, Qt::Key_Return); },
              [&](Caisse& c) {
                  EXPECT_EQ(GlbClePret, cuenod);
                  EXPECT_EQ(GlbParametreAppel, 0);
                  EXPECT_EQ(c.ClePret->Text(), QString::number(cuenod));
              });
    EXPECT_EQ(GlbClePret, 0);
    EXPECT_EQ(noms(w), QStringList({"Aebi", "Cuenod"}));
    ferme();

    LstCredit& souris = liste(1);
    const QRect aebiCellule =
        souris.ListCredit->visualRect(souris.ListCredit->model()->index(1, 2));
    whileOpen(
        [&] {
            QTest::mouseDClick(souris.ListCredit->viewport(), Qt::LeftButton, {},
                               aebiCellule.center());
        },
        [&](Caisse& c) { EXPECT_EQ(c.ClePret->Text(), QString::number(aebi)); });
    ferme();

    LstCredit& vide = liste(1, QStringLiteral("0"));
    whileOpen([&] { press(vide.ListCredit, Qt::Key_Return); },
              [&](Caisse& c) { EXPECT_EQ(c.ClePret->Text(), "0"); });
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// A credit file that cannot be read is named, and the list keeps its headings alone.
TEST_F(CreditList, UnreadableFileIsNamed) {
    GlbBasePret = QStringLiteral("c:\\userdat\\manque\\Pret.MDB");
    dialogs.answer(QStringLiteral("Pret.MDB"), ui::vbOK);
    LstCredit& w = liste(1);
    EXPECT_EQ(w.ListCredit->Rows(), 1);
    EXPECT_EQ(w.ListCredit->TextMatrix(0, 0), "Cle");
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// The rental records of a day: one starting today, one saved and cashed today, one saved today
// but cashed the day before, and a season record started, saved and cashed today.
class RentalList : public CreditList {
protected:
    qint32 location(const char* nom, bool saison, int debut, int modification,
                    std::initializer_list<std::pair<int, double>> encaissements) {
        const QDate jour = Aujourdhui;
        const qint32 cle = rangee(QStringLiteral("Location"),
                                  {{"Nom", nom},
                                   {"Prenom", "Luc"},
                                   {"TypeLoc", saison},
                                   {"DateD", jour.addDays(debut)},
                                   {"DateModification", jour.addDays(modification)},
                                   {"Encaissement", 50.0},
                                   {"AEncaisse", 30.0}},
                                  base());
        db::Recordset rs = base().openRecordset(QStringLiteral("EncaissementLocation"));
        for (const auto& [jours, montant] : encaissements) {
            rs.addNew();
            rs["ULocation"] = cle;
            rs["UDateEncaissement"] = jour.addDays(jours);
            rs["UEncaissement"] = montant;
            rs.update();
        }
        return cle;
    }
    void records() {
        location("Zurbriggen", false, 0, -1, {});
        location("Aymon", false, -1, 0, {{-1, 5.0}, {0, 20.0}});
        location("Morand", false, -1, 0, {{-1, 7.0}});
        location("Bovier", true, 0, 0, {{0, 15.0}});
    }
};

// The daily list opens with all its records by name; the order box waits for the next option;
// today's cash-ins come with their amount in a 13th column.
TEST_F(RentalList, DailyOptionsAndOrder) {
    records();
    LstCredit& w = liste(3);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Liste des location journalières"));
    EXPECT_EQ(w.ListCredit->toolTip(), QString());
    EXPECT_EQ(noms(w), QStringList({"Aymon", "Morand", "Zurbriggen"}));
    for (const ui::OptionButton* option : w.CheckToday)
        EXPECT_TRUE(option->isVisible() && !option->Value());

    choisit(w.CheckToday[0]);
    EXPECT_EQ(gridRows(*w.ListCredit, {2, 9, 10, 11}, 1), QStringList({"Zurbriggen|80|50|30"}));
    click(w.CheckOrdre);
    EXPECT_EQ(noms(w), QStringList({"Zurbriggen"}));
    choisit(w.CheckToday[2]);
    EXPECT_EQ(noms(w), QStringList({"Zurbriggen", "Aymon", "Morand"}));
    choisit(w.CheckToday[1]);
    EXPECT_EQ(w.ListCredit->Cols(), 13);
    EXPECT_EQ(gridRows(*w.ListCredit, {0, 2, 12}),
              QStringList({"Cle|Nom|UEncaissement", "2|Aymon|20"}));
}

// The season list opens empty until an option is chosen; in the rental lists Enter, a double
// click, F8 and F7 do nothing.
TEST_F(RentalList, SeasonListAndInertKeys) {
    records();
    slips();
    int caisses = 0;
    openers().Caisse = [&] { ++caisses; };
    LstCredit& w = liste(2);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Liste des location saisonnières"));
    EXPECT_EQ(w.ListCredit->Rows(), 1);
    EXPECT_EQ(w.ListCredit->TextMatrix(0, 9), "A Payer");
    choisit(w.CheckToday[1]);
    EXPECT_EQ(gridRows(*w.ListCredit, {2, 12}, 1), QStringList({"Bovier|15"}));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_F8, Qt::Key_F7})
        press(w.ListCredit, key);
    QTest::mouseDClick(w.ListCredit->viewport(), Qt::LeftButton, {},
                       w.ListCredit->visualRect(w.ListCredit->model()->index(1, 1)).center());
    EXPECT_EQ(caisses, 0);
    EXPECT_FALSE(perte(aebi));
}

// The printers in the system's order, the current one as the box's text, and each made current
// in turn, the last one staying so.
TEST_F(RentalList, PrinterList) {
    const QString avant = print::printer().DeviceName();
    LstCredit& w = liste(3);
    QStringList attendus;
    for (const print::PrinterInfo& info : print::Printers())
        attendus << info.DeviceName;
    EXPECT_EQ(entries(*w.ListImprimante), attendus);
    EXPECT_EQ(w.ListImprimante->Text(), avant);
    EXPECT_EQ(print::printer().DeviceName(), attendus.last());
}

// The printed texts and rules of a log: "text|x|y|bold|text", "line|x1|y1|x2|y2", page ends.
QStringList imprime(const QByteArray& log) {
    QStringList out;
    for (const QString& ligne : QString::fromUtf8(log).split('\n')) {
        const auto champ = [&](const char* nom) {
            return ligne.section(QStringLiteral("\t%1=").arg(nom), 1, 1).section('\t', 0, 0);
        };
        if (ligne.startsWith("text"))
            out << "text|" + champ("x") + '|' + champ("y") + '|' + champ("bold") + '|' +
                       ligne.section("\ttext=", 1);
        else if (ligne.startsWith("line"))
            out << "line|" + champ("x1") + '|' + champ("y1") + '|' + champ("x2") + '|' +
                       champ("y2");
        else if (!ligne.isEmpty())
            out << ligne.section('\t', 0, 0);
    }
    return out;
}

// The daily list printed on the printer chosen by name, which stays current; the last row is
// current afterwards.
TEST_F(RentalList, PrintsOnTheChosenPrinter) {
    records();
    LstCredit& w = liste(3);
    w.ListImprimante->setText("Liste.log");
    click(w.Command1);
    EXPECT_EQ(print::printer().DeviceName(), "record:" + root.path("Liste.log"));
    EXPECT_EQ(w.ListCredit->Row(), 3);
    const QStringList lignes = imprime(root.read("Liste.log"));
    EXPECT_TRUE(lignes.contains(QString::fromUtf8("text|1190.6|240|0|Page 1     Impression des "
                                                  "fiches de location jounalière au : 05.03.2024")))
        << lignes.join('\n').toStdString();
    EXPECT_EQ(lignes.filter("Totaux").size(), 1);
    EXPECT_EQ(lignes.last(), "enddoc");
}

// A list running onto a second page: each record whole, its amounts on its third line or on
// what took its place, bold alternating across the page break, the second page's header, the
// totals of the amounts as printed under two rules.
TEST_F(CreditList, PrintTwoPagesAndTotals) {
    print::Printer p("record:" + root.path("Liste.log"));
    QList<QStringList> lignes = {
        {"1", "Madame", "Aebi", "", "Rue 1", "", "", "1950", "Sion", "100", "40.004", "60", "5"},
        {"2", "", "", "", "Chemin 2", "", "", "1920", "", "10.005", "", "x", ""},
        {"3", "Monsieur", "", "Luc", "", "", "", "", "Martigny", "1", "1", "0", "2.5"},
        {"4", "", "", "", "", "", "", "", "", "7", "2", "5", ""}};
    for (int i = 5; i <= 14; ++i)
        lignes << QStringList{
            QString::number(i), "", "Nom", "Prenom", "", "", "", "1950", "Sion", "1", "1", "0", ""};
    till::imprimeListeCredit(p, 1, lignes, true, Aujourdhui);
    const QStringList log = imprime(root.read("Liste.log"));
    // After the header: Aebi with an empty first name, a record whose address line and one
    // whose first name take the third line's place, one without any line for its amounts.
    EXPECT_EQ(log.mid(7, 27),
              QStringList({"text|595.3|1200|0|1",          "text|1190.6|1440|0|Madame",
                           "text|1190.6|1680|0|Aebi ",     "text|1190.6|1920|0|Rue 1",
                           "text|1190.6|2160|0|1950 Sion", "text|6423.6|1680|0|100.00",
                           "text|7734.2|1680|0|40.00",     "text|8924.8|1680|0|60.00",
                           "text|10235.4|1680|0|5.00",     "text|595.3|2640|1|2",
                           "text|1190.6|3120|1|Chemin 2",  "text|1190.6|3360|1|1920 ????",
                           "text|6543.6|3120|1|10.01",     "text|9044.8|3120|1|0.00",
                           "text|595.3|3840|0|3",          "text|1190.6|4080|0|Monsieur",
                           "text|1190.6|4320|0|Luc",       "text|1190.6|4560|0|???? Martigny",
                           "text|6663.6|4320|0|1.00",      "text|7854.2|4320|0|1.00",
                           "text|9044.8|4320|0|0.00",      "text|10235.4|4320|0|2.50",
                           "text|595.3|5040|1|4",          "text|6663.6|5520|1|7.00",
                           "text|7854.2|5520|1|2.00",      "text|9044.8|5520|1|5.00",
                           "text|595.3|5760|0|5"}));
    // Record 12 ends below nine tenths of the page, record 13 starts the second page.
    EXPECT_EQ(log.mid(log.indexOf("newpage") - 1, 5),
              QStringList({"text|9044.8|14640|1|0.00", "newpage",
                           QString::fromUtf8("text|1190.6|0|0|Page 2     Impression des fiches de "
                                             "crédit au : 05.03.2024"),
                           "line|1190.6|240|10715.4|240", "text|595.3|480|0|13"}));
    EXPECT_EQ(log.filter("newpage").size(), 1);
    EXPECT_EQ(
        log.mid(log.size() - 9),
        QStringList({"line|1190.6|2880|10715.4|2880", "text|1190.6|3120|1|Totaux",
                     "text|6423.6|3120|1|128.01", "text|7734.2|3120|1|53.00",
                     "text|8924.8|3120|1|75.01", "text|10235.4|3120|1|7.50",
                     "line|1190.6|3360|10715.4|3360", "line|1190.6|3410|10715.4|3410", "enddoc"}));
}

// An empty list prints its page-1 header alone, and the document is ended.
TEST_F(CreditList, EmptyListPrintsItsHeader) {
    LstCredit& w = liste(1, QString());
    w.ListImprimante->setText("Liste.log");
    click(w.Command1);
    EXPECT_EQ(imprime(root.read("Liste.log")),
              QStringList({"document",
                           QString::fromUtf8("text|1190.6|240|0|Page 1     Impression des fiches "
                                             "de crédit au : 05.03.2024"),
                           "text|6548.3|720|0|A Payer", QString::fromUtf8("text|7738.9|720|0|Payé"),
                           "text|8929.5|720|0|Reste du", "text|10120.1|720|0|Encais.",
                           "line|1190.6|960|10715.4|960", "enddoc"}));
}

// The window whole in each language (its texts are French in all three), the rental options
// shown, and Tab walking it in reading order.
class CreditListScreens : public RentalList, public ::testing::WithParamInterface<qint16> {};

TEST_P(CreditListScreens, EveryCaptionWhole) {
    common::selectLanguage(GetParam());
    records();
    LstCredit& w = liste(3);
    EXPECT_EQ(uitest::layoutFaults(&w), QStringList());
    uitest::pictureOf(&w, QStringLiteral("LstCredit-%1").arg(GetParam()));
    w.ListCredit->setFocus();
    EXPECT_EQ(uitest::tabChain(), QStringList({"ListCredit", "CheckToday(0)", "CheckOrdre",
                                               "ListImprimante", "Command1", "Command2"}));
}

INSTANTIATE_TEST_SUITE_P(Till, CreditListScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
