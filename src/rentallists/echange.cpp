/*
 * Applies pure date and text rules to the exchange of a rental line's article, built on the shared
 * period step common::pasPeriode and the shared number and date parsing.
 */
#include "rentallists/echange.h"

#include "common/binding.h"
#include "platform/basic/datetime.h"
#include "platform/basic/strings.h"

namespace rentallists {

DatesEchange propositionEchange(const QDateTime& maintenant, qint16 heureChgP, qint16 heureChgS,
                                const QDate& ancienDebut, const QDate& ancienFin, int joursAvant) {
    // The time becomes a number hhmm so that it compares directly with the change-over settings;
    // 7:05 gives 705.
    const int hhmm = maintenant.time().hour() * 100 + maintenant.time().minute();
    const QDate aujourdhui = maintenant.date();
    DatesEchange dates;
    // With heureChgP 800 and heureChgS 1800: at 19:30 (1930) the new line starts tomorrow; at
    // 12:00 (1200) it starts today, since 1200 has not passed 1800.
    dates.debut = hhmm >= heureChgP && hhmm > heureChgS ? aujourdhui.addDays(1) : aujourdhui;
    dates.fin = ancienFin < dates.debut ? dates.debut : ancienFin;
    // Example: joursAvant 2 and an old start three days before the new start give 5; a new start
    // before the old one lowers the count, possibly below 0.
    dates.ecoules = joursAvant + static_cast<int>(ancienDebut.daysTo(dates.debut));
    return dates;
}

std::optional<DatesEchange> pasEchange(const DatesEchange& dates, common::BoutPeriode bout,
                                       int pas) {
    if (!dates.debut.isValid() || !dates.fin.isValid()) return std::nullopt;
    const bool debut = bout == common::BoutPeriode::Debut;
    // Moves that take the start back, the start itself or both dates with the end, give back
    // an elapsed day: none is left to give back, nothing moves.
    const bool rendUnJour = debut ? pas < 0 : pas < 0 && dates.debut >= dates.fin;
    // Checked before pasPeriode, so a blocked move changes neither date.
    if (rendUnJour && dates.ecoules <= 0) return std::nullopt;
    const auto periode = common::pasPeriode(dates.debut, dates.fin, bout, pas, 1);
    if (!periode) return std::nullopt;
    DatesEchange suivantes{periode->debut, periode->fin, dates.ecoules};
    if (debut && pas > 0) ++suivantes.ecoules;
    if (rendUnJour) --suivantes.ecoules;
    return suivantes;
}

FinLigne finAncienneLigne(const QDate& ancienDebut, const QDate& nouveauDebut) {
    return {nouveauDebut.addDays(-1), ancienDebut.daysTo(nouveauDebut)};
}

int joursChamp(const QString& texte) {
    return common::entierTexte(texte);
}

std::optional<QChar> categoriePrix(const QString& texte) {
    const QString categorie = basic::Trim(texte);
    if (categorie.isEmpty()) return std::nullopt;
    const QChar lettre = categorie.at(0);
    if (lettre.unicode() < 48 || lettre.unicode() > 123) return std::nullopt;
    return lettre;
}

QDate dateChamp(const QString& texte) {
    return basic::IsDate(texte) ? basic::DateValue(texte).date() : QDate();
}

} // namespace rentallists
