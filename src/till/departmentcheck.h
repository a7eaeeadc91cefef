#pragma once

#include <QString>

namespace till {

// Whether the entry row may become a sale line. `rubrique` comes back with every double quote
// made two apostrophes, as the field then shows it and the line stores it. A total that
// differs from price, quantity and discount by more than half a unit asks whether to go on. A
// line sold by department (`codeBar` worth 0) whose department is missing offers to create it
// in `Rayon`, and is accepted whether it is created or not; a stock article line (`codeBar`
// above 0) is never looked up. A database that fails is reported and the line refused.
bool ControleRayon(QString& rubrique, const QString& prix, const QString& rabais,
                   const QString& total, const QString& quantite, const QString& codeBar);

} // namespace till
