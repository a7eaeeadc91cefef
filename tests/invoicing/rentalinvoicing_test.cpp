/*
 * Checks the rental invoicing commands reached through the main window: the choice of unpaid
 * rentals, the run that bills each to a debtor in the invoice database, the list sent to the
 * clipboard, and the run that turns rentals into open credit slips the till can load. The fixture
 * opens the main, invoice and credit databases, adds rentals and debtors with default fields, and
 * reads rows back as '|'-joined text. Concurrent changes and failing writes are made with SQLite
 * triggers added through a separate connection. Every question and message goes through scripted
 * dialogs, read back in the order shown.
 */
#include "common/saleline.h"
#include "common/settings.h"
#include "invoicing/registration.h"
#include "invoicing/rentalinvoicing.h"
#include "platform/basic/cp1252.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "support/window.h"
#include "till/caisse.h"
#include "till/registration.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <sqlite3.h>

namespace VELLORA_TEST_FILE {

using Champs = std::vector<std::pair<const char*, QVariant>>;

// The daily-or-season question: yes picks daily rentals, no seasonal ones.
const QString Question = "Voulez-vous les factures des locations journalière. Si non = saison";
// The log the credit-slip run writes; each run rewrites it with its own names only.
const QString Log = "c/userdat/magasin/location/logfact.txt";

// Rentals still to be paid in the main database, debtors in the invoice database, and the
// commands reached through the main window's slots.
class RentalInvoicing : public testsupport::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        registerInvoicingOpeners();
        GlbLocationJournaliere = "Location journalière"; // 20 characters
        GlbLocationSaison = "Saison";
        // A slip line's TypeRayon is the leading number of these texts: "3 jours" gives 3 and
        // "4.5" gives 4.
        GlbNumLocationJournaliere = "3 jours";
        GlbNumLocationSaison = "4.5";
        // These accounts appear as every journal entry's debit 1100 and credit 3200.
        GlbCptDebiteur = 1100;
        GlbCptMarchandise = 3200;
        GlbTauxTva = 7.7;
        // This text lands in each invoice's Chapitre1.
        GlbDescriptionTexte = "Chapitre un";
        principale = common::mainDatabase();
        factures = db::Database::open(sys::toLinuxPath(GlbBaseDonneeFacture));
        credit = db::Database::open(sys::toLinuxPath(GlbBasePret));
        QDir().mkpath(root.path("c/userdat/magasin/location"));
    }
    void TearDown() override {
        // The database handles are released before the base teardown.
        principale.reset();
        factures.reset();
        credit.reset();
        WindowTest::TearDown();
    }

    static qint32 ajoute(db::Database& base, const char* table, const Champs& champs) {
        db::Recordset rs = base.openRecordset(QLatin1String(table));
        rs.addNew();
        // The key is read right after addNew, before any field is set: Debiteur numbers its rows
        // in Numero, the other tables in Cle.
        const qint32 cle = rs.value(table == QLatin1String("Debiteur") ? "Numero" : "Cle").toInt();
        for (const auto& [champ, valeur] : champs)
            rs[champ] = valeur;
        rs.update();
        return cle;
    }
    // A daily rental of 100.00 still to be paid, with `autres` over its usual fields.
    qint32 location(const QString& nom, const Champs& autres = {}) {
        Champs champs = {{"Nom", nom},
                         {"Prenom", "Jean"},
                         {"Adresse", "Rue du Lac 4"},
                         {"Npa", "1950"},
                         {"Localite", "Sion"},
                         {"AEncaisse", 100.0},
                         {"Encaissement", 0.0},
                         {"TypeLoc", false},
                         {"TypePaiement", "Comptant"},
                         {"DateD", QDateTime(QDate(2024, 2, 10), QTime(9, 0))}};
        // The overrides are appended and assigned after the defaults, in order, so a field given
        // in autres replaces its default.
        champs.insert(champs.end(), autres.begin(), autres.end());
        return ajoute(*principale, "Location", champs);
    }
    // A debtor who already owes 40, with 50 to pay and 10 paid; invoicing adds each rental to
    // these amounts.
    qint32 debiteur(const QString& nom, const QString& prenom = "Jean") {
        return ajoute(*factures, "Debiteur",
                      {{"Nom", nom},
                       {"Prenom", prenom},
                       {"Adresse1", "Chemin 1"},
                       {"Npa", "1950"},
                       {"Localite", "Sion"},
                       {"MontantAPayer", 50.0},
                       {"MontantPaye", 10.0},
                       {"MontantDu", 40.0}});
    }
    // Takes a table name or a query and turns each row's listed fields into text joined by '|'; a
    // null field reads as empty.
    static QStringList lignes(db::Database& base, const QString& requete,
                              const QStringList& champs) {
        QStringList out;
        for (db::Recordset r = base.openRecordset(requete); !r.eof(); r.moveNext()) {
            QStringList valeurs;
            for (const QString& c : champs)
                valeurs << r[c].text();
            out << valeurs.join('|');
        }
        return out;
    }
    // Opens the database file with its own SQLite connection; callers close the application's
    // handle first and reopen it afterwards.
    static void declencheur(const QString& fichier, const QString& sql) {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open(sys::toLinuxPath(fichier).toUtf8(), &handle), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(handle, sql.toUtf8(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(handle);
    }
    // A trigger that makes a write of `table` fail when `condition` holds for the new row.
    static void echecSi(const QString& fichier, const char* quand, const char* table,
                        const char* condition) {
        // RAISE aborts the statement with the message "disque plein", which the commands then
        // show.
        declencheur(fichier, QString("CREATE TRIGGER echec BEFORE %1 ON %2 WHEN %3 BEGIN SELECT "
                                     "RAISE(ABORT, 'disque plein'); END")
                                 .arg(quand, table, condition));
    }
    // Every dialog text, in the order shown.
    QStringList messages() const {
        QStringList out;
        for (const ui::ScriptedDialogs::Shown& s : dialogs.shown())
            out << s.text;
        return out;
    }

    std::shared_ptr<db::Database> principale, factures, credit;
};

// --- The selection --------------------------------------------------------------------------

TEST_F(RentalInvoicing, SelectionTakesUnpaidRentalsOfTheKindWithAFullAddress) {
    // A missing address keeps a rental in the daily list, while an empty first name or postcode, a
    // missing locality, nothing left to cash, a payment already Facturé or a missing payment type
    // leave it out; TypeLoc true makes it seasonal.
    const struct {
        const char* nom;
        Champs autres;
        bool journaliere, saison;
    } cas[] = {
        {"Retenue", {}, true, false},
        {"Payee", {{"AEncaisse", 0.0}}, false, false},
        {"SansPrenom", {{"Prenom", ""}}, false, false},
        {"SansLocalite", {{"Localite", QVariant()}}, false, false},
        {"SansNpa", {{"Npa", ""}}, false, false},
        {"Facturee", {{"TypePaiement", "Facturé"}}, false, false},
        {"SansPaiement", {{"TypePaiement", QVariant()}}, false, false},
        {"Saison", {{"TypeLoc", true}}, false, true},
        {"SansAdresse", {{"Adresse", QVariant()}, {"Rabais", 10}}, true, false},
    };
    QStringList journalieres, saisons;
    for (const auto& c : cas) {
        location(c.nom, c.autres);
        if (c.journaliere) journalieres << c.nom;
        if (c.saison) saisons << c.nom;
    }
    const auto noms = [&](bool saison) {
        QStringList out;
        for (const invoice::LocationAFacturer& l : invoice::locationsAFacturer(*principale, saison))
            out << l.Nom;
        return out;
    };
    EXPECT_EQ(noms(false), journalieres);
    EXPECT_EQ(noms(true), saisons);
    // Rows come in key order, so index 1 is SansAdresse: its null address reads back as empty and
    // its discount is kept.
    const invoice::LocationAFacturer sansAdresse =
        invoice::locationsAFacturer(*principale, false)[1];
    EXPECT_EQ(sansAdresse.Adresse, "");
    EXPECT_EQ(sansAdresse.Rabais, 10);
}

// --- To debtors -----------------------------------------------------------------------------

// One debtor found (a name with a double quote), several with 0, several with a number not
// listed, an unknown number, a debtor made by the run found again; amounts cashed of 0, below 0
// and above the amount.
TEST_F(RentalInvoicing, TheRunInvoicesEachRentalToItsDebtor) {
    // Debtors 1 to 6, in order: O"Neil, Martin twice, Autre, Favre twice.
    for (const char* nom : {"O\"Neil", "Martin", "Martin", "Autre", "Favre", "Favre"})
        debiteur(nom);
    location("O\"Neil", {{"Encaissement", 20.0}, {"Rabais", 10}});
    location("Martin", {{"AEncaisse", 80.0}});
    location("Favre", {{"Encaissement", -5.0}});
    location("Martin");
    location("Nouveau", {{"Encaissement", 150.0}, {"Adresse", "Route 9"}});
    location("Nouveau", {{"AEncaisse", 30.0}});

    // The draw number "12.5 bis" is stored as NumTirage 12. The debtor answers go in order to the
    // first Martin, with two matches, where "0" makes a new debtor; to Favre, where "4.5" picks
    // debtor 4; and to the second Martin, now with three matches, where "999" is refused and the
    // rental stays Comptant.
    dialogs.type("Quel est le numero de tirage", "12.5 bis")
        .answer(Question, ui::vbYes)
        .type("Quel est le bon debiteur", "0")
        .type("Quel est le bon debiteur", "4.5") // Autre, not listed
        .type("Quel est le bon debiteur", "999");
    // Every other message is acknowledged.
    dialogs.answerEvery("", ui::vbOK);
    openers().MNULOCNONPAYE();
    EXPECT_TRUE(dialogs.unused().isEmpty()) << dialogs.unused().join(", ").toStdString();

    const QStringList m = messages();
    EXPECT_EQ(m.mid(0, 7),
              QStringList({"Quel est le numero de tirage des factures", Question,
                           "Facturation de :O\"Neil Jean", "Le debiteur existe O\"Neil Jean",
                           "Facturation de :Martin Jean", "Le debiteur existe Martin Jean",
                           "Quel est le bon debiteur : \r"
                           "2, Martin, Jean, Chemin 1, 1950, Sion\r"
                           "3, Martin, Jean, Chemin 1, 1950, Sion\r"
                           "Si aucun debiteur de correspond, laissez la valeur 0, le programme "
                           "créera un nouveau debiteur. Sinon donnez le numero du debiteur."}));
    EXPECT_EQ(m.count("Erreur de saisie"), 1);
    EXPECT_EQ(m.count("Crée le nouveau debiteur : Martin Jean"), 1);
    EXPECT_EQ(m.count("Crée le nouveau debiteur : Nouveau Jean"), 1);
    EXPECT_EQ(m.count("Le debiteur existe Nouveau Jean"), 1);
    EXPECT_EQ(m.last(), "Facturation effectuée");

    // The second Martin found three debtors and was given a number none has.
    EXPECT_EQ(lignes(*principale, "Select Nom, TypePaiement from Location order by Cle",
                     {"Nom", "TypePaiement"}),
              QStringList({"O\"Neil|Facturé", "Martin|Facturé", "Favre|Facturé", "Martin|Comptant",
                           "Nouveau|Facturé", "Nouveau|Facturé"}));

    // Worked amounts: debtor 1 gains O"Neil's 100 with 20 cashed, so 150 to pay, 30 paid and 120
    // due; debtor 4 gains Favre's 100 with −5 cashed, so 5 paid and 145 due; new debtor 8 takes
    // both Nouveau rentals, 100 + 30 = 130, with 150 paid and −20 due. New debtors copy the
    // rental's name, address and postcode into the Fac fields.
    EXPECT_EQ(lignes(*factures, "Select * from Debiteur order by Numero",
                     {"Numero", "Titre", "Nom", "Adresse1", "Adresse2", "FacNom", "FacAdresse1",
                      "FacNpa", "MontantAPayer", "MontantPaye", "MontantDu"}),
              QStringList({"1||O\"Neil|Chemin 1|||||150|30|120", "2||Martin|Chemin 1|||||50|10|40",
                           "3||Martin|Chemin 1|||||50|10|40", "4||Autre|Chemin 1|||||150|5|145",
                           "5||Favre|Chemin 1|||||50|10|40", "6||Favre|Chemin 1|||||50|10|40",
                           "7||Martin|Rue du Lac 4||Martin|Rue du Lac 4|1950|80|0|80",
                           "8||Nouveau|Route 9||Nouveau|Route 9|1950|130|150|-20"}));

    const QString fin = "|Facture location|Chapitre un";
    // Each invoice is due 30 days after its date, and ResteDu is the amount less the cash, 100 −
    // 150 = −50 for invoice 4. The second Nouveau rental joins debtor 8, found by name.
    EXPECT_EQ(lignes(*factures, "Select * from Facture order by NumFacture",
                     {"NumFacture", "CleDebiteur", "DateFacture", "Description", "NbreRappel",
                      "DateProchaineEcheance", "MontanDu", "MontantPaye", "ResteDu", "NumTirage",
                      "DescriptionText", "Chapitre1"}),
              QStringList({"1|1|05.03.2024|Location journalière|0|04.04.2024|100|20|80|12" + fin,
                           "2|7|05.03.2024|Location journalière|0|04.04.2024|80|0|80|12" + fin,
                           "3|4|05.03.2024|Location journalière|0|04.04.2024|100|-5|105|12" + fin,
                           "4|8|05.03.2024|Location journalière|0|04.04.2024|100|150|-50|12" + fin,
                           "5|8|05.03.2024|Location journalière|0|04.04.2024|30|0|30|12" + fin}));

    const QString jour = "|05.03.2024|1100|3200|";
    // Each invoice has a rental entry with TypeEcriture −1 and, when the cash is above 0, a
    // deposit entry with TypeEcriture 0, so the −5 of invoice 3 gets none. The 10 % discount makes
    // MontantBrut 110 for the 100 rental.
    EXPECT_EQ(lignes(*factures, "JournalDebiteur",
                     {"LienFacture", "DateEcriture", "debit", "credit", "Libelle", "Comptabilise",
                      "Montant", "TypeEcriture", "Rappel", "MontantReel", "NbrePiece",
                      "MontantBrut", "TVA", "Pourcent"}),
              QStringList({"1" + jour + "Location journalière|0|100|-1|0|100|1|110|7.7|10",
                           "1" + jour + "Acompte|0|20|0|0|20|1|20|7.7|0",
                           "2" + jour + "Location journalière|0|80|-1|0|80|1|80|7.7|0",
                           "3" + jour + "Location journalière|0|100|-1|0|100|1|100|7.7|0",
                           "4" + jour + "Location journalière|0|100|-1|0|100|1|100|7.7|0",
                           "4" + jour + "Acompte|0|150|0|0|150|1|150|7.7|0",
                           "5" + jour + "Location journalière|0|30|-1|0|30|1|30|7.7|0"}));
}

// With only a seasonal rental and the daily list asked for, the run shows the draw prompt, the
// question and the nothing-to-invoice message, and then stops.
TEST_F(RentalInvoicing, NothingToInvoiceSaysSoAfterThePrintRun) {
    location("Saison", {{"TypeLoc", true}});
    dialogs.type("Quel est le numero de tirage", "").answer(Question, ui::vbYes);
    dialogs.answer("Aucune facture à passer.", ui::vbOK);
    openers().MNULOCNONPAYE();
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(dialogs.shown().size(), 3);
    EXPECT_TRUE(lignes(*factures, "Facture", {"NumFacture"}).isEmpty());
}

// The second rental is invoiced at another workstation while the first is: it is skipped with
// nothing written. The third rental's mark fails: its debtor and invoice are rolled back with
// it, the first stays invoiced, and the run ends there.
TEST_F(RentalInvoicing, ARentalInvoicedElsewhereIsSkippedAndAFailedOneEndsTheRun) {
    // When A is updated, the first trigger marks B as Facturé, as another workstation would, and
    // the second makes C's update fail.
    for (const char* nom : {"A", "B", "C", "D"})
        location(nom, {{"Encaissement", 10.0}});
    // The handle is closed while the triggers are added through another connection, then reopened.
    principale.reset();
    declencheur(GlbBase, "CREATE TRIGGER ailleurs AFTER UPDATE ON Location WHEN new.Nom = 'A' "
                         "BEGIN UPDATE Location SET TypePaiement = 'Facturé' WHERE Nom = 'B'; END");
    echecSi(GlbBase, "UPDATE", "Location", "new.Nom = 'C'");
    principale = common::mainDatabase();
    dialogs.type("Quel est le numero de tirage", "3").answer(Question, ui::vbYes);
    dialogs.answerEvery("Facturation de :", ui::vbOK).answerEvery("Crée le nouveau", ui::vbOK);
    dialogs.answer("La location de B Jean a été facturée entre-temps", ui::vbOK);
    dialogs.answer("disque plein", ui::vbOK);
    openers().MNULOCNONPAYE();
    EXPECT_TRUE(dialogs.unused().isEmpty()) << dialogs.unused().join(", ").toStdString();
    EXPECT_FALSE(dialogs.wasShown("Facturation effectuée"));
    EXPECT_FALSE(dialogs.wasShown("Facturation de :D"));
    EXPECT_EQ(lignes(*principale, "Select Nom, TypePaiement from Location order by Cle",
                     {"Nom", "TypePaiement"}),
              QStringList({"A|Facturé", "B|Facturé", "C|Comptant", "D|Comptant"}));
    // Only A's debtor, its invoice and its two journal entries, the rental and the deposit of 10,
    // remain.
    EXPECT_EQ(lignes(*factures, "Debiteur", {"Nom"}), QStringList({"A"}));
    EXPECT_EQ(lignes(*factures, "Facture", {"NumFacture"}).size(), 1);
    EXPECT_EQ(lignes(*factures, "JournalDebiteur", {"LienFacture"}).size(), 2);
}

// --- The list -------------------------------------------------------------------------------

TEST_F(RentalInvoicing, TheListGoesToTheClipboardAndWritesNothing) {
    debiteur("Dupont");
    location("Dupont", {{"Rabais", 5}, {"AEncaisse", 1234.5}, {"Encaissement", 20.25}});
    location("Martin", {{"Rabais", 100}, {"Adresse", QVariant()}});
    location("Saison", {{"TypeLoc", true}});
    dialogs.answer("Voulez-vous la liste des factures locations journalières. Si non = saison",
                   ui::vbYes);
    dialogs.answer("Le contenu se trouve", ui::vbOK);
    openers().MnuListeFacLoc();
    EXPECT_TRUE(dialogs.unused().isEmpty());
    // The discount is written on two digits, 5 as 05, amounts on two decimals and a null address
    // as empty. The seasonal rental is left out, and Martin, with no debtor of that name, is said
    // not to exist.
    const QString liste = "Le debiteur existe;Dupont;Jean;Rue du Lac 4;1950;Sion;05;1234.50;20.25\r"
                          "Le debiteur n'existe pas;Martin;Jean;;1950;Sion;100;100.00;0.00\r";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), liste);
    EXPECT_EQ(dialogs.shown().last().text,
              "Le contenu se trouve dans le presse-papier (utiliser la fonction copier dans Word "
              "ou Excel ...) : \r\r" +
                  liste);
    // Neither the rentals nor the debtors change.
    EXPECT_EQ(lignes(*principale, "Select TypePaiement from Location", {"TypePaiement"}),
              QStringList({"Comptant", "Comptant", "Comptant"}));
    EXPECT_EQ(lignes(*factures, "Debiteur", {"Nom"}), QStringList({"Dupont"}));
}

// --- Credit slips ---------------------------------------------------------------------------

TEST_F(RentalInvoicing, EachRentalBecomesAnOpenSlipOfOneLineThatTheTillLoads) {
    location("Dupont", {{"Titre", "Monsieur"},
                        {"Adresse", ""},
                        {"Adresse2", QString(30, 'b')},
                        {"Adresse3", "Case 3"},
                        {"Pays", "Suisse"},
                        {"Rabais", 10},
                        {"AEncaisse", 12345.5},
                        {"NumCarteCredit", "5412"},
                        {"DateEcheance", "12/26"}});
    location("Martin", {{"Adresse", QString(25, 'a')}, {"AEncaisse", 150.0}});
    location("Favre", {{"DateD", QDateTime(QDate(2024, 2, 11), QTime(8, 0))}});
    location("Saison", {{"TypeLoc", true}});

    dialogs.answer(Question, ui::vbYes).answer("Facturation effectuée", ui::vbOK);
    openers().MnuFactuFicheCredit();
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(dialogs.shown().last().text,
              "Dupont Jean\rMartin Jean\rFavre Jean\r\rFacturation effectuée");
    // The log holds each name followed by CR, an extra CR, then a LF.
    EXPECT_EQ(root.read(Log), "Dupont Jean\rMartin Jean\rFavre Jean\r\r\n");

    const QStringList champs = {
        "Titre",    "Nom",          "Adresse",        "Adresse2",     "Adresse3",     "Telephone",
        "Identite", "Pays",         "TotalNet",       "TotalRabais",  "TotalFrs",     "TotalEuro",
        "Actif",    "TotalAcompte", "NumCarteCredit", "DateEcheance", "NumeroClient", "Rabais"};
    // The address gets a '.' in front and is cut to 25 characters, so 25 a's become '.' plus 24
    // a's and an empty address just '.'; Adresse2 is cut to 25 too. The discount goes to
    // TotalRabais while Rabais stays empty, and TotalNet and TotalFrs both carry AEncaisse.
    EXPECT_EQ(lignes(*credit, "Select * from PretClient order by Cle", champs),
              QStringList({"Monsieur|Dupont|.|" + QString(25, 'b') +
                               "|Case 3|||Suisse|12345.5|10|12345.5|0|True|0|5412|12/26||",
                           "|Martin|." + QString(24, 'a') + "||||||150|0|150|0|True|0||||",
                           "|Favre|.Rue du Lac 4||||||100|0|100|0|True|0||||"}));
    const QList<qint32> cles = [&] {
        QList<qint32> out;
        for (const QString& c : lignes(*credit, "Select Cle from PretClient order by Cle", {"Cle"}))
            out << c.toInt();
        return out;
    }();
    // GlbCleClient is left at the last slip made.
    EXPECT_EQ(GlbCleClient, cles.last());

    const QString nom = "Location journalière";
    // Each slip has one line with DetailRabais 0, the rental's start day as ListDate, the name
    // padded to 50 in DetailRubriqueLng, and TypeRayon 3 from GlbNumLocationJournaliere.
    EXPECT_EQ(
        lignes(*credit, "Select * from DetailPretClient order by Cle",
               {"CleClient", "DetailRubrique", "DetailMarqMod", "DetailPrixNet", "DetailRabais",
                "ListStock", "ListNet", "ListDate", "DetailRubriqueLng", "Acheteur", "TypeRayon"}),
        QStringList({QString::number(cles[0]) + "|01 " + nom + " 12345.50   0 12345.50||" +
                         "12345.50|0||12345.50|10.02.2024|01 " + nom.leftJustified(50) +
                         " 12345.50   0 12345.50||3",
                     QString::number(cles[1]) + "|01 " + nom + "   150.00   0   150.00||" +
                         "150.00|0||150.00|10.02.2024|01 " + nom.leftJustified(50) +
                         "   150.00   0   150.00||3",
                     QString::number(cles[2]) + "|01 " + nom + "   100.00   0   100.00||" +
                         "100.00|0||100.00|11.02.2024|01 " + nom.leftJustified(50) +
                         "   100.00   0   100.00||3"}));
    // The line reader gets the total and the price back from the short text.
    const common::LigneLue lue =
        common::lireLigne(lignes(*credit, "DetailPretClient", {"DetailRubrique"}).first());
    EXPECT_EQ(lue.total, 12345.5);
    EXPECT_EQ(lue.prix, 12345.5);

    // The rentals stay as they were: a second run makes a second set, and its own log.
    EXPECT_EQ(lignes(*principale, "Select TypePaiement from Location", {"TypePaiement"})
                  .count("Comptant"),
              4);
    // No picks the seasonal rental: the log is rewritten with its name alone, and its line takes
    // TypeRayon 4.
    dialogs.answer(Question, ui::vbNo).answer("Facturation effectuée", ui::vbOK);
    openers().MnuFactuFicheCredit();
    EXPECT_EQ(root.read(Log), "Saison Jean\r\r\n");
    EXPECT_EQ(lignes(*credit,
                     "Select TypeRayon, DetailRubrique from DetailPretClient where "
                     "CleClient = " +
                         QString::number(GlbCleClient),
                     {"TypeRayon", "DetailRubrique"}),
              QStringList({"4|01 Saison                 100.00   0   100.00"}));

    // The first slip in the till.
    registerTillOpeners();
    // Mode 40 with GlbClePret opens the till on the first slip's client, total and single line.
    GlbModeAppel = 40;
    GlbClePret = cles[0];
    Caisse& till = uitest::shown<Caisse>();
    EXPECT_EQ(till.Text1->Text(), "Dupont");
    EXPECT_EQ(till.TotalAEncaisser->Caption(), "12345.50");
    ASSERT_EQ(till.DetailArticle->ListCount(), 1);
    EXPECT_EQ(common::lireLigne(till.DetailArticle->List(0)).total, 12345.5);
}

TEST_F(RentalInvoicing, NoSlipAndNoLogWhenTheThirdSlipFailsOrNothingIsSelected) {
    GlbLangue = 2000; // English has none of these texts: the French one shows
    // With nothing to invoice, the message shows and no log file is made.
    dialogs.answer(Question, ui::vbNo).answer("Aucune facture à passer.", ui::vbOK);
    openers().MnuFactuFicheCredit();
    EXPECT_FALSE(QFile::exists(root.path(Log)));
    GlbLangue = 0;

    for (const char* nom : {"A", "B", "C", "D"})
        location(nom);
    credit.reset();
    // The insert of C's slip fails after A's and B's were added, yet no slip remains and no log is
    // written.
    echecSi(GlbBasePret, "INSERT", "PretClient", "new.Nom = 'C'");
    credit = db::Database::open(sys::toLinuxPath(GlbBasePret));
    dialogs.answer(Question, ui::vbYes).answer("disque plein", ui::vbOK);
    openers().MnuFactuFicheCredit();
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_FALSE(dialogs.wasShown("Facturation effectuée"));
    EXPECT_FALSE(QFile::exists(root.path(Log)));
    EXPECT_TRUE(lignes(*credit, "PretClient", {"Cle"}).isEmpty());
    EXPECT_TRUE(lignes(*credit, "DetailPretClient", {"Cle"}).isEmpty());
}

} // namespace VELLORA_TEST_FILE
