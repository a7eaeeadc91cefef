/*
 * Picks the smallest key that no row of table Hotel uses by flagging every key the rows hold, then
 * adds a hotel row under it. AjouteHotel opens a transaction before the search, so the key is
 * chosen and written inside the same write.
 */
#include "common/hotelkey.h"

#include "common/globals.h"
#include "common/settings.h"
#include "platform/basic/error.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QCoreApplication>

#include <limits>
#include <vector>

namespace common {

qint16 CleLibreHotel() {
    constexpr int Derniere = std::numeric_limits<qint16>::max();
    // One flag per key from 0 to 32767, which is 32768 entries, so the rows may come in any order;
    // index 0 is never chosen.
    std::vector<bool> prise(Derniere + 1, false);
    db::Recordset hotels = mainDatabase()->openRecordset(QStringLiteral("Select Cle from Hotel"));
    for (; !hotels.eof(); hotels.moveNext()) {
        const QVariant cle = hotels.value(0);
        if (cle.isNull()) continue;
        const qint64 n = cle.toLongLong();
        // Keys below 1 or above 32767 cannot be chosen, so they are skipped and never index past
        // the vector.
        if (n >= 1 && n <= Derniere) prise[n] = true;
    }
    for (int cle = 1; cle <= Derniere; ++cle) {
        if (!prise[cle]) {
            GlbCleHotel = static_cast<qint16>(cle);
            return GlbCleHotel;
        }
    }
    throw basic::Error(
        basic::err::Overflow,
        QCoreApplication::translate("common", "Overflow: every hotel key up to 32767 is taken"));
}

qint16 AjouteHotel(const QString& residence) {
    // The key is chosen inside the write so that two workstations cannot both take it.
    const auto base = mainDatabase();
    db::Transaction transaction(*base);
    const qint16 cle = CleLibreHotel();
    db::Recordset hotel = base->openRecordset(QStringLiteral("Hotel"));
    hotel.addNew();
    hotel["Cle"] = cle;
    hotel["Residence"] = residence;
    for (const char* champ : {"Telephone", "Fax", "Adresse", "Npa", "Localite"})
        hotel[champ] = QStringLiteral("-");
    hotel.update();
    transaction.commit();
    return cle;
}

} // namespace common
