/*
 * Copies the rental window's client block into the Client table: EcritBlocClient maps each control
 * to its field on whatever row the caller has made current, and AjouteClient uses it on a freshly
 * added row of the main database and commits it.
 */
#include "rental/clientblock.h"

#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/db/recordset.h"
#include "rental/location.h"

namespace rental {

void EcritBlocClient(const Location& fenetre, db::Recordset& client) {
    const Location& f = fenetre;
    client["Titre"] = f.ComboTitre->Text();
    client["Nom"] = f.Text1->Text();
    client["Prenom"] = f.text2->Text();
    client["Adresse"] = f.Text3->Text();
    client["Adresse2"] = f.Text22->Text();
    client["Adresse3"] = f.Text23->Text();
    client["Npa"] = f.Text4->Text();
    client["Localite"] = f.Text5->Text();
    client["Telephon"] = f.Text6->Text();
    client["Identite"] = f.Text7->Text();
    client["Pays"] = f.Combo1->Text();
    // There are four family members: index 0 fills Prenom1, Poids1 and Sem1, and index 3 fills the
    // fields ending in 4.
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        client[QStringLiteral("Prenom") + n] = f.PrenomInfo[i]->Text();
        // Val reads the leading number and CInt rounds it, so "72.6" is stored as 73, and a text
        // with no number as 0.
        client[QStringLiteral("Poids") + n] = basic::CInt(basic::Val(f.Poids[i]->Text()));
        client[QStringLiteral("Sem") + n] = basic::CInt(basic::Val(f.Semelle[i]->Text()));
    }
    client["NumCarteCredit"] = f.TextCarteCredit->Text();
    client["DateEcheance"] = f.TextEcheance->Text();
}

void AjouteClient(const Location& fenetre) {
    db::Recordset client = common::mainDatabase()->openRecordset(QStringLiteral("Client"));
    client.addNew();
    EcritBlocClient(fenetre, client);
    client.update();
}

} // namespace rental
