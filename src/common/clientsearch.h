#pragma once

#include <QString>
#include <QStringList>

// The name searches of the client and hotel pick lists: query texts that the lists keep and
// show, built from what the clerk typed.

// "champ Between "lower" and "upper"": the texts that begin like the typed one (BorneInferieure
// and BorneSuperieure), whatever the case; the bounds are quoted, so a typed quote stays a
// quote.
QString PlageNoms(const QString& champ, const QString& texte);

// The query of the client pick list for F6 in a surname field (`depuisNom`) or a first-name
// field: a range on the surname, on the first name or on both, ordered by name and first name
// but for a surname alone searched from the first-name field; "" when both are empty.
QString requeteClientNoms(const QString& nom, const QString& prenom, bool depuisNom);

// The localities of a Swiss postal code in the table TableLoc, as the table holds them.
QStringList LocalitesNpa(double npa);

// Fills a locality list (a sorted combo box) with the localities of a Swiss postal code, 1000 to
// 9658, and chooses the alphabetically first; the country field becomes "SUISSE" when any is
// found. Outside that range nothing changes; a code without localities empties the list.
template <class Liste, class Pays> void RempliLocalites(Liste& localites, Pays& pays, double npa) {
    if (npa <= 999 || npa >= 9659) return;
    const QStringList trouvees = LocalitesNpa(npa);
    localites.Clear();
    for (const QString& localite : trouvees)
        localites.AddItem(localite);
    if (trouvees.isEmpty()) return;
    pays.setText(QStringLiteral("SUISSE"));
    localites.setListIndex(0);
}
