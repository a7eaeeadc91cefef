#include "till/caisse.h"

#include "common/fieldtext.h"
#include "common/globals.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"

#include <cmath>
#include <limits>

void Caisse::ecritAdresseClient(db::Recordset& client) const {
    const std::pair<const char*, QString> textes[] = {{"Titre", ComboTitre->Text()},
                                                      {"Nom", Text1->Text()},
                                                      {"Prenom", Text2->Text()},
                                                      {"Adresse", Text3->Text()},
                                                      {"Adresse2", TxtAdresse2->Text()},
                                                      {"Adresse3", TxtAdresse3->Text()},
                                                      {"Npa", Text4->Text()},
                                                      {"Localite", Text5->Text()},
                                                      {"Telephon", Text6->Text()},
                                                      {"Identite", Text7->Text()},
                                                      {"NumCarteCredit", NumCarteCredit->Text()},
                                                      {"DateEcheance", TxtDateEcheance->Text()},
                                                      {"Pays", Combo1->Text()}};
    // The block's fields take longer texts than the table holds (100 characters of name, 25 of
    // card number, any length in the combo boxes): cut to the field rather than refusing the
    // client.
    for (const auto& [champ, valeur] : textes)
        common::texteCoupe(client[champ], valeur);
}

bool Caisse::ControleClient() {
    // The discount is stored as a 16-bit whole number, rounded as the table rounds it.
    const double rabais = std::nearbyint(basic::Val(TextRabais->Text()));
    if (rabais >= std::numeric_limits<qint16>::min() &&
        rabais <= std::numeric_limits<qint16>::max())
        return true;
    ui::MsgBox(QStringLiteral("Le rabais du client doit être compris entre -32768 et 32767 : ") +
                   TextRabais->Text(),
               ui::vbCritical, QStringLiteral("Error"));
    TextRabais->setFocus();
    return false;
}

void Caisse::EnregistreModifieClient() {
    EditAddClient(basic::Val(TextNumClient->Text()) > 0 ? 1 : 2);
}

void Caisse::EditAddClient(qint16 mode) {
    // The known client is always rewritten; a new one is added only under the identity rule.
    if (mode != 1 && !(GlbEnrClientIdentite == 1 && !Text7->Text().isEmpty())) return;

    const std::shared_ptr<db::Database> base = common::mainDatabase();
    db::Transaction transaction(*base);
    db::Recordset client;
    if (mode == 1) {
        client = base->openRecordset(QStringLiteral("Select * from Client where cle = ") +
                                     QString::number(qint64(basic::Val(TextNumClient->Text()))));
        // Deleted at another workstation meanwhile: nothing to rewrite.
        if (client.eof()) return;
        client.edit();
    } else {
        client = base->openRecordset(QStringLiteral("Client"));
        client.addNew();
    }
    ecritAdresseClient(client);
    client["Rabais"] = basic::Val(TextRabais->Text());
    client["CAClient"] = basic::Val(TextCAClient->Text());
    const std::pair<const char*, QString> facturation[] = {
        {"FacTitre", ComboFacTitre->Text()},     {"FacNom", TxtFacNom->Text()},
        {"FacPrenom", TxtFacPrenom->Text()},     {"FacAdresse1", TxtFacAdresse->Text()},
        {"FacAdresse2", TxtFacAdresse2->Text()}, {"FacAdresse3", TxtFacAdresse3->Text()},
        {"FacNpa", TxtFacNpa->Text()},           {"FacLocalite", TxtFacLocalite->Text()},
        {"FacPays", ComboTxtFacPays->Text()}};
    for (const auto& [champ, valeur] : facturation)
        common::texteCoupe(client[champ], valeur);
    // The key of the row written itself: the table's last row may be another workstation's
    // new client by now.
    const qint64 cle = client["Cle"].value().toLongLong();
    client.update();
    transaction.commit();
    // The next save from this window rewrites this row instead of adding another.
    TextNumClient->setText(QString::number(cle));
}
