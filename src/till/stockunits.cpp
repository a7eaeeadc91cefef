#include "till/stockunits.h"

#include "common/globals.h"
#include "platform/basic/recordfile.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"

#include <QStringList>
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

// Appends the units after record `precedent` of a locked file: the records, then the header
// naming the last of them.
void ajoute(basic::RecordFile& fichier, qint32 precedent, const QList<basic::Record>& unites) {
    qint32 numero = precedent;
    for (const basic::Record& u : unites)
        fichier.put(++numero, u.bytes());
    fichier.sync();
    basic::Record entete(fichier.get(1));
    entete.setInt16(0, 0);
    entete.setInt32(2, numero);
    entete.setInt32(6, 0);
    fichier.put(1, entete.bytes());
    fichier.sync();
}

// Writes the units waiting for the file of `jour`, unless another workstation did or they are
// in the file already: their places kept, their records, one header, then they leave the table.
void ecritJour(db::Database& base, const QString& jour) {
    basic::RecordFile fichier(sys::toLinuxPath(fichierVentesStock(jour)), LongueurEnregistrement);
    fichier.lock();
    // Read under the lock: the workstation that held it may have written them meanwhile.
    const QString requete =
        QStringLiteral("Select * from VenteStockAttente where Jour = %1 order by Cle")
            .arg(db::quoteText(jour));
    const qint32 precedent = dernier(fichier);
    QList<qint32> cles;
    QList<basic::Record> aEcrire;
    {
        db::Transaction transaction(base);
        for (db::Recordset u = base.openRecordset(requete); !u.eof(); u.moveNext()) {
            const basic::Record r = unite(qint16(u.value("Magasin").toInt()),
                                          u.value("Article").toInt(), u.value("Taille").toInt());
            cles << u.value("Cle").toInt();
            const QVariant avant = u.value("Avant");
            // A writing cut short after its header: the unit is in its place.
            if (!avant.isNull() && precedent > avant.toInt() &&
                fichier.get(avant.toInt() + 1) == r.bytes())
                continue;
            // Where the unit goes is kept before anything is written.
            u.edit();
            u["Avant"] = precedent + qint32(aEcrire.size());
            u.update();
            aEcrire << r;
        }
        transaction.commit();
    }
    if (!aEcrire.isEmpty()) ajoute(fichier, precedent, aEcrire);
    // Units another sale added meanwhile wait for their turn.
    db::Transaction transaction(base);
    for (db::Recordset u = base.openRecordset(requete); !u.eof(); u.moveNext())
        if (cles.contains(u.value("Cle").toInt())) u.remove();
    transaction.commit();
}

} // namespace

QString fichierVentesStock(const QString& date) {
    return GlbEmplacementProgramme + QStringLiteral("\\Importe\\VtStockFN") + date +
           QStringLiteral(".lst");
}

void EcritVenteStock(const QString& date, qint16 magasin, qint32 article, qint32 taille) {
    basic::RecordFile fichier(sys::toLinuxPath(fichierVentesStock(date)), LongueurEnregistrement);
    fichier.lock();
    ajoute(fichier, dernier(fichier), {unite(magasin, article, taille)});
}

void ecritVentesEnAttente(db::Database& base) {
    QStringList jours;
    for (db::Recordset attente = base.openRecordset(QStringLiteral(
             "Select Jour, min(Cle) from VenteStockAttente group by Jour order by 2"));
         !attente.eof(); attente.moveNext())
        jours << attente.value(0).toString();
    for (const QString& jour : std::as_const(jours))
        ecritJour(base, jour);
}

} // namespace till
