#pragma once

class Location;

namespace db {
class Recordset;
}

namespace rental {

// Writes the window's client block into the current row of a Client record set being added or
// edited: the texts as they stand, the weights and sole lengths as their whole numbers. The
// e-mail, the billing address, the discount and the turnover are never written.
void EcritBlocClient(const Location& fenetre, db::Recordset& client);

// Adds the client block as a new Client row of the main database (nothing is looked up first,
// and the window keeps no key of the new row).
void AjouteClient(const Location& fenetre);

} // namespace rental
