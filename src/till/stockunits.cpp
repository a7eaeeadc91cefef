#include "till/stockunits.h"

#include "common/globals.h"
#include "platform/basic/recordfile.h"
#include "platform/sys/paths.h"

#include <algorithm>

namespace till {

namespace {

constexpr int LongueurEnregistrement = 12;

} // namespace

QString fichierVentesStock(const QString& date) {
    return GlbEmplacementProgramme + QStringLiteral("\\Importe\\VtStockFN") + date +
           QStringLiteral(".lst");
}

void EcritVenteStock(const QString& date, qint16 magasin, qint32 article, qint32 taille) {
    basic::RecordFile fichier(sys::toLinuxPath(fichierVentesStock(date)), LongueurEnregistrement);
    fichier.lock();
    basic::Record entete(fichier.get(1));
    const qint32 numero = std::max(entete.int32(2), 1) + 1;
    entete.setInt16(0, 0);
    entete.setInt32(2, numero);
    entete.setInt32(6, 0);
    fichier.put(1, entete.bytes());

    basic::Record unite(LongueurEnregistrement);
    unite.setInt16(0, magasin);
    unite.setInt32(2, article);
    unite.setInt32(6, taille);
    fichier.put(numero, unite.bytes());
}

} // namespace till
