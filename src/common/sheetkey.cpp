/*
 * Makes and reads the date-time keys of sheets: a key is a serial date-time written as text and
 * read back from it, and a new key steps on one second at a time until the caller's test, or for
 * course sheets a database window, finds it free; cleLibre repeats that choice inside a save.
 */
#include "common/sheetkey.h"

#include "platform/basic/conversion.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QLocale>

namespace common {

QString texteCleFiche(const QVariant& champ) {
    if (champ.isNull()) return QStringLiteral("0");
    // The shortest text that reads back as the same double, never with an exponent.
    return QString::number(champ.toDouble(), 'f', QLocale::FloatingPointShortest);
}

double cleFicheDepuisTexte(const QString& cellule) {
    return basic::Val(cellule);
}

double nouvelleCleFiche(const QDateTime& maintenant, const std::function<bool(double)>& prise) {
    for (QDateTime t = maintenant;; t = t.addSecs(1))
        if (const double cle = basic::Val(basic::CStr(basic::toSerial(t))); !prise(cle)) return cle;
}

QString requeteFicheCours(double cle, double ecart) {
    return QStringLiteral("Select * from FichesCours where Datefiche between ") +
           basic::Str(cle - ecart) + QStringLiteral(" and ") + basic::Str(cle + ecart) +
           QStringLiteral(" order by Abs(DateFiche -") + basic::Str(cle) + u')';
}

bool cleCoursPrise(db::Database& base, double cle) {
    return !base.openRecordset(requeteFicheCours(cle, EcartChargementCours)).eof();
}

double nouvelleCleCours(db::Database& base, const QDateTime& maintenant,
                        const std::function<bool(double)>& prise) {
    return nouvelleCleFiche(
        maintenant, [&](double cle) { return (prise && prise(cle)) || cleCoursPrise(base, cle); });
}

double cleLibre(double cle, const std::function<bool(double)>& prise) {
    if (!prise(cle)) return cle;
    return nouvelleCleFiche(basic::fromSerial(cle).addSecs(1), prise);
}

} // namespace common
