// The pick lists of the rental window's header, and the employee of a loaded record.
#include "common/globals.h"
#include "common/settings.h"
#include "platform/basic/error.h"
#include "platform/basic/seqfile.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/boundary.h"
#include "rental/location.h"
#include "rental/recordrow.h"

namespace {

// The items of a reference list of the program folder, each added to the list.
template <class List> void chargeFichier(List& liste, const char* fichier) {
    const QString chemin = GlbEmplacementProgramme + QLatin1Char('\\') + QLatin1String(fichier);
    try {
        basic::SeqReader lecture(sys::toLinuxPath(chemin));
        while (!lecture.atEnd())
            liste.AddItem(lecture.input());
    } catch (const basic::Error& error) {
        // The window still serves without the list; the message names the file.
        ui::showUncaught(error);
    }
}

} // namespace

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
    ComboEmploye->AddItem(QStringLiteral("(Aucun) \\0"));
    for (; !employes.eof(); employes.moveNext()) {
        const QString nom = employes["Nom"].text() + QLatin1Char(' ') + employes["Prenom"].text();
        ComboEmploye->AddItem(nom + QStringLiteral(" \\") +
                              common::texteNombre(employes.value("Cle")));
        ComboVendeur->AddItem(nom);
    }
}

void Location::ChargePays() {
    chargeFichier(*Combo1, "pays.dat");
}

void Location::ChargePrenoms() {
    chargeFichier(*text2, "prenom.dat");
}

void Location::ChargeListes() {
    ChargePays();
    ChargeCategories();
    ChargeEmployes();
}

void Location::AfficheEmploye() {
    db::Recordset employe = common::mainDatabase()->openRecordset(
        QStringLiteral("Select * from Employe where cle = ") + QString::number(GlbCleEmploye));
    if (employe.eof()) return;
    ComboEmploye->setText(employe["Prenom"].text() + QStringLiteral("   ") + employe["Nom"].text() +
                          QStringLiteral(" \\") + common::texteNombre(employe.value("Cle")));
}
