#pragma once

#include "common/invoicing.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

// The invoice database: debtors (`Debiteur`), their invoices (`Facture`) and the debtor
// journal (`JournalDebiteur`), into which a till sale is invoiced.
namespace invoice {

// A new invoice's own values: a till sale's or a rental's.
struct NouvelleFacture {
    qint32 debiteur = 0;
    QDate date, echeance;
    QString description;
    qint16 nbreRappel = 0;
    double montantDu = 0, montantPaye = 0, resteDu = 0;
    qint32 numTirage = 0;
    QString descriptionText;
};
// Appends one invoice to `facture` (a record set on the table), its chapters from the settings,
// and gives its number.
qint32 ajouteFacture(db::Recordset& facture, const NouvelleFacture& f);

// A till sale's invoice: its print run is GlbNumTirage, less one when it prints at once
// (`imprime` 1).
qint32 CreationFacture(db::Recordset& facture, qint32 debiteur, const QDate& dateFacture,
                       const QString& description, qint16 nbreRappel, const QDate& echeance,
                       double montantDu, double montantPaye, double resteDu, qint16 imprime);

// Appends one journal entry to `journal`, the values in the order of its fields.
void PassageEcriture(db::Recordset& journal, qint32 numFacture, const QString& dateEcriture,
                     qint16 debit, qint16 credit, const QString& libelle, qint16 comptabilise,
                     double montant, qint16 typeEcriture, qint16 rappel, double montantReel,
                     qint16 nbrePiece, double montantBrut, double tva, double pourcent);

// The invoice of a till sale to a debtor, on `jour`, due 30 days later, and one journal entry
// per line of the sale (deposits included), in line order; gives the invoice number.
qint32 EcritureFacturation(db::Database& base, qint32 debiteur, const QString& description,
                           qint16 imprime, const VenteFacture& vente, const QDate& jour);

// What the clerk decided: the debtor chosen (0 for a new one made from the till's client
// block) and whether the invoice prints at once.
struct ChoixFacturation {
    qint32 debiteur = 0;
    bool imprime = false;
};
struct FactureEnregistree {
    qint32 debiteur = 0;
    qint32 numFacture = 0;
};
// The new debtor when asked, the invoice and its entries, in one transaction: all of them are
// in the file or none.
FactureEnregistree enregistreFacture(db::Database& base, const VenteFacture& vente,
                                     const ChoixFacturation& choix, const QDate& jour);

} // namespace invoice
