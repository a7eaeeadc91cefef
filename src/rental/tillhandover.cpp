#include "rental/tillhandover.h"

#include "common/rentalhandover.h"
#include "rental/location.h"

void registerTillHandOver() {
    rentalHandOver() = []() -> std::optional<RentalHandOver> {
        // Only a window already loaded: reading must not load a rental window of its own.
        const auto* fenetre =
            dynamic_cast<const Location*>(ui::loadedForm(QStringLiteral("Location")));
        if (!fenetre) return std::nullopt;
        return RentalHandOver{
            .TextNumClient = fenetre->TextNumClient->text(),
            .ComboTitre = fenetre->ComboTitre->Text(),
            .Text1 = fenetre->Text1->Text(),
            .text2 = fenetre->text2->Text(),
            .Text3 = fenetre->Text3->Text(),
            .Text22 = fenetre->Text22->Text(),
            .Text23 = fenetre->Text23->Text(),
            .Text4 = fenetre->Text4->Text(),
            .Text5 = fenetre->Text5->Text(),
            .Text6 = fenetre->Text6->Text(),
            .Text7 = fenetre->Text7->Text(),
            .Combo1 = fenetre->Combo1->Text(),
            .TextCarteCredit = fenetre->TextCarteCredit->Text(),
            .TextEcheance = fenetre->TextEcheance->Text(),
            .Text13 = fenetre->Text13->Text(),
            .Text14 = fenetre->Text14->Text(),
            .Text19 = fenetre->Text19->Text(),
            .Combo5 = fenetre->Combo5->Text(),
        };
    };
}
