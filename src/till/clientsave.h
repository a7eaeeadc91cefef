#pragma once

#include "common/clientblock.h"
#include "platform/db/database.h"

#include <QString>
#include <QtGlobal>

// The till's client block stored as a `Client` row.
namespace till {

// The client block as the clerk left it, texts as typed, and the key of a known client's row
// (above 0 when there is one).
struct ClientCaisse {
    common::BlocClient bloc;
    QString NumeroClient;
};

// Why the block cannot be stored (the discount beyond its 16-bit field), as a message; empty
// when it can.
QString refusClient(const ClientCaisse& client);

// Mode 1 rewrites the row whose key the block holds (nothing when it is gone), all but its
// turnover, which another till may have raised since the block was read; mode 2 adds a row when
// GlbEnrClientIdentite is 1 and an identity is given, with the block's turnover. Texts longer
// than their field are cut to it. The key of the row written, 0 when none was. The caller holds
// the transaction when the row goes with others.
qint32 EditAddClient(db::Database& base, const ClientCaisse& client, qint16 mode);
// EditAddClient with mode 1 for a known client, 2 otherwise.
qint32 EnregistreModifieClient(db::Database& base, const ClientCaisse& client);
// EnregistreModifieClient on its own: in one transaction with the client's row in the
// client-search copy.
qint32 enregistreClient(db::Database& base, const ClientCaisse& client);

// What the save of the client block with a sale wrote: the key of the row (0 when none was)
// and the turnover it holds now.
struct ClientEcrit {
    qint32 cle = 0;
    double chiffreAffaires = 0;
};
// EnregistreModifieClient with the sale's total `vente` added to the row's turnover as the file
// holds it (Null counting 0), in the same write and in the caller's transaction, so that sales
// to one client at two tills all count.
ClientEcrit enregistreClientVente(db::Database& base, const ClientCaisse& client, double vente);

// F7 in the country field: the block's address, identity and card appended as a new row, also
// for a client who has one.
void ajouteClient(db::Database& base, const ClientCaisse& client);

} // namespace till
