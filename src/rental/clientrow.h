#pragma once

#include "platform/db/database.h"
#include "rental/recordinput.h"

#include <QtGlobal>

namespace rental {

// Brings the Client row whose key the record holds (NumClient) up to date with its client
// block, or adds a new row when it holds no key (below 1). A key whose row is gone
// writes nothing. Returns the key of the row written, 0 when none was. Texts longer than their
// field are cut to it.
qint32 ModifieInfoClient(db::Database& base, const FicheSaisie& fiche);
// Whether ModifieInfoClient would write anything: a row to add, or a field of the client's row
// that the window's client block would change. False when the key's row is gone.
bool clientAChanger(db::Database& base, const FicheSaisie& fiche);
// ModifieInfoClient on its own (F7 in the country field): in one transaction with the client's row
// in the client-search copy.
qint32 enregistreClient(db::Database& base, const FicheSaisie& fiche);

// Whether a client of that name and first name exists, as the database compares texts.
bool clientExiste(db::Database& base, const QString& nom, const QString& prenom);

// What the save of a new record does with its client.
enum class ClientNouvelle {
    Rien,      // nothing
    MiseAJour, // the linked client's row is brought up to date
    Creation,  // a new client row, unless one of that name appears meanwhile
};

// The decision, taken before anything is stored: the linked client, else the recording rules
// of the settings, the look-up of a client of the same names and, unless `sansQuestion` (the
// identity is one of the shop's codes) or the identity rule says so, the clerk's answer.
ClientNouvelle choixClientNouvelle(db::Database& base, const FicheSaisie& fiche, bool sansQuestion);

// Carries the decision out inside the save; the key of a client row it added, else 0.
qint32 enregistreClientNouvelle(db::Database& base, const FicheSaisie& fiche, ClientNouvelle choix);

} // namespace rental
