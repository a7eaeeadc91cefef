// The pick lists of the rental window's header, and the employee of a loaded record.
#include "common/globals.h"
#include "common/listfile.h"
#include "common/settings.h"
#include "platform/db/recordset.h"
#include "rental/location.h"
#include "rental/recordrow.h"

// Combo2, Combo3 and Combo4 are filled in one loop, so entry i is the same category in each, the
// index match that Combo2_Click relies on.
void Location::ChargeCategories() {
    db::Recordset categories = common::mainDatabase()->openRecordset(
        QStringLiteral("Select Nom,Rabais,Escompte from Categorie"));
    for (; !categories.eof(); categories.moveNext()) {
        Combo2->AddItem(categories["Nom"].text());
        Combo3->AddItem(common::texteSigne(categories.value("Rabais").toDouble()));
        Combo4->AddItem(common::texteSigne(categories.value("Escompte").toDouble()));
    }
}

void Location::ChargeEmployes() {
    db::Recordset employes = common::mainDatabase()->openRecordset(QStringLiteral("Employe"));
    // The placeholder keeps ComboEmploye one entry ahead of ComboVendeur.
    ComboEmploye->AddItem(QStringLiteral("(Aucun) \\0"));
    for (; !employes.eof(); employes.moveNext()) {
        // The lists show "Nom Prenom" with one space, while AfficheEmploye writes "Prenom   Nom";
        // both forms end in " \" and the key.
        const QString nom = employes["Nom"].text() + QLatin1Char(' ') + employes["Prenom"].text();
        ComboEmploye->AddItem(nom + QStringLiteral(" \\") +
                              common::texteNombre(employes.value("Cle")));
        ComboVendeur->AddItem(nom);
    }
}

void Location::ChargePays() {
    chargeFichier(*Combo1, QStringLiteral("pays.dat"));
}

void Location::ChargePrenoms() {
    chargeFichier(*text2, QStringLiteral("prenom.dat"));
}

// The first names are not loaded here; ChargePrenoms fills them separately.
void Location::ChargeListes() {
    ChargePays();
    ChargeCategories();
    ChargeEmployes();
}

void Location::AfficheEmploye() {
    db::Recordset employe = common::mainDatabase()->openRecordset(
        QStringLiteral("Select * from Employe where cle = ") + QString::number(GlbCleEmploye));
    // A key with no staff row leaves ComboEmploye's text as it is.
    if (employe.eof()) return;
    ComboEmploye->setText(employe["Prenom"].text() + QStringLiteral("   ") + employe["Nom"].text() +
                          QStringLiteral(" \\") + common::texteNombre(employe.value("Cle")));
}
