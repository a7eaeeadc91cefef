#include "rental/credit.h"

#include "common/globals.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/basic/strings.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"

#include <limits>

namespace rental {

QString requeteChoixCredit(const QString& nom) {
    // The names through their index, the slips in the file's order as a reading of every slip
    // gives them.
    return QStringLiteral("Select cle,nom, prenom from PretClient where ") +
           db::beginsWith(QStringLiteral("nom"), basic::Trim(nom)) +
           QStringLiteral("  and actif = -1 and PerteDeb = 0 and (totalFrs-TotalAcompte) > .03 "
                          "order by rowid");
}

qint32 ChoixCredit(const QString& nom, const QString& prenom) {
    Q_UNUSED(prenom)
    db::Recordset prets;
    try {
        prets = db::Database::open(sys::toLinuxPath(GlbBasePret))
                    ->openRecordset(requeteChoixCredit(nom));
        prets.eof();
    } catch (const basic::Error& error) {
        // The rental is saved all the same, without a slip for the till.
        ui::MsgBox(QStringLiteral("Les crédits ouverts ne peuvent pas être lus : ") +
                       error.description(),
                   ui::vbExclamation);
        return 0;
    }
    if (prets.eof()) return 0;
    QString invite = QStringLiteral("Liste des crédits trouvés : \r\r0 Aucun crédit correspondant "
                                    "dans cette liste");
    QString dernier;
    for (; !prets.eof(); prets.moveNext()) {
        dernier = prets["cle"].text();
        invite += u'\r' + dernier + u' ' + prets["nom"].text() + u' ' + prets["prenom"].text();
    }
    const QString reponse = ui::InputBox(invite, QStringLiteral("Crédit"), dernier);
    // A key beyond the numbers a slip can have chooses none.
    const double cle = basic::Round(basic::Val(reponse));
    return cle >= std::numeric_limits<qint32>::min() && cle <= std::numeric_limits<qint32>::max()
               ? static_cast<qint32>(cle)
               : 0;
}

} // namespace rental
