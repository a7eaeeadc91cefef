/*
 * Keeps the Client table in step with the client typed into a rental record. ModifieInfoClient
 * writes the record's client parts into a new row, or into the row its client number names.
 * clientAChanger runs the same write on a row it never saves, to tell whether anything would
 * change. choixClientNouvelle decides, asking the clerk when needed, whether a record without a
 * client number creates a client. enregistreClientNouvelle then acts on that choice, checking once
 * more for a duplicate name.
 */
#include "rental/clientrow.h"

#include "common/clientcopy.h"
#include "common/globals.h"
#include "common/language.h"
#include "platform/basic/strings.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "rental/rowvalues.h"

namespace rental {

namespace {

// What the rental window keeps of a client in the client's row. The window takes longer texts
// than the fields hold (250 characters of name, 10 of postal code, 100 of each family first
// name): they are cut, as the record's own header cuts them, rather than refusing the whole save.
constexpr unsigned PartiesClient = common::Coordonnees | common::PaysCarte | common::Famille;

using common::langue;

} // namespace

qint32 ModifieInfoClient(db::Database& base, const FicheSaisie& fiche) {
    db::Recordset client;
    // A client number below 1 adds a row; any other must name an existing row, else 0 comes back
    // and nothing is written.
    if (common::valeurTexte(fiche.NumClient) < 1) {
        client = base.openRecordset(QStringLiteral("Client"));
        client.addNew();
    } else {
        client = base.openRecordset(QStringLiteral("Select * from Client where cle = ") +
                                    QString::number(qint64(common::valeurTexte(fiche.NumClient))));
        if (client.eof()) return 0;
        client.edit();
    }
    common::ecritClient(client, fiche.client, PartiesClient);
    // The key is read before update, while the written row is still the current one; it goes both
    // to reporteClient and back to the caller.
    const qint32 cle = client["Cle"].value().toInt();
    client.update();
    common::reporteClient(base, cle);
    return cle;
}

bool clientAChanger(db::Database& base, const FicheSaisie& fiche) {
    if (common::valeurTexte(fiche.NumClient) < 1) return true;
    const QString requete = QStringLiteral("Select * from Client where cle = ") +
                            QString::number(qint64(common::valeurTexte(fiche.NumClient)));
    // Two sets open the same row: one stays as stored, while the other takes the window's values
    // and is compared field by field, stopping at the first difference, then cancelled so that
    // nothing is saved.
    const db::Recordset stocke = base.openRecordset(requete);
    if (stocke.eof()) return false;
    db::Recordset ecrit = base.openRecordset(requete);
    ecrit.edit();
    common::ecritClient(ecrit, fiche.client, PartiesClient);
    bool change = false;
    for (int i = 0; i < ecrit.fieldCount() && !change; ++i)
        change = ecrit.value(i) != stocke.value(i);
    ecrit.cancelUpdate();
    return change;
}

qint32 enregistreClient(db::Database& base, const FicheSaisie& fiche) {
    return common::enregistreClientSeul(base, [&] { return ModifieInfoClient(base, fiche); });
}

bool clientExiste(db::Database& base, const QString& nom, const QString& prenom) {
    return !base.openRecordset(QStringLiteral("Select Cle from Client where Nom = ") +
                               db::quoteText(nom) + QStringLiteral(" and Prenom = ") +
                               db::quoteText(prenom))
                .eof();
}

ClientNouvelle choixClientNouvelle(db::Database& base, const FicheSaisie& fiche,
                                   bool sansQuestion) {
    if (common::valeurTexte(fiche.NumClient) > 0) return ClientNouvelle::MiseAJour;
    bool permis =
        GlbEnregistreClientCarte == 0 || basic::Trim(fiche.client.NumCarteCredit).isEmpty();
    // With identity registration on, only an identity allows the client, and then without the
    // question, whatever the card rule said.
    if (GlbEnrClientIdentite == 1) {
        permis = !fiche.client.Identite.isEmpty();
        if (permis) sansQuestion = true;
    }
    if (!permis) return ClientNouvelle::Rien;
    if (clientExiste(base, fiche.client.Nom, fiche.client.Prenom)) return ClientNouvelle::Rien;
    const bool journaliere =
        !fiche.client.Nom.isEmpty() && GlbTypeLoc == 0 && GlbQuestEnreClient == 1;
    // Only a daily rental with a name and the question setting on, or a season rental (GlbTypeLoc
    // 1), can go on to creation.
    if (!journaliere && GlbTypeLoc != 1) return ClientNouvelle::Rien;
    if (!sansQuestion &&
        ui::MsgBox(langue("MsgQuestClientEnr"), ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
        return ClientNouvelle::Rien;
    return ClientNouvelle::Creation;
}

qint32 enregistreClientNouvelle(db::Database& base, const FicheSaisie& fiche,
                                ClientNouvelle choix) {
    switch (choix) {
    case ClientNouvelle::MiseAJour:
        // An update returns 0; only a created row gives its key.
        ModifieInfoClient(base, fiche);
        return 0;
    case ClientNouvelle::Creation:
        // Another workstation may have recorded the same client since the question.
        if (clientExiste(base, fiche.client.Nom, fiche.client.Prenom)) return 0;
        return ModifieInfoClient(base, fiche);
    case ClientNouvelle::Rien:
        break;
    }
    return 0;
}

} // namespace rental
