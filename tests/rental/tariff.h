#pragma once

#include "common/settings.h"
#include "common/tariff.h"
#include "rental.h"
#include "rental/pricing.h"

#include <utility>
#include <vector>

namespace rentaltest {

// A row added to a table of the main database (or of `base`), field by field; a null QVariant
// leaves a field empty.
inline void ajoute(const QString& table,
                   const std::vector<std::pair<const char*, QVariant>>& champs,
                   db::Database& base = *common::mainDatabase()) {
    db::Recordset row = base.openRecordset(table);
    row.addNew();
    for (const auto& [champ, valeur] : champs)
        row[QLatin1String(champ)] = valeur;
    row.update();
}

// A tariff row of the main database: its category, its day columns from 0 on, the insurance
// category it names and whether it is an insurance row.
inline void tarif(const QString& categorie, const QList<int>& jours, const QString& assurance = {},
                  bool assuranceRow = false) {
    std::vector<std::pair<const char*, QVariant>> champs{
        {"CategoriePrix", categorie},
        {"TextCatAssurance", assurance.isEmpty() ? QVariant() : assurance},
        {"CatAssurance", assuranceRow ? 1 : 0}};
    std::vector<QByteArray> colonnes;
    for (int n = 0; n < jours.size(); ++n)
        colonnes.push_back(common::colonneJours(n).toLatin1());
    for (int n = 0; n < jours.size(); ++n)
        champs.emplace_back(colonnes[n].constData(), jours[n]);
    ajoute(QStringLiteral("Tarif"), champs);
}

// Helmets in the shop, in price category A, with the tariff of that category: no type list of
// the settings holds them.
inline void stock(const QStringList& numeros) {
    tarif(QStringLiteral("A"), {8, 20, 36, 50});
    for (const QString& numero : numeros)
        ajoute(QStringLiteral("Article"),
               {{"NumArticle", numero}, {"Type", "Casque"}, {"CatPrix", "A"}});
}

} // namespace rentaltest
