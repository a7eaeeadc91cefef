#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>

namespace common {

// The date-time key of a line's mounting or course sheet: the sheets are found by equality
// with it, so the text carries every digit the number needs to come back the same ("0" for
// none), and the number is read back from that text.
QString texteCleFiche(const QVariant& champ);
double cleFicheDepuisTexte(const QString& cellule);

// A new sheet's key: the date-time to the second, as its 15-digit text carries it, moved on by
// a second while `prise` says the key belongs to another line already.
double nouvelleCleFiche(const QDateTime& maintenant, const std::function<bool(double)>& prise);

} // namespace common
