/*
 * Checks lisDonneesFacture, which reads one values line of the merge file, every field ending in
 * ';', into head fields, line groups and deposit groups by position. The ligne helper builds such
 * lines: 25 head fields, 100 line groups of seven, two fixed fields, then 10 deposit groups of
 * seven, so 25 + 700 + 2 + 70 = 797. The tests cover untrimmed copying, the derived rebate, which
 * deposits are kept and which are summed, short lines, and the five statement texts that replace
 * head fields 11 to 15.
 */
#include "invoicing/invoicerecord.h"

#include "invoicing/mergefile.h"

#include <gtest/gtest.h>

namespace VELLORA_TEST_FILE {

using invoice::DonneesFacture;
using invoice::lisDonneesFacture;

// A values line of 797 fields: the head, the line groups and the deposit groups given (each
// filled up to its seven fields), empty groups after them.
QString ligne(const QStringList& tete, const QList<QStringList>& lignes,
              const QList<QStringList>& acomptes) {
    // The head is padded to 25 fields so the groups always start at the same position.
    QStringList champs = tete;
    while (champs.size() < 25)
        champs << QString();
    const auto groupes = [&](const QList<QStringList>& donnes, int nombre) {
        for (int i = 0; i < nombre; ++i) {
            QStringList groupe = donnes.value(i);
            while (groupe.size() < 7)
                groupe << QString();
            champs << groupe;
        }
    };
    groupes(lignes, 100);
    champs << "999.00"
           << "7.70";
    groupes(acomptes, 10);
    // Every field, the last included, ends with ';'.
    return champs.join(u';') + u';';
}

// The rebate is price minus total, 300.00 - 270.00 = 30.00, whatever the number of pieces.
TEST(InvoiceRecord, HeadAndLinesByPositionUntrimmedAndAShortLineReadsEmptyAfterItsEnd) {
    const DonneesFacture d = lisDonneesFacture(
        ligne({"05.03.2024", "000042", " Madame ", "Dupont"},
              {{"01.03.2024", " Skis ", "300.00", "2", "270.00", "7.70", "10"}}, {}));
    EXPECT_EQ(d.NumAbonne(), "000042");
    EXPECT_EQ(d.tete[invoice::Titre], " Madame ");
    EXPECT_EQ(d.lignes[0].Description, " Skis ");
    EXPECT_EQ(d.lignes[0].Pieces, "2");
    EXPECT_EQ(d.lignes[0].TauxTva, "7.70");
    EXPECT_EQ(d.lignes[0].Rabais, "30.00");
    EXPECT_EQ(d.lignes[1].Description, "");

    // Past the last separator every field is empty, never the line read again from its start.
    const DonneesFacture courte = lisDonneesFacture("a;b;c;d;e;f;g;h;i;j;rest");
    EXPECT_EQ(courte.tete[10], "j");
    for (int p : {11, 12, 13, 16, 21})
        EXPECT_EQ(courte.tete[p], "") << p;
    EXPECT_EQ(courte.lignes[0].Description, "");
    EXPECT_TRUE(courte.acomptes.isEmpty());
}

// Rebates: A's 100.00 - 99.90 = 0.10 is not above ten centimes and stays empty, and B's 0.15 is
// kept. C's negative -0.50 is dropped, and D gives 10.00. The total is 0.15 + 10.00 = 10.15.
TEST(InvoiceRecord, RebatesAboveTenCentimesOnlyAreKeptAndSummed) {
    const DonneesFacture d = lisDonneesFacture(ligne({},
                                                     {{"", "A", "100.00", "1", "99.90"},
                                                      {"", "B", "100.00", "1", "99.85"},
                                                      {"", "C", "100.00", "1", "100.50"},
                                                      {"", "D", "50.00", "1", "40.00"}},
                                                     {}));
    EXPECT_EQ(d.lignes[0].Rabais, "");
    EXPECT_EQ(d.lignes[1].Rabais, "0.15");
    EXPECT_EQ(d.lignes[2].Rabais, "");
    EXPECT_EQ(d.lignes[3].Rabais, "10.00");
    EXPECT_DOUBLE_EQ(d.TotalRabaisLignes, 10.15);
}

// A zero deposit is dropped, leaving 50 + 30 = 80 in two entries, and a deposit's VAT rate is not
// read. With -20.00 and 5.00 only one entry is kept, yet the total is -20 + 5 = -15. All ten
// deposit groups are read.
TEST(InvoiceRecord, DepositsOfNothingAreCountedButNotKeptAndAllTenAreRead) {
    const DonneesFacture d =
        lisDonneesFacture(ligne({}, {},
                                {{"01.03.2024", "Acompte 1", "50.00", "1", "50.00", "7.70", "0"},
                                 {"02.03.2024", "Acompte 2", "0.00", "1", "0.00", "7.70", "0"},
                                 {"03.03.2024", "Acompte 3", "30.00", "1", "30.00", "7.70", "0"}}));
    ASSERT_EQ(d.acomptes.size(), 2);
    EXPECT_EQ(d.acomptes[0].Description, "Acompte 1");
    EXPECT_EQ(d.acomptes[1].Total, "30.00");
    EXPECT_EQ(d.acomptes[1].TauxTva, "");
    EXPECT_DOUBLE_EQ(d.TotalAcomptes, 80);

    const DonneesFacture negatif = lisDonneesFacture(
        ligne({}, {}, {{"", "Retour", "-20.00", "1", "-20.00"}, {"", "A", "5.00", "1", "5.00"}}));
    EXPECT_EQ(negatif.acomptes.size(), 1);
    EXPECT_DOUBLE_EQ(negatif.TotalAcomptes, -15);

    QList<QStringList> dix;
    for (int i = 1; i <= 10; ++i)
        dix << QStringList{"", QString("A%1").arg(i), "10.00", "1", "10.00", "", ""};
    const DonneesFacture tous = lisDonneesFacture(ligne({}, {}, dix));
    ASSERT_EQ(tous.acomptes.size(), 10);
    EXPECT_EQ(tous.acomptes[9].Description, "A10");
    EXPECT_DOUBLE_EQ(tous.TotalAcomptes, 100);
}

// Head fields 11 to 15 come from the given texts in order, while 10 and 16 still come from the
// line.
TEST(InvoiceRecord, AStatementTakesItsOwnTextsAtPositionsElevenToFifteen) {
    QStringList tete(25, "x");
    const DonneesFacture d =
        lisDonneesFacture(ligne(tete, {}, {}), std::array<QString, 5>{"E", "C1", "C2", "C3", "C4"});
    EXPECT_EQ(d.tete[10], "x");
    EXPECT_EQ(d.tete[11], "E");
    EXPECT_EQ(d.tete[invoice::Entete], "C1");
    EXPECT_EQ(d.tete[15], "C4");
    EXPECT_EQ(d.tete[16], "x");
}

} // namespace VELLORA_TEST_FILE
