#include "rental/cashin.h"

#include "common/globals.h"
#include "common/printing.h"
#include "common/tilljournal.h"
#include "platform/db/recordset.h"
#include "platform/print/printers.h"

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
    db::Recordset caisse = base.openRecordset(QStringLiteral("Caisse"));
    common::EcritLigneCaisse(caisse, ligne, moment);
}

void TiroirQuittance() {
    const ImprimanteCaisse caisse;
    if (GlbOuvertureCaisse == 1) OuvreTiroirCaisse();
    print::printer().EndDoc(); // also without the drawer, as every till print ends
}

} // namespace rental
