#pragma once

#include "common/tilljournal.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class Caisse;

// The till's checkout: the sale on the screen becomes the journal rows, the named client's row,
// the closed credit slip and the stock movement, all in one transaction; the cash drawer, the
// receipt and the sold-units file follow once it is in.
namespace till {

// The journal row of one sale line, from its entries in DetailArticle, DetailArticle2,
// DetailTypeRayon and StockList. The discount amount is recomputed from the line's quantity,
// price and percentage, rounded to 0.05 with halves up. `acompte`: the deposit line recorded
// alone, whose whole stock entry is read as the number (a blank: 0). The caller adds what all
// rows of the checkout share (payment type, total, surcharge, flag).
common::LigneCaisse ligneJournal(const QString& detailArticle, const QString& detailArticle2,
                                 const QString& typeRayon, const QString& stockList, bool acompte);

// Records the sale of the till window: `Portee` 1 every line, 2 only the last (a deposit line
// just appended), `MontantTexte` the deposit's amount shown as the receipt's total, `Drapeau` 1
// with the receipt offered (or printed at once with GlbTicketAuto) and 0 for the quick checkout,
// `FermeCaisse` 1 to close the window afterwards. An empty sale, a setting or line the journal
// cannot hold and a failed write each say so and record nothing; the window then stays open with
// its lines.
void EncaisseVente(Caisse& caisse, qint16 Portee, const QString& MontantTexte, qint16 Drapeau,
                   qint16 FermeCaisse);

// The same checkout, with `client` run first inside its transaction (the client block saved
// by the record button). Whether the sale was recorded.
bool EncaisseVente(Caisse& caisse, qint16 Portee, const QString& MontantTexte, qint16 Drapeau,
                   qint16 FermeCaisse, const std::function<void()>& client);

} // namespace till
