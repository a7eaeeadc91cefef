#pragma once

#include "platform/db/database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

// Rentals still to be paid, turned into invoices to debtors of the invoice database or into
// credit slips of the till. Both take the rentals of one kind (daily or season) that carry a
// full address and have not been invoiced yet.
namespace invoice {

// What a rental invoiced gets as its payment type; such a rental is never offered again.
inline const QString MarqueFacture = QStringLiteral("Facturé");

// One rental to invoice, its Null fields read as "" or 0.
struct LocationAFacturer {
    qint32 cle = 0;
    QString Titre, Nom, Prenom, Adresse, Adresse2, Adresse3, Npa, Localite, Pays;
    QString NumCarteCredit, DateEcheance;
    QVariant DateD; // Null when the rental has none
    double Rabais = 0, AEncaisse = 0, Encaissement = 0;
};

// The rentals of a kind still to be paid, with a name, first name, place and postal code, whose
// payment type is set and is not "Facturé", in the database's order.
QList<LocationAFacturer> locationsAFacturer(db::Database& principale, bool saison);

// A debtor of the invoice database, as the choice among several lists it.
struct DebiteurTrouve {
    qint32 Numero = 0;
    QString Nom, Prenom, Adresse1, Npa, Localite;
};

// The debtors whose name, first name, postal code and place equal the rental's, in the
// database's order. `prefixe` names the invoice database's tables ("" or an alias and a point).
QList<DebiteurTrouve> debiteursDe(db::Database& base, const QString& prefixe,
                                  const LocationAFacturer& location);

// The question that lets the clerk choose among several debtors found.
QString choixDebiteur(const QList<DebiteurTrouve>& debiteurs);

// --- To debtors -----------------------------------------------------------------------------

// The invoice database's alias on the main database's connection while a run invoices.
inline const QString AliasFactures = QStringLiteral("Factures");

// What one rental's invoicing was decided on: its debtor (0 for a new one made from the rental),
// the run's print run and department name, and the day.
struct FacturationLocation {
    qint32 debiteur = 0;
    qint32 numTirage = 0;
    QString rayon;
    QDate jour;
};

struct LocationFacturee {
    enum Etat {
        Faite,
        DebiteurInconnu, // no debtor has the number chosen: nothing written
        DejaFacturee,    // invoiced or changed meanwhile at another workstation: nothing written
    } etat = Faite;
    qint32 debiteur = 0;
    qint32 numFacture = 0;
};

// The rental's debtor (its amounts raised, or new), its invoice with its entry, a deposit entry
// when something was cashed, and the rental marked "Facturé", in one transaction of `principale`
// with the invoice database attached as AliasFactures.
LocationFacturee factureLocation(db::Database& principale, const LocationAFacturer& location,
                                 const FacturationLocation& choix);

// The list line of a rental: whether its debtor exists, then its fields, ending with CR.
QString ligneListe(const LocationAFacturer& location, bool debiteurExiste);

// --- On credit slips ------------------------------------------------------------------------

// The department of a run's slip lines: its name and its type, a setting's leading number.
struct RayonFiche {
    QString nom;
    QString type;
};

// One open credit slip of one line per rental, all in one transaction of the credit database;
// gives the slips' keys in order. The rentals are left as they are.
QList<qint32> ecritFichesCredit(db::Database& credit, const QList<LocationAFacturer>& locations,
                                const RayonFiche& rayon);

// The names of the rentals handled, each "name first-name" and CR, as the run shows and logs
// them.
QString listeNoms(const QList<LocationAFacturer>& locations);

// The log of a slip run: the names and a line end, replacing the last run's.
void ecritLogFacturation(const QString& noms);

} // namespace invoice
