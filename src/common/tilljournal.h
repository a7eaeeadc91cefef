#pragma once

#include "platform/db/recordset.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The till journal `Caisse`: one row per sold line, written alike by the till's checkout, the
// automatic cash-in of a rental and the course payments, so that the till reports read them the
// same way.
namespace common {

// What one row says of its line and of its checkout. Whole numbers are held as doubles, as they
// are read from the line texts, so that a value beyond its field is told before anything is
// written (refusJournal).
struct LigneCaisse {
    QString typePaiement;          // cut to the field
    double encaissementTotal = 0;  // the checkout's total to cash, on every row
    double nbrepce = 1;            // quantity
    QString rayon;                 // department name, cut to the field
    std::optional<double> prixpce; // unit price; none from the automatic cash-in
    double rabaisPourcent = 0;
    double rabaisFr = 0;
    double prixTotalPce = 0; // the line's total after discount
    double fraisCaisse = 0;  // its share of the payment type's surcharge, unrounded
    double typeRayon = 0;
    double drapeau = 1; // 0 only for the till's quick checkout
    std::optional<double> numArtStock;
};

// Why these rows cannot be written, as a message; empty when they can. The till number of this
// workstation (GlbNumCaisse) must be a whole number of the journal's field, and every whole
// number of a row must fit its field: a setting or a line the field cannot hold would otherwise
// stop the writing halfway.
QString refusJournal(const QList<LigneCaisse>& lignes);

// Adds one row to the journal `caisse` (a record set on table Caisse, which serves every row of
// one checkout): the day of `moment` as a date value and `moment` itself as the time, the till
// and shop numbers of this workstation, and the line. Every row of one action takes the moment
// the action began, so that its rows never fall on two days. The caller holds the transaction.
void EcritLigneCaisse(db::Recordset& caisse, const LigneCaisse& ligne, const QDateTime& moment);

} // namespace common
