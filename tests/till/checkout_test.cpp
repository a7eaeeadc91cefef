// The checkout of the till window: the callers, the journal rows, the named client's row, the
// receipt on the till printer, the warning of an open rental, and a sale that cannot be recorded.
#include "stockdb.h"
#include "till.h"

#include "common/saleline.h"
#include "platform/db/query/translator.h"
#include "platform/print/printers.h"
#include "platform/sys/paths.h"
#include "support/qtprint.h"
#include "support/tillprinters.h"
#include "support/writefailures.h"
#include "till/checkout.h"
#include "till/receipt.h"
#include "till/stockunits.h"

#include <QFile>

namespace VELLORA_TEST_FILE {

using tilltest::StockInstalled;

// Article 101234567, size 2, of shop 3.
constexpr char CodeStock[] = "310123456702";

// Fixture for the till window. The till printers log under `root`, the receipt's head and foot
// texts get fixed values, and the receipt pause is replaced by a recorder. Each test then reads
// the printed events from Caisse.log and the pause lengths from `pauses`.
class Checkout : public tilltest::Installed {
protected:
    void SetUp() override {
        tilltest::Installed::SetUp();
        testsupport::recordTillPrinters(root);
        // With 0 the checkout asks before printing a receipt, and with 1 it prints without asking.
        // GlbDernierTicket starts at a marker so a test can tell whether a new receipt replaced
        // it.
        GlbTicketAuto = 0;
        GlbPoliceTicketBig = QStringLiteral("Arial");
        GlbFontCaisseSize = 9;
        GlbNomPlace = QStringLiteral("Sport Muster");
        GlbEmail = QStringLiteral("info@muster.ch");
        GlbTelephone = QStringLiteral("027 111 22 33");
        GlbLieu = QStringLiteral("Zermatt");
        GlbNumTVA = QStringLiteral("CHE-123");
        GlbMsgCaisse = QStringLiteral("Merci");
        GlbTotalDeduction = 1;
        GlbDernierTicket = QStringLiteral("ancien");
        // The hook is kept for TearDown; the replacement only records each pause in milliseconds,
        // so long receipts never wait.
        pauseAvant = till::pauseTicket();
        till::pauseTicket() = [this](std::chrono::milliseconds duree) { pauses << duree.count(); };
    }
    void TearDown() override {
        // Restored before the base TearDown, so no later test calls this lambda, which captures a
        // destroyed fixture.
        till::pauseTicket() = pauseAvant;
        print::resetPrinters();
        tilltest::Installed::TearDown();
    }

    // A line added through the entry row: quantity, department, price, discount, and a stock
    // code and description when given.
    static void ligne(Caisse& c, const char* quantite, const char* rubrique, const char* prix,
                      const char* rabais, const char* code = "", const char* description = "") {
        c.Element->setText(QLatin1String(quantite));
        c.ListeRubrique->setText(QString::fromUtf8(rubrique));
        c.Montant->setText(QLatin1String(prix));
        c.Rabais->setText({}); // its change computes the line's total
        c.Rabais->setText(QLatin1String(rabais));
        c.CodeBar->setText(QLatin1String(code));
        c.Description->setText(QString::fromUtf8(description));
        // The count before the press lets the assertion demand exactly one new line; being an
        // ASSERT in a helper, it stops only this helper.
        const int avant = c.DetailArticle->ListCount();
        press(c.Encaisse, Qt::Key_Insert);
        ASSERT_EQ(c.DetailArticle->ListCount(), avant + 1) << rubrique;
    }
    static void paiement(Caisse& c, const QString& type) {
        // Picks the entry whose text equals `type`. With duplicates the last one wins, and with no
        // match the selection stays as it was.
        for (int i = 0; i < c.TypePaiement->ListCount(); ++i)
            if (c.TypePaiement->List(i) == type) c.TypePaiement->setListIndex(i);
    }
    static void enregistrer(Caisse& c) { QTest::mouseClick(c.Command2, Qt::LeftButton); }
    // Ctrl+E in Text3 records the sale too; the Callers cases show its rows carry Drapeau 0 and no
    // receipt is printed.
    static void ctrlE(Caisse& c) { press(c.Text3, Qt::Key_E, Qt::ControlModifier); }
    // Each recorded sale unloads the window, so this tells whether the checkout ended.
    static bool ouverte() { return ui::loadedForm(QStringLiteral("Caisse")) != nullptr; }

    // First column of the first row, used for count(*) queries.
    static qint64 nombre(const QString& requete) {
        return common::mainDatabase()->openRecordset(requete).value(0).toLongLong();
    }
    static db::Recordset journal() {
        return common::mainDatabase()->openRecordset(
            QStringLiteral("Select * from Caisse order by Cle"));
    }

    // The till printer's log: texts, "B" for the drawer, "end" for each document's end.
    QStringList impression() const {
        // Each log line is tab-separated: its kind first, then name=value fields. Command lines
        // give their letter, text lines their text and enddoc lines "end"; other kinds are
        // skipped, and a missing field gives an empty text.
        QStringList evenements;
        const QString log = QString::fromUtf8(root.read("Caisse.log"));
        for (const QString& ligne : log.split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList champs = ligne.split(u'\t');
            const auto champ = [&](const QString& nom) {
                for (const QString& c : champs)
                    if (c.startsWith(nom + u'=')) return c.mid(nom.size() + 1);
                return QString();
            };
            if (champs[0] == "command")
                evenements << champ(QStringLiteral("letter"));
            else if (champs[0] == "text")
                evenements << champ(QStringLiteral("text"));
            else if (champs[0] == "enddoc")
                evenements << QStringLiteral("end");
        }
        return evenements;
    }
    // Device name of the printer currently selected, used to check the checkout leaves the till
    // printer.
    static QString imprimante() { return print::printer().DeviceName(); }

    std::function<void(std::chrono::milliseconds)> pauseAvant;
    // Pause durations in milliseconds, in the order the checkout asked for them.
    QList<qint64> pauses;
};

// --- Callers --------------------------------------------------------------------------------

struct CallerCase {
    const char* name;
    const char* caller; // "Enregistrer", "CtrlE", "Acompte" (a deposit line alone), "Credit"
    // Copied into GlbTicketAuto and GlbOuvertureCaisse; ouverture 0 drops the drawer's "B" from
    // the printed log.
    qint16 ticketAuto;
    qint16 ouverture;
    int answer; // to the receipt question (or the settlement's), 0: none asked
    // Journal rows expected, all of which must carry `drapeau` in their Drapeau column.
    int rows;
    int drapeau;
    const char* printed; // the till printer's log, "|" between events; "Q": the receipt
    // Whether the window is still loaded after the checkout.
    bool open;
};

// gtest prints parameters through this, so failure messages name the case instead of dumping
// bytes.
void PrintTo(const CallerCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case adds the same two lines: a 12.50 service and a 20 line described Acompte. "B|Q|end"
// reads as drawer opened, receipt printed, one document ended. "Acompte" cashes the deposit alone
// through EncaisseVente, which records one row and leaves the window open with both lines.
const CallerCase CallerCases[] = {
    {"EnregistrerYes", "Enregistrer", 0, 1, ui::vbYes, 2, 1, "B|Q|end", false},
    {"EnregistrerKeyboard", "Keyboard", 0, 1, ui::vbYes, 2, 1, "B|Q|end", false},
    {"EnregistrerNo", "Enregistrer", 0, 1, ui::vbNo, 2, 1, "B|end", false},
    {"EnregistrerTicketAuto", "Enregistrer", 1, 1, 0, 2, 1, "B|Q|end", false},
    {"EnregistrerNoDrawer", "Enregistrer", 1, 0, 0, 2, 1, "Q|end", false},
    {"CtrlE", "CtrlE", 1, 1, 0, 2, 0, "B|end", false},
    {"CtrlENoDrawer", "CtrlE", 0, 0, 0, 2, 0, "", false},
    {"DepositAlone", "Acompte", 0, 1, ui::vbYes, 1, 1, "B|Q|end", true},
    {"DepositAloneNo", "Acompte", 0, 1, ui::vbNo, 1, 1, "B|end", true},
    // A loaded credit slip: the settlement is asked instead, and No records nothing.
    {"LoadedSlipNo", "Credit", 0, 1, ui::vbNo, 0, 0, "", true},
};

class Callers : public Checkout, public ::testing::WithParamInterface<CallerCase> {};

// One sale per case, recorded by the case's caller, then every visible effect is checked.
TEST_P(Callers, RowsFlagPrintsAndPrinter) {
    const CallerCase& c = GetParam();
    GlbTicketAuto = c.ticketAuto;
    GlbOuvertureCaisse = c.ouverture;
    Caisse& till = this->till();
    ligne(till, "1", "Ski service", "12.50", "0");
    ligne(till, "1", "Ski service", "20", "0", "", "Acompte");
    const QString caller = QLatin1String(c.caller);
    // Loading slip 4 makes the settlement question replace the receipt question.
    if (caller == "Credit") {
        till.ClePret->setText(QStringLiteral("4"));
        dialogs.answer(QStringLiteral("Voulez-vous solder ce crédit"), c.answer);
    } else if (c.answer) {
        dialogs.answer(QStringLiteral("Voulez-vous une quittance ?"), c.answer);
    }
    if (caller == "Enregistrer" || caller == "Credit")
        enregistrer(till);
    else if (caller == "Keyboard") // the button reached by the keyboard and pressed
        press(till.Command2, Qt::Key_Space);
    else if (caller == "CtrlE")
        ctrlE(till);
    else
        till.EncaisseVente(2, QStringLiteral("20.00"), 1, 1);

    // Every scripted answer was used, and exactly one dialog appeared when an answer was scripted,
    // none otherwise.
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(dialogs.shown().size(), c.answer ? 1 : 0);
    // Both counts equal `rows` only when every row has the case's Drapeau; for example, 2 rows
    // with Drapeau 1 give 2 and 2.
    EXPECT_EQ(nombre(QStringLiteral("Select count(*) from Caisse")), c.rows);
    EXPECT_EQ(
        nombre(QStringLiteral("Select count(*) from Caisse where Drapeau = %1").arg(c.drapeau)),
        c.rows);
    // Only drawer, end and the receipt's title line are compared; the title "Quittance" becomes Q.
    QStringList attendu = QString::fromLatin1(c.printed).split(u'|', Qt::SkipEmptyParts);
    QStringList imprime;
    for (const QString& e : impression())
        if (e == "B" || e == "end" || e == "Quittance") imprime << (e == "Quittance" ? "Q" : e);
    EXPECT_EQ(imprime, attendu);
    // GlbDernierTicket keeps its marker exactly when no receipt was printed.
    EXPECT_EQ(GlbDernierTicket == "ancien", !attendu.contains("Q"));
    // Whenever something was printed or recorded, the selected printer must be back at the one
    // named Location.log; LoadedSlipNo does neither and is skipped.
    if (!QString::fromLatin1(c.printed).isEmpty() || c.rows) {
        EXPECT_TRUE(imprimante().endsWith("Location.log")) << imprimante().toStdString();
    }
    EXPECT_EQ(ouverte(), c.open);
    if (c.open) {
        EXPECT_EQ(till.DetailArticle->ListCount(), 2); // the deposit line stays
    }
}

// The generator names each instance after its case, e.g.
// Till/Callers.RowsFlagPrintsAndPrinter/CtrlE.
INSTANTIATE_TEST_SUITE_P(Till, Callers, ::testing::ValuesIn(CallerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty sale says so, records nothing, prints nothing, keeps the loaded slip open and the
// window with it; with a line the slip is closed together with the rows.
TEST_F(Checkout, EmptySaleAndTheLoadedSlip) {
    // Adds one active slip to the credit database; its key, taken from the new row, is then typed
    // into ClePret.
    const auto credit = db::Database::open(sys::toLinuxPath(GlbBasePret));
    db::Recordset slip = credit->openRecordset(QStringLiteral("PretClient"));
    slip.addNew();
    const qint32 cle = slip["Cle"].value().toInt();
    slip["Nom"] = QStringLiteral("Muster");
    slip["Actif"] = true;
    slip.update();
    // Reads Actif of the first PretClient row returned.
    const auto actif = [&] {
        return credit->openRecordset(QStringLiteral("Select Actif from PretClient"))
            .value(0)
            .toBool();
    };

    Caisse& till = this->till();
    till.ClePret->setText(QString::number(cle));
    // The empty sale must raise this dialog, titled Error, and change nothing else.
    dialogs.answer(QStringLiteral("Aucun article n'a été saisi"), ui::vbOK);
    ctrlE(till);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(dialogs.shown().first().title, "Error");
    EXPECT_TRUE(actif());
    EXPECT_EQ(nombre(QStringLiteral("Select count(*) from Caisse")), 0);
    EXPECT_TRUE(impression().isEmpty());
    EXPECT_TRUE(imprimante().endsWith("Location.log"));
    ASSERT_TRUE(ouverte());

    ligne(till, "1", "Ski service", "12.50", "0");
    QCoreApplication::processEvents(); // the next press, once the first one is done with
    ctrlE(till);
    // With a line, recording closes the slip together with writing the single journal row, and
    // unloads the window.
    EXPECT_FALSE(actif());
    EXPECT_EQ(nombre(QStringLiteral("Select count(*) from Caisse")), 1);
    EXPECT_FALSE(ouverte());
}

// --- Journal rows ---------------------------------------------------------------------------

// Every field of the rows of one checkout: a discounted line, a stock article and a line of
// another department type, paid by card with its surcharge.
TEST_F(Checkout, JournalFieldsOfEachLine) {
    // Five units of size 2 of the article in shop 3, none sold yet (QV 0); the sale must leave 4
    // and QV 1.
    StockInstalled::addRow("Stock", {{"numero", 101234567}, {"numMagasin", 3}, {"Stock1", 5}});
    StockInstalled::addRow(
        "DetailStock",
        {{"Proprietaire", 101234567}, {"NoTaille", 2}, {"numMagasin", 3}, {"Stock", 5}, {"QV", 0}});
    Caisse& till = this->till();
    // TypeRayon set before each line gives that line its department type: 1, 2 and 3.
    till.TypeRayon->setText(QStringLiteral("1"));
    ligne(till, "2", "Ski service", "19.90", "10");
    till.TypeRayon->setText(QStringLiteral("2"));
    ligne(till, "1", "Chaussures", "120", "0", CodeStock, "Salomon, X");
    till.TypeRayon->setText(QStringLiteral("3"));
    ligne(till, "1", "Location journalière", "30", "0");
    paiement(till, QStringLiteral("Carte"));
    dialogs.answer(QStringLiteral("quittance"), ui::vbNo);
    enregistrer(till);
    ASSERT_FALSE(ouverte());

    // First line: 2 × 19.90 = 39.80, and its 10% discount appears as 4.00, so the total is 35.80.
    // Card surcharge is 3% of each line's total: 35.8 × 3 / 100 = 1.074, 120 → 3.6, 30 → 0.9.
    // NumArtStock is the stock code's last nine digits for the stock line and 0 elsewhere.
    const struct {
        int nbrepce;
        const char* rayon;
        double prix, pourcent, rabaisFr, total, frais;
        int typeRayon;
        int numArtStock;
    } attendus[] = {{2, "Ski service", 19.9, 10, 4.0, 35.8, 35.8 * 3 / 100, 1, 0},
                    {1, "Chaussures", 120, 0, 0, 120, 3.6, 2, 123456702},
                    {1, "Location journalière", 30, 0, 0, 30, 0.9, 3, 0}};
    db::Recordset rs = journal();
    ASSERT_EQ(rs.recordCount(), 3);
    for (const auto& a : attendus) {
        SCOPED_TRACE(a.rayon);
        // Every row shares the sale's date, time and payment, and the sale total 35.8 + 120 + 30 =
        // 185.8.
        EXPECT_EQ(rs["Date"].value(), QVariant(QDateTime(QDate(2024, 3, 5), QTime())));
        EXPECT_EQ(rs["Heure"].value(), QVariant(testsupport::testNow()));
        EXPECT_EQ(rs["TypePaiement"].text(), "Carte");
        EXPECT_DOUBLE_EQ(rs["EncaissementTotal"].value().toDouble(), 185.8);
        EXPECT_EQ(rs["Nbrepce"].value().toInt(), a.nbrepce);
        EXPECT_EQ(rs["Rayon"].text(), QString::fromUtf8(a.rayon));
        EXPECT_DOUBLE_EQ(rs["Prixpce"].value().toDouble(), a.prix);
        EXPECT_DOUBLE_EQ(rs["rabaisPourcent"].value().toDouble(), a.pourcent);
        EXPECT_DOUBLE_EQ(rs["RabaisFr"].value().toDouble(), a.rabaisFr);
        EXPECT_DOUBLE_EQ(rs["PrixTotalPce"].value().toDouble(), a.total);
        EXPECT_DOUBLE_EQ(rs["FraisCaisse"].value().toDouble(), a.frais);
        EXPECT_EQ(rs["NumCaisse"].value().toInt(), 1);
        // A fixed-width text: "7" padded with spaces to 20 characters, which is not the article's
        // shop 3.
        EXPECT_EQ(rs["NumMagasin"].text(), QStringLiteral("7").leftJustified(20));
        EXPECT_TRUE(rs["NumStock"].isNull());
        EXPECT_TRUE(rs["CleRayon"].isNull());
        EXPECT_EQ(rs["TypeRayon"].value().toInt(), a.typeRayon);
        EXPECT_EQ(rs["Drapeau"].value().toInt(), 1);
        EXPECT_EQ(rs["NumArtStock"].value().toInt(), a.numArtStock);
        rs.moveNext();
    }
    // The stock article moved, its unit handed to the stock program; no client, no client row.
    EXPECT_EQ(StockInstalled::fields(QStringLiteral("Select * from DetailStock"), {"Stock", "QV"}),
              (QVariantList{4, 1}));
    // The stock program's sales file for the sale's day holds 24 bytes for the one unit sold.
    EXPECT_EQ(StockInstalled::bytes(till::fichierVentesStock(QStringLiteral("05.03.2024"))).size(),
              24);
    EXPECT_EQ(nombre(QStringLiteral("Select count(*) from CaisseClient")), 0);
}

// The row of one line read from its texts.
TEST(LigneJournal, ReadFromTheLineTexts) {
    // The expected discount in francs equals quantity × price minus the line's total. For example,
    // 3 × 9.95 = 29.85 − 25.35 = 4.50, and at 100% it is 80.00 − 0.00 = 80. A negative quantity
    // gives a negative total.
    const struct {
        const char* detail;
        const char* stock;
        bool acompte;
        double nbrepce, prix, pourcent, rabaisFr, total, numArtStock;
    } cases[] = {
        {"02 Ski service          19.90  10    35.80", "0", false, 2, 19.9, 10, 4, 35.8, 0},
        {"03 Bonnet                9.95  15    25.35", "", false, 3, 9.95, 15, 4.5, 25.35, 0},
        {"-01 Ski service         12.50   0   -12.50", "", false, -1, 12.5, 0, 0, -12.5, 0},
        {"01 Ski service          80.00 100     0.00", "", false, 1, 80, 100, 80, 0, 0},
        {"01 Veste               199.00   0   199.00", CodeStock, false, 1, 199, 0, 0, 199,
         123456702},
        {"01 Acompte              20.00   0    20.00", " ", true, 1, 20, 0, 0, 20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail);
        const QString detail = QLatin1String(c.detail);
        // The second text is the same line with the 20-character department column widened to 50
        // characters.
        const QString detail2 =
            detail.left(3) + detail.mid(3, 20).leftJustified(50) + detail.mid(23);
        const common::LigneCaisse l =
            till::ligneJournal(detail, detail2, QStringLiteral("4"), c.stock, c.acompte);
        EXPECT_EQ(l.nbrepce, c.nbrepce);
        EXPECT_EQ(l.rayon, detail.mid(3, 20).trimmed());
        EXPECT_DOUBLE_EQ(*l.prixpce, c.prix);
        EXPECT_EQ(l.rabaisPourcent, c.pourcent);
        EXPECT_DOUBLE_EQ(l.rabaisFr, c.rabaisFr);
        EXPECT_DOUBLE_EQ(l.prixTotalPce, c.total);
        EXPECT_EQ(l.typeRayon, 4);
        EXPECT_EQ(*l.numArtStock, c.numArtStock);
    }
}

// A till number or a line the journal cannot hold refuses the sale before anything is written;
// the window stays with its lines.
TEST_F(Checkout, RefusedBeforeAnythingIsWritten) {
    const struct {
        const char* numCaisse;
        const char* typeRayon;
        const char* code;
        const char* message;
    } cases[] = {
        {"", "1", "", "numéro de caisse"},         {"deux", "1", "", "numéro de caisse"},
        {"40000", "1", "", "numéro de caisse"},    {"1", "70000", "", "trop grande"},
        {"1", "1", "999999999999", "trop grande"},
    };
    // Each case starts from fresh forms and one line, with exactly one value out of the journal's
    // range; its message fragment is what the scripted answer must match.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ui::resetForms();
        GlbNumCaisse = QLatin1String(c.numCaisse);
        Caisse& till = this->till();
        till.TypeRayon->setText(QLatin1String(c.typeRayon));
        ligne(till, "1", "Ski service", "12.50", "0", c.code);
        dialogs.answer(QString::fromUtf8(c.message), ui::vbOK);
        ctrlE(till);
        EXPECT_TRUE(dialogs.unused().isEmpty());
        // Nothing recorded, nothing printed, and the window stays open with its single line.
        EXPECT_EQ(nombre(QStringLiteral("Select count(*) from Caisse")), 0);
        EXPECT_TRUE(impression().isEmpty());
        EXPECT_TRUE(ouverte());
        EXPECT_EQ(till.DetailArticle->ListCount(), 1);
    }
}

// --- The named client -----------------------------------------------------------------------

TEST_F(Checkout, RowOfANamedClientWithItsTextsCut) {
    const struct {
        const char* nom;
        const char* prenom;
        int rows;
    } cases[] = {{"Muster", "", 0}, {"", "Hans", 0}, {"Muster", "Hans", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.nom) + "/" + c.prenom);
        Caisse& till = this->till();
        ligne(till, "1", "Ski service", "12.50", "0");
        // Only the last case appends 24 x, so its name has 30 characters; the row read below must
        // hold it cut to 25.
        till.Text1->setText(QLatin1String(c.nom) + (c.rows ? QString(24, u'x') : QString()));
        till.Text2->setText(QLatin1String(c.prenom));
        // Every text is longer than its column. The expected values below show widths of 25 for
        // the title and second address, 7 for Npa, 15 for the phone, 20 for the card number and 10
        // for the expiry.
        till.ComboTitre->setText(QString(28, u't'));
        till.Text3->setText(QStringLiteral("Bahnhofstrasse 1"));
        till.TxtAdresse2->setText(QString(30, u'a'));
        till.Text4->setText(QStringLiteral("3920 Zermatt"));
        till.Text6->setText(QString(20, u'0'));
        till.NumCarteCredit->setText(QString(25, u'4'));
        till.TxtDateEcheance->setText(QStringLiteral("12.2026 (carte)"));
        ctrlE(till);
        ASSERT_FALSE(ouverte());
        EXPECT_EQ(nombre(QStringLiteral("Select count(*) from CaisseClient")), c.rows);
    }
    // CaisseClient holds only the last case's row, the earlier cases having written none.
    db::Recordset rs = common::mainDatabase()->openRecordset(QStringLiteral("CaisseClient"));
    EXPECT_EQ(rs["Nom"].text(), QStringLiteral("Muster") + QString(19, u'x'));
    EXPECT_EQ(rs["Prenom"].text(), "Hans");
    EXPECT_EQ(rs["Titre"].text(), QString(25, u't'));
    EXPECT_EQ(rs["Adresse"].text(), "Bahnhofstrasse 1");
    EXPECT_EQ(rs["Adresse2"].text(), QString(25, u'a'));
    EXPECT_EQ(rs["Npa"].text(), "3920 Ze");
    EXPECT_EQ(rs["Telephone"].text(), QString(15, u'0'));
    EXPECT_EQ(rs["NumCarteCredit"].text(), QString(20, u'4'));
    EXPECT_EQ(rs["DateEcheance"].text(), "12.2026 (c");
    // No payment type chosen gives Comptant, and the total is the one line's 12.50.
    EXPECT_EQ(rs["TypePaiement"].text(), "Comptant");
    EXPECT_EQ(rs["EncaissementTotal"].value().toDouble(), 12.5);
    EXPECT_EQ(rs["Date"].value(), QVariant(QDateTime(QDate(2024, 3, 5), QTime())));
    EXPECT_TRUE(rs["Rabais"].isNull());
}

// The record button adds the sale to the known client's turnover and saves the client with
// the sale; nothing recorded leaves the client's row and the block as they were (a failed write
// too: see EachFailedWriteLeavesEveryFileAsItWas).
TEST_F(Checkout, TurnoverRaisedOnlyWithTheSale) {
    const struct {
        const char* name;
        bool lines;
        const char* clePret;
        const char* rabais;
        const char* message; // answered, or none asked
        int answer;
        // Only the recorded sale raises the turnover, to 100 + 12.50 = 112.50; the 5 in TextRabais
        // does not lower it.
        double turnover;
    } cases[] = {
        {"recorded", true, "", "5", nullptr, 0, 112.5},
        {"empty sale", false, "", "5", "Aucun article", ui::vbOK, 100},
        {"slip not settled", true, "4", "5", "solder ce crédit", ui::vbNo, 100},
        {"discount refused", true, "", "99999", "rabais du client", ui::vbOK, 100},
    };
    // Receipts print without asking, so the only dialogs are those each case scripts.
    GlbTicketAuto = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh client with turnover 100 per case, and fresh forms, so no case sees another's
        // window.
        db::Recordset client = common::mainDatabase()->openRecordset(QStringLiteral("Client"));
        client.addNew();
        const QString cle = client["Cle"].text();
        client["Nom"] = QStringLiteral("Muster");
        client["CAClient"] = 100.0;
        client.update();
        ui::resetForms();
        Caisse& till = this->till();
        if (c.lines) ligne(till, "1", "Ski service", "12.50", "0");
        till.TextNumClient->setText(cle);
        till.Text1->setText(QStringLiteral("Muster"));
        till.TextCAClient->setText(QStringLiteral("100"));
        till.TextRabais->setText(QLatin1String(c.rabais));
        till.ClePret->setText(QLatin1String(c.clePret));
        if (c.message) dialogs.answer(QString::fromUtf8(c.message), c.answer);
        enregistrer(till);
        EXPECT_TRUE(dialogs.unused().isEmpty());
        EXPECT_EQ(
            common::mainDatabase()
                ->openRecordset(QStringLiteral("Select CAClient from Client where Cle = ") + cle)
                .value(0)
                .toDouble(),
            c.turnover);
        // The window stays open exactly when nothing was recorded, and then the client's number
        // and turnover texts must be unchanged.
        EXPECT_EQ(ouverte(), c.turnover == 100);
        if (ouverte()) {
            EXPECT_EQ(till.TextCAClient->Text(), "100");
            EXPECT_EQ(till.TextNumClient->Text(), cle);
        }
    }
}

// Two clicks on the record button queued before the event loop runs record one sale.
TEST_F(Checkout, TwoClicksQueuedRecordOneSale) {
    GlbTicketAuto = 1;
    Caisse& till = this->till();
    ligne(till, "1", "Ski service", "12.50", "0");
    till.Text1->setText(QStringLiteral("Muster"));
    till.Text2->setText(QStringLiteral("Hans"));
    // Both press/release pairs are queued before any is handled; the one processEvents delivers
    // all four, and one journal row and one client row must result.
    const QPointF centre = QRectF(till.Command2->rect()).center();
    for (int i = 0; i < 2; ++i)
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                till.Command2,
                new QMouseEvent(type, centre, till.Command2->mapToGlobal(centre), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
    QCoreApplication::processEvents();
    EXPECT_EQ(nombre(QStringLiteral("Select count(*) from Caisse")), 1);
    EXPECT_EQ(nombre(QStringLiteral("Select count(*) from CaisseClient")), 1);
    EXPECT_FALSE(ouverte());
}

// A text is cut between two characters: an emoji across a field's width is left out whole, in
// the sale line's department column, the department created, and the client rows.
TEST_F(Checkout, AnEmojiAtACutIsLeftOutWhole) {
    // With this set the sale writes a Client row too, which the loop below checks alongside
    // CaisseClient.
    GlbEnrClientIdentite = 1;
    GlbTicketAuto = 1;
    // This character lies outside the basic plane, so a QString holds it as two UTF-16 units.
    const QString emoji = QStringLiteral("\U0001F3BF");
    // The emojis lie across the column's 20 characters and the department's 50.
    const QString rubrique = QString(19, u'r') + emoji + QString(28, u'r') + emoji;
    // The unknown department is created through three dialogs: the question, then two typed
    // inputs.
    dialogs.answer(QStringLiteral("Voulez-vous le créer"), ui::vbYes)
        .type(QStringLiteral("montant par défaut"), QStringLiteral("0"))
        .type(QStringLiteral("appartient le rayon"), QStringLiteral("1"));
    Caisse& till = this->till();
    ligne(till, "1", rubrique.toUtf8().constData(), "12.50", "0");
    EXPECT_TRUE(dialogs.unused().isEmpty());
    // The 20-unit column would end between the emoji's halves (19 + 2 > 20), so the line keeps
    // only the 19 r.
    EXPECT_EQ(common::lireLigne(till.DetailArticle->List(0)).rubrique, QString(19, u'r'));
    // The department text has 19 + 2 + 28 + 2 = 51 units; its second emoji covers units 49 and 50,
    // so 49 units are kept.
    EXPECT_EQ(nombre(QStringLiteral("Select count(*) from Rayon where Rayons = ") +
                     db::quoteText(rubrique.left(49))),
              1);
    // 24 + 2 = 26 units pass the name's 25 and lose the emoji, while 23 + 2 = 25 fits, so the
    // first name keeps it.
    till.Text1->setText(QString(24, u'n') + emoji);
    till.Text2->setText(QString(23, u'p') + emoji);
    till.Text7->setText(QStringLiteral("P1"));
    enregistrer(till);
    ASSERT_FALSE(ouverte());
    for (const char* table : {"CaisseClient", "Client"}) {
        SCOPED_TRACE(table);
        db::Recordset rs = common::mainDatabase()->openRecordset(QLatin1String(table));
        EXPECT_EQ(rs["Nom"].text(), QString(24, u'n'));
        EXPECT_EQ(rs["Prenom"].text(), QString(23, u'p') + emoji);
    }
}

// After the sale, a rental of the same name and first name that owes money or articles is
// named once, also when the name holds an apostrophe; not when the till cashes a rental's own
// amount, nor without a first name.
TEST_F(Checkout, OpenRentalOfTheSameClient) {
    // Four rentals with the same first name. For the apostrophe name, one has all articles back
    // and nothing owed and is not open; the one with 2 rented and 1 returned is open, as is the
    // one owing 15.
    db::Recordset location = common::mainDatabase()->openRecordset(QStringLiteral("Location"));
    const struct {
        const char* nom;
        double aEncaisser;
        int loues, rendus;
    } fiches[] = {
        {"D'Amato", 0, 2, 2}, {"D'Amato", 0, 2, 1}, {"D'Amato", 15, 1, 1}, {"Muster", 30, 1, 0}};
    for (const auto& f : fiches) {
        location.addNew();
        location["Nom"] = QLatin1String(f.nom);
        location["Prenom"] = QStringLiteral("Anna");
        location["AEncaisse"] = f.aEncaisser;
        location["NbreArtL"] = f.loues;
        location["NbreArtR"] = f.rendus;
        location.update();
    }
    const struct {
        const char* nom;
        const char* prenom;
        qint16 parametre;
        bool warned;
    } cases[] = {{"D'Amato", "Anna", 0, true},
                 {"D'Amato", "Anna", 1, false},
                 {"D'Amato", "", 0, false},
                 {"Dupont", "Anna", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.nom) + "/" + c.prenom);
        GlbParametreAppel = c.parametre;
        // A fresh scripted-dialog set per case reports any unexpected dialog as a failure, so
        // shown() holds only this case's dialogs.
        dialogs =
            ui::ScriptedDialogs([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
        Caisse& till = this->till();
        ligne(till, "1", "Ski service", "12.50", "0");
        till.Text1->setText(QLatin1String(c.nom));
        till.Text2->setText(QLatin1String(c.prenom));
        if (c.warned) dialogs.answer(QStringLiteral("une location a ce nom"), ui::vbOK);
        ctrlE(till);
        EXPECT_TRUE(dialogs.unused().isEmpty());
        EXPECT_EQ(dialogs.shown().size(), c.warned ? 1 : 0);
        if (!c.warned) continue;
        const ui::ScriptedDialogs::Shown& shown = dialogs.shown().first();
        EXPECT_EQ(shown.title, "Quenalto 2000");
        // Two open rentals match, yet the name appears once in the warning.
        EXPECT_EQ(shown.text, QStringLiteral("Attention, une location a ce nom avec un montant a "
                                             "payer, un des marchandises non rendues a été "
                                             "trouvée\r\rD'Amato Anna\r"));
    }
}

// --- The receipt ----------------------------------------------------------------------------

// A named sale with a discount and an amount received: the kept text of every block, and the
// description line that only the paper shows.
TEST_F(Checkout, ReceiptOfANamedSale) {
    Caisse& till = this->till();
    // The description becomes a line of its own on paper, under the discounted line, but is not
    // kept in GlbDernierTicket.
    ligne(till, "2", "Ski service", "19.90", "10", "", "Fart");
    ligne(till, "1", "Ski service", "12.50", "0");
    till.Text1->setText(QStringLiteral("Muster"));
    till.Text2->setText(QStringLiteral("Hans"));
    till.MontantRecu->setText(QStringLiteral("50"));
    dialogs.answer(QStringLiteral("quittance"), ui::vbYes);
    enregistrer(till);

    const auto blancs = [](int n) { return QString(n, u' '); };
    // The net total comes before the deduction: 2 × 19.90 + 12.50 = 52.30, minus the 4.00 discount
    // gives 48.30. 50.00 received returns 1.70.
    const QString attendu =
        QStringLiteral("Sport Muster") + blancs(13) + "\r" + "\r" + "info@muster.ch\r" +
        "027 111 22 33\r" + " \r" + "Zermatt, le 05.03.2024 14.30.00\r" + "Quittance\r" + "\r" +
        "Muster Hans\r" + "Facture : 0\r" + "\r" + "TVA N° : CHE-123" + blancs(13) + "\r" +
        QString(33, u'-') + "\r" + "02 Ski service" + blancs(10) + "\r" + "   Prix Pce : 19.90" +
        blancs(9) + "35.80\r" + "01 Ski service" + blancs(10) + "\r" + "   Prix Pce : 12.50" +
        blancs(9) + "12.50\r" + blancs(20) + QString(13, u'-') + "\r" +
        "Total net : " + blancs(16) + "52.30\r" + "-Déduction: " + blancs(17) + "4.00\r" +
        blancs(20) + QString(13, u'-') + "\r" + "\rTotal      :" + blancs(16) + "48.30\r" +
        blancs(20) + QString(13, u'=') + "\r" + "\r" + "Total recu :" + blancs(16) + "50.00\r" +
        "Total rend.:" + blancs(17) + "1.70\r" + "\rPaiement : Comptant\r\r" + "Merci" +
        blancs(15) + "\r" + " \r" + " \r";
    EXPECT_EQ(GlbDernierTicket, attendu);
    const QStringList imprime = impression();
    // The description line appears once, indented by three spaces, and the whole receipt is one
    // document ending with its own end.
    EXPECT_TRUE(imprime.contains("   Fart"));
    EXPECT_EQ(imprime.filter("Fart").size(), 1);
    EXPECT_EQ(imprime.last(), "end");
    EXPECT_EQ(imprime.count("end"), 1);
}

// Without a name there is no client block; a deposit recorded alone prints its line and the
// amount handed to the checkout as the total, and its reprint keeps the last empty line.
TEST_F(Checkout, ReceiptOfADeposit) {
    GlbTotalDeduction = 1;
    Caisse& till = this->till();
    ligne(till, "1", "Ski service", "80", "10");
    ligne(till, "1", "Ski service", "20", "0", "", "Acompte");
    dialogs.answer(QStringLiteral("quittance"), ui::vbYes);
    // Only the deposit is cashed, with the amount given with a leading space; the receipt shows
    // that one line and a total of 20.00.
    till.EncaisseVente(2, QStringLiteral(" 20.00"), 1, 1);
    EXPECT_FALSE(GlbDernierTicket.contains("Facture"));
    EXPECT_FALSE(GlbDernierTicket.contains("Total net"));
    EXPECT_TRUE(GlbDernierTicket.contains(QStringLiteral("\r01 Ski service") + QString(14, u' ') +
                                          "20.00\r" + QString(20, u' ') + QString(13, u'-') +
                                          "\r\rTotal      :" + QString(16, u' ') + "20.00\r"));
    // The kept text ends with one more \r after the blank lines than a named sale's does.
    EXPECT_TRUE(
        GlbDernierTicket.endsWith(QStringLiteral("Merci") + QString(15, u' ') + "\r \r \r\r"));
}

// A document holds the head and 20 articles; each later one, after the pause, up to 21.
TEST_F(Checkout, LongReceiptInSeveralDocuments) {
    GlbTicketAuto = 1;
    // 20 articles fit one document. 21 need a second starting with article 21, and 42 = 20 + 21 +
    // 1 need a third starting with article 42.
    const struct { int articles, documents; } cases[] = {{20, 1}, {21, 2}, {42, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.articles);
        // The log is removed per case so impression() reads only this case's events.
        QFile::remove(root.path("Caisse.log"));
        pauses.clear();
        Caisse& till = this->till();
        for (int i = 1; i <= c.articles; ++i)
            ligne(till, "1", "Ski service", QByteArray::number(i).constData(), "0");
        enregistrer(till);
        ASSERT_FALSE(ouverte());
        const QStringList imprime = impression();
        EXPECT_EQ(imprime.count("end"), c.documents);
        // Exactly one pause between consecutive documents, each of the same recorded length.
        EXPECT_EQ(pauses, QList<qint64>(c.documents - 1, 5184));
        // Each later document starts with the article after the break.
        qsizetype fin = imprime.indexOf("end");
        for (int d = 1; d < c.documents; ++d) {
            EXPECT_EQ(imprime[fin + 1], QStringLiteral("01 Ski service") + QString(10, u' '));
            // Article i is priced i, so the price column tells which article opens each later
            // document.
            EXPECT_EQ(imprime[fin + 2].right(5),
                      QStringLiteral("%1.00").arg(d == 1 ? 21 : 42).right(5));
            fin = imprime.indexOf("end", fin + 1);
        }
    }
}

// --- A failure ------------------------------------------------------------------------------

// Each write of the checkout fails in turn: every file stays as it was byte for byte, nothing is
// printed, and the window stays open with its lines and the known client's turnover as it was.
// (A stock article's units are written after the sale's transaction: Sale tests them.)
TEST_F(Checkout, EachFailedWriteLeavesEveryFileAsItWas) {
    GlbTicketAuto = 1;
    // A known client with turnover 100, so the checkout's update of that client is one of the
    // counted writes.
    db::Recordset client = common::mainDatabase()->openRecordset(QStringLiteral("Client"));
    client.addNew();
    const QString cle = client["Cle"].text();
    client["Nom"] = QStringLiteral("Muster");
    client["CAClient"] = 100.0;
    client.update();
    // Every failure notice is answered OK, however many runs fail.
    dialogs.answerEvery(testsupport::WriteFailureText, ui::vbOK);
    int failures = 0;
    // Watching Caisse.log as well makes any printing during a failed run show up as a changed
    // file.
    const int writes = testsupport::failEachWrite(
        // The printer settings that the first checkout writes are not the sale's.
        {common::mainDatabase()->path()}, {common::mainDatabase()->path(), root.path("Caisse.log")},
        [&] {
            // Each run reloads the till and types the same sale, since forms are not in the files
            // and must be brought back by the run itself.
            ui::resetForms();
            Caisse& till = this->till();
            ligne(till, "1", "Ski service", "12.50", "0");
            ligne(till, "2", "Ski service", "20", "10");
            till.TextNumClient->setText(cle);
            till.Text1->setText(QStringLiteral("Muster"));
            till.Text2->setText(QStringLiteral("Hans"));
            till.TextCAClient->setText(QStringLiteral("100"));
            enregistrer(till);
        },
        [&] {
            ++failures;
            // Dialogs accumulate across runs, so the failure notice count must equal the number of
            // failed runs so far.
            EXPECT_EQ(dialogs.count(QStringLiteral("n'a pas été enregistrée")), failures);
            EXPECT_TRUE(imprimante().endsWith("Location.log"));
            ASSERT_TRUE(ouverte());
            const auto& till = *dynamic_cast<Caisse*>(ui::loadedForm(QStringLiteral("Caisse")));
            EXPECT_EQ(till.DetailArticle->ListCount(), 2);
            EXPECT_EQ(till.TextCAClient->Text(), "100");
            EXPECT_EQ(till.TextNumClient->Text(), cle);
        });
    // The client, the journal's two rows, the named client's row, and the counters of the new rows.
    EXPECT_EQ(writes, 6);
    EXPECT_FALSE(ouverte());
    EXPECT_EQ(nombre(QStringLiteral("Select count(*) from Caisse")), 2);
    EXPECT_EQ(nombre(QStringLiteral("Select count(*) from CaisseClient")), 1);
    // The successful run added both lines: 12.50 + (2 × 20 less 10% = 36), giving 148.50.
    EXPECT_EQ(common::mainDatabase()
                  ->openRecordset(QStringLiteral("Select CAClient from Client"))
                  .value(0)
                  .toDouble(),
              100 + 12.5 + 36);
    // Only the successful run prints, so the receipt's title appears in the log.
    EXPECT_TRUE(impression().contains("Quittance"));
}

} // namespace
