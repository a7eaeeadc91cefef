// The till's line list: Delete removes the chosen line, Enter takes it back into the entry row.
#include "common/saleline.h"
#include "platform/basic/format.h"
#include "platform/ui/keys.h"
#include "till/caisse.h"

void Caisse::DetailArticle_KeyDown(int KeyCode, int Shift) {
    // The list's first line is current once it has the focus, but chosen only when selected.
    const int i = DetailArticle->ListIndex();
    const bool choisie = i >= 0 && DetailArticle->Selected(i);
    if (choisie && KeyCode == ui::vbKeyDelete) retireLigne(i);
    if (choisie && KeyCode == ui::vbKeyReturn) reprendLigne(i);
    ToucheFonction(KeyCode, Shift);
}

void Caisse::retireLigne(int index) {
    for (ui::ListBox* liste : {DetailArticle, DetailTypeRayon, DetailArticle2, ListAcheteur,
                               LstDate, Listrabais, ListNet, Totaux, StockList, ListDesc})
        liste->RemoveItem(index);
    CalculeTotauxCaisse();
}

void Caisse::reprendLigne(int index) {
    const common::LigneLue ligne = common::lireLigne(DetailArticle->List(index));
    Element->setText(basic::Format(ligne.quantite, QStringLiteral("#0")));
    ListeRubrique->setText(
        common::lireLigne(DetailArticle2->List(index), common::RubriqueComplete).rubrique);
    Montant->setText(basic::Format(ligne.prix, QStringLiteral("#0.00")));
    Rabais->setText(basic::Format(ligne.rabais, QStringLiteral("#0")));
    // The line's own total, not the one the discount just recomputed.
    Encaisse->setText(basic::Format(ligne.total, QStringLiteral("#0.00")));
    TextAcheteur->setText(ListAcheteur->List(index));
    TextDate->setText(LstDate->List(index));
    TypeRayon->setText(DetailTypeRayon->List(index));
    // A stock article taken back stays one when it is added again.
    Description->setText(ListDesc->List(index));
    CodeBar->setText(StockList->List(index));
    retireLigne(index);
    ListeRubrique->setFocus();
}
