#pragma once

#include <QList>
#include <QString>

// The money figures of a rental record: each line's insurance and total, and the record's totals.
namespace rental {

// The cells of a line that its figures start from.
struct MontantsLigne {
    QString montant;       // ColMontant
    bool assure = false;   // ColAss holds GlbOui
    QString montantCatAss; // ColMontantCatAss
    bool test = false;     // ColTest holds GlbOui
    bool nonPaye = false;  // ColPaye holds GlbNon
};

// Every figure as the window shows it ("#0.00").
struct TotauxFiche {
    struct Ligne {
        QString assurance; // ColMontantAss
        QString total;     // ColTotal
    };
    QList<Ligne> lignes;
    QString brut;
    QString assurance;
    QString rabais;
    QString nonEncaisse;
    QString test;
    QString aEncaisser; // Text17
    QString reste;      // Label18
};

// The figures of the lines from the insurance rate `taux` (per cent), the cash discount
// `remise` (an amount), the discount `rabais` (per cent of the gross) and the amount cashed,
// each as its field holds it. An insured line's insurance is its category's, else the rate's
// share of its amount. The test and not-cashed totals add the line totals as shown; the amount
// to cash takes the totals as shown, and the rest due is rounded to the cent, halves to even.
// Cells and fields that hold no number count 0.
TotauxFiche totauxFiche(const QList<MontantsLigne>& lignes, const QString& taux,
                        const QString& remise, const QString& rabais, const QString& encaisse);

} // namespace rental
