/*
 * Checks how ImprimeFacture prints the merge file through a recording printer whose log lists
 * every event it gets, such as text, newpage, picture and enddoc, with its place in twips. The
 * fixture writes a layout into section IMPRESSION1 of Facture.ini and a sale with one sale line
 * and one deposit. Helpers print that sale and search the log for a text at a place or count the
 * events of a kind. Tests cover where the page top and the slip land, page breaks, the deposit
 * question, several documents in one file, a statement printed without the print window, and
 * failures.
 */
#include "invoicing/printengine.h"

#include "invoicingfixture.h"
#include "platform/profile/profile.h"

namespace VELLORA_TEST_FILE {

using invoicingtest::Evenement;
using invoicingtest::LigneCaisse;
using invoicingtest::X;
using invoicingtest::Y;

constexpr double Arial8 = 192; // the recording printer's line of 8 points, in twips
// A line of Arial 10, on the same rule as Arial8: 1.2 × 10 points × 20 twips = 240.
constexpr double Arial10 = 240;

const QString Question = "Voulez-vous imprimer le bulletin de versement";

class InvoicePrint : public invoicingtest::Invoices {
protected:
    // The keys are read from the section GlbSectionImpression names, and their values come back in
    // the expectations, HauteurBvr 19.6 as the slip's top at Y(19.6).
    void SetUp() override {
        Invoices::SetUp();
        GlbSectionImpression = "IMPRESSION1";
        GlbNumTVA = QStringLiteral("CHE-123.456.789");
        GlbTxtAcompte = "Montant dû ";
        GlbTxtAcompte2 = "acompte demandé";
        for (const auto& [cle, valeur] : std::initializer_list<std::pair<const char*, QString>>{
                 {"Lieu", "Sion"},
                 {"ImpDate", "0"},
                 {"ImpAdresseMagasin", "0"},
                 {"Adresse1", "Magasin de sport"},
                 {"Adresse2", ""},
                 {"Adresse3", "Rue du Rhône 1"},
                 {"BvrLigne1", "Sport SA"},
                 {"BvrLigne2", "CH-1950 Sion"},
                 {"NumCompte", "01-12345-6"},
                 {"HauteurBvr", "19.6"},
                 {"HauteurNumCpt", "23.1"},
                 {"PosXNumCptG", "2.4"},
                 {"PosXNumCptD", "8.4"},
                 {"HauteurMontant", "24.2"},
                 {"DecalageMontantX", "0.3"},
                 {"PosYNumDebBvr", "21.7"},
                 {"PosXNumDebBvr", "12.5"},
                 {"HauteurVerseParG", "25.2"},
                 {"HauteurVerseParD", "23.4"}})
            set("Facture.ini", "IMPRESSION1", cle, valeur);
        venteCaisse = invoicingtest::vente(
            {{"01", "Skis Atomic", "300.00", "10", "270.00", "Redster", "01.03.2024", ""},
             {"01", "Acompte", "50.00", "", "50.00", "Acompte", "02.03.2024", ""}});
        venteCaisse.encaissementTotal = "270.00";
        venteCaisse.acompte = "50.00";
        // The slip shows this amount as 123.45, its centimes rounded to five, one digit per cell
        // with a blank after each.
        venteCaisse.resteDu = "123.43";
    }

    // The merge file of the till's sale, printed from the print window.
    void imprime(const invoice::FenetreImpression& fenetre = fenetreFacture()) {
        // Number 42 is printed as the credit slip number and the slip's debtor number 000042;
        // printing then runs with origin 0 from the given window.
        ASSERT_TRUE(invoicing().EcritFichierFacture(42, 0));
        invoice::ImprimeFacture(0, 0, fenetre);
    }
    static invoice::FenetreImpression fenetreFacture() {
        invoice::FenetreImpression f;
        // The window aims the print at the recording printer whose log is Facture.log.
        f.imprimante = "Facture.log";
        return f;
    }

    // Whether a text was printed at (x, y), in twips to the log's centième.
    bool imprimeA(const QString& texte, double x, double y) const {
        for (const Evenement& e : textes())
            if (e.texte() == texte && qAbs(e.x() - x) < 0.006 && qAbs(e.y() - y) < 0.006)
                return true;
        return false;
    }
    // Counts the log's events of one kind, for example one enddoc per printed document.
    int compte(const QString& genre) const {
        int n = 0;
        for (const Evenement& e : journal())
            n += e.genre == genre;
        return n;
    }
};

struct Place {
    QString texte;
    double x, y;
};

TEST_F(InvoicePrint, PageTopAndPaymentSlipStandWhereTheLayoutPutsThem) {
    // Yes to the slip and no to a deposit, so the slip carries the amount owed from the file.
    dialogs.answer(Question, ui::vbYes).answer("Acompte", ui::vbNo);
    imprime();
    EXPECT_TRUE(dialogs.unused().isEmpty());

    // One Courier New 13 cell is 156 twips. The francs "1 2 3 " take six cells and end at X(4.4),
    // the centimes start at X(4.8), and the second copy repeats both at X(10.4) and X(10.8).
    const double amount = 13 * 12; // a Courier New 13 character
    const QList<Place> places = {
        {"Sion, le 05.03.2024", X(12), Y(3)},
        {"Monsieur", X(12), Y(4.75)},
        {"Jean Dupont", X(12), Y(4.75) + Arial10},
        {"Rue du Lac 4", X(12), Y(4.75) + 2 * Arial10},
        {"Case postale", X(12), Y(4.75) + 3 * Arial10},
        {"1950 Sion", X(12), Y(4.75) + 4 * Arial10},
        {"Magasin de sport", X(1), Y(4)},
        {"Rue du Rhône 1", X(1), Y(4) + 2 * Arial10},
        {"N° Fiche de crédit", X(1), Y(6.5)},
        {"N° TVA", X(1), Y(6.5) + Arial10},
        {": 000042", X(4), Y(6.5)},
        {": CHE-123.456.789", X(4), Y(6.5) + Arial10},
        {"Sport SA", X(0.1), Y(19.6)},
        {"CH-1950 Sion", X(0.1), Y(19.6) + Arial8},
        {"Sport SA", X(6.5), Y(19.6)},
        {"CH-1950 Sion", X(6.5), Y(19.6) + Arial8},
        {"000042", X(12.5), Y(21.7)},
        {"01-12345-6", X(2.4), Y(23.1)},
        {"01-12345-6", X(8.4), Y(23.1)},
        {"1 2 3 ", X(4.4) - 6 * amount, Y(24.2)},
        {"4 5 ", X(4.8), Y(24.2)},
        {"1 2 3 ", X(10.4) - 6 * amount, Y(24.2)},
        {"4 5 ", X(10.8), Y(24.2)},
        {"Monsieur", X(0.1), Y(25.2)},
        {"Jean Dupont", X(0.1), Y(25.2) + Arial8},
        {"Case postale", X(0.1), Y(25.2) + 3 * Arial8},
        {"1950 Sion", X(0.1), Y(25.2) + 4 * Arial8},
        {"Monsieur", X(12.5), Y(23.4)},
        {"1950 Sion", X(12.5), Y(23.4) + 4 * Arial8},
    };
    for (const Place& p : places)
        EXPECT_TRUE(imprimeA(p.texte, p.x, p.y))
            << p.texte.toStdString() << " " << p.x << " " << p.y;
    // The row under "N° Fiche de crédit" holds the TVA label, so no "N° Facture" label appears
    // there.
    EXPECT_FALSE(imprimeA("N° Facture", X(1), Y(6.5) + Arial10));
    EXPECT_EQ(compte("enddoc"), 1);
    // The slip's amount in the fixed-pitch font, the payer in Arial 8.
    for (const Evenement& e : textes()) {
        if (e.texte() == "1 2 3 ") {
            EXPECT_EQ(e.champs["font"] + e.champs["size"], "Courier New13");
        }
        // Below Y(20) only the slip's payer copy matches, not the address at the top of the page.
        if (e.texte() == "1950 Sion" && e.y() > Y(20)) {
            EXPECT_EQ(e.champs["font"] + e.champs["size"], "Arial8");
        }
    }
    // The print made the recording printer the default device in win.ini.
    EXPECT_TRUE(profile::GetPrivateProfileString("windows", "device", {}, "win.ini")
                    .startsWith("record:" + root.path("Facture.log") + ",record,"));
}

// One page-break case: origin 0 prints from the window and 1 without one, whether the slip is
// chosen, the window's SautPage, the lowest y a line may take before a break, the y of the first
// line after a break, the number of sale lines and the newpage events expected.
struct Saut {
    const char* cas;
    qint16 origine;
    bool avecBvr;
    QString SautPage;
    double limite, reprise; // twips
    int lignes, nouvellesPages;
};

TEST_F(InvoicePrint, LinesBreakBelowTheSlipOrTheWindowsPercentage) {
    const double hauteur = Y(29.7);
    // With the slip, 40 lines print as 2 + 26 + 12, so two new pages. Without it a SautPage of 90
    // ends a page at 90 % of its height and lines resume at 20 %; an empty one sets the limit to
    // 0, so each of 5 lines opens a page. Origin 1, with no window, breaks as at 90 and 20.
    const QList<Saut> cas = {
        // Lines from 10.2 cm, 192 twips apart: two fit above 0.88 × 12 cm, then 26 a page.
        {"slip", 0, true, "90", Y(0.88 * 12), Y(2), 40, 2},
        {"window 90 and 20", 0, false, "90", 0.9 * hauteur, 0.2 * hauteur, 60, 1},
        {"window emptied", 0, false, "", 0, 0.2 * hauteur, 5, 5},
        {"window closed", 1, false, "", 0.9 * hauteur, 0.2 * hauteur, 60, 1},
    };
    set("Facture.ini", "IMPRESSION1", "HauteurBvr", "12");
    for (const Saut& s : cas) {
        QList<LigneCaisse> lignes;
        for (int i = 1; i <= s.lignes; ++i)
            lignes << LigneCaisse{
                "01", QString("Ligne%1").arg(i), "10.00", "", "10.00", "", "01.03.2024", ""};
        venteCaisse = invoicingtest::vente(lignes);
        QFile::remove(root.path("Facture.log"));
        // Only origin 0 asks the slip and deposit questions.
        if (s.origine == 0)
            dialogs.answer(Question, s.avecBvr ? ui::vbYes : ui::vbNo).answer("Acompte", ui::vbNo);
        invoice::FenetreImpression fenetre = fenetreFacture();
        fenetre.SautPage = s.SautPage;
        ASSERT_TRUE(invoicing().EcritFichierFacture(0, 0));
        // Origin 1 takes its printer from impressionReleve, here the recording printer.
        impressionReleve() = [&] {
            return std::optional(ImpressionReleve{false, "Facture.log", {}});
        };
        invoice::ImprimeFacture(s.origine, 0,
                                s.origine == 0 ? std::optional(fenetre) : std::nullopt);

        int nouvellesPages = 0, imprimees = 0;
        bool apresSaut = false;
        // A line right after a newpage must sit at the resume y; every other line may not pass the
        // limit.
        for (const Evenement& e : journal()) {
            if (e.genre == "newpage") {
                ++nouvellesPages;
                apresSaut = true;
            }
            if (e.genre != "text" || !e.texte().startsWith("Ligne")) continue;
            ++imprimees;
            if (apresSaut)
                EXPECT_NEAR(e.y(), s.reprise, 0.006) << s.cas;
            else
                EXPECT_LE(e.y(), s.limite + 0.006) << s.cas << " " << e.texte().toStdString();
            apresSaut = false;
        }
        EXPECT_EQ(imprimees, s.lignes) << s.cas;
        EXPECT_EQ(nouvellesPages, s.nouvellesPages) << s.cas;
    }
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// A typed deposit, how the printed sentence shows it, and the francs and centimes the slip's right
// copy should show.
struct Reponse {
    QString saisie, phrase, francs, centimes;
};

TEST_F(InvoicePrint, ADepositAnswerIsSaidAndCarriedByTheSlipOfThatDocument) {
    // "12.5" is said as 12.50 and printed as 12 and 50; an empty answer leaves the sentence's
    // amount empty and the slip at 0 and 00. The sentence joins GlbTxtAcompte, the amount owed as
    // 123.45 and GlbTxtAcompte2.
    for (const Reponse& r :
         {Reponse{"370.35", "370.35", "3 7 0 ", "3 5 "}, Reponse{"12.5", "12.50", "1 2 ", "5 0 "},
          Reponse{"", "", "0 ", "0 0 "}}) {
        QFile::remove(root.path("Facture.log"));
        dialogs.answer(Question, ui::vbYes)
            .answer("Acompte", ui::vbYes)
            .type("Pour quel montant", r.saisie);
        imprime();
        const QString phrase = "Montant dû 123.45 acompte demandé " + r.phrase + ".";
        bool dite = false;
        for (const Evenement& e : textes())
            dite |= e.texte() == phrase && qAbs(e.x() - X(1)) < 0.006;
        EXPECT_TRUE(dite) << phrase.toStdString();
        const double cellule = 13 * 12;
        // The francs are right-aligned: each character fills one 156-twip cell, so the text starts
        // its length in cells left of X(10.4).
        EXPECT_TRUE(imprimeA(r.francs, X(10.4) - r.francs.size() * cellule, Y(24.2)))
            << r.saisie.toStdString();
        EXPECT_TRUE(imprimeA(r.centimes, X(10.8), Y(24.2))) << r.saisie.toStdString();
    }
    // Each of the three deposit prompts offered 0.00 as its default.
    EXPECT_EQ(dialogs.inputDefaults(), QStringList({"0.00", "0.00", "0.00"}));
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(InvoicePrint, EveryValuesLineIsADocumentWithTheOneSlipAnswer) {
    ASSERT_TRUE(invoicing().EcritFichierFacture(42, 0));
    QStringList lignes = basic::fromCp1252(fichier()).split("\r\n");
    // Drops the empty piece after the last CRLF so that the copied values line becomes a second
    // document.
    lignes.removeLast();
    lignes << lignes[1];
    ecritFichier(lignes);
    // The slip question comes once for the whole file, the deposit question once per document.
    dialogs.answer(Question, ui::vbYes)
        .answer("Acompte", ui::vbYes)
        .type("Pour quel montant", "10")
        .answer("Acompte", ui::vbNo);
    invoice::ImprimeFacture(0, 0, fenetreFacture());

    EXPECT_EQ(dialogs.count(Question), 1);
    EXPECT_EQ(compte("enddoc"), 2);
    // The deposit answered for the first document leaves the second one's slip as the file has
    // it.
    EXPECT_TRUE(imprimeA("1 0 ", X(4.4) - 4 * 13 * 12, Y(24.2)));
    EXPECT_TRUE(imprimeA("1 2 3 ", X(4.4) - 6 * 13 * 12, Y(24.2)));
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(InvoicePrint, AStatementWithoutTheSearchWindowTakesLayoutOneAndItsLogoWithoutSlip) {
    // Another section is set first, to show that the statement path switches back to IMPRESSION1.
    GlbSectionImpression = "IMPRESSION2";
    set("Locconf.ini", "IMPFACTURE", "Chapitre1Releve", "Relevé de compte");
    ASSERT_TRUE(invoicing().EcritFichierFacture(42, 0));
    // Origin 1 with -1 as second argument prints without the print window.
    invoicing().ImprimeFacture(1, -1);

    EXPECT_EQ(GlbSectionImpression, "IMPRESSION1");
    // The current printer prints, and becomes the default one.
    EXPECT_TRUE(root.read("Facture.log").isEmpty());
    EXPECT_TRUE(profile::GetPrivateProfileString("windows", "device", {}, "win.ini")
                    .startsWith("record:" + root.path("Autre.log") + ","));
    bool logo = false, titre = false, bvr = false;
    for (const QString& ligne :
         QString::fromUtf8(root.read("Autre.log")).split('\n', Qt::SkipEmptyParts)) {
        // The log writes x to two decimals, so the expected x is rounded the same way.
        logo |= ligne.startsWith("picture") && ligne.contains("logoimp1.bmp") &&
                ligne.contains(QString("x=%1\t").arg(qRound(X(1) * 100) / 100.0));
        titre |= ligne.contains("size=14") && ligne.endsWith("text=Relevé de compte");
        // The account number is printed only on the slip, so its absence shows no slip was
        // printed.
        bvr |= ligne.endsWith("text=01-12345-6");
    }
    EXPECT_TRUE(logo);
    EXPECT_TRUE(titre);
    EXPECT_FALSE(bvr);
}

TEST_F(InvoicePrint, AMissingMergeFileOrAFailingPrinterIsSaidAndANamesLineAlonePrintsNothing) {
    dialogs.answer("print.txt n'a pas pu être lu", ui::vbOK);
    invoicing().ImprimeFacture(1, 0);
    EXPECT_TRUE(dialogs.unused().isEmpty());

    // A printer whose log cannot be written, its folder being a file.
    root.write("bloque", "x");
    // The log's folder is the file written above, so this printer cannot create its log and fails.
    print::addDevice("record:" + root.path("bloque/Panne.log"));
    impressionReleve() = [] { return std::optional(ImpressionReleve{false, "Panne.log", {}}); };
    ASSERT_TRUE(invoicing().EcritFichierFacture(42, 0));
    dialogs.answer("L'imprimante record:" + root.path("bloque/Panne.log") + " a échoué", ui::vbOK);
    invoicing().ImprimeFacture(1, 0);
    EXPECT_TRUE(dialogs.unused().isEmpty());

    // A file with only the names line has no document to print.
    ecritFichier({"DateFacture;"});
    impressionReleve() = [] { return std::optional(ImpressionReleve{true, "Facture.log", {}}); };
    invoicing().ImprimeFacture(1, 0);
    EXPECT_TRUE(root.read("Facture.log").isEmpty());
    EXPECT_TRUE(profile::GetPrivateProfileString("windows", "device", {}, "win.ini")
                    .startsWith("record:" + root.path("Facture.log") + ","));
}

} // namespace VELLORA_TEST_FILE
