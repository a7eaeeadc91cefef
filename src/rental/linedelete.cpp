/*
 * Deletes one stored line of a rental record and writes the record's new line count, both inside
 * one transaction that is committed at the end.
 */
#include "rental/linedelete.h"

#include "platform/db/recordset.h"

namespace rental {

bool SupprimeLigneStockee(db::Database& base, qint32 cleDetail, qint32 cleLocation, int restants) {
    db::Transaction transaction(base);
    db::Recordset ligne =
        base.openRecordset(QStringLiteral("Select * from Detailoc where CleDetailLoc = ") +
                           QString::number(cleDetail));
    // When the line row is missing, the count is still written, and the function returns false.
    const bool stockee = !ligne.eof();
    if (stockee) ligne.remove();
    db::Recordset fiche =
        base.openRecordset(QStringLiteral("Select NbreArtL from Location where cle = ") +
                           QString::number(cleLocation));
    // A missing record row skips the count but still commits the line's deletion.
    if (!fiche.eof()) {
        fiche.edit();
        fiche["NbreArtL"] = restants;
        fiche.update();
    }
    transaction.commit();
    return stockee;
}

} // namespace rental
