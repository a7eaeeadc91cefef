#pragma once

#include "rental.h"
#include "rental/pricing.h"

namespace rentaltest {

// A tariff row of the main database: its category, its day columns from 0 on, the insurance
// category it names and whether it is an insurance row.
inline void tarif(const QString& categorie, const QList<int>& jours, const QString& assurance = {},
                  bool assuranceRow = false) {
    db::Recordset row = rental::basePrincipale()->openRecordset(QStringLiteral("Tarif"));
    row.addNew();
    row["CategoriePrix"] = categorie;
    for (int n = 0; n < jours.size(); ++n)
        row[rental::colonneJours(n)] = jours[n];
    row["TextCatAssurance"] = assurance.isEmpty() ? QVariant() : assurance;
    row["CatAssurance"] = assuranceRow ? 1 : 0;
    row.update();
}

} // namespace rentaltest
