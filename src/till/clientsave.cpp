#include "till/clientsave.h"

#include "common/fieldtext.h"
#include "common/globals.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "till/caisse.h"

#include <cmath>
#include <limits>

namespace till {

namespace {

// The block's address, identity and card fields into a Client row. The block's fields take
// longer texts than the table holds (100 characters of name, 25 of card number, any length in
// the combo boxes): cut to the field rather than refusing the client.
void ecritAdresseClient(db::Recordset& row, const ClientCaisse& c) {
    const std::pair<const char*, const QString&> textes[] = {{"Titre", c.Titre},
                                                             {"Nom", c.Nom},
                                                             {"Prenom", c.Prenom},
                                                             {"Adresse", c.Adresse},
                                                             {"Adresse2", c.Adresse2},
                                                             {"Adresse3", c.Adresse3},
                                                             {"Npa", c.Npa},
                                                             {"Localite", c.Localite},
                                                             {"Telephon", c.Telephone},
                                                             {"Identite", c.Identite},
                                                             {"NumCarteCredit", c.NumCarteCredit},
                                                             {"DateEcheance", c.DateEcheance},
                                                             {"Pays", c.Pays}};
    for (const auto& [champ, valeur] : textes)
        common::texteCoupe(row[champ], valeur);
}

} // namespace

QString refusClient(const ClientCaisse& client) {
    // The discount is stored as a 16-bit whole number, rounded as the table rounds it.
    const double rabais = std::nearbyint(basic::Val(client.Rabais));
    if (rabais >= std::numeric_limits<qint16>::min() &&
        rabais <= std::numeric_limits<qint16>::max())
        return {};
    return QStringLiteral("Le rabais du client doit être compris entre -32768 et 32767 : ") +
           client.Rabais;
}

qint32 EditAddClient(db::Database& base, const ClientCaisse& c, qint16 mode) {
    // The known client is always rewritten; a new one is added only under the identity rule.
    if (mode != 1 && !(GlbEnrClientIdentite == 1 && !c.Identite.isEmpty())) return 0;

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
    ecritAdresseClient(row, c);
    row["Rabais"] = basic::Val(c.Rabais);
    row["CAClient"] = basic::Val(c.CAClient);
    const std::pair<const char*, const QString&> facturation[] = {
        {"FacTitre", c.FacTitre},       {"FacNom", c.FacNom},
        {"FacPrenom", c.FacPrenom},     {"FacAdresse1", c.FacAdresse1},
        {"FacAdresse2", c.FacAdresse2}, {"FacAdresse3", c.FacAdresse3},
        {"FacNpa", c.FacNpa},           {"FacLocalite", c.FacLocalite},
        {"FacPays", c.FacPays}};
    for (const auto& [champ, valeur] : facturation)
        common::texteCoupe(row[champ], valeur);
    // The key of the row written itself: the table's last row may be another workstation's new
    // client by now.
    const qint32 cle = row["Cle"].value().toInt();
    row.update();
    return cle;
}

qint32 EnregistreModifieClient(db::Database& base, const ClientCaisse& client) {
    return EditAddClient(base, client, basic::Val(client.NumClient) > 0 ? 1 : 2);
}

void ajouteClient(db::Database& base, const ClientCaisse& client) {
    db::Recordset row = base.openRecordset(QStringLiteral("Client"));
    row.addNew();
    ecritAdresseClient(row, client);
    row.update();
}

} // namespace till

till::ClientCaisse Caisse::clientSaisi() const {
    return {ComboTitre->Text(),      Text1->Text(),          Text2->Text(),
            Text3->Text(),           TxtAdresse2->Text(),    TxtAdresse3->Text(),
            Text4->Text(),           Text5->Text(),          Text6->Text(),
            Text7->Text(),           Combo1->Text(),         NumCarteCredit->Text(),
            TxtDateEcheance->Text(), TextRabais->Text(),     TextCAClient->Text(),
            ComboFacTitre->Text(),   TxtFacNom->Text(),      TxtFacPrenom->Text(),
            TxtFacAdresse->Text(),   TxtFacAdresse2->Text(), TxtFacAdresse3->Text(),
            TxtFacNpa->Text(),       TxtFacLocalite->Text(), ComboTxtFacPays->Text(),
            TextNumClient->Text()};
}

bool Caisse::ControleClient() {
    const QString refus = till::refusClient(clientSaisi());
    if (refus.isEmpty()) return true;
    ui::MsgBox(refus, ui::vbCritical, QStringLiteral("Error"));
    TextRabais->setFocus();
    return false;
}

void Caisse::EnregistreModifieClient() {
    const qint32 cle = till::EnregistreModifieClient(*common::mainDatabase(), clientSaisi());
    // The next save from this window rewrites this row instead of adding another.
    if (cle > 0) TextNumClient->setText(QString::number(cle));
}
