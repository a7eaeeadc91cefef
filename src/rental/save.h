#pragma once

#include "platform/db/database.h"
#include "rental/clientrow.h"
#include "rental/recordinput.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <stdexcept>

namespace rental {

// What the save of a new record settled with the clerk before storing anything, so that no
// question waits while the rows are written.
struct ChoixNouvelle {
    ClientNouvelle client = ClientNouvelle::Rien;
    bool historique = false; // a payment history row, by the seller below
    QString vendeur;
    bool quittance = false; // the automatic cash-in row
    bool cumul = false;     // the day's cash row
};

// What the storing of a new record did.
struct FicheStockee {
    qint32 cle = 0;           // the record's number
    qint32 nouveauClient = 0; // the key of the client row it added, 0 for none
};

// Stores a new record and every row that goes with it as one transaction of the main database:
// all of them, or none when one fails. The record's number is the counter's, taken when its
// row is begun, or with GlbControleCle 1 the first one above it that no record uses; the
// history row, the lines and the day's cash row carry it.
FicheStockee stockeNouvelleFiche(db::Database& base, const FicheSaisie& fiche,
                                 const ChoixNouvelle& choix);

// One line row for each grid row that holds an article, in grid order.
void EnregistreLignes(db::Database& base, const QList<QStringList>& lignes, qint32 cle);

// The seller of a payment, chosen by number in the list of sellers; false when the number is
// none of the list's (below 0 or beyond its end).
bool demandeVendeur(const QStringList& vendeurs, QString& vendeur);

// The seller of a save's payment history row: GlbVendeurFiche when every save is recorded
// (GlbHistoriqueTotal 1), else the text of the hidden list, asked for by number when it is shorter
// than 3 characters. False when the answer names no seller: no row then.
bool vendeurHistorique(const FicheSaisie& fiche, QString& vendeur);

// The till window for the record on screen, which it reads while it opens.
void ouvreCaisse();

// A save refused before anything is stored: what() is its message in the program's language,
// which the error boundary shows, and the record stays on screen.
class Refus : public std::runtime_error {
public:
    explicit Refus(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Refuses (Refus) a record that its rows cannot hold as it stands (refusSaisie), before anything
// is asked or stored.
void verifieSaisie(db::Database& base, const FicheSaisie& fiche);

} // namespace rental
