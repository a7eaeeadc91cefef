#pragma once

#include "masterdata.h"

namespace masterdatatest {

// The hotel windows' cases: hotels written straight into the main database and read back.
class HotelWindows : public Editor {
protected:
    static void hotel(qint16 cle, const char* residence) {
        db::Recordset row = common::mainDatabase()->openRecordset(QStringLiteral("Hotel"));
        row.addNew();
        row["Cle"] = cle;
        row["Residence"] = QString::fromUtf8(residence);
        row.update();
    }
    // Each hotel by key as "key|residence|locality|free".
    static QStringList hotels() {
        QStringList lignes;
        for (db::Recordset r = common::mainDatabase()->openRecordset(
                 QStringLiteral("Select * from Hotel order by Cle"));
             !r.eof(); r.moveNext())
            lignes << r["Cle"].text() + u'|' + r["Residence"].text() + u'|' + r["Localite"].text() +
                          u'|' + r["MontantNull"].text();
        return lignes;
    }
};

} // namespace masterdatatest
