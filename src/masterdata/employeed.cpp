/*
 * Edits one seller of the Employe table, chosen by GlbCleEmploye, in the mode of GlbModeEmploye.
 * Liaisons binds Nom and Prenom to the two boxes, both for loading and for saving. Form_Load loads
 * the record in change and delete modes and keeps its values in commeCharge_. Ok_Click checks the
 * input, has stockeEmploye save through common::sauveParMode with a linked-rental check for
 * deletes and a 16-bit key limit for adds, reports any refusal and closes.
 */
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
    // Reads GlbCleEmploye at each call, so loading, saving and the delete check all use the key as
    // it stands then.
    return QStringLiteral("select * from Employe where Cle = ") + QString::number(GlbCleEmploye);
}

using common::controle;

const common::Liaison<EmployeED> Liaisons[] = {
    {"Nom", controle<&EmployeED::Text1>, common::Texte},
    {"Prenom", controle<&EmployeED::Text2>, common::Texte},
};

// Why the save wrote nothing besides another workstation's change.
enum class Refus { Aucun, Lie, Plein };

// The seller stored by the editor's mode in one transaction, changed or deleted as loaded. A
// seller that a rental record names is not deleted (the check and the delete together, so that
// no record names the seller in between); a new one takes a key a rental record can hold.
common::IssueMode stockeEmploye(db::Database& base, qint16 mode,
                                const std::optional<QVariantList>& commeCharge,
                                const common::Saisie& saisie, Refus& refus) {
    common::Etapes etapes;
    // Only a delete gets a check before writing; changes and adds go straight to the save.
    if (mode == common::ModeSuppression)
        etapes.avant = [&] {
            // Any Location row naming this seller's key makes the step return false, so the delete
            // is not done.
            if (base.openRecordset(QStringLiteral("Select * From Location where Employe= ") +
                                   QString::number(GlbCleEmploye))
                    .eof())
                return true;
            refus = Refus::Lie;
            return false;
        };
    return common::sauveParMode(
        base, mode, QStringLiteral("Employe"), requeteCle(), commeCharge,
        [&](db::Recordset& r) {
            // A rental record keeps its seller in 16 bits.
            if (mode == common::ModeAjout &&
                r["Cle"].value().toLongLong() > std::numeric_limits<qint16>::max()) {
                refus = Refus::Plein;
                return false;
            }
            common::stockeLiaisons<EmployeED>(r, Liaisons, saisie, true);
            return true;
        },
        etapes);
}

} // namespace

EmployeED::EmployeED() : Form(QStringLiteral("EmployeED")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Skimen"));
    setFocusColours(false);
    // Both boxes get the 25-character cap and are reformatted by MajusculeNom when focus leaves
    // them.
    for (ui::TextBox* nom : {Text1, Text2}) {
        nom->setMaxLength(25);
        nom->onLostFocus = [nom] {
            QString texte = nom->Text();
            nom->setText(MajusculeNom(texte, 1));
        };
    }
    Ok->onClick = [this] { unOk_.run([this] { Ok_Click(); }); };
    Cancel->onClick = [this] { Unload(); };
    placeControls();
    setFocusOrder({Text1, Text2, Ok, Cancel});
}

void EmployeED::placeControls() {
    ui::placeTwips(this, 0, 0, 4200, 1560);
    setFixedSize(size());
    ui::placeTwips({
        {Label1, 120, 120, 1200, 285},
        {Text1, 1380, 120, 2700, 285},
        {Label2, 120, 480, 1200, 285},
        {Text2, 1380, 480, 2700, 285},
        {Ok, 1380, 960, 1290, 435},
        {Cancel, 2790, 960, 1290, 435},
    });
    // Links each label to its box.
    ui::setBuddies({{Label1, Text1}, {Label2, Text2}});
}

void EmployeED::Form_Load() {
    Ok->setText(common::resourceText(328));
    Cancel->setText(common::resourceText(329));
    Label1->setText(common::resourceText(379));
    Label2->setText(common::resourceText(380));
    // An add starts with empty boxes and leaves commeCharge_ unset.
    if (GlbModeEmploye != common::ModeAjout) ChargeFicheEmploye();
}

void EmployeED::ChargeFicheEmploye() {
    const db::Recordset r = common::mainDatabase()->openRecordset(requeteCle());
    // No matching row leaves the boxes empty and commeCharge_ unset.
    if (r.eof()) return;
    commeCharge_ = common::valeursLigne(r);
    common::chargeLiaisons<EmployeED>(*this, Liaisons, r, true);
}

void EmployeED::Ok_Click() {
    const qint16 mode = GlbModeEmploye;
    // Any other mode closes without saving or a message.
    if (mode != common::ModeModification && mode != common::ModeAjout &&
        mode != common::ModeSuppression) {
        Unload();
        return;
    }
    const common::Saisie saisie = common::saisieLiaisons<EmployeED>(*this, Liaisons);
    const auto base = common::mainDatabase();
    // A delete skips the input check, since it writes no field.
    if (mode != common::ModeSuppression) {
        const QString refus = common::refusLiaisons<EmployeED>(
            base->tableDef(QStringLiteral("Employe")), Liaisons, saisie,
            common::libellesLiaisons<EmployeED>(*this, Liaisons), true);
        if (!refus.isEmpty()) {
            ui::MsgBox(refus, ui::vbExclamation);
            return;
        }
    }
    // Starts at Aucun, so a failed save that set no refusal reaches the general message built from
    // the issue and the names.
    Refus refus = Refus::Aucun;
    const common::IssueMode issue = stockeEmploye(*base, mode, commeCharge_, saisie, refus);
    if (issue == common::IssueMode::Ecrite) {
        // After an add or a change, the seller list is reset to every seller; a delete leaves the
        // query as it was.
        if (mode != common::ModeSuppression)
            GlbRequeteEmploye = QStringLiteral(" select * from Employe");
    } else if (refus == Refus::Lie) {
        ui::MsgBox(QStringLiteral("La suppression est impossible sur cet élément car un lien "
                                  "existe avec une ou des autres tables. Pour préserver "
                                  "l'intégrité des données il vous est donc impossible "
                                  "d'effacer l'enregistrement"),
                   ui::vbCritical, QStringLiteral("Suppression impossible"));
    } else if (refus == Refus::Plein) {
        ui::MsgBox(QCoreApplication::translate("masterdata",
                                               "No more sellers can be added: nothing was saved."),
                   ui::vbExclamation);
    } else {
        ui::MsgBox(
            common::texteIssue(issue, QCoreApplication::translate("masterdata", "the seller %1 %2")
                                          .arg(saisie.value(QStringLiteral("Nom")),
                                               saisie.value(QStringLiteral("Prenom")))),
            ui::vbExclamation);
    }
    // Every path after the input check closes the form; only an input refusal keeps it open for
    // correction.
    Unload();
}
