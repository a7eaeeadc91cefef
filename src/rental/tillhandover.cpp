#include "rental/tillhandover.h"

#include "common/rentalhandover.h"
#include "rental/location.h"

void registerTillHandOver() {
    rentalHandOver() = []() -> std::optional<RentalHandOver> {
        // Only a window already loaded: reading must not load a rental window of its own.
        const auto* fenetre =
            dynamic_cast<const Location*>(ui::loadedForm(QStringLiteral("Location")));
        if (!fenetre) return std::nullopt;
        const rental::FicheSaisie fiche = fenetre->saisieFenetre();
        return RentalHandOver{fiche.client,       fiche.NumClient,     fiche.Rabais,
                              fiche.Encaissement, fiche.EncaisseAvant, fiche.TypePaiement};
    };
}
