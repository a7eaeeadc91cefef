#include "masterdata/employeed.h"

#include "common/dialogstyle.h"
#include "common/editor.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/settings.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>

#include <limits>

namespace {

QString requeteCle() {
    return QStringLiteral("select * from Employe where Cle = ") + QString::number(GlbCleEmploye);
}

void employeAbsent() {
    ui::MsgBox(QCoreApplication::translate("masterdata",
                                           "This seller no longer exists: nothing was saved."),
               ui::vbExclamation);
}

// What happened to a delete, told once its transaction is over.
enum class Suppression { Faite, Liee, Absente };

// Deletes the seller of key GlbCleEmploye unless a rental record names it: the check and the
// delete in one transaction, so that no rental record names the seller in between.
Suppression supprimeEmploye(db::Database& base) {
    db::Transaction transaction(base);
    if (!base.openRecordset(QStringLiteral("Select * From Location where Employe= ") +
                            QString::number(GlbCleEmploye))
             .eof())
        return Suppression::Liee;
    db::Recordset r = base.openRecordset(requeteCle());
    if (r.eof()) return Suppression::Absente;
    r.remove();
    transaction.commit();
    return Suppression::Faite;
}

} // namespace

EmployeED::EmployeED() : Form(QStringLiteral("EmployeED")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Skimen"));
    setFocusColours(false);
    for (ui::TextBox* nom : {Text1, Text2}) {
        nom->setMaxLength(25);
        nom->onLostFocus = [nom] {
            QString texte = nom->Text();
            nom->setText(MajusculeNom(texte, 1));
        };
    }
    Ok->onClick = [this] { Ok_Click(); };
    Cancel->onClick = [this] { Unload(); };
    placeControls();
    setFocusOrder({Text1, Text2, Ok, Cancel});
}

void EmployeED::placeControls() {
    ui::placeTwips(this, 0, 0, 4200, 1560);
    setFixedSize(size());
    ui::placeTwips(Label1, 120, 120, 1200, 285);
    ui::placeTwips(Text1, 1380, 120, 2700, 285);
    ui::placeTwips(Label2, 120, 480, 1200, 285);
    ui::placeTwips(Text2, 1380, 480, 2700, 285);
    ui::placeTwips(Ok, 1380, 960, 1290, 435);
    ui::placeTwips(Cancel, 2790, 960, 1290, 435);
}

void EmployeED::Form_Load() {
    Ok->setText(common::resourceText(328));
    Cancel->setText(common::resourceText(329));
    Label1->setText(common::resourceText(379));
    Label2->setText(common::resourceText(380));
    if (GlbModeEmploye != common::ModeAjout) ChargeFicheEmploye();
}

void EmployeED::ChargeFicheEmploye() {
    const db::Recordset r = common::mainDatabase()->openRecordset(requeteCle());
    if (r.eof()) return;
    Text1->setText(r.value("Nom").toString());
    Text2->setText(r.value("Prenom").toString());
}

void EmployeED::Ok_Click() {
    const auto base = common::mainDatabase();
    switch (GlbModeEmploye) {
    case common::ModeModification: {
        db::Recordset r = base->openRecordset(requeteCle());
        if (r.eof()) {
            employeAbsent();
            break;
        }
        r.edit();
        r["Nom"] = Text1->Text();
        r["Prenom"] = Text2->Text();
        r.update();
        GlbRequeteEmploye = QStringLiteral(" select * from Employe");
        break;
    }
    case common::ModeAjout: {
        db::Recordset r = base->openRecordset(QStringLiteral("Employe"));
        r.addNew();
        // A rental record keeps its seller in 16 bits.
        if (r["Cle"].value().toLongLong() > std::numeric_limits<qint16>::max()) {
            r.cancelUpdate();
            ui::MsgBox(QCoreApplication::translate(
                           "masterdata", "No more sellers can be added: nothing was saved."),
                       ui::vbExclamation);
            break;
        }
        r["Nom"] = Text1->Text();
        r["Prenom"] = Text2->Text();
        r.update();
        GlbRequeteEmploye = QStringLiteral(" select * from Employe");
        break;
    }
    case common::ModeSuppression: {
        const Suppression issue = supprimeEmploye(*base);
        if (issue == Suppression::Liee)
            ui::MsgBox(QStringLiteral("La suppression est impossible sur cet élément car un lien "
                                      "existe avec une ou des autres tables. Pour préserver "
                                      "l'intégrité des données il vous est donc impossible "
                                      "d'effacer l'enregistrement"),
                       ui::vbCritical, QStringLiteral("Suppression impossible"));
        else if (issue == Suppression::Absente)
            employeAbsent();
        break;
    }
    default:
        break;
    }
    Unload();
}
