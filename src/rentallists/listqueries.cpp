/*
 * Builds the SQL text of the rental lists from the globals read by currentListKind and from the
 * occasion on which the list is refreshed. Season lists start from records whose start date lies
 * within a day of today, and daily lists from the unreturned records of their kind. Each occasion
 * then adds the exchange flag and the order, or leaves the query as it is.
 */
#include "rentallists/listqueries.h"

#include "common/globals.h"
#include "platform/basic/conversion.h"
#include "platform/basic/serialdate.h"

namespace rentallists {

namespace {

// The season records starting yesterday, today or tomorrow.
QString seasonWindow(const QDate& today) {
    // Between is inclusive: with today at serial s, the list keeps start dates s − 1, s and s + 1.
    return QStringLiteral("Select * from Location where TypeLoc = -1 and dateD between ") +
           basic::Str(basic::toSerial(today.addDays(-1))) + QStringLiteral(" and ") +
           basic::Str(basic::toSerial(today.addDays(1)));
}

QString dailyBase(const ListKind& kind) {
    return QStringLiteral("select * from Location where TypeLoc = ") +
           QString::number(kind.typeLoc) + QStringLiteral(" and etatloc = False");
}

} // namespace

ListKind currentListKind() {
    return {GlbTypeLoc, GlbZapping == -1, GlbModeAppel == 50};
}

std::optional<QString> listQuery(const ListKind& kind, Occasion occasion, const QDate& today) {
    // An empty query rather than nullopt, so the archive list is emptied instead of kept.
    if (kind.archive) return QString();
    const QString base = kind.season() ? seasonWindow(today) : dailyBase(kind);
    switch (occasion) {
    case Occasion::Opening:
        if (kind.season()) {
            return base + (kind.exchange
                               ? QStringLiteral(" and ZappingFlag = -1 order by nom, prenom")
                               : QStringLiteral(" and ZappingFlag = 0 order by nom, prenom"));
        }
        // The daily opening query does not use the base: it lists TypeLoc 0 with no etatloc
        // condition.
        return kind.exchange ? QStringLiteral("Select * from Location where TypeLoc = 0 and "
                                              "ZappingFlag = -1 order by nom, prenom")
                             : QStringLiteral("Select * from Location where TypeLoc = 0 and "
                                              "ZappingFlag = 0 order by nom, prenom");
    case Occasion::Edited:
        if (kind.exchange)
            return base + QStringLiteral(" and zappingflag = -1  order by nom,prenom");
        return base + (kind.season() ? QStringLiteral(" and zappingflag = 0 order by nom,prenom")
                                     : QStringLiteral(" and zappingflag = 0  order by nom,prenom"));
    case Occasion::Added:
        if (kind.season()) return base;
        return std::nullopt;
    case Occasion::Reset:
        if (kind.exchange)
            return base + QStringLiteral(" and zappingflag = -1  order by nom,prenom");
        // A season reset lists every season record, with no date window.
        return (kind.season() ? QStringLiteral("Select * from Location where TypeLoc = -1")
                              : base) +
               QStringLiteral("  order by nom,prenom");
    }
    return std::nullopt;
}

} // namespace rentallists
