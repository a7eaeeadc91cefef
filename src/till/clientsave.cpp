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

namespace {

// EditAddClient, its row's turnover raised by `vente` in the same write.
ClientEcrit ecritClientCaisse(db::Database& base, const ClientCaisse& c, qint16 mode,
                              double vente) {
    // The known client is always rewritten; a new one is added only under the identity rule.
    if (mode != 1 && !(GlbEnrClientIdentite == 1 && !c.bloc.Identite.isEmpty())) return {};

    db::Recordset row;
    if (mode == 1) {
        row = base.openRecordset(QStringLiteral("Select * from Client where cle = ") +
                                 QString::number(qint64(basic::Val(c.NumeroClient))));
        // Deleted at another workstation meanwhile: nothing to rewrite.
        if (row.eof()) return {};
        row.edit();
    } else {
        row = base.openRecordset(QStringLiteral("Client"));
        row.addNew();
    }
    common::ecritClient(row, c.bloc,
                        mode == 1 ? PartiesClient & ~common::ChiffreAffaires : PartiesClient);
    ClientEcrit ecrit;
    ecrit.chiffreAffaires = row["CAClient"].value().toDouble() + vente;
    row["CAClient"] = ecrit.chiffreAffaires;
    // The key of the row written itself: the table's last row may be another workstation's new
    // client by now.
    ecrit.cle = row["Cle"].value().toInt();
    row.update();
    common::reporteClient(base, ecrit.cle);
    return ecrit;
}

qint16 modeClient(const ClientCaisse& client) {
    return basic::Val(client.NumeroClient) > 0 ? 1 : 2;
}

} // namespace

qint32 EditAddClient(db::Database& base, const ClientCaisse& client, qint16 mode) {
    return ecritClientCaisse(base, client, mode, 0).cle;
}

qint32 EnregistreModifieClient(db::Database& base, const ClientCaisse& client) {
    return EditAddClient(base, client, modeClient(client));
}

ClientEcrit enregistreClientVente(db::Database& base, const ClientCaisse& client, double vente) {
    return ecritClientCaisse(base, client, modeClient(client), vente);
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
