#include "till/clientsave.h"

#include "common/clientcopy.h"
#include "common/globals.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "till/caisse.h"

namespace till {

namespace {

// What the till keeps of a client in the client's row. The block's fields take longer texts than
// the table holds (100 characters of name, 25 of card number, any length in the combo boxes):
// they are cut to the field rather than refusing the client.
constexpr unsigned PartiesClient = common::Coordonnees | common::PaysCarte | common::Conditions |
                                   common::ChiffreAffaires | common::Facturation;

} // namespace

QString refusClient(const ClientCaisse& client) {
    if (common::entierClientTient(client.bloc.Rabais)) return {};
    return QStringLiteral("Le rabais du client doit être compris entre -32768 et 32767 : ") +
           client.bloc.Rabais;
}

qint32 EditAddClient(db::Database& base, const ClientCaisse& c, qint16 mode) {
    // The known client is always rewritten; a new one is added only under the identity rule.
    if (mode != 1 && !(GlbEnrClientIdentite == 1 && !c.bloc.Identite.isEmpty())) return 0;

    db::Recordset row;
    if (mode == 1) {
        row = base.openRecordset(QStringLiteral("Select * from Client where cle = ") +
                                 QString::number(qint64(basic::Val(c.NumClient))));
        // Deleted at another workstation meanwhile: nothing to rewrite.
        if (row.eof()) return 0;
        row.edit();
    } else {
        row = base.openRecordset(QStringLiteral("Client"));
        row.addNew();
    }
    common::ecritClient(row, c.bloc, PartiesClient);
    // The key of the row written itself: the table's last row may be another workstation's new
    // client by now.
    const qint32 cle = row["Cle"].value().toInt();
    row.update();
    common::reporteClient(base, cle);
    return cle;
}

qint32 EnregistreModifieClient(db::Database& base, const ClientCaisse& client) {
    return EditAddClient(base, client, basic::Val(client.NumClient) > 0 ? 1 : 2);
}

qint32 enregistreClient(db::Database& base, const ClientCaisse& client) {
    return common::enregistreClientSeul(base,
                                        [&] { return EnregistreModifieClient(base, client); });
}

void ajouteClient(db::Database& base, const ClientCaisse& client) {
    common::enregistreClientSeul(base, [&] {
        db::Recordset row = base.openRecordset(QStringLiteral("Client"));
        row.addNew();
        common::ecritClient(row, client.bloc, common::Coordonnees | common::PaysCarte);
        const qint32 cle = row["Cle"].value().toInt();
        row.update();
        common::reporteClient(base, cle);
        return cle;
    });
}

} // namespace till

till::ClientCaisse Caisse::clientSaisi() const {
    return {common::saisieClient(controlesClient()), TextNumClient->Text()};
}

bool Caisse::ControleClient() {
    const QString refus = till::refusClient(clientSaisi());
    if (refus.isEmpty()) return true;
    ui::MsgBox(refus, ui::vbCritical, QStringLiteral("Error"));
    TextRabais->setFocus();
    return false;
}

void Caisse::EnregistreModifieClient() {
    const qint32 cle = till::enregistreClient(*common::mainDatabase(), clientSaisi());
    // The next save from this window rewrites this row instead of adding another.
    if (cle > 0) TextNumClient->setText(QString::number(cle));
}
