/*
 * Opens the till window (Caisse) from the main window, or by F8 from a rental form filled with a
 * given record, and checks what it shows. That covers the entry row, the payment, the focus, the
 * carried-over client fields and the main caption. The cases capture the window's state into a
 * plain struct while it is open and assert on it after it closes. Cancelling is shown to leave
 * every database file of the installation byte for byte unchanged and to restore the caption. Each
 * opening is also shown to start from empty fields.
 */
#include "till.h"

#include "rental/rental.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>

namespace VELLORA_TEST_FILE {

// The till opened from the main window or from the rental window, with its openers.
class Opening : public tilltest::Installed {
protected:
    // The installed setup runs first; the rental openers are then registered so F8 in the rental
    // form can open the till.
    void SetUp() override {
        Installed::SetUp();
        registerRentalOpeners();
    }
    // Opens the rental form in the given mode and rental type.
    static Location& open(qint16 mode, qint16 typeLoc) {
        return rentaltest::openLocation(mode, typeLoc);
    }
};

// An opening of the till, from the main window or by F8 from a rental record in a given state.
struct OpeningCase {
    const char* name;
    bool fromRental;
    // 0 gives the daily rental department, 1 the season one.
    qint16 typeLoc;
    const char* cashed;   // the rental window's Text14
    const char* before;   // Text19
    const char* discount; // Text13
    const char* payment;  // Combo5
    // The entry row and the payment the till then shows.
    const char* department;
    // Expected in both RubriqueType and TypeRayon.
    const char* type;
    // The price before discount, worked back from the cashed amount. For example, 45.00 with 10%
    // gives 45 / 0.9 = 50.00. An amount cashed before is taken off first: 80.00 − 30.00 = 50.00.
    const char* price;
    const char* rabais;
    const char* total;
    // Only a payment matching a known one exactly is kept. "carte" in lower case falls back to
    // "Comptant".
    const char* paymentShown;
    const char* percent;
    // From a rental the focus is on the price. Otherwise it is inside the department list.
    bool focusOnPrice;
};

class Openings : public Opening, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(Openings, EntryRowPaymentAndFocus) {
    const OpeningCase& c = GetParam();
    // Reset so the payment shown comes only from the opening.
    GlbNumTypePaiement = 0;
    // Copies of the window's texts, taken while it is open, so the checks can run after it has
    // closed.
    struct Shown {
        QString department, type, typeRayon, price, rabais, total, buyer, payment, percent,
            surcharge, element, name, client;
        int lines;
        QStringList totals;
        bool focusOnPrice, focusOnDepartment;
    } shown{};
    const auto look = [&shown](Caisse& till) {
        QWidget* focus = QApplication::focusWidget();
        shown = {.department = till.ListeRubrique->Text(),
                 .type = till.RubriqueType->Text(),
                 .typeRayon = till.TypeRayon->Text(),
                 .price = till.Montant->Text(),
                 .rabais = till.Rabais->Text(),
                 .total = till.Encaisse->Text(),
                 .buyer = till.TextAcheteur->Text(),
                 .payment = till.TypePaiement->Text(),
                 .percent = till.LabelPourcent->text(),
                 .surcharge = till.LabelFraisCaisse->text(),
                 .element = till.Element->Text(),
                 .name = till.Text1->Text(),
                 .client = till.TextNumClient->Text(),
                 .lines = till.DetailArticle->ListCount(),
                 .totals = {till.TotalNet->text(), till.TotalAEncaisser->text(),
                            till.TotalEuro->text(), till.AcompteResteDu->text()},
                 .focusOnPrice = focus == till.Montant,
                 .focusOnDepartment = till.ListeRubrique->isAncestorOf(focus)};
    };

    if (c.fromRental) {
        Location& rental = open(1, c.typeLoc);
        // The rental key. It reappears as the buyer shown in the till.
        GlbCleLocation = 4711;
        rental.TextNumClient->setText(QStringLiteral("52"));
        rental.Text1->setText(QStringLiteral("Rey"));
        rental.text2->setText(QStringLiteral("Anne"));
        rental.Text22->setText(QStringLiteral("Chalet Bleu"));
        rental.TextCarteCredit->setText(QStringLiteral("B4910000000000000^"));
        rental.Text14->setText(QLatin1String(c.cashed));
        rental.Text19->setText(QLatin1String(c.before));
        rental.Text13->setText(QLatin1String(c.discount));
        rental.Combo5->setText(QLatin1String(c.payment));
        // F8 on the name field opens the till. The second function checks it while it is open.
        whileOpen([&] { press(rental.Text1, Qt::Key_F8); },
                  [&](Caisse& till) {
                      look(till);
                      // The rental form's Text22 goes into the second address line; the third
                      // stays empty.
                      EXPECT_EQ(till.TxtAdresse3->Text(), QString());
                      EXPECT_EQ(till.TxtAdresse2->Text(), QStringLiteral("Chalet Bleu"));
                      EXPECT_EQ(till.Text2->Text(), QStringLiteral("Anne"));
                      EXPECT_EQ(till.NumCarteCredit->Text(), QStringLiteral("B4910000000000000^"));
                      // A known client's key shows red; the name goes into the main caption.
                      EXPECT_EQ(till.TextNumClient->BackColor(), QColor(255, 0, 0));
                      EXPECT_EQ(main.caption(), QStringLiteral("Caisse : Rey"));
                  });
        // A rental opening leaves GlbParametreAppel at 1, and the rental form stays loaded behind
        // the till.
        EXPECT_EQ(GlbParametreAppel, 1);
        EXPECT_TRUE(ui::loadedForm(QStringLiteral("Location")));
        EXPECT_EQ(shown.buyer, QStringLiteral("4711"));
        EXPECT_EQ(shown.name, QStringLiteral("Rey"));
        EXPECT_EQ(shown.client, QStringLiteral("52"));
    } else {
        // 0 marks an opening from the main window.
        GlbParametreAppel = 0;
        whileOpen([] { openers().Caisse(); }, look);
        EXPECT_EQ(shown.buyer, QString());
        // With no rental, the client field shows "Rien".
        EXPECT_EQ(shown.client, QStringLiteral("Rien"));
    }

    EXPECT_EQ(shown.department, QString::fromUtf8(c.department));
    EXPECT_EQ(shown.type, QLatin1String(c.type));
    EXPECT_EQ(shown.typeRayon, QLatin1String(c.type));
    EXPECT_EQ(shown.price, QLatin1String(c.price));
    EXPECT_EQ(shown.rabais, QLatin1String(c.rabais));
    EXPECT_EQ(shown.total, QLatin1String(c.total));
    EXPECT_EQ(shown.payment, QLatin1String(c.paymentShown));
    EXPECT_EQ(shown.percent, QLatin1String(c.percent));
    EXPECT_EQ(shown.surcharge, QStringLiteral("0.00"));
    EXPECT_EQ(shown.element, QStringLiteral("1"));
    // The hand-over adds no line: the clerk adds it from the entry row.
    EXPECT_EQ(shown.lines, 0);
    // Net, to cash, euro and remaining-due totals all start at "0.00".
    EXPECT_EQ(shown.totals, QStringList(4, QStringLiteral("0.00")));
    EXPECT_EQ(shown.focusOnPrice, c.focusOnPrice);
    EXPECT_EQ(shown.focusOnDepartment, !c.focusOnPrice);
}

// Each case's name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Till, Openings,
    ::testing::Values(
        OpeningCase{"MainWindow", false, 0, "", "", "", "", "", "", "", "", "", "Comptant", "0.00",
                    false},
        OpeningCase{"DailyRental", true, 0, "50.00", "0.00", "0", "Comptant",
                    "Location journalière", "3", "50.00", "0", "50.00", "Comptant", "0.00", true},
        OpeningCase{"SeasonRental", true, 1, "50.00", "0.00", "0", "Comptant", "Location saison",
                    "4", "50.00", "0", "50.00", "Comptant", "0.00", true},
        OpeningCase{"CashedBefore", true, 0, "80.00", "30.00", "0", "Comptant",
                    "Location journalière", "3", "50.00", "0", "50.00", "Comptant", "0.00", true},
        OpeningCase{"Discount10", true, 0, "45.00", "0", "10", "Comptant", "Location journalière",
                    "3", "50.00", "10", "45.00", "Comptant", "0.00", true},
        // 47.50 / 0.85 = 55.88, rounded to 0.05.
        OpeningCase{"Discount15", true, 0, "47.50", "0", "15", "Comptant", "Location journalière",
                    "3", "55.90", "15", "47.50", "Comptant", "0.00", true},
        OpeningCase{"ThousandsRewritten", true, 0, "1234.50", "0", "0", "Comptant",
                    "Location journalière", "3", "1234.50", "0", "1234.50", "Comptant", "0.00",
                    true},
        OpeningCase{"PaymentMatching", true, 0, "50.00", "0", "0", "Carte", "Location journalière",
                    "3", "50.00", "0", "50.00", "Carte", "3.00", true},
        OpeningCase{"PaymentDifferingInCase", true, 0, "50.00", "0", "0", "carte",
                    "Location journalière", "3", "50.00", "0", "50.00", "Comptant", "0.00", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every database file of the installation, by path, with a digest of its bytes.
QMap<QString, QByteArray> databaseFiles() {
    QMap<QString, QByteArray> files;
    // The pattern is given in both cases, so files with either extension are found where name
    // matching is case-sensitive.
    QDirIterator it(qEnvironmentVariable("VELLORA_ROOT"), {"*.mdb", "*.MDB"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // A file that cannot be opened fails the test, but still gets an entry, so the comparison
        // of maps still runs.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        // One SHA-256 digest per path. Comparing two maps catches a changed, added or removed
        // file.
        files.insert(file.fileName(),
                     QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
    }
    return files;
}

TEST_F(Opening, CancelWritesNothingAndRestoresTheMainCaption) {
    const QMap<QString, QByteArray> before = databaseFiles();
    // With no files found, the final comparison would pass without proving anything.
    ASSERT_FALSE(before.isEmpty());
    GlbParametreAppel = 0;
    bool seen = false;
    // openers().Caisse() below returns only once the till is closed. This step is queued first and
    // runs inside that call's event loop.
    QTimer::singleShot(0, [&] {
        auto* till = dynamic_cast<Caisse*>(ui::loadedForm(QStringLiteral("Caisse")));
        ASSERT_NE(till, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(till));
        till->Text1->setText(QStringLiteral("Rey"));
        EXPECT_EQ(main.caption(), QStringLiteral("Caisse : Rey"));
        // Chooses the third currency rate before cancelling.
        till->CheckDevise[2]->click();
        seen = true;
        // Closes the till without a sale.
        till->Command1->click();
    });
    openers().Caisse();
    // Proves the queued step ran before the till closed.
    EXPECT_TRUE(seen);
    EXPECT_EQ(ui::loadedForm(QStringLiteral("Caisse")), nullptr);
    // The till's caption is replaced by the main window's own.
    EXPECT_EQ(main.caption(), QStringLiteral("Quenalto 2000"));
    // The chosen rate outlives the window.
    EXPECT_DOUBLE_EQ(GlbCoursActuel, GlbCoursDevise[2]);
    EXPECT_EQ(databaseFiles(), before);
}

TEST_F(Opening, EveryOpeningStartsEmpty) {
    // A till form is loaded and filled, then unloaded. The next till() must start empty, not keep
    // what the first one held.
    Caisse* first = &till();
    first->Text1->setText(QStringLiteral("Rey"));
    first->DetailArticle->AddItem(QStringLiteral("01 Ski service"));
    first->Element->setText(QStringLiteral("3"));
    ASSERT_TRUE(first->Unload());
    Caisse& second = till();
    EXPECT_EQ(second.Text1->Text(), QString());
    EXPECT_EQ(second.DetailArticle->ListCount(), 0);
    // The element count starts at "1", not the 3 set before.
    EXPECT_EQ(second.Element->Text(), QStringLiteral("1"));
    // The department list is filled again with its two entries.
    EXPECT_EQ(entries(*second.ListeRubrique),
              (QStringList{"Ski service", QString::fromUtf8("Location journalière")}));
}

} // namespace
