#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>

namespace db {
class Database;
} // namespace db

namespace common {

// The date-time key of a line's mounting or course sheet: the sheets are found by equality
// with it, so the text carries every digit the number needs to come back the same ("0" for
// none), and the number is read back from that text.
QString texteCleFiche(const QVariant& champ);
double cleFicheDepuisTexte(const QString& cellule);

// A new sheet's key: the date-time to the second, as its 15-digit text carries it, moved on by
// a second while `prise` says the key belongs to another line already.
double nouvelleCleFiche(const QDateTime& maintenant, const std::function<bool(double)>& prise);

// Course sheets are found within a window about their key rather than by equality: wide enough
// to load a sheet whose key lost its last digits on the way, narrow enough that writing and
// deleting reach only the sheet of that second.
constexpr double EcartChargementCours = 0.00005;
constexpr double EcartEcritureCours = 0.000005;

// The course sheets whose key lies within `ecart` of `cle`, the nearest first; the bounds are
// written with a point and at most 15 digits whatever the locale.
QString requeteFicheCours(double cle, double ecart);

// Whether a stored course sheet would be loaded under `cle`: a new key must find none, so that
// a new sheet never shows or overwrites another workstation's.
bool cleCoursPrise(db::Database& base, double cle);

// A new course sheet's key: the date-time to the second, moved on while a sheet lies near it
// or `prise` (another line's key, say) takes it.
double nouvelleCleCours(db::Database& base, const QDateTime& maintenant,
                        const std::function<bool(double)>& prise = {});

// The key a new sheet is stored under, chosen inside its save's transaction: `cle` itself when
// `prise` says no stored sheet holds it, else the next second that is free. The key handed to
// the window is only a proposal: another workstation may have stored a sheet of the same second
// since.
double cleLibre(double cle, const std::function<bool(double)>& prise);

} // namespace common
