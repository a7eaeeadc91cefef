#pragma once

#include <QVariant>
#include <QtGlobal>

#include <vector>

namespace db {
class Database;
} // namespace db

// The till's departments and payment types, as every window that lists them reads them: each
// row with its fields (a Null field an invalid QVariant), in the table's stored order, never
// sorted, since the default payment type is a position in that order (GlbNumTypePaiement).
namespace common {

struct RayonLu {
    qint32 Cle = 0;
    QVariant Rayons;        // the department's name
    QVariant MontantDefaut; // its default price
    QVariant TypeRayon;     // its department type number
};

struct TypePaiementLu {
    qint32 Cle = 0;
    QVariant TypePaiement; // the payment type's name
    QVariant Pourcent;     // its surcharge in per cent
};

// The rows of Rayon and of TypePaiement in the main database `base`.
std::vector<RayonLu> litRayons(db::Database& base);
std::vector<TypePaiementLu> litTypesPaiement(db::Database& base);

} // namespace common
