#include "till/stockunits.h"

#include "common/globals.h"
#include "platform/basic/recordfile.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"

#include <QVariant>

#include <algorithm>

namespace till {

namespace {

constexpr int LongueurEnregistrement = 12;

basic::Record unite(qint16 magasin, qint32 article, qint32 taille) {
    basic::Record r(LongueurEnregistrement);
    r.setInt16(0, magasin);
    r.setInt32(2, article);
    r.setInt32(6, taille);
    return r;
}

// The number of the last record that the header of a locked file names, 0 counting as 1.
qint32 dernier(basic::RecordFile& fichier) {
    return std::max(basic::Record(fichier.get(1)).int32(2), 1);
}

// Appends the unit after record `precedent` of a locked file: the record, then the header.
void ajoute(basic::RecordFile& fichier, qint32 precedent, const basic::Record& u) {
    const qint32 numero = precedent + 1;
    fichier.put(numero, u.bytes());
    fichier.sync();
    basic::Record entete(fichier.get(1));
    entete.setInt16(0, 0);
    entete.setInt32(2, numero);
    entete.setInt32(6, 0);
    fichier.put(1, entete.bytes());
    fichier.sync();
}

QString requeteUnite(qint32 cle) {
    return QStringLiteral("Select * from VenteStockAttente where Cle = %1").arg(cle);
}

// Writes the waiting unit `cle`, unless another workstation did or it is in the file already.
void ecritUnite(db::Database& base, qint32 cle) {
    QString jour;
    {
        db::Recordset u = base.openRecordset(requeteUnite(cle));
        if (u.eof()) return;
        jour = u["Jour"].text();
    }
    basic::RecordFile fichier(sys::toLinuxPath(fichierVentesStock(jour)), LongueurEnregistrement);
    fichier.lock();
    // Read again under the lock: the workstation that held it may have written the unit.
    db::Recordset u = base.openRecordset(requeteUnite(cle));
    if (u.eof()) return;
    const basic::Record enregistrement = unite(
        qint16(u.value("Magasin").toInt()), u.value("Article").toInt(), u.value("Taille").toInt());
    const QVariant avant = u.value("Avant");
    // A writing cut short after its header: the unit is in its place.
    const bool ecrite = !avant.isNull() && dernier(fichier) > avant.toInt() &&
                        fichier.get(avant.toInt() + 1) == enregistrement.bytes();
    if (!ecrite) {
        const qint32 precedent = dernier(fichier);
        // Where the unit goes is kept before anything is written.
        u.edit();
        u["Avant"] = precedent;
        u.update();
        ajoute(fichier, precedent, enregistrement);
    }
    u.remove();
}

} // namespace

QString fichierVentesStock(const QString& date) {
    return GlbEmplacementProgramme + QStringLiteral("\\Importe\\VtStockFN") + date +
           QStringLiteral(".lst");
}

void EcritVenteStock(const QString& date, qint16 magasin, qint32 article, qint32 taille) {
    basic::RecordFile fichier(sys::toLinuxPath(fichierVentesStock(date)), LongueurEnregistrement);
    fichier.lock();
    ajoute(fichier, dernier(fichier), unite(magasin, article, taille));
}

void ecritVentesEnAttente(db::Database& base) {
    QList<qint32> cles;
    for (db::Recordset attente =
             base.openRecordset(QStringLiteral("Select Cle from VenteStockAttente order by Cle"));
         !attente.eof(); attente.moveNext())
        cles << attente.value("Cle").toInt();
    for (const qint32 cle : std::as_const(cles))
        ecritUnite(base, cle);
}

} // namespace till
