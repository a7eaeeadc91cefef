// The amount fields of the rental window's footer.
#include "common/helpers.h"
#include "platform/basic/conversion.h"
#include "platform/ui/keys.h"
#include "rental/location.h"

void Location::wireAmounts() {
    // Each keystroke in a rate or amount moves the totals; Text17 is written by the totals
    // themselves, and a text that does not change raises no Change, so the chain ends.
    for (ui::TextBox* montant : {Text11, Text12, Text13, Text14, Text17, Text19})
        montant->onChange = [this] { CalculeTotauxFiche(); };
    // A typed amount replaces the whole one.
    for (ui::TextBox* montant : {Text14, Text20})
        montant->onGotFocus = [montant] {
            montant->setSelStart(0);
            montant->setSelLength(montant->Text().size());
        };
    Text20->setFocusColour(false);
    Text20->onKeyDown = [this](int& KeyCode, int Shift) {
        if (KeyCode == ui::vbKeyReturn)
            AjoutePaiement();
        else
            ToucheFiche(KeyCode, Shift);
    };
}

// Enter in Text20 adds its amount to what is cashed; it stays there for the next Enter.
void Location::AjoutePaiement() {
    Text14->setText(FormatMontant(basic::Val(Text14->Text()) + basic::Val(Text20->Text())));
}
