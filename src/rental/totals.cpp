/*
 * Computes a rental record's money figures. totauxFiche works on plain cell and field texts and
 * returns every figure already formatted. Location::CalculeTotauxFiche gathers the grid's cells,
 * calls it, and writes the figures back into the grid, the totals fields, Text17 and Label18. Sums
 * that feed later figures are read back from their formatted text, so each figure agrees with the
 * figures displayed.
 */
#include "rental/totals.h"

#include "common/binding.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "rental/lines.h"
#include "rental/location.h"

#include <cmath>

namespace rental {

namespace {

// An amount as shown, read back: the figures add what the clerk sees, to the cent.
double affiche(double montant) {
    return common::valeurTexte(FormatMontant(montant));
}

} // namespace

TotauxFiche totauxFiche(const QList<MontantsLigne>& lignes, const QString& taux,
                        const QString& remise, const QString& rabais, const QString& encaisse) {
    const double pourcent = common::valeurTexte(taux);
    TotauxFiche totaux;
    double brut = 0;
    double assurance = 0;
    double test = 0;
    double nonEncaisse = 0;
    for (const MontantsLigne& ligne : lignes) {
        const double montant = common::valeurTexte(ligne.montant);
        brut += montant;
        TotauxFiche::Ligne figures;
        if (ligne.assure) {
            const double categorie = common::valeurTexte(ligne.montantCatAss);
            // A category amount above 0 replaces the rate: a category of 12.00 on an 80.00 line
            // gives insurance 12.00 and total 92.00. A category of 0, or one that is no number,
            // falls back to the rate.
            if (categorie > 0) {
                figures = {FormatMontant(categorie), FormatMontant(categorie + montant)};
                assurance += categorie;
            } else {
                // With a rate of 10 and an amount of 80.00, the insurance is 8.00 and the total
                // 90.00.
                figures = {FormatMontant(pourcent * montant / 100),
                           FormatMontant((pourcent + 100) * montant / 100)};
                assurance += pourcent * montant / 100;
            }
        } else {
            figures = {QStringLiteral("0.00"), FormatMontant(montant)};
        }
        // The test and not-cashed sums add each line's total as formatted, so they add
        // cent-rounded figures; a line can count in both.
        if (ligne.test) test += common::valeurTexte(figures.total);
        if (ligne.nonPaye) nonEncaisse += common::valeurTexte(figures.total);
        totaux.lignes.append(figures);
    }
    // The discount is a per cent of the gross before insurance: 10 on 200.00 gives 20.00.
    const double montantRabais = common::valeurTexte(rabais) * brut / 100;
    totaux.brut = FormatMontant(brut);
    totaux.assurance = FormatMontant(assurance);
    totaux.rabais = FormatMontant(montantRabais);
    totaux.nonEncaisse = FormatMontant(nonEncaisse);
    totaux.test = FormatMontant(test);
    // The cash discount is taken as typed, without the formatting round trip the other terms get.
    const double aEncaisser = affiche(brut) - common::valeurTexte(remise) - affiche(montantRabais) +
                              affiche(assurance) - affiche(test);
    totaux.aEncaisser = FormatMontant(aEncaisser);
    // Working in cents and rounding with nearbyint removes the floating residue of the
    // subtraction. Under the default rounding mode, halves go to even. For example, 92.10 to cash
    // with 92.00 cashed gives 10 cents, shown as 0.10.
    const double reste =
        std::nearbyint(affiche(aEncaisser) * 100 - common::valeurTexte(encaisse) * 100);
    totaux.reste = FormatMontant(reste / 100);
    return totaux;
}

} // namespace rental

void Location::CalculeTotauxFiche() {
    using namespace rental;
    GrilleRow->setText(QString::number(Grid1->Row()));
    Active->setText(QString::number(Grid1->Col()));
    QList<MontantsLigne> lignes;
    // Every grid row, header row 0 included, is passed, so totaux.lignes has one entry per row and
    // the write-back below can index it by the same row.
    for (int row = 0; row < Grid1->Rows(); ++row)
        lignes.append({Grid1->TextMatrix(row, ColMontant), Grid1->TextMatrix(row, ColAss) == GlbOui,
                       Grid1->TextMatrix(row, ColMontantCatAss),
                       Grid1->TextMatrix(row, ColTest) == GlbOui,
                       Grid1->TextMatrix(row, ColPaye) == GlbNon});
    const TotauxFiche totaux =
        totauxFiche(lignes, Text11->Text(), Text12->Text(), Text13->Text(), Text14->Text());

    // The cells are written without moving the cursor and shown once at the end.
    const bool redraw = Grid1->Redraw();
    Grid1->setRedraw(false);
    for (int row = 0; row < Grid1->Rows(); ++row) {
        Grid1->setTextMatrix(row, ColMontantAss, totaux.lignes[row].assurance);
        Grid1->setTextMatrix(row, ColTotal, totaux.lignes[row].total);
    }
    TotalTest->setText(totaux.test);
    // The earlier Redraw setting is restored rather than forced on, so a caller that had turned
    // drawing off keeps it off.
    Grid1->setRedraw(redraw);
    TotalAssurance->setText(totaux.assurance);
    TotalBrut->setText(totaux.brut);
    TotalRabais->setText(totaux.rabais);
    MontantNonEncaisse->setText(totaux.nonEncaisse);
    // A change of Text17 runs this once more, which finds the same amount and ends there.
    Text17->setText(totaux.aEncaisser);
    Label18->setText(totaux.reste);
}
