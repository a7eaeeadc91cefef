#pragma once

#include "platform/db/recordset.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace print {
class Printer;
}

// The rules of the reservation list: its queries, its clipboard text and its printed list.
namespace rentallists {

// The column names as the query's select list spells them, in its order; empty without one.
QStringList colonnesRequete(const QString& requete);

// The reservations that cover the day of serial number `jour`, by article number.
QString requeteAujourdhui(qint64 jour);

// The search's query: each criterion given, in this order, narrows it: the article number
// containing `article`, the last day after the day of serial number `jour` (strictly), the name
// containing `nom`. The typed texts are quoted and stand for themselves: only the "*" around
// them is a pattern. None when no criterion is given.
std::optional<QString> requeteRecherche(const QString& article, std::optional<qint64> jour,
                                        const QString& nom);

// The listed reservations as the clipboard takes them, one line per row ended by a CR: a blank
// and the key, the article number, the first day, the last day and the name, separated by ";",
// the days as "dd.mm.yyyy".
QString texteListe(db::Recordset& r);

// The printed list of the grid's rows (each row's cells from column 0 on): a header on the first
// page, then each reservation's article number, days and name on one line and its description
// (a sixth cell, when the list has one) below; a new page without header past 95% of the page,
// and the closing line at 95% of the last one. The document is ended.
void imprimeListe(print::Printer& p, const QString& police, const QList<QStringList>& lignes,
                  const QDate& aujourdhui);

} // namespace rentallists
