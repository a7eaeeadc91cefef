#pragma once

#include <QString>

#include <initializer_list>

namespace db {
class Database;
class Recordset;
} // namespace db

// The tools menu's files for mail merges and label runs: each is written anew (a failure keeps
// the previous file) as cp1252 text with CR LF after every line, fields joined by ";" as stored.
namespace reports {

// The current row's fields of those names as the files write them (Null as the empty text),
// joined by `separateur`.
QString champs(db::Recordset& ligne, std::initializer_list<const char*> noms, QChar separateur);

// The addresses of the clients whose credit slips (PretClient of `pret`) are active, not written
// off and not settled, by name and first name, one line a slip; the lines written.
int exporteAdressesCredit(db::Database& pret, const QString& fichier);

// The rental card codes "WX00000020" … of `nombre` cards from `premier` on; none for a count of
// 0 or less. Error 6 when a card number would leave the 16-bit range.
void ecritCartesLocation(const QString& fichier, qint32 premier, qint32 nombre);

// The renters' addresses and amounts of the rent-to-sell lines of the records starting after day
// `debut` and ending before day `fin` (serial day numbers, both limits left out); the lines
// written after the header.
int exporteLocationVente(db::Database& base, qint32 debut, qint32 fin, const QString& fichier);

// The reminder list: one line a record with lines still out (season records, and the daily ones
// too when `journalieres`), its address and up to 150 of those articles; the records written
// after the header.
int ecritRappel(db::Database& base, bool journalieres, const QString& fichier);

} // namespace reports

// The tools menu's commands: each asks what it needs, writes its file and says where it is.
void ExportCredit_Click();
void MnListCartLoc_Click();
void ListeAdLocVente_Click();
void MNUARTICLENONRENDU_Click();
