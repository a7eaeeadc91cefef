#pragma once

#include "common/editor.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <span>

class ReservationArticleED;

namespace print {
class Printer;
}

// The rules and the storage of an article reservation: one ResArticle row of the reservation
// database, the article `Article1` booked from `DateDu` to `DateAu`, both days included. The
// rental window reads the same rows to warn of an overlapping period (rental::ArticleReserve).
namespace rentallists {

// The weekday name of a date: French for the language number 1, German for every other one,
// English included, as the reservation window has always shown it.
QString JourDate(const QDate& date);

// The description of the article of that number in the main database: brand, model and size
// joined by ", ", "-" for each one missing; none when no article has that number.
std::optional<QString> descriptionArticle(db::Database& base, const QString& numero);

// The two date boxes of a reservation, as typed.
struct Periode {
    QString du;
    QString au;
};

// The period after "+" (sens 1) or "-" (sens -1) in the first-day box (`premier`) or the
// last-day box; none when that box holds no date. The other day follows when the moved one
// would pass it: the last day never before the first, the first day never after the last.
std::optional<Periode> toucheDate(const Periode& periode, bool premier, int sens);

// Every field the editor shows, with its control.
std::span<const common::Liaison<ReservationArticleED>> liaisonsReservation();

// The query of the reservation of that key.
QString requeteCleReservation(qint32 cle);

// The editor's mode applied: a new row from the snapshot (ModeAjout), the row of `cle` rewritten
// (ModeModification) or deleted (ModeSuppression), found as `commeCharge` holds it
// (common::valeursLigne).
common::IssueMode stockeReservation(db::Database& base, qint16 mode, qint32 cle,
                                    const std::optional<QVariantList>& commeCharge,
                                    const common::Saisie& saisie);

// What the reservation ticket shows, as the window shows it.
struct Ticket {
    QString article;
    QString description;
    QString nom;
    QString du;
    QString au;
    QString commentaire;
};

// The ticket's lines on the printer's pitch fonts; the document is ended.
void imprimeTicket(print::Printer& p, const Ticket& ticket);

} // namespace rentallists
