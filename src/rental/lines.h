#pragma once

#include "common/rentalline.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

// The rules of a rental line's cells.
namespace rental {

// The columns of a line (common/rentalline.h).
using namespace common::ligne;

// A yes/no cell flipped: the no text becomes the yes text, any other text the no text.
QString bascule(const QString& cellule);

// The days of a Jours or J.a. cell: the leading number of the trimmed text rounded, 0 for an
// empty cell, held within 16 bits.
qint16 joursCellule(const QString& cellule);

// A time "hh:mm" as the whole number hhmm (the first two characters, then the fourth and fifth).
qint16 heureHhmm(const QString& heure);
// The current time as hhmm.
qint16 heureActuelle();

// The last day of a season rental opened on `aujourdhui`: 30 April of the year of the day six
// months back, plus one.
QString finDeSaison(const QDate& aujourdhui);

// A date cell's day, or an invalid date when the cell holds none.
QDate dateCellule(const QString& cellule);

// The typed article number as stored: a leading "I" of either case and the zeros after it
// dropped, then GlbPrefixeArticle put before it. The caller's number holds the result too.
QString NormaliseNumArticle(QString& numero);

// The query of the reservations of an article that overlap the period from day `debut` to day
// `fin` (serial day numbers); the typed number is quoted, never pasted.
QString requeteReservation(const QString& article, qint64 debut, qint64 fin);

// Whether a reservation of the reservation database GlbBaseDonneeRes overlaps the period of the
// line: the warning for the first one found, or "" when the article is free.
QString ArticleReserve(const QString& article, const QString& debut, const QString& fin);

} // namespace rental
