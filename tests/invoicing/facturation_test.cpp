/*
 * Drives the invoicing window over a three-line till sale. The debtor search fills the grid;
 * Command1 invoices the selected debtor and Command4 creates a new one. Each path is checked in
 * the invoice database and in the merge file print.txt. The fixture sets the debtor and
 * merchandise accounts and the VAT rate, and captures the invoice number through the till's hook.
 * It keeps its own connection to the invoice database to seed debtors and read rows back. Queued
 * dialog answers script each question and message, and the tests end by checking that none went
 * unused.
 */
#include "invoicing/facturation.h"

#include "invoicingfixture.h"
#include "platform/basic/datetime.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "support/casename.h"
#include "support/layoutcheck.h"

#include <QTimer>
#include <sqlite3.h>

namespace VELLORA_TEST_FILE {

using invoicingtest::LigneCaisse;

const QString Question = "Faut'il imprimer directement la facture";

class InvoicingWindow : public invoicingtest::Invoices {
protected:
    void SetUp() override {
        Invoices::SetUp();
        GlbCptDebiteur = 1100;
        GlbCptMarchandise = 3200;
        GlbTauxTva = 7.7;
        // The sale's lines net to 270 - 80 + 0 = 190: 300.00 less 10 %, a returned 80.00 with no
        // discount, and 120.00 at 100 %. This matches the cashed total.
        venteCaisse = invoicingtest::vente(
            {{"01", "Skis Atomic", "300.00", "10", "270.00", "Redster", "01.03.2024", ""},
             {"-01", "Retour chaussures", "80.00", "", "-80.00", "Salomon", "02.03.2024", ""},
             {"01", "Casque", "120.00", "100", "0.00", "Uvex", "03.03.2024", ""}});
        venteCaisse.client.Telephone = "027 455 12 12";
        venteCaisse.encaissementTotal = "190.00";
        // Records the number the window hands back to the till; it stays empty when no invoice is
        // completed.
        tillInvoice().setNumFacture = [this](const QString& numero) { numFacture = numero; };
        base = db::Database::open(sys::toLinuxPath(GlbBaseDonneeFacture));
    }
    // The extra connection is closed before the base fixture tears down.
    void TearDown() override {
        base.reset();
        Invoices::TearDown();
    }

    // Adds each name pair as a debtor owing 10.00; the expectations show numbers following
    // insertion order, so the second debtor is 2.
    void debiteurs(const QList<QStringList>& noms) {
        db::Recordset d = base->openRecordset("Debiteur");
        for (const QStringList& n : noms) {
            d.addNew();
            d["Nom"] = n[0];
            d["Prenom"] = n[1];
            d["MontantAPayer"] = 10.0;
            d.update();
        }
    }
    // Each row becomes its fields' texts joined by '|'. As the expectations show, null fields come
    // out empty and numbers have no trailing zeros.
    QStringList lignes(const QString& requete, const QStringList& champs) {
        QStringList out;
        for (db::Recordset r = base->openRecordset(requete); !r.eof(); r.moveNext()) {
            QStringList valeurs;
            for (const QString& c : champs)
                valeurs << r[c].text();
            out << valeurs.join('|');
        }
        return out;
    }
    Facturation& ouvre() { return uitest::shown<Facturation>(); }
    // The print window opened at once is closed as soon as it shows.
    static void fermeImpression() {
        // The zero-delay timer fires once the event loop runs again, inside the print window's own
        // loop, so it must be armed before the click that opens that window.
        QTimer::singleShot(0, [] {
            if (ui::Form* f = ui::loadedForm("ImpressionFacture")) f->Unload();
        });
    }

    std::shared_ptr<db::Database> base;
    QString numFacture;
};

// A search case: its name, the till's name and first name, and the rows expected as "name
// first-name" in grid order.
struct Recherche {
    const char* name;
    QString nom, prenom;
    QStringList trouves;
};

class InvoicingWindowSearch : public InvoicingWindow,
                              public ::testing::WithParamInterface<Recherche> {};

TEST_P(InvoicingWindowSearch, BoundsFromTheValueLessItsLastCharacter) {
    debiteurs({{"Dupont", "Jean"},
               {"Dupon", "Jeanne"},
               {"Dupond", "Paul"},
               {"O\"Neil", "Jean"},
               {"Dupontel", "Anne"}});
    venteCaisse.client.Nom = GetParam().nom;
    venteCaisse.client.Prenom = GetParam().prenom;
    Facturation& w = ouvre();
    QStringList trouves;
    // Grid row 0 is the header, so reading starts at row 1; columns 1 and 2 hold the name and
    // first name.
    for (int r = 1; r < w.DBGrid1->Rows(); ++r)
        trouves << w.DBGrid1->TextMatrix(r, 1) + ' ' + w.DBGrid1->TextMatrix(r, 2);
    EXPECT_EQ(trouves, GetParam().trouves);
    // The first found row is selected, and the header is checked only when a row exists.
    if (!trouves.isEmpty()) {
        EXPECT_EQ(w.DBGrid1->Row(), 1);
        EXPECT_EQ(w.DBGrid1->TextMatrix(0, 0), "Numero");
    }
}

// "Dupont" finds Dupont, Dupond and Dupontel but not "Dupon" itself, in insertion order. A
// one-letter name finds every debtor, and an empty name with "Jean" finds both Jean and Jeanne. A
// quote in the name is matched as plain text, and with both fields empty the grid stays empty.
INSTANTIATE_TEST_SUITE_P(
    Invoicing, InvoicingWindowSearch,
    ::testing::Values(
        Recherche{"Name", "Dupont", "", {"Dupont Jean", "Dupond Paul", "Dupontel Anne"}},
        Recherche{"NameAndFirstName", "Dupont", "Paul", {"Dupond Paul"}},
        Recherche{"OneLetter",
                  "X",
                  "",
                  {"Dupont Jean", "Dupon Jeanne", "Dupond Paul", "O\"Neil Jean", "Dupontel Anne"}},
        Recherche{"FirstNameAlone", "", "Jean", {"Dupont Jean", "Dupon Jeanne", "O\"Neil Jean"}},
        Recherche{"Quote", "O\"Neil", "", {"O\"Neil Jean"}}, Recherche{"Empty", "", "", {}}),
    testsupport::CaseNames());

// Each column shows its own field of the debtor, the number first for Ok to read.
TEST_F(InvoicingWindow, TheGridShowsTheSearchsFieldsInItsOrder) {
    // Only Paul's debtor gets the address fields, so the row shows that its fields come from the
    // matched record.
    debiteurs({{"Dupont", "Jean"}, {"Dupond", "Paul"}});
    {
        db::Recordset d = base->openRecordset("Select * from Debiteur where Prenom = 'Paul'");
        d.edit();
        d["Titre"] = "Monsieur";
        d["Adresse1"] = "Rue du Lac 4";
        d["Adresse2"] = "Case postale 12";
        d["Npa"] = "1950";
        d["Localite"] = "Sion";
        d.update();
    }
    venteCaisse.client.Nom = "Dupond";
    venteCaisse.client.Prenom = "Paul";
    Facturation& w = ouvre();
    ASSERT_EQ(w.DBGrid1->Rows(), 2);
    QStringList entete, ligne;
    for (int c = 0; c < w.DBGrid1->Cols(); ++c) {
        entete << w.DBGrid1->TextMatrix(0, c);
        ligne << w.DBGrid1->TextMatrix(1, c);
    }
    EXPECT_EQ(entete,
              QStringList({"Numero", "nom", "prenom", "adresse1", "adresse2", "npa", "localite"}));
    EXPECT_EQ(ligne, QStringList({"2", "Dupond", "Paul", "Rue du Lac 4", "Case postale 12", "1950",
                                  "Sion"}));
}

// With no debtor found, OK still asks the print question, then closes the window without writing
// an invoice or a merge file.
TEST_F(InvoicingWindow, OkOnAnEmptyGridAsksAndWritesNothing) {
    venteCaisse.client.Nom = "Personne";
    Facturation& w = ouvre();
    dialogs.answer(Question, ui::vbNo);
    click(w.Command1);
    EXPECT_EQ(ui::loadedForm("Facturation"), nullptr);
    EXPECT_TRUE(lignes("Facture", {"NumFacture"}).isEmpty());
    EXPECT_TRUE(fichier().isEmpty());
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// Command4 with an empty till name shows the message, closes the window and adds no debtor.
TEST_F(InvoicingWindow, ANewDebtorNeedsTheTillsName) {
    venteCaisse.client.Nom.clear();
    Facturation& w = ouvre();
    dialogs.answer("aucune information sur le debiteur", ui::vbOK);
    click(w.Command4);
    EXPECT_EQ(ui::loadedForm("Facturation"), nullptr);
    EXPECT_TRUE(lignes("Debiteur", {"Numero"}).isEmpty());
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// The existing "Dupont Jean" is not reused: Command4 adds debtor 2 from the till's client, with
// the phone in Adresse2 and the sale's 190 owed.
TEST_F(InvoicingWindow, ANewDebtorBesideOneOfTheSameNameGetsTheInvoiceAndItsEntries) {
    debiteurs({{"Dupont", "Jean"}});
    basic::setClock(QDateTime(QDate(2023, 1, 31), QTime(10, 0)));
    Facturation& w = ouvre();
    dialogs.answer(Question, ui::vbNo).answer("Facture effectuée avec succès", ui::vbOK);
    click(w.Command4);

    EXPECT_EQ(lignes("Debiteur", {"Numero", "Nom", "Adresse1", "Adresse2", "FacNom", "FacAdresse2",
                                  "MontantAPayer", "MontantDu", "MontantPaye"}),
              QStringList({"1|Dupont|||||10||",
                           "2|Dupont|Rue du Lac 4|027 455 12 12|Dupont|027 455 12 12|190|190|0"}));
    // The clock set to 31.01.2023 gives the invoice date, and the next due date is 30 days later,
    // 02.03.2023.
    EXPECT_EQ(
        lignes("Facture",
               {"NumFacture", "CleDebiteur", "DateFacture", "Description", "DateProchaineEcheance",
                "MontanDu", "ResteDu", "NumTirage", "DescriptionText"}),
        QStringList({"1|2|31.01.2023|Facture Tolvanier-Sports|02.03.2023|190|190|1|Facture"}));
    // One journal entry per sale line. The return keeps a positive gross of 80 with -1 pieces and
    // -80 amounts, and an empty discount becomes 0 percent.
    EXPECT_EQ(lignes("JournalDebiteur", {"LienFacture", "DateEcriture", "debit", "credit",
                                         "Libelle", "Montant", "TypeEcriture", "MontantReel",
                                         "NbrePiece", "MontantBrut", "TVA", "Pourcent"}),
              QStringList({"1|31.01.2023|1100|3200|Skis Atomic|270|-1|270|1|300|7.7|10",
                           "1|31.01.2023|1100|3200|Retour chaussures|-80|-1|-80|-1|80|7.7|0",
                           "1|31.01.2023|1100|3200|Casque|0|-1|0|1|120|7.7|100"}));
    EXPECT_EQ(numFacture, "1");
    const QStringList champs = basic::fromCp1252(fichier()).split("\r\n").value(1).split(';');
    EXPECT_EQ(champs.value(1), "000002");
    EXPECT_EQ(champs.value(15), "000001");
    EXPECT_EQ(ui::loadedForm("Facturation"), nullptr);
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// Both OK runs on the same search invoice debtor 1 and change no debtor's amount to pay. The first
// run answers No; the second answers Yes, and its print window is closed by the timer.
TEST_F(InvoicingWindow, OkInvoicesTheFirstDebtorFoundAndPrintingAtOnceTakesThePreviousRun) {
    debiteurs({{"Dupont", "Jean"}, {"Dupond", "Paul"}});
    for (bool imprime : {false, true}) {
        Facturation& w = ouvre();
        dialogs.answer(Question, imprime ? ui::vbYes : ui::vbNo)
            .answer("Facture effectuée avec succès", ui::vbOK);
        if (imprime) fermeImpression();
        click(w.Command1);
    }
    // The expected NumTirage is 1 for the first invoice and 0 for the second.
    EXPECT_EQ(lignes("Facture", {"NumFacture", "CleDebiteur", "NumTirage"}),
              QStringList({"1|1|1", "2|1|0"}));
    EXPECT_EQ(lignes("Debiteur", {"Numero", "MontantAPayer"}), QStringList({"1|10", "2|10"}));
    // Three journal entries for each of the two invoices.
    EXPECT_EQ(lignes("JournalDebiteur", {"LienFacture"}).size(), 6);
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// A trigger added through a second connection aborts every JournalDebiteur insert; the scope
// closes that connection before the window opens.
TEST_F(InvoicingWindow, AFailedEntryStoresNothingOfTheInvoiceAndWritesNoMergeFile) {
    debiteurs({{"Dupont", "Jean"}});
    {
        const auto autre = db::Database::open(sys::toLinuxPath(GlbBaseDonneeFacture));
        ASSERT_EQ(sqlite3_exec(autre->handle(),
                               "CREATE TRIGGER panne BEFORE INSERT ON JournalDebiteur "
                               "BEGIN SELECT RAISE(ABORT, 'panne du disque'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    Facturation& w = ouvre();
    // The failure message is answered by the database file's name.
    dialogs.answer(Question, ui::vbNo).answer("Facture.mdb", ui::vbOK);
    click(w.Command1);
    // The invoice row is not kept either, no merge file is written and the till's hook is never
    // called.
    EXPECT_TRUE(lignes("Facture", {"NumFacture"}).isEmpty());
    EXPECT_TRUE(fichier().isEmpty());
    EXPECT_EQ(numFacture, "");
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(InvoicingWindow, AnEmptyConfigurationIsSaidNamingTheFileAndTheWindowCloses) {
    // Emptying the configuration table makes opening the window report the database file and
    // unload it, leaving GlbNumTirage at 0.
    ASSERT_EQ(sqlite3_exec(base->handle(), "DELETE FROM configuration", nullptr, nullptr, nullptr),
              SQLITE_OK);
    dialogs.answer("Facture.mdb", ui::vbOK);
    openers().Facturation();
    EXPECT_EQ(ui::loadedForm("Facturation"), nullptr);
    EXPECT_EQ(GlbNumTirage, 0);
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

class InvoicingWindowScreens : public InvoicingWindow, public ::testing::WithParamInterface<int> {};

TEST_P(InvoicingWindowScreens, EveryCaptionWhole) {
    common::selectLanguage(qint16(GetParam()));
    // The language's captions are applied through a callback that ignores them; then the window's
    // layout is checked for faults and pictured for each language.
    AppliqueLangue([](const QString&, const QString&) {});
    Facturation& w = ouvre();
    EXPECT_EQ(uitest::layoutFaults(&w), QStringList());
    uitest::pictureOf(&w, QStringLiteral("Facturation-%1").arg(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Invoicing, InvoicingWindowScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
