#include "rental/cashin.h"

#include "common/globals.h"
#include "common/printing.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/db/recordset.h"
#include "platform/print/printers.h"
#include "rental/rowvalues.h"

namespace rental {

void EncaisseQuittance(db::Database& base, const QString& rayon, double rabaisPourcent,
                       double rabaisFr, double total, double totalLigne, double fraisCaisse,
                       const QString& typePaiement) {
    db::Recordset caisse = base.openRecordset(QStringLiteral("Caisse"));
    caisse.addNew();
    caisse["Date"] = basic::Format(basic::Now(), QStringLiteral("dd.mm.yyyy"));
    caisse["Heure"] = basic::Now();
    caisse["NumMagasin"] = GlbNumStock.text();
    caisse["NumCaisse"] = GlbNumCaisse.text();
    texteCoupe(caisse["TypePaiement"], typePaiement);
    caisse["EncaissementTotal"] = total;
    caisse["Nbrepce"] = 1;
    texteCoupe(caisse["Rayon"], rayon);
    caisse["rabaisPourcent"] = rabaisPourcent;
    caisse["RabaisFr"] = rabaisFr;
    caisse["PrixTotalPce"] = totalLigne;
    caisse["FraisCaisse"] = fraisCaisse;
    caisse["Drapeau"] = 1;
    caisse["TypeRayon"] = GlbTypeLoc == 1 ? 6 : 5;
    caisse.update();
}

void TiroirQuittance() {
    BasculeImprimante(GlbImprimanteCaisse);
    try {
        print::Printer& printer = print::printer();
        if (!GlbPoliceTicket.isEmpty() && GlbOuvertureCaisse == 1)
            printer.setFontName(GlbPoliceTicket);
        if (GlbOuvertureCaisse == 1) {
            printer.setOrientation(1);
            OuvreTiroirCaisse();
        }
        printer.EndDoc(); // also without the drawer, as every till print ends
    } catch (...) {
        BasculeImprimante(GlbImprimanteLoc);
        throw;
    }
    BasculeImprimante(GlbImprimanteLoc);
}

} // namespace rental
