#pragma once

#include "platform/db/database.h"

#include <QtGlobal>

#include <functional>
#include <optional>

// The client-search copy (GlbBaseClientRecherche): a copy of the main database that the client
// pick list reads. Its refresh copies the whole file; between two refreshes every client saved
// through the program is written into it too, in the save's own transaction, so that F6 finds
// it at once.
namespace common {

// Makes the copy from the main database when the settings name one that does not exist yet.
// basic::Error when it cannot be made.
void assureCopieClients();

// The copy joined to a client save for its lifetime: made before the save's transaction begins,
// since a file joins a transaction only when attached before it. Nothing when the settings name
// no copy, when it is missing or the main file itself, or inside a transaction already.
class CopieClients {
public:
    explicit CopieClients(db::Database& base);
    ~CopieClients();
    CopieClients(const CopieClients&) = delete;
    CopieClients& operator=(const CopieClients&) = delete;

private:
    db::Database& base_;
    std::optional<db::Attachment> attache_;
};

// A client row written on its own (not with a record or a sale): `ecrit` writes it and returns
// its key, in one transaction with the copy joined.
qint32 enregistreClientSeul(db::Database& base, const std::function<qint32()>& ecrit);

// Inside a save that holds a CopieClients: the copy's row of key `cle` made as the main file now
// holds it (added, rewritten, or deleted when the main file no longer has it). Nothing when no
// copy is joined to the save.
void reporteClient(db::Database& base, qint32 cle);

} // namespace common
