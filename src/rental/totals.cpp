#include "rental/totals.h"

#include "common/globals.h"
#include "common/helpers.h"
#include "rental/lines.h"
#include "rental/location.h"
#include "rental/recordrow.h"

#include <cmath>

namespace rental {

void CalculeTotauxFiche(Location& fenetre) {
    ui::FlexGrid& grille = *fenetre.Grid1;
    fenetre.GrilleRow->setText(QString::number(grille.Row()));
    fenetre.Active->setText(QString::number(grille.Col()));
    // The cells are written without moving the cursor and shown once at the end.
    const bool redraw = grille.Redraw();
    grille.setRedraw(false);

    const double taux = common::valeurTexte(fenetre.Text11->Text());
    double brut = 0;
    double assurance = 0;
    double test = 0;
    double nonEncaisse = 0;
    for (int row = 0; row < grille.Rows(); ++row) {
        const double montant = common::valeurTexte(grille.TextMatrix(row, ColMontant));
        brut += montant;
        if (grille.TextMatrix(row, ColAss) == GlbOui) {
            const double categorie = common::valeurTexte(grille.TextMatrix(row, ColMontantCatAss));
            if (categorie > 0) {
                grille.setTextMatrix(row, ColMontantAss, FormatMontant(categorie));
                assurance += categorie;
                grille.setTextMatrix(row, ColTotal, FormatMontant(categorie + montant));
            } else {
                grille.setTextMatrix(row, ColMontantAss, FormatMontant(taux * montant / 100));
                assurance += taux * montant / 100;
                grille.setTextMatrix(row, ColTotal, FormatMontant((taux + 100) * montant / 100));
            }
        } else {
            grille.setTextMatrix(row, ColMontantAss, QStringLiteral("0.00"));
            grille.setTextMatrix(row, ColTotal, FormatMontant(montant));
        }
        // The line totals as shown, rounded to the cent.
        if (grille.TextMatrix(row, ColTest) == GlbOui)
            test += common::valeurTexte(grille.TextMatrix(row, ColTotal));
        if (grille.TextMatrix(row, ColPaye) == GlbNon)
            nonEncaisse += common::valeurTexte(grille.TextMatrix(row, ColTotal));
    }
    fenetre.TotalTest->setText(FormatMontant(test));
    grille.setRedraw(redraw);

    const double rabais = common::valeurTexte(fenetre.Text13->Text()) * brut / 100;
    fenetre.TotalAssurance->setText(FormatMontant(assurance));
    fenetre.TotalBrut->setText(FormatMontant(brut));
    fenetre.TotalRabais->setText(FormatMontant(rabais));
    fenetre.MontantNonEncaisse->setText(FormatMontant(nonEncaisse));
    // The totals enter as they are shown; a change of Text17 runs this once more, which finds
    // the same amount and ends there.
    fenetre.Text17->setText(FormatMontant(common::valeurTexte(fenetre.TotalBrut->Text()) -
                                          common::valeurTexte(fenetre.Text12->Text()) -
                                          common::valeurTexte(fenetre.TotalRabais->Text()) +
                                          common::valeurTexte(fenetre.TotalAssurance->Text()) -
                                          common::valeurTexte(fenetre.TotalTest->Text())));
    const double reste = std::nearbyint(common::valeurTexte(fenetre.Text17->Text()) * 100 -
                                        common::valeurTexte(fenetre.Text14->Text()) * 100);
    fenetre.Label18->setText(FormatMontant(reste / 100));
}

} // namespace rental
