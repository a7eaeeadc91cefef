#pragma once

#include "common/clientblock.h"
#include "common/editor.h"
#include "platform/db/database.h"
#include "till/salelines.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <span>

class Caisse;

// Credit slips: goods a client took away on credit or on approval, with the deposits paid on
// them. A slip is one PretClient row of the credit database and one DetailPretClient row per
// line; each line is the ten texts of a till line at one index of the till's lists, stored as
// the till shows them, so that loading a slip puts back exactly what was written.
namespace till {

// The slip's own header fields, each with the till control that shows it and their conversion
// pair: the load shows them, the recording reads them back. The client block and its billing
// address are the shared block's (common::lisPretClient, common::ecritPretClient).
std::span<const common::Liaison<Caisse>> liaisonsPret();

// A slip as the till shows it.
struct Pret {
    common::BlocClient client; // names, address, card, expiry, discount, billing address
    common::Saisie fiche;      // the fields of liaisonsPret(), by name, as their controls show them
    QString resteDu;           // goods less deposits, "#0.00", a Null total counting 0
    QList<TextesLigne> lignes; // by ListDate, lines without a date first
};

// The slip `cle` and its lines; none when no row has that key (deleted at another workstation).
std::optional<Pret> lisPret(db::Database& credit, qint32 cle);

// A new slip, in force, with its lines, as one transaction; returns its key. The client's texts
// and the comment are cut to their fields, a line's description to its 50 characters; the other
// texts of a line, which the till keeps within their fields, are written as they stand.
qint32 ajoutePret(db::Database& credit, const Pret& pret);
// The same in the caller's transaction, the tables named with `prefixe` before them ("" or an
// attached database's alias and a point).
qint32 ecritPret(db::Database& base, const QString& prefixe, const Pret& pret);
// Lines appended to the slip `cle`, as ecritPret writes them; without `typeRayon` their
// TypeRayon stays Null (the settling deposit's row).
void ecritLignesPret(db::Database& base, const QString& prefixe, qint32 cle,
                     const QList<TextesLigne>& lignes, bool typeRayon = true);

// The client row the slip is linked to, when `NumeroClient` names one that still exists.
std::optional<common::BlocClient> clientDuPret(db::Database& base, double numeroClient);

// The condition of an open slip, as the queries of the slips put it: in force, and the deposits
// not equal to the goods, compared exactly (a Null total is never open).
inline const QString ConditionPretOuvert =
    QStringLiteral("Actif = -1 and TotalAcompte <> TotalFrs");

// The ten entries of a deposit line of `montant` taken on `date` ("dd.mm.yyyy") under the
// department type `typeRayon`: quantity 01, "Acompte" as department and description, the amount
// as unit price and line total, no discount, a blank as buyer and stock code.
TextesLigne ligneAcompte(double montant, const QString& date, const QString& typeRayon);

// The rental records of a name and first name (each a prefix, typed characters taken literally)
// that still have an amount to cash: the query of the till's open-rental warning.
QString requeteClientLoc(const QString& nom, const QString& prenom);

// The invoice texts of a reminder level, from the shop's settings file: level 0 the first set,
// 1 the second, any other value the third.
struct TextesFacture {
    QString titre, paragraphe1, paragraphe2;
};
TextesFacture textesFacture(double niveau);

} // namespace till
