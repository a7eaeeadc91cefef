#pragma once

#include "common/tilljournal.h"
#include "platform/db/database.h"
#include "till/clientsave.h"
#include "till/salelines.h"
#include "till/stock.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The till's checkout: the sale on the screen becomes the journal rows, the named client's row,
// the closed credit slip, the stock movement and the units for the stock program, all in one
// transaction; the cash drawer, the receipt and the sold-units file follow once it is in.
namespace till {

// The sale as the till window shows it when the clerk records it, read once.
struct Vente {
    QDateTime moment;     // when the action began: the date and time of every row it writes
    qint16 Portee = 1;    // 1 every line, 2 only the last (a deposit line just appended)
    QString MontantTexte; // with Portee 2: the deposit's amount, shown as the receipt's total
    qint16 Drapeau = 1;   // 1, 0 for the quick checkout
    QList<TextesLigne> lignes;
    QString Net, RabaisFr;
    QString EncaissementTotal;   // the total to cash
    QString EncaissementArrondi; // the same rounded to 0.05, as the client's row takes it
    QString FraisPourcent;       // the payment type's surcharge %
    QString TypePaiement;
    QString Recu, Rendu;
    QString NumeroFacture;
    QString CleFiche; // the credit slip loaded, "0" when none
    ClientCaisse client;
};

// What the clerk decided before the sale is stored.
struct ChoixVente {
    bool client = false; // the client block saved with the sale, its turnover raised by the sale
    bool recu = false;   // the receipt printed once the sale is in
};

// What the storing of a sale did.
struct VenteStockee {
    bool pretDejaSolde = false; // the slip was closed at another till: nothing was written
    qint32 client = 0;          // the key of the client row written, 0 for none
    double chiffreAffaires = 0; // the turnover that row holds now
    QStringList absents;        // stock codes whose article the stock database lacks
};

// The journal row of one sale line, from its entries in DetailArticle, DetailArticle2,
// DetailTypeRayon and StockList. The discount amount is recomputed from the line's quantity,
// price and percentage, rounded to 0.05 with halves up. `acompte`: the deposit line recorded
// alone, whose whole stock entry is read as the number (a blank: 0). The caller adds what all
// rows of the checkout share (payment type, total, surcharge, flag).
common::LigneCaisse ligneJournal(const QString& detailArticle, const QString& detailArticle2,
                                 const QString& typeRayon, const QString& stockList, bool acompte);

// The lines that the sale records, by their index: all with Portee 1, the last with Portee 2.
QList<int> lignesEnregistrees(const Vente& vente);
// The journal rows of the sale, with what all of them share.
QList<common::LigneCaisse> journalVente(const Vente& vente);

// The name under which the credit database joins a transaction of the main database.
inline const QString AliasPret = QStringLiteral("BasePret");

// The stock lines that the sale moves: Portee 1 only, the lines with a stock article.
QList<LigneStock> lignesStock(const Vente& vente);

// Why the sale cannot be recorded (no line, a setting or line the journal cannot hold), as a
// message; empty when it can. Checked before any transaction begins.
QString refusVente(const Vente& vente);

// Writes the sale's rows in the caller's transaction on `base`: the credit database attached as
// AliasPret when a slip is loaded (Portee 1), and `mouvement` given when lignesStock() has lines.
// Nothing is written when the loaded slip is no longer open (pretDejaSolde).
VenteStockee ecritVente(db::Database& base, const Vente& vente, const ChoixVente& choix,
                        MouvementStock* mouvement);

// Stores the sale as one transaction of the main database, with the credit and stock databases
// attached to it: with `choix.client` the client block (its turnover raised by the total to
// cash), the journal rows, with Portee 1 the loaded slip closed, the stock counts and units and
// the row of a named client (name and first name). All of them, or none when one fails
// (basic::Error) or when the slip is no longer open.
VenteStockee stockeVente(db::Database& base, const Vente& vente, const ChoixVente& choix);

} // namespace till
