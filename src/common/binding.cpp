/*
 * Converts between record fields and control texts: number, signed, amount and date texts, typed
 * numbers rounded into Integer and Long fields, and check-box values. The private adaptors fix
 * each helper's Null text. The Conversion constants at the end pair one load adaptor with one
 * store adaptor, so a binding table names a constant such as Montant instead of a helper and its
 * default.
 */
#include "common/binding.h"

#include "common/helpers.h"
#include "platform/basic/conversion.h"
#include "platform/basic/format.h"
#include "platform/basic/serialdate.h"
#include "platform/basic/strings.h"
#include "platform/ui/controls.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <limits>

namespace common {

namespace {

// Null counts as false; any other value is read by QVariant::toBool.
bool vrai(const QVariant& champ) {
    return !champ.isNull() && champ.toBool();
}

// Rounds valeurTexte's value with nearbyint (halves to even under the default rounding mode), then
// clamps it to Entier's range before the cast, so an out-of-range text saturates instead of
// overflowing: for qint16, "2.5" gives 2, "3.5" gives 4 and "70000" gives 32767.
template <class Entier> Entier entier(const QString& texte) {
    const double arrondi = std::nearbyint(valeurTexte(texte));
    return static_cast<Entier>(std::clamp<double>(arrondi, std::numeric_limits<Entier>::min(),
                                                  std::numeric_limits<Entier>::max()));
}

} // namespace

QString texteNombre(const QVariant& champ, const QString& siNul) {
    return champ.isNull() ? siNul : basic::CStr(champ.toDouble());
}

QString texteSigne(double nombre) {
    return basic::Str(nombre);
}

QString texteSigneCoupe(const QVariant& champ, const QString& siNul) {
    return champ.isNull() ? siNul : basic::Trim(basic::Str(champ.toDouble()));
}

QString texteMontant(const QVariant& champ, const QString& siNul) {
    return champ.isNull() ? siNul : FormatMontant(champ.toDouble());
}

// A blank box is accepted, as is any text nombreSaisi accepts; the message quotes the trimmed
// text, so "  12a " appears as "12a".
QString refusNombreSaisi(const QString& nom, const QString& texte) {
    if (texte.trimmed().isEmpty() || nombreSaisi(texte)) return {};
    return QCoreApplication::translate("common",
                                       "\"%1\" is not a number for %2: nothing was saved.")
        .arg(texte.trimmed(), nom);
}

qint16 entierTexte(const QString& texte) {
    return entier<qint16>(texte);
}

qint32 longTexte(const QString& texte) {
    return entier<qint32>(texte);
}

int caseSiVrai(const QVariant& champ) {
    return vrai(champ) ? ui::vbChecked : ui::vbUnchecked;
}

int caseSiFaux(const QVariant& champ) {
    return vrai(champ) ? ui::vbUnchecked : ui::vbChecked;
}

bool vraiSiCochee(int valeur) {
    return valeur != ui::vbUnchecked;
}

bool fauxSiCochee(int valeur) {
    return valeur == ui::vbUnchecked;
}

QString texteDate(const QDate& date) {
    return basic::Format(basic::dateTime(date), QStringLiteral("dd.mm.yyyy"));
}

QString texteDateChamp(const QVariant& champ) {
    return champ.isNull() ? QString() : texteDate(champ.toDateTime().date());
}

namespace {

QString texteChamp(const QVariant& champ) {
    return champ.isNull() ? QString() : champ.toString();
}
QVariant texteTel(const QString& texte) {
    return texte;
}
QVariant sansBlancs(const QString& texte) {
    return basic::Trim(texte);
}
QVariant valeur(const QString& texte) {
    return valeurTexte(texte);
}
QString nombre(const QVariant& champ) {
    return texteNombre(champ);
}
QString nombreOuVide(const QVariant& champ) {
    return texteNombre(champ, {});
}
// Null is formatted as 0, so the load shows "0" and never an empty box.
QString nombreArrondi(const QVariant& champ) {
    return basic::Format(champ.isNull() ? 0 : champ.toDouble(), QStringLiteral("#0"));
}
QString signe(const QVariant& champ) {
    return texteSigneCoupe(champ);
}
QString montant(const QVariant& champ) {
    return texteMontant(champ);
}
QString montantOuVide(const QVariant& champ) {
    return texteMontant(champ, {});
}
QString caseCochee(const QVariant& champ) {
    return QString::number(caseSiVrai(champ));
}
// A true field is shown as ui::vbTrue rather than ui::vbChecked; cochee stores it back as true
// because vraiSiCochee accepts every value but ui::vbUnchecked.
QString caseProgramme(const QVariant& champ) {
    return QString::number(caseSiVrai(champ) != ui::vbUnchecked ? ui::vbTrue : ui::vbUnchecked);
}
// The text is read with QString::toInt, which gives 0 for a text that is not a whole number.
QVariant cochee(const QString& texte) {
    return vraiSiCochee(texte.toInt());
}
QString caseInversee(const QVariant& champ) {
    return QString::number(caseSiFaux(champ));
}
QVariant nonCochee(const QString& texte) {
    return fauxSiCochee(texte.toInt());
}

} // namespace

// Texte and Date share the store side texteTel, so a date is stored as the text typed, unparsed.
const Conversion Texte{texteChamp, texteTel};
const Conversion TexteSansBlancs{texteChamp, sansBlancs};
const Conversion Nombre{nombre, valeur};
const Conversion NombreOuVide{nombreOuVide, valeur};
const Conversion NombreArrondi{nombreArrondi, valeur};
const Conversion Signe{signe, valeur};
const Conversion Montant{montant, valeur};
const Conversion MontantOuVide{montantOuVide, valeur};
const Conversion Date{texteDateChamp, texteTel};
const Conversion Case{caseCochee, cochee};
const Conversion CaseProgramme{caseProgramme, cochee};
const Conversion CaseInversee{caseInversee, nonCochee};

} // namespace common
