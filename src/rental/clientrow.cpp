#include "rental/clientrow.h"

#include "common/fieldtext.h"
#include "common/globals.h"
#include "common/language.h"
#include "platform/basic/strings.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "rental/rowvalues.h"

namespace rental {

namespace {

// The client block into a Client row. The window takes longer texts than the fields hold (250
// characters of name, 10 of postal code, 100 of each family first name): they are cut, as the
// record's own header cuts them, rather than refusing the whole save.
void ecritClient(db::Recordset& r, const FicheSaisie& f) {
    const std::pair<const char*, const QString*> textes[] = {{"Titre", &f.ComboTitre},
                                                             {"Nom", &f.Text1},
                                                             {"Prenom", &f.text2},
                                                             {"Adresse", &f.Text3},
                                                             {"Adresse2", &f.Text22},
                                                             {"Adresse3", &f.Text23},
                                                             {"Npa", &f.Text4},
                                                             {"Localite", &f.Text5},
                                                             {"Telephon", &f.Text6},
                                                             {"Identite", &f.Text7},
                                                             {"Pays", &f.Combo1},
                                                             {"Prenom1", &f.PrenomInfo[0]},
                                                             {"Prenom2", &f.PrenomInfo[1]},
                                                             {"Prenom3", &f.PrenomInfo[2]},
                                                             {"Prenom4", &f.PrenomInfo[3]},
                                                             {"NumCarteCredit", &f.TextCarteCredit},
                                                             {"DateEcheance", &f.TextEcheance}};
    for (const auto& [champ, texte] : textes)
        common::texteCoupe(r[champ], *texte);
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        r[QStringLiteral("Poids") + n] = common::valeurTexte(f.Poids[i]);
        r[QStringLiteral("Sem") + n] = common::valeurTexte(f.Semelle[i]);
    }
}

QString langue(const char* key) {
    return TexteLangue(GlbFichierLangue, QStringLiteral("CODELANGUE"), QLatin1String(key));
}

} // namespace

qint32 ModifieInfoClient(db::Database& base, const FicheSaisie& fiche) {
    db::Recordset client;
    if (common::valeurTexte(fiche.TextNumClient) < 1) {
        client = base.openRecordset(QStringLiteral("Client"));
        client.addNew();
    } else {
        client =
            base.openRecordset(QStringLiteral("Select * from Client where cle = ") +
                               QString::number(qint64(common::valeurTexte(fiche.TextNumClient))));
        if (client.eof()) return 0;
        client.edit();
    }
    ecritClient(client, fiche);
    const qint32 cle = client["Cle"].value().toInt();
    client.update();
    return cle;
}

bool clientExiste(db::Database& base, const QString& nom, const QString& prenom) {
    return !base.openRecordset(QStringLiteral("Select Cle from Client where Nom = ") +
                               db::quoteText(nom) + QStringLiteral(" and Prenom = ") +
                               db::quoteText(prenom))
                .eof();
}

ClientNouvelle choixClientNouvelle(db::Database& base, const FicheSaisie& fiche,
                                   bool sansQuestion) {
    if (common::valeurTexte(fiche.TextNumClient) > 0) return ClientNouvelle::MiseAJour;
    bool permis = GlbEnregistreClientCarte == 0 || basic::Trim(fiche.TextCarteCredit).isEmpty();
    if (GlbEnrClientIdentite == 1) {
        permis = !fiche.Text7.isEmpty();
        if (permis) sansQuestion = true;
    }
    if (!permis) return ClientNouvelle::Rien;
    if (clientExiste(base, fiche.Text1, fiche.text2)) return ClientNouvelle::Rien;
    const bool journaliere = !fiche.Text1.isEmpty() && GlbTypeLoc == 0 && GlbQuestEnreClient == 1;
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
        ModifieInfoClient(base, fiche);
        return 0;
    case ClientNouvelle::Creation:
        // Another workstation may have recorded the same client since the question.
        if (clientExiste(base, fiche.Text1, fiche.text2)) return 0;
        return ModifieInfoClient(base, fiche);
    case ClientNouvelle::Rien:
        break;
    }
    return 0;
}

} // namespace rental
