/*
 * Checks the merge file that EcritFichierFacture writes from the till's sale, and the split of an
 * amount owed into the slip's francs and centimes. Each write is read back through fichier() as
 * CP1252 text in CRLF lines: a line of field names, then one line of values. Values sit by
 * position in fixed blocks of 100 sale lines and 10 deposits, seven fields each, so unused lines
 * are written as empty fields. A refused or failed write is reported through scripted dialogs and
 * leaves any earlier file as it was.
 */
#include "invoicing/mergefile.h"

#include "invoicingfixture.h"

namespace VELLORA_TEST_FILE {

using invoicingtest::LigneCaisse;

// Two sale lines, a deposit, a line whose brand is "acompte" in lower case (a sale line) with a
// buyer, a return and a line at 100 % discount.
const QList<LigneCaisse> Lignes = {
    {"01", "Skis Atomic", "300.00", "10", "270.00", "Redster X9", "01.03.2024", ""},
    {"01", "Acompte versé", "50.00", "", "50.00", "Acompte", "02.03.2024", ""},
    {"02", "Bâtons", "25.00", "", "50.00", "acompte", "03.03.2024", "Marie"},
    {"-01", "Retour chaussures", "80.00", "", "-80.00", "Salomon ", "04.03.2024", " "},
    {"01", "Casque", "120.00", "100", "0.00", "Uvex", "05.03.2024", ""},
};

// Seven empty fields per unused line: the sale has four sale lines and one deposit, so vides(96)
// completes the 100-line block and vides(9) the 10-deposit block.
QString vides(int groupes) {
    return QString(7 * groupes, u';');
}

class InvoiceMergeFile : public invoicingtest::Invoices {
protected:
    void SetUp() override {
        Invoices::SetUp();
        GlbTauxTva = 7.7;
        GlbDescriptionTexte = "Location";
        GlbPlaceTicketCaisse = QStringLiteral("Verbier");
        GlbChapitre5 = "Chapitre cinq";
        venteCaisse = invoicingtest::vente(Lignes);
        venteCaisse.encaissementTotal = "240.00";
        venteCaisse.acompte = "50.00";
        // resteDu 123.43 is written as is and again as the slip's 123 and 45, its centimes rounded
        // to five.
        venteCaisse.resteDu = "123.43";
    }
};

// Only the brand "Acompte" exactly sends a line to the deposit block after Total and TVA;
// "acompte" stays a sale line with its buyer in brackets. A blank buyer adds nothing, the brand's
// trailing blank is dropped, "02" and "-01" become quantities 2 and -1, and an empty discount
// becomes 0.
TEST_F(InvoiceMergeFile, WritesTheNamesAndTheValuesOfTheSaleByPosition) {
    ASSERT_TRUE(invoicing().EcritFichierFacture(42, 0));

    const QString valeurs =
        "05.03.2024;000042;Monsieur;Dupont;Jean;Rue du Lac 4;;Case postale;1950;Sion;"
        "LocationVerbier             ;Facture du 05.03.2024;Merci de votre achat.;"
        "Payable à 30 jours.;Chapitre cinq;000000;240.00;50.00;123.43;0;123;45;0;;;"
        "01.03.2024;Skis Atomic Redster X9;300.00;1;270.00;7.70;10;"
        "03.03.2024;Bâtons acompte (Marie);50.00;2;50.00;7.70;0;"
        "04.03.2024;Retour chaussures Salomon;-80.00;-1;-80.00;7.70;0;"
        "05.03.2024;Casque Uvex;120.00;1;0.00;7.70;100;" +
        vides(96) + "240.00;7.70;02.03.2024;Acompte versé;50.00;1;50.00;7.70;0;" + vides(9);
    const QStringList lignes = basic::fromCp1252(fichier()).split("\r\n");
    ASSERT_EQ(lignes.size(), 3);
    EXPECT_EQ(lignes[1], valeurs);
    EXPECT_EQ(lignes[2], "");
    EXPECT_TRUE(lignes[0].startsWith("DateFacture;NumAbonne;Titre;Nom;Prenom;Adresse1;"));
    EXPECT_TRUE(lignes[0].contains(";LigneRef;Da1;Fac1;FMnt1;Np1;Mb1;Tt1;Po1;Da2;"));
    EXPECT_TRUE(lignes[0].contains(";Po100;Total;TVA;Da1;AFac1;AFMnt1;ANp1;AMb1;ATt1;APo1;Da2;"));
    EXPECT_TRUE(lignes[0].endsWith(";APo10;"));
    // Every field, the last one included, ends with a semicolon, so both lines hold exactly
    // NombreChamps of them.
    for (const QString& ligne : lignes.mid(0, 2))
        EXPECT_EQ(ligne.count(u';'), invoice::NombreChamps);
}

TEST_F(InvoiceMergeFile, SeparatorsAndLineBreaksInAValueBecomeBlanks) {
    venteCaisse.client.Nom = "Dupont;Fils";
    venteCaisse.paragraphe1 = "Ligne 1\r\nLigne 2\nLigne 3";
    ASSERT_TRUE(invoicing().EcritFichierFacture(42, 7));

    const QStringList lignes = basic::fromCp1252(fichier()).split("\r\n");
    ASSERT_EQ(lignes.size(), 3);
    const QStringList champs = lignes[1].split(u';');
    EXPECT_EQ(champs.size() - 1, invoice::NombreChamps);
    EXPECT_EQ(champs[3], "Dupont Fils");
    // CRLF counts as one separator, so each break gives a single blank, the same as the lone LF.
    EXPECT_EQ(champs[12], "Ligne 1 Ligne 2 Ligne 3");
    // Field 15 is EcritFichierFacture's second argument on six digits: 7 gives 000007, and 0 gave
    // 000000 in the first test.
    EXPECT_EQ(champs[15], "000007");
}

TEST_F(InvoiceMergeFile, TooManyLinesOrDepositsWriteNothing) {
    // 101 sale lines pass the first limit, 100 sale lines with 11 deposits the second; either way
    // the whole write is refused.
    for (const auto& [sale, depot] : {std::pair{101, 0}, std::pair{100, 11}}) {
        QList<LigneCaisse> lignes;
        for (int i = 0; i < sale; ++i)
            lignes << LigneCaisse{"01", "Skis", "10.00", "", "10.00", "X", "01.03.2024", ""};
        for (int i = 0; i < depot; ++i)
            lignes << LigneCaisse{"01", "Acompte", "5.00", "", "5.00", "Acompte", "01.03.2024", ""};
        venteCaisse = invoicingtest::vente(lignes);
        root.write("c/userdat/magasin/facture Magasin/print.txt", "avant\r\n");
        dialogs.answer("au plus 100 lignes de vente et 10 acomptes", ui::vbOK);

        EXPECT_FALSE(invoicing().EcritFichierFacture(1, 0)) << sale << " " << depot;
        EXPECT_EQ(fichier(), "avant\r\n");
    }
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(InvoiceMergeFile, AFolderThatCannotBeWrittenIsSaid) {
    QDir(root.path("c/userdat/magasin/facture Magasin")).removeRecursively();
    dialogs.answer("print.txt n'a pas pu être écrit", ui::vbOK);
    EXPECT_FALSE(invoicing().EcritFichierFacture(1, 0));
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

struct Reste {
    double du;
    qint32 francs;
    int centimes;
};

TEST(InvoiceSlipAmount, FrancsAndCentimesRoundedToFiveCarryAWholeFranc) {
    // Centimes go to the nearest five: 43 gives 45, 42 gives 40 and 12.974 gives 95. When they
    // reach 100, as for 0.975 and 12.99, a whole franc is carried; 70000.05 keeps its 5 centimes.
    for (const Reste& r : {Reste{123.40, 123, 40}, Reste{123.43, 123, 45}, Reste{123.42, 123, 40},
                           Reste{0, 0, 0}, Reste{0.975, 1, 0}, Reste{12.99, 13, 0},
                           Reste{12.974, 12, 95}, Reste{70000.05, 70000, 5}}) {
        const invoice::MontantBvr m = invoice::montantBvr(r.du);
        EXPECT_EQ(m.francs, r.francs) << r.du;
        EXPECT_EQ(m.centimes, r.centimes) << r.du;
    }
}

} // namespace VELLORA_TEST_FILE
