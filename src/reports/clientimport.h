#pragma once

#include <QString>

namespace db {
class Database;
}

namespace reports {

// Adds a client of `base` for every line of the ";" text file `fichier` (a Linux path; UTF-8 or
// UTF-16 after their marks, UTF-8 when valid, cp1252 otherwise): title, name, first name, three
// address lines, a field not kept, the postal code, the locality, the country, the e-mail address
// and the telephone, the title and street cut to 25 characters and the postal code to 7; "IMP" as
// identity and the fixed values of a new client otherwise. The whole file or nothing, in one
// transaction: a value too long for its field is error 13 naming its line and field, a file that is
// not text in those encodings error 321, the file unread error 53 or 75. The clients added.
int importeClients(db::Database& base, const QString& fichier);

} // namespace reports

// The tools menu's client import: what the file must hold, then the file chosen and imported.
void ImportClient_Click();
