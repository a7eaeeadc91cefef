#pragma once

#include "platform/db/database.h"
#include "rental/recordinput.h"
#include "rental/soldarticle.h"

#include <QHash>
#include <QString>
#include <QtGlobal>

namespace rental {

// What the save of a stored record settled before storing anything: the questions, the till
// and the archiving of sold articles all come first, so that no window waits while the rows
// are written.
struct ChoixExistante {
    bool cumul = false;      // the day's cash row
    bool historique = false; // a payment history row, by the seller below
    QString vendeur;
    bool quittance = false;          // the automatic cash-in row
    bool client = false;             // the client row brought up to date, or added
    bool libere = false;             // the record's open flag cleared: the window closes
    QHash<int, VenteArticle> ventes; // sold articles to archive, by grid row
};

// Stores the changes of the stored record `cle` as one transaction: the day's cash and history
// rows, the client, the header row, the cash-in row and the lines, with the article-archive
// database attached when sold articles move into it. All of them, or none when one fails.
// Refused (Refus), with nothing written, when the rows cannot hold the record as it stands (a
// number beyond its field, a text too long for a field that is not cut), and
// when another workstation changed or deleted the record or its lines since `fiche.chargee` was
// read. The title, the state and the client of the header row keep what is stored, unless this
// save adds the client row: the record then names it, so that the next save brings it up to
// date instead of adding another. Returns its key, else 0.
qint32 stockeFicheExistante(db::Database& base, const FicheSaisie& fiche, qint32 cle,
                            const ChoixExistante& choix);

} // namespace rental
