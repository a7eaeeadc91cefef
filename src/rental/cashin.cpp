/*
 * Builds one till-journal line from a rental's amounts and hands it, with the open Caisse table
 * and the save time, to EcritLigneCaisse.
 */
#include "rental/cashin.h"

#include "common/globals.h"
#include "common/tilljournal.h"
#include "platform/db/recordset.h"

namespace rental {

void EncaisseQuittance(db::Database& base, const QString& rayon, double rabaisPourcent,
                       double rabaisFr, double total, double totalLigne, double fraisCaisse,
                       const QString& typePaiement, const QDateTime& moment) {
    common::LigneCaisse ligne;
    ligne.typePaiement = typePaiement;
    ligne.encaissementTotal = total;
    ligne.rayon = rayon;
    ligne.rabaisPourcent = rabaisPourcent;
    ligne.rabaisFr = rabaisFr;
    ligne.prixTotalPce = totalLigne;
    ligne.fraisCaisse = fraisCaisse;
    ligne.typeRayon = GlbTypeLoc == 1 ? 6 : 5;
    // The whole Caisse table is opened by name, and EcritLigneCaisse writes the line into it.
    db::Recordset caisse = base.openRecordset(QStringLiteral("Caisse"));
    common::EcritLigneCaisse(caisse, ligne, moment);
}

} // namespace rental
