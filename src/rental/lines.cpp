/*
 * Turns the texts of a rental line's cells into values: yes/no flips, day counts, hhmm times,
 * dates and article numbers, with the season's end date. It also checks articles against the
 * reservation database: ArticleReserve turns both dates into serial day numbers, builds its query
 * with requeteReservation and words the first overlap it finds.
 */
#include "rental/lines.h"

#include "common/globals.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/serialdate.h"
#include "platform/basic/strings.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rental {

QString bascule(const QString& cellule) {
    return cellule == GlbNon ? GlbOui : GlbNon;
}

qint16 joursCellule(const QString& cellule) {
    // " 2.6 " gives 3, and a count of 40000 read from elsewhere is held at 32767.
    const double jours = std::nearbyint(basic::Val(basic::Trim(cellule)));
    // A day count beyond 16 bits is refused by the typing; one read from elsewhere is held.
    return static_cast<qint16>(std::clamp<double>(jours, std::numeric_limits<qint16>::min(),
                                                  std::numeric_limits<qint16>::max()));
}

qint16 heureHhmm(const QString& heure) {
    // Mid counts from 1, so "09:45" joins "09" and "45" and gives 945.
    return static_cast<qint16>(basic::Val(basic::Left(heure, 2) + basic::Mid(heure, 4, 2)));
}

qint16 heureActuelle() {
    return heureHhmm(basic::Format(basic::Now(), QStringLiteral("hh:mm")));
}

QString finDeSaison(const QDate& aujourdhui) {
    // A day in October of year Y goes back to April of Y, so the season ends on 30.04 of Y+1; a
    // day in March of Y goes back to September of Y-1, so it ends on 30.04 of Y.
    return QStringLiteral("30.04.") + QString::number(aujourdhui.addMonths(-6).year() + 1);
}

QDate dateCellule(const QString& cellule) {
    return basic::IsDate(cellule) ? basic::DateValue(cellule).date() : QDate();
}

QString NormaliseNumArticle(QString& numero) {
    QString partie = numero;
    if (basic::UCase(basic::Left(numero, 1)) == QLatin1String("I")) {
        qsizetype debut = 1;
        // Only the zeros right after the "I" go: "I0070" keeps "70", and "I000" leaves nothing
        // before the prefix is added.
        while (debut < numero.size() && numero.at(debut) == u'0')
            ++debut;
        partie = numero.mid(debut);
    }
    numero = GlbPrefixeArticle + partie;
    return numero;
}

QString requeteReservation(const QString& article, qint64 debut, qint64 fin) {
    const QString s = QString::number(debut);
    const QString e = QString::number(fin);
    // The three cases are a reservation starting inside the period, one ending inside it, and one
    // covering it from end to end.
    return QStringLiteral("Select Article1, DateDu, DateAu,nom from ResArticle where Article1 = ") +
           db::quoteText(basic::Trim(article)) + QStringLiteral(" and ((DateDu between ") + s +
           QStringLiteral(" and ") + e + QStringLiteral(") or (DateAu between ") + s +
           QStringLiteral(" and ") + e + QStringLiteral(") or (DateDu <= ") + s +
           QStringLiteral(" and DateAu >=") + e + QStringLiteral("))");
}

QString ArticleReserve(const QString& article, const QString& debut, const QString& fin) {
    const auto jour = [](const QString& date) {
        return static_cast<qint64>(basic::toSerial(basic::DateValue(date)));
    };
    // The reservation database is opened again on each call.
    const auto base = db::Database::open(sys::toLinuxPath(GlbBaseDonneeRes));
    db::Recordset reservation =
        base->openRecordset(requeteReservation(article, jour(debut), jour(fin)));
    // Only the first overlapping row found is reported.
    if (reservation.eof()) return {};
    const auto date = [&](const char* champ) {
        return basic::Format(reservation.value(champ).toDateTime(), QStringLiteral("dd.MM.yyyy"));
    };
    return QStringLiteral("L'article n° ") + reservation["Article1"].text() +
           QStringLiteral(" est reserve du ") + date("DateDu") + QStringLiteral(" au ") +
           date("DateAu") + QStringLiteral(" en faveur de : ") + reservation["nom"].text();
}

} // namespace rental
