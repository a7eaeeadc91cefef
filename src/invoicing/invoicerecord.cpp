#include "invoicing/invoicerecord.h"

#include "invoicing/mergefile.h"
#include "platform/basic/conversion.h"
#include "platform/basic/format.h"

namespace invoice {

DonneesFacture lisDonneesFacture(const QString& ligne,
                                 const std::optional<std::array<QString, 5>>& releve) {
    // The fields end at each ";"; what follows the last one is no field.
    QStringList champs = ligne.split(u';');
    champs.removeLast();
    int position = 0;
    const auto suivant = [&] { return champs.value(position++); };

    DonneesFacture d;
    for (int p = 1; p <= 25; ++p)
        d.tete[p] = suivant();
    if (releve)
        for (int p = 0; p < 5; ++p)
            d.tete[11 + p] = (*releve)[p];

    for (LigneFacture& l : d.lignes) {
        l.Date = suivant();
        l.Description = suivant();
        l.MontantBrut = suivant();
        l.Pieces = suivant();
        l.Total = suivant();
        l.TauxTva = suivant();
        suivant();
        // Rounded to the centime as printed, so that 100.00 less 99.90 is no rebate.
        const QString texte =
            basic::Format(basic::Val(l.MontantBrut) - basic::Val(l.Total), QStringLiteral("0.00"));
        const double rabais = basic::Val(texte);
        if (rabais > 0.10) {
            d.TotalRabaisLignes += rabais;
            l.Rabais = texte;
        }
    }
    position += 2; // the total and the VAT rate

    for (int k = 0; k < GroupesAcomptes; ++k) {
        LigneFacture a;
        a.Date = suivant();
        a.Description = suivant();
        a.MontantBrut = suivant();
        a.Pieces = suivant();
        a.Total = suivant();
        position += 2;
        const double montant = basic::Val(a.Total);
        d.TotalAcomptes += montant;
        if (montant > 0) d.acomptes << a;
    }
    return d;
}

} // namespace invoice
