/*
 * Removes the record row found by its key, then each line row whose cleloc matches, all inside one
 * db::Transaction that is committed only after both removals have run.
 */
#include "rentallists/deletion.h"

#include "platform/basic/conversion.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace rentallists {

void effaceLocation(db::Database& base, qint32 cle) {
    db::Transaction transaction(base);
    db::Recordset location =
        base.openRecordset(QStringLiteral("Select * from Location where cle = ") + basic::Str(cle));
    if (!location.eof()) location.remove();
    db::Recordset lines = base.openRecordset(
        QStringLiteral("Select * from detailoc where cleloc = ") + basic::Str(cle));
    for (; !lines.eof(); lines.moveNext())
        lines.remove();
    transaction.commit();
}

} // namespace rentallists
