// The till's goods put on a credit slip and a slip settled: the credit button's paths, the
// search for the person's open slip, the ticket, the settle, and a failure halfway.
#include "stockdb.h"
#include "till.h"

#include "platform/print/printers.h"
#include "platform/sys/paths.h"
#include "support/tillprinters.h"
#include "support/workstations.h"
#include "support/writefailures.h"
#include "till/checkout.h"
#include "till/receipt.h"

namespace VELLORA_TEST_FILE {

using tilltest::StockInstalled;
using Champs = std::vector<std::pair<const char*, QVariant>>;

// Fixture for the till's credit paths. It records the till printers into the root's Caisse.log and
// sets the shop texts and options the tickets print. It also swaps the ticket pause for one that
// only records each duration in pauses.
class SlipSale : public tilltest::Installed {
protected:
    void SetUp() override {
        tilltest::Installed::SetUp();
        testsupport::recordTillPrinters(root);
        GlbTicketAuto = 1;
        GlbOuvertureCaisse = 0;
        GlbEnrClientIdentite = 0;
        GlbPoliceTicket = QStringLiteral("Courier");
        GlbPoliceTicketBig = QStringLiteral("Arial");
        GlbNomPlace = QStringLiteral("Sport Muster");
        GlbMarqueTest.clear();
        GlbEmail = QStringLiteral("info@muster.ch");
        GlbTelephone = QStringLiteral("027 111 22 33");
        GlbLieu = QStringLiteral("Zermatt");
        GlbTotalDeduction = 1;
        // Deposit lines written by the credit button take this department type, as RowsAndTheTill
        // checks with TypeRayon = 9.
        GlobalTypeRayonGroupe = 9;
        // The previous pause is kept so TearDown can put it back; without that, later tests would
        // call a lambda holding this destroyed fixture.
        pauseAvant = till::pauseTicket();
        till::pauseTicket() = [this](std::chrono::milliseconds duree) { pauses << duree.count(); };
    }
    void TearDown() override {
        till::pauseTicket() = pauseAvant;
        // Resets the printers so a printer chosen during this test does not carry into the next
        // one.
        print::resetPrinters();
        tilltest::Installed::TearDown();
    }

    // Opens the credit database afresh on each call, so each query sees what the till has written
    // by then.
    static std::shared_ptr<db::Database> credit() {
        return db::Database::open(sys::toLinuxPath(GlbBasePret));
    }
    // Returns the first column of the first row as an integer; it serves for counts, sums and
    // single values alike.
    static qint64 nombre(db::Database& base, const QString& requete) {
        return base.openRecordset(requete).value(0).toLongLong();
    }
    qint64 caisse() const { return nombre(base(), QStringLiteral("Select count(*) from Caisse")); }
    static qint64 nombrePret(const char* requete) {
        return nombre(*credit(), QLatin1String(requete));
    }

    // A row added to a table of the credit database; returns its key.
    static qint32 ajoute(const char* table, const Champs& champs) {
        db::Recordset rs = credit()->openRecordset(QLatin1String(table));
        rs.addNew();
        // The key is read after addNew and before update, so it is the key the new row already
        // holds.
        const qint32 cle = rs.value("Cle").toInt();
        for (const auto& [champ, valeur] : champs)
            rs[champ] = valeur;
        rs.update();
        return cle;
    }
    // An open slip of Muster Hans with one goods line.
    static qint32 pret(const Champs& autres = {}) {
        Champs champs = {{"Nom", "Muster"},     {"Prenom", "Hans"},  {"TotalFrs", 50.0},
                         {"TotalAcompte", 0.0}, {"Actif", true},     {"NbreImpression", 0},
                         {"TotalNet", 50.0},    {"TotalRabais", 0.0}};
        // Extra fields go after the defaults and are assigned later in ajoute's loop, so a given
        // field such as TotalAcompte overrides its default.
        champs.insert(champs.end(), autres.begin(), autres.end());
        const qint32 cle = ajoute("PretClient", champs);
        // The slip's one line of 50.00, with the short text and its long twin whose department is
        // padded to the wider field.
        ajoute("DetailPretClient",
               {{"CleClient", cle},
                {"DetailMarqMod", ""},
                {"DetailRubrique", "01 Ski service          50.00   0    50.00"},
                {"DetailRubriqueLng", "01 Ski service" + QString(40, u' ') + "50.00   0    50.00"},
                {"DetailPrixNet", "50.00"},
                {"DetailRabais", "0.00"},
                {"ListNet", "50.00"},
                {"ListStock", "0"},
                {"ListDate", QDate(2024, 3, 1)},
                {"Acheteur", " "},
                {"TypeRayon", 1}});
        return cle;
    }

    // A line added through the entry row.
    static void ligne(Caisse& c, const char* prix, const char* code = "") {
        c.Element->setText(QStringLiteral("1"));
        c.ListeRubrique->setText(QStringLiteral("Ski service"));
        c.Montant->setText(QLatin1String(prix));
        c.Rabais->setText({});
        c.Rabais->setText(QStringLiteral("0"));
        c.CodeBar->setText(QLatin1String(code));
        const int avant = c.DetailArticle->ListCount();
        press(c.Encaisse, Qt::Key_Insert);
        // A line the till refuses leaves the count unchanged. As a fatal assertion in a helper, it
        // stops only this helper, not the test.
        ASSERT_EQ(c.DetailArticle->ListCount(), avant + 1);
    }
    // The till with two lines (32.50) for Muster and the first name.
    Caisse& vente(const char* nom, const char* prenom, const char* acompte) {
        Caisse& c = till();
        ligne(c, "12.50");
        ligne(c, "20");
        c.Text1->setText(QLatin1String(nom));
        c.Text2->setText(QLatin1String(prenom));
        c.TextAcompte->setText(QLatin1String(acompte));
        return c;
    }
    // False once the till form is unloaded, as after a completed sale; refusals and the shown open
    // slip leave it loaded.
    static bool ouverte() { return ui::loadedForm(QStringLiteral("Caisse")) != nullptr; }

    // The till printer's texts, "end" for each document's end.
    QStringList impression() const {
        QStringList evenements;
        for (const QString& ligne :
             QString::fromUtf8(root.read("Caisse.log")).split(u'\n', Qt::SkipEmptyParts)) {
            // Each log line is tab-separated with its event first. An "enddoc" event adds "end", a
            // "text" event adds the value of its text= field, and other events are skipped.
            const QStringList champs = ligne.split(u'\t');
            if (champs[0] == "enddoc") evenements << QStringLiteral("end");
            if (champs[0] != "text") continue;
            for (const QString& c : champs)
                if (c.startsWith("text=")) evenements << c.mid(5);
        }
        return evenements;
    }

    std::function<void(std::chrono::milliseconds)> pauseAvant;
    QList<qint64> pauses;
};

// --- The credit button ----------------------------------------------------------------------

struct ButtonCase {
    const char* name;
    int paye;            // the answer to "Le client a-t-il payé ?"
    const char* acompte; // typed
    const char* nom;
    const char* prenom;
    enum { Aucun, Chargee, Ouverte } pret; // a slip loaded, or an open one of the person
    const char* message;                   // a refusal answered, or none
    int caisse;                            // journal rows
    int prets, lignes;                     // PretClient and DetailPretClient rows
    double totalFrs, totalAcompte;         // of the slip written last
    // Whether the till form is still loaded after the click.
    bool ouverte;
};

// Lets gtest print a case by its name in failure messages instead of its bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

// Journal rows follow the money taken: a sale paid whole books its two lines, a deposit books one
// row, and no deposit books none. Slip lines are the two goods lines plus one for a deposit. A Yes
// without a deposit, or a name without a first name, is refused with nothing written. A sale paid
// whole with no name at all is booked without a slip.
const ButtonCase ButtonCases[] = {
    {"YesWithoutDeposit", ui::vbYes, "", "Muster", "Hans", ButtonCase::Aucun, "DEVEZ", 0, 0, 0, 0,
     0, true},
    // The sale recorded whole, the slip noting the deposit: covered, not open.
    {"YesPaidWhole", ui::vbYes, "32.50", "Muster", "Hans", ButtonCase::Aucun, nullptr, 2, 1, 3,
     32.5, 32.5, false},
    {"YesPaidWholeWithoutFirstName", ui::vbYes, "32.50", "Muster", "", ButtonCase::Aucun,
     "aucun nom", 0, 0, 0, 0, 0, true},
    {"YesPaidWholeWithoutName", ui::vbYes, "32.50", "", "", ButtonCase::Aucun, nullptr, 2, 0, 0, 0,
     0, false},
    {"YesPartPayment", ui::vbYes, "10", "Muster", "Hans", ButtonCase::Aucun, nullptr, 1, 1, 3, 32.5,
     10, false},
    {"NoWithDeposit", ui::vbNo, "10", "Muster", "Hans", ButtonCase::Aucun, nullptr, 1, 1, 3, 32.5,
     10, false},
    {"NegativeDeposit", ui::vbNo, "-5", "Muster", "Hans", ButtonCase::Aucun, nullptr, 1, 1, 3, 32.5,
     -5, false},
    {"NoWithoutDeposit", ui::vbNo, "", "Muster", "Hans", ButtonCase::Aucun, nullptr, 0, 1, 2, 32.5,
     0, false},
    {"NoWithoutFirstName", ui::vbNo, "", "Muster", "", ButtonCase::Aucun, "aucun nom", 0, 0, 0, 0,
     0, true},
    // The loaded slip is closed and its line goes onto the new one with the two added.
    {"LoadedSlipWrittenAnew", ui::vbNo, "", "Muster", "Hans", ButtonCase::Chargee, nullptr, 0, 2,
     1 + 3, 82.5, 0, false},
    // The person's open slip grows by the till's lines and deposit, and is shown.
    {"OpenSlipExtended", ui::vbNo, "10", "Muster", "Hans", ButtonCase::Ouverte, nullptr, 1, 1,
     1 + 3, 82.5, 10, true},
};

class Button : public SlipSale, public ::testing::WithParamInterface<ButtonCase> {};

// Runs one credit-button click from the case's answers, then checks the rows written in both
// databases and the till's state.
TEST_P(Button, RowsAndTheTill) {
    const ButtonCase& b = GetParam();
    qint32 existant = 0;
    if (b.pret != ButtonCase::Aucun) existant = pret();
    // Setting the loaded key before till() makes the till open with that slip's line.
    if (b.pret == ButtonCase::Chargee) GlbClePret = existant;
    Caisse& c = vente(b.nom, b.prenom, b.acompte);
    if (b.pret == ButtonCase::Chargee) {
        // The loaded slip's totals, recomputed with the added lines.
        c.CalculeTotauxCaisse();
        // These are the loaded line and the two added ones.
        ASSERT_EQ(c.DetailArticle->ListCount(), 3);
    }
    dialogs.answer(QStringLiteral("Le client a-t-il payé ?"), b.paye);
    if (b.message) dialogs.answer(QString::fromUtf8(b.message), ui::vbOK);
    // The confirmation ticket is offered only when a new slip is written. The open-slip path shows
    // the slip in the till instead, and refusals stop before the question.
    if (!b.message && b.prets && b.pret != ButtonCase::Ouverte)
        dialogs.answer(QStringLiteral("ticket de confirmation"), ui::vbNo);
    QTest::mouseClick(c.Command4, Qt::LeftButton);

    // Every scripted answer was used, so each expected dialog appeared.
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(caisse(), b.caisse);
    EXPECT_EQ(nombrePret("Select count(*) from PretClient"), b.prets);
    EXPECT_EQ(nombrePret("Select count(*) from DetailPretClient"), b.lignes);
    EXPECT_EQ(ouverte(), b.ouverte);
    if (!b.prets) return;
    // The newest slip by key is the one written last; for an extended slip, the existing key is
    // read instead.
    db::Recordset dernier =
        credit()->openRecordset(QStringLiteral("Select * from PretClient order by Cle desc"));
    if (b.pret == ButtonCase::Ouverte)
        dernier = credit()->openRecordset(QStringLiteral("Select * from PretClient where Cle = ") +
                                          QString::number(existant));
    EXPECT_DOUBLE_EQ(dernier.value("TotalFrs").toDouble(), b.totalFrs);
    EXPECT_DOUBLE_EQ(dernier.value("TotalAcompte").toDouble(), b.totalAcompte);
    // A written slip stays active even when the deposit covers it, as in YesPaidWhole.
    EXPECT_TRUE(dernier.value("Actif").toBool());
    EXPECT_EQ(dernier["Nom"].text(), "Muster");
    // The loaded slip is closed once its line has moved to the new one.
    if (b.pret == ButtonCase::Chargee) {
        EXPECT_FALSE(
            credit()
                ->openRecordset(QStringLiteral("Select Actif from PretClient where Cle = ") +
                                QString::number(existant))
                .value(0)
                .toBool());
    }
    // The extended slip is shown: its old line, the two added lines and the deposit make four
    // lines, and the rest is 82.50 − 10 = 72.50.
    if (b.pret == ButtonCase::Ouverte) {
        EXPECT_EQ(c.ClePret->Text(), QString::number(existant));
        EXPECT_EQ(GlbClePret, existant);
        EXPECT_EQ(c.DetailArticle->ListCount(), 4);
        EXPECT_EQ(c.AcompteResteDu->text(), "72.50");
        EXPECT_TRUE(c.Command2->isVisible());
    }
    // A deposit line carries the department type of the setting.
    const qint64 depots =
        nombrePret("Select count(*) from DetailPretClient where DetailMarqMod = 'Acompte' and "
                   "TypeRayon = 9");
    // A negative deposit still writes a line; only an empty deposit writes none.
    EXPECT_EQ(depots, QString(b.acompte).isEmpty() ? 0 : 1);
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Till, Button, ::testing::ValuesIn(ButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The person's open slip -----------------------------------------------------------------

// Persons are told by their trimmed name and first name; a printed slip is offered, several are
// chosen among by key, and only a listed key or 0 is taken.
TEST_F(SlipSale, OpenSlipSearch) {
    Caisse& c = till();
    // The names carry stray spaces that the search must trim to match the stored Muster Hans.
    const auto cherche = [&] { return c.ChercheFicheOuverte(" Muster ", "Hans "); };
    EXPECT_EQ(cherche(), 0);
    // Covered, closed or another person's slips are not open ones.
    pret({{"TotalAcompte", 50.0}});
    pret({{"Actif", false}});
    pret({{"Prenom", "Anna"}});
    EXPECT_EQ(cherche(), 0);

    const qint32 premier = pret(
        {{"NbreImpression", 1}, {"Adresse", "Rue 1"}, {"Npa", "3920"}, {"Localite", "Zermatt"}});
    // A printed slip asks before it is taken: Yes returns it and No returns 0, with one answer per
    // call.
    dialogs.answer(QStringLiteral("déjà imprimée"), ui::vbYes)
        .answer(QStringLiteral("déjà imprimée"), ui::vbNo);
    EXPECT_EQ(cherche(), premier);
    EXPECT_EQ(cherche(), 0);
    // The first dialog shown in this test is the printed-slip question, titled Credit.
    EXPECT_EQ(dialogs.shown().first().title, "Credit");

    const qint32 second = pret();
    // With two open slips, the key is typed. "0" and an empty answer give 0, and a listed key is
    // taken. The unlisted 999 and −1 are asked again until the listed first key comes, so the
    // fourth call uses three answers.
    dialogs.type(QStringLiteral("plusieurs fiches"), QStringLiteral("0"))
        .type(QStringLiteral("plusieurs fiches"), QString())
        .type(QStringLiteral("plusieurs fiches"), QString::number(second))
        .type(QStringLiteral("plusieurs fiches"), QStringLiteral("999"))
        .type(QStringLiteral("plusieurs fiches"), QStringLiteral("-1"))
        .type(QStringLiteral("plusieurs fiches"), QString::number(premier));
    EXPECT_EQ(cherche(), 0);
    EXPECT_EQ(cherche(), 0);
    EXPECT_EQ(cherche(), second);
    EXPECT_EQ(cherche(), premier);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    // The question's default is the first listed slip. Each slip shows its key, first name, name,
    // address, postcode, locality and print count, with empty fields left blank.
    const ui::ScriptedDialogs::Shown& question = dialogs.shown().last();
    EXPECT_EQ(question.title, "Quel client ?");
    EXPECT_EQ(question.defaultAnswer, QString::number(premier));
    EXPECT_EQ(question.text,
              QStringLiteral("Le programme a detecté plusieurs fiches clients avec ce nom et "
                             "prenom. Veuillez selectionner la personne exacte : \r\r") +
                  QString::number(premier) +
                  " : Hans Muster, Rue 1, 3920 Zermatt Impression :1\r\r" +
                  QString::number(second) + " : Hans Muster, ,   Impression :0\r\r" +
                  "Si auncune personne ne correspond à votre client indiquer 0 puis OK.");

    // A quote in a name is a letter like any other.
    const qint32 apostrophe = pret({{"Nom", "D'Amato"}, {"Prenom", "A\"B"}});
    // Quotes in the names must neither break the search nor stop it finding the slip.
    EXPECT_EQ(c.ChercheFicheOuverte("D'Amato", "A\"B"), apostrophe);
}

// --- The ticket -----------------------------------------------------------------------------

// With a card, a discount, an earlier goods line and two deposits: all lines with "No" (after
// the eleventh goods line's first line the document ends and the rest follows after the pause),
// today's lines only with "Yes"; the totals and every deposit in both.
TEST_F(SlipSale, Ticket) {
    // Runs the same sale twice: No prints every line, while Yes prints only those dated on the
    // sale's day.
    for (const int derniers : {ui::vbNo, ui::vbYes}) {
        SCOPED_TRACE(derniers == ui::vbYes ? "today's lines" : "all lines");
        // Removing the log makes each pass read only its own printout.
        QFile::remove(root.path("Caisse.log"));
        pauses.clear();
        ui::resetForms();
        // Any dialog without a scripted answer fails the test.
        dialogs = ui::ScriptedDialogs([](const QString& f) { ADD_FAILURE() << f.toStdString(); });
        GlbTicketAuto = 0;
        // Another person each time, whose slip is new.
        const QString prenom = derniers == ui::vbYes ? "Anna" : "Hans";
        Caisse& c = till();
        // The first line is dated 01.03.2024, before the sale's day, so the Yes pass leaves out
        // its 7.25 price.
        c.ComboDateAcompte->setText(QStringLiteral("01.03.2024"));
        ligne(c, "7.25");
        c.ComboDateAcompte->setText(QStringLiteral("05.03.2024"));
        for (int i = 1; i <= 10; ++i)
            ligne(c, QByteArray::number(i).constData());
        // A 100.00 line with 10 off adds a deduction of 10.00. The net is 7.25 + 55 + 100 =
        // 162.25, the total 152.25, and less the deposit of 20 the rest is 132.25.
        c.Rabais->setText({});
        c.Element->setText(QStringLiteral("1"));
        c.ListeRubrique->setText(QStringLiteral("Ski service"));
        c.Montant->setText(QStringLiteral("100"));
        c.Rabais->setText(QStringLiteral("10"));
        press(c.Encaisse, Qt::Key_Insert);
        c.Text1->setText(QStringLiteral("Muster"));
        c.Text2->setText(prenom);
        // The card number and expiry print in the header, and the deposit date prints on the
        // deposit line.
        c.NumCarteCredit->setText(QStringLiteral("5400"));
        c.TxtDateEcheance->setText(QStringLiteral("12/26"));
        c.ComboDateAcompte->setText(QStringLiteral("04.03.2024"));
        c.TextAcompte->setText(QStringLiteral("20"));
        // Answers come in the order the dialogs appear: not paid, no receipt, a confirmation
        // ticket, then this pass's lines choice.
        dialogs.answer(QStringLiteral("Le client a-t-il payé"), ui::vbNo)
            .answer(QStringLiteral("quittance"), ui::vbNo)
            .answer(QStringLiteral("ticket de confirmation"), ui::vbYes)
            .answer(QStringLiteral("derniers articles"), derniers);
        QTest::mouseClick(c.Command4, Qt::LeftButton);
        ASSERT_TRUE(dialogs.unused().isEmpty());
        ASSERT_FALSE(ouverte());
        EXPECT_EQ(dialogs.shown().last().title, "Print / Impression");

        const QStringList imprime = impression();
        const QString blancs20(20, u' ');
        // The log leaves out empty lines: the reprint shows them.
        const QStringList tete = {"Sport Muster" + QString(13, u' '),
                                  "info@muster.ch",
                                  "027 111 22 33",
                                  "Zermatt, le 05.03.2024 14.30.00",
                                  "Crédit : Muster " + prenom,
                                  "Carte  : 5400",
                                  "Echeance : 12/26",
                                  QString(33, u'-')};
        ASSERT_GE(imprime.size(), tete.size());
        EXPECT_EQ(imprime.mid(0, tete.size()), tete);
        // The deposit line is 24 characters of label and date, then the amount in nine columns,
        // ending at column 33 like every amount.
        const QStringList fin = {blancs20 + QString(13, u'-'),
                                 "Total net : " + QString(15, u' ') + "162.25",
                                 "-Déduction: " + QString(16, u' ') + "10.00",
                                 blancs20 + QString(13, u'-'),
                                 "Total      :" + QString(15, u' ') + "152.25",
                                 blancs20 + QString(13, u'-'),
                                 "01 Acompte 04.03.2024   " + QString(4, u' ') + "20.00",
                                 blancs20 + QString(13, u'-'),
                                 "Reste du   :" + QString(15, u' ') + "132.25",
                                 blancs20 + QString(13, u'='),
                                 "Signature : _________________________",
                                 ".",
                                 ".",
                                 "end"};
        EXPECT_EQ(imprime.mid(imprime.size() - fin.size()), fin);
        // Each goods line prints two texts, its line and its price line.
        const qsizetype articles = imprime.size() - tete.size() - fin.size();
        if (derniers == ui::vbYes) {
            // Today's eleven lines print, without the earlier 7.25 and without a pause.
            EXPECT_EQ(articles, 2 * 11);
            EXPECT_TRUE(imprime.filter(QRegularExpression("^   Prix Pce : 7\\.25")).isEmpty());
            EXPECT_TRUE(pauses.isEmpty());
        } else {
            // All twelve lines print, plus the "end" of the first document, with one pause between
            // the documents.
            EXPECT_EQ(articles, 2 * 12 + 1);
            EXPECT_EQ(pauses, QList<qint64>{6912});
            const qsizetype coupure = imprime.indexOf("end");
            // The first document ends after ten goods lines and the first text of the eleventh, so
            // the next text is the price line of the line priced 10.00.
            EXPECT_EQ(coupure, tete.size() + 2 * 10 + 1);
            EXPECT_EQ(imprime[coupure + 1].left(19), "   Prix Pce : 10.00");
        }
        // The reprint keeps the ticket without the printout's own empty lines.
        EXPECT_TRUE(GlbDernierTicket.startsWith("Sport Muster" + QString(13, u' ') +
                                                "\r\rinfo@muster.ch\r027 111 22 33\r\rZermatt, le "
                                                "05.03.2024 14.30.00\r\rCrédit : Muster " +
                                                prenom +
                                                "\rCarte  : 5400\rEcheance : "
                                                "12/26\r\r" +
                                                QString(33, u'-') + "\r01 Ski service"));
        EXPECT_TRUE(GlbDernierTicket.endsWith(
            blancs20 + QString(13, u'=') + "\r\r\rSignature : _________________________\r.\r.\r"));
        EXPECT_TRUE(GlbDernierTicket.contains(blancs20 + QString(13, u'-') + "\r01 Acompte"));
        // The ticket leaves the till printer the default one.
        EXPECT_TRUE(print::printer().DeviceName().endsWith("Caisse.log"));
    }
}

// --- The settle -----------------------------------------------------------------------------

// A slip of three stock articles, a department line and two deposits, with a deposit typed
// before the settle: the whole rest is booked, the slip closed at its whole amount, the
// articles out of the stock and the client's turnover raised by the slip's amount.
TEST_F(SlipSale, SettleWithGoodsAndDeposits) {
    GlbEnrClientIdentite = 1;
    // A stock code is "1", then the article in nine digits, then the size in two: article 101
    // gives "100000010105".
    const auto code = [](int article) {
        return QStringLiteral("1%1%2").arg(article, 9, 10, QChar(u'0')).arg(5, 2, 10, QChar(u'0'));
    };
    // Each of the three articles has five pieces of size 5 in shop 1, so selling one of each
    // leaves 12 of 15 and three sold.
    for (int a : {101, 102, 103}) {
        StockInstalled::addRow("Stock", {{"numero", a}, {"numMagasin", 1}, {"Stock1", 5}});
        StockInstalled::addRow(
            "DetailStock",
            {{"Proprietaire", a}, {"NoTaille", 5}, {"numMagasin", 1}, {"Stock", 5}, {"QV", 0}});
    }
    Caisse& c = till();
    for (int a : {101, 102, 103})
        ligne(c, "30", code(a).toLatin1().constData());
    // Three stock lines of 30 and one line of 10 make a slip of 100.00; the typed deposit is 20.
    ligne(c, "10", "12345");
    c.TextAcompte->setText(QStringLiteral("20"));
    c.Text1->setText(QStringLiteral("Muster"));
    c.Text2->setText(QStringLiteral("Hans"));
    c.Text7->setText(QStringLiteral("CH 1"));
    c.TextCAClient->setText(QStringLiteral("5"));
    dialogs.answer(QStringLiteral("Le client a-t-il payé"), ui::vbNo)
        .answer(QStringLiteral("ticket de confirmation"), ui::vbNo);
    // The first click writes the slip with its deposit of 20. A deposit line of 15 is then added
    // straight to the credit database, and TotalAcompte is raised to 35.
    QTest::mouseClick(c.Command4, Qt::LeftButton);
    ASSERT_TRUE(dialogs.unused().isEmpty());
    const qint32 cle = qint32(nombrePret("Select max(Cle) from PretClient"));
    ajoute("DetailPretClient", {{"CleClient", cle},
                                {"DetailMarqMod", "Acompte"},
                                {"DetailPrixNet", "15.00"},
                                {"ListNet", "15.00"},
                                {"DetailRubrique", "01 Acompte                 15.00   0    15.00"},
                                {"ListStock", " "},
                                {"ListDate", QDate(2024, 3, 4)}});
    {
        db::Recordset rs = credit()->openRecordset(QStringLiteral("Select TotalAcompte from "
                                                                  "PretClient where Cle = ") +
                                                   QString::number(cle));
        rs.edit();
        rs["TotalAcompte"] = 35.0;
        rs.update();
    }
    // Counts the journal rows before the settle, so the settle's own row can be counted alone.
    const qint64 journal = caisse();

    // Loading the slip by key shows its rest: 100 − 35 = 65.00.
    GlbClePret = cle;
    Caisse& s = till();
    ASSERT_EQ(s.AcompteResteDu->text(), "65.00");
    // A deposit of 7 typed before the settle does not limit it; the settle books the whole rest of
    // 65.
    s.TextAcompte->setText(QStringLiteral("7"));
    s.TypeRayon->setText(QStringLiteral("4"));
    s.ComboDateAcompte->setText(QStringLiteral("06.03.2024"));
    dialogs.answer(QStringLiteral("solder ce crédit"), ui::vbYes);
    QTest::mouseClick(s.Command2, Qt::LeftButton);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_FALSE(ouverte());

    db::Recordset fiche = credit()->openRecordset(
        QStringLiteral("Select * from PretClient where Cle = ") + QString::number(cle));
    // The slip is closed, and its deposits total its whole amount: 35 + 65 = 100.
    EXPECT_FALSE(fiche.value("Actif").toBool());
    EXPECT_DOUBLE_EQ(fiche.value("TotalAcompte").toDouble(), 100);
    db::Recordset depot =
        credit()->openRecordset(QStringLiteral("Select * from DetailPretClient order by Cle desc"));
    EXPECT_EQ(depot["DetailMarqMod"].text(), "Acompte");
    EXPECT_EQ(depot["DetailPrixNet"].text(), "65.00");
    EXPECT_EQ(depot.value("ListDate").toDate(), QDate(2024, 3, 6));
    // The deposit line carries no department type, while the journal row takes the typed type 4.
    EXPECT_TRUE(depot["TypeRayon"].isNull());
    EXPECT_EQ(caisse(), journal + 1);
    db::Recordset rangee =
        base().openRecordset(QStringLiteral("Select * from Caisse order by Cle desc"));
    EXPECT_DOUBLE_EQ(rangee.value("PrixTotalPce").toDouble(), 65);
    EXPECT_EQ(rangee.value("TypeRayon").toInt(), 4);
    // Each article left the stock once: 15 − 3 = 12 pieces, with three sold.
    EXPECT_EQ(nombre(*StockInstalled::stockDatabase(),
                     QStringLiteral("Select sum(Stock) from DetailStock")),
              12);
    EXPECT_EQ(
        nombre(*StockInstalled::stockDatabase(), QStringLiteral("Select sum(QV) from DetailStock")),
        3);
    // The client's stored turnover raised by the slip's amount, whatever the till's box (empty
    // after the load) shows.
    EXPECT_EQ(nombre(base(), QStringLiteral("Select CAClient from Client")), 105);
    // CaisseClient stays empty through both clicks.
    EXPECT_EQ(nombre(base(), QStringLiteral("Select count(*) from CaisseClient")), 0);
}

// Another till sells to Muster Hans a hundred times 10.00, its turnover box showing an old figure,
// while this till settles his loaded slip of 50.00, its box empty after the load: the stored
// turnover ends as the old one plus every sale.
TEST_F(SlipSale, ASlipSettledWhileAnotherTillSellsToTheClientCountsEverySale) {
    // The stored client starts at a turnover of 5.00, and the slip of 50.00 points to it by
    // NumeroClient.
    db::Recordset client = base().openRecordset(QStringLiteral("Client"));
    client.addNew();
    const qint32 cle = client["Cle"].value().toInt();
    client["Nom"] = QStringLiteral("Muster");
    client["Prenom"] = QStringLiteral("Hans");
    client["CAClient"] = 5.0;
    client.update();
    GlbClePret = pret({{"NumeroClient", cle}});
    Caisse& s = till();
    ASSERT_EQ(s.TextNumClient->Text(), QString::number(cle));
    // The loaded slip fills in the client number but leaves the turnover box empty.
    ASSERT_EQ(s.TextCAClient->Text(), QString());

    constexpr int Ventes = 100;
    // The other workstation stores 100 cash sales of 10.00 through its own connection, each naming
    // the old turnover of 5.00.
    const auto autreCaisse = [&](int) {
        till::SaisieLigne l;
        l.Quantite = QStringLiteral("1");
        l.Rayon = QStringLiteral("Ski service");
        l.Prixpce = l.PrixTotalPce = QStringLiteral("10.00");
        l.RabaisPourcent = QStringLiteral("0");
        l.TypeRayon = QStringLiteral("1");
        l.CodeStock = QStringLiteral("0");
        till::Vente v;
        v.moment = testsupport::testNow();
        v.lignes << till::textesLigne(l, till::ColonneRabais::Valeur);
        v.EncaissementTotal = v.EncaissementArrondi = QStringLiteral("10.00");
        v.FraisPourcent = QStringLiteral("0");
        v.TypePaiement = QStringLiteral("Comptant");
        v.CleFiche = QStringLiteral("0");
        v.client.bloc.Nom = QStringLiteral("Muster");
        v.client.bloc.Prenom = QStringLiteral("Hans");
        v.client.bloc.CAClient = QStringLiteral("5.00");
        v.client.NumeroClient = QString::number(cle);
        till::ChoixVente choix;
        choix.client = true;
        const auto principale = db::Database::open(sys::toLinuxPath(GlbBase));
        for (int i = 0; i < Ventes; ++i)
            till::stockeVente(*principale, v, choix);
    };
    dialogs.answer(QStringLiteral("solder ce crédit"), ui::vbYes);
    // The other till's sales run alongside the settle click. The stored turnover must add every
    // one of them and the settle's 50, 5 + 50 + 1000 = 1055, so no addition is overwritten by a
    // figure read before another write.
    EXPECT_TRUE(testsupport::otherWorkstations(
        1, autreCaisse, [&] { QTest::mouseClick(s.Command2, Qt::LeftButton); }));

    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_FALSE(ouverte());
    EXPECT_EQ(base()
                  .openRecordset(QStringLiteral("Select CAClient from Client where Cle = ") +
                                 QString::number(cle))
                  .value(0)
                  .toDouble(),
              5 + 50 + 10 * Ventes);
    // The journal holds the settle's 50 and the hundred sales of 10.00.
    EXPECT_EQ(base()
                  .openRecordset(QStringLiteral("Select Sum(PrixTotalPce) from Caisse"))
                  .value(0)
                  .toDouble(),
              50 + 10 * Ventes);
}

// A slip closed or deleted meanwhile is not settled: said, nothing booked, the till as it was.
TEST_F(SlipSale, SettleOfAClosedOrMissingSlip) {
    // After the till has loaded the slip, one pass closes it and the other deletes it.
    for (const bool supprime : {false, true}) {
        SCOPED_TRACE(supprime ? "deleted" : "closed");
        ui::resetForms();
        const qint32 cle = pret();
        GlbClePret = cle;
        Caisse& c = till();
        db::Recordset rs = credit()->openRecordset(
            QStringLiteral("Select * from PretClient where Cle = ") + QString::number(cle));
        if (supprime) {
            rs.remove();
        } else {
            rs.edit();
            rs["Actif"] = false;
            rs.update();
        }
        // Counts the slip lines before the click, to show that the refused settle adds no deposit
        // line.
        const qint64 lignes = nombrePret("Select count(*) from DetailPretClient");
        dialogs.answer(QStringLiteral("solder ce crédit"), ui::vbYes)
            .answer(supprime ? QStringLiteral("n'existe plus") : QStringLiteral("fermée"),
                    ui::vbOK);
        QTest::mouseClick(c.Command2, Qt::LeftButton);
        EXPECT_TRUE(dialogs.unused().isEmpty());
        EXPECT_TRUE(ouverte());
        EXPECT_EQ(caisse(), 0);
        EXPECT_EQ(nombrePret("Select count(*) from DetailPretClient"), lignes);
        // The till keeps the loaded slip as shown: its line, the rest of 50.00, no direct deposit
        // and an empty deposit box.
        EXPECT_EQ(c.DetailArticle->ListCount(), 1);
        EXPECT_EQ(c.AcompteResteDu->text(), "50.00");
        EXPECT_EQ(c.MontantAcompteDirect->text(), "0.00");
        EXPECT_EQ(c.TextAcompte->Text(), "");
    }
}

// --- A failure ------------------------------------------------------------------------------

// Each write of a new slip with a deposit and a saved client fails in turn: the three files
// stay as they were, the till keeps its lines without the deposit line, and says so.
TEST_F(SlipSale, EachFailedWriteChangesNothing) {
    // A stored client whose key the till names, so saving the client is among the writes that fail
    // in turn.
    db::Recordset client = base().openRecordset(QStringLiteral("Client"));
    client.addNew();
    const QString cle = client["Cle"].text();
    client["Nom"] = QStringLiteral("Muster");
    client.update();
    // Each failure is reported by the same text, answered OK wherever it appears.
    dialogs.answerEvery(testsupport::WriteFailureText, ui::vbOK);
    int echecs = 0;
    // The click runs once for each write to the three databases, failing that write in turn. The
    // second lambda checks the state after each run, and the number of writes comes back.
    const int writes = testsupport::failEachWrite(
        {base().path(), credit()->path(), StockInstalled::stockDatabase()->path()},
        {base().path(), credit()->path(), StockInstalled::stockDatabase()->path()},
        [&] {
            // A fresh till each run, so no line or deposit is left over from the run before.
            ui::resetForms();
            Caisse& c = vente("Muster", "Hans", "10");
            c.TextNumClient->setText(cle);
            c.TextCAClient->setText(QStringLiteral("5"));
            dialogs.answer(QStringLiteral("Le client a-t-il payé"), ui::vbNo)
                .answer(QStringLiteral("ticket de confirmation"), ui::vbNo);
            QTest::mouseClick(c.Command4, Qt::LeftButton);
        },
        [&] {
            ++echecs;
            // Exactly one failure message is shown per run.
            EXPECT_EQ(dialogs.count(testsupport::WriteFailureText), echecs);
            ASSERT_TRUE(ouverte());
            const auto& c = *dynamic_cast<Caisse*>(ui::loadedForm(QStringLiteral("Caisse")));
            EXPECT_EQ(c.DetailArticle->ListCount(), 2);
            // The rest is 32.50 less the typed 10, so the deposit stays typed, yet no deposit line
            // is added; only the two goods lines remain.
            EXPECT_EQ(c.AcompteResteDu->text(), "22.50");
            EXPECT_EQ(c.TotalAEncaisser->text(), "32.50");
            EXPECT_EQ(c.TextNumClient->Text(), cle);
            EXPECT_EQ(c.TextCAClient->Text(), "5");
        });
    // The client, the journal row, the slip and its three lines, and the counters.
    EXPECT_GE(writes, 6);
    // After the last run, with no failure, the till unloads. The databases then hold the slip's
    // three lines and one journal row, the deposit's.
    EXPECT_FALSE(ouverte());
    EXPECT_EQ(nombrePret("Select count(*) from DetailPretClient"), 3);
    EXPECT_EQ(caisse(), 1);
}

} // namespace VELLORA_TEST_FILE
