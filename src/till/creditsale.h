#pragma once

#include "platform/db/database.h"
#include "till/checkout.h"
#include "till/clientsave.h"
#include "till/creditslip.h"
#include "till/salelines.h"
#include "till/stock.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace print {
class Printer;
}

// The till's goods put on a credit slip, and a slip settled: each user action is one
// transaction of the main database with the credit and stock databases attached, its questions
// asked before and its prints made after.
namespace till {

// An open slip of a person, as the question that chooses among several lists it.
struct FicheOuverte {
    qint32 cle = 0;
    QString nom, prenom, adresse, npa, localite;
    double impressions = 0; // NbreImpression, Null counting 0
};

// The query of the open slips of a name and first name, each trimmed and compared whole.
QString requeteFichesOuvertes(const QString& nom, const QString& prenom);
// Its rows, in the order the query gives them.
QList<FicheOuverte> fichesOuvertes(db::Database& credit, const QString& nom, const QString& prenom);
// The prompt that lists several open slips of one person.
QString inviteFichesOuvertes(const QList<FicheOuverte>& fiches);

// What one action writes, read from the till once the clerk has answered every question.
struct EcriturePret {
    enum Genre { Nouveau, Extension, Solde };
    Genre genre = Nouveau;
    QDateTime moment; // when the action began
    // Nouveau: the slip loaded in the till, closed since the new one replaces it (0 none);
    // Extension and Solde: the slip extended or settled.
    qint32 cle = 0;
    // Nouveau: the header and every line; Extension: the lines added; Solde: the settling
    // deposit.
    Pret pret;
    double totalFrs = 0;     // Extension: the goods added to TotalFrs
    double acompte = 0;      // Extension: the deposit added to TotalAcompte; Solde: TotalAcompte
    QList<LigneStock> stock; // Solde: the goods that leave the stock
    std::optional<ClientCaisse> client; // the client block saved as it stands
    std::optional<Vente> vente;         // the sale or the deposit recorded in the journal
    ChoixVente choixVente;
};

// What the action did.
struct PretStocke {
    enum Etat {
        Fait,
        VenteRefusee, // the slip that the sale closes was closed at another till
        PretAbsent,   // the slip to extend or settle no longer exists
        PretFerme,    // it was closed meanwhile
    };
    Etat etat = Fait;
    qint32 cle = 0;    // the slip written
    qint32 client = 0; // the key of the client row that `client` saved, 0 none
    VenteStockee vente;
};

// The action's rows, all of them or none (a refusal, or basic::Error): the client row, the
// sale's rows (ecritVente), then the slip: a new one with its lines after the loaded one is
// closed; or the extended slip's totals raised and its lines added; or the settling deposit's
// line, the slip closed with its deposits at `acompte`, and its goods out of the stock. The
// slip's totals are stored rounded to the cent.
PretStocke stockePret(db::Database& base, const EcriturePret& ecriture);

// What the credit-slip ticket shows, read from the till when the clerk asks for it.
struct TicketPret {
    QString nom, prenom, carte, echeance;
    QList<TextesLigne> lignes;
    bool duJour = false; // only the goods lines dated `jour`
    QString jour;        // "dd.mm.yyyy"
    QString totalNet, totalRabais, total, resteDu;
};

// The ticket on the current printer, its last document ended; nothing without a line.
void imprimeTicketPret(print::Printer& printer, const TicketPret& ticket);

} // namespace till
