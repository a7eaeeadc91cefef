/*
 * The editor of one discount category: four fields bound to the Categorie columns, loaded from the
 * row of GlbCleCategorie unless adding. OK rejects modes other than change, add and delete. For a
 * change or an add it checks the typed values against the table layout; for a delete it asks
 * ControleLiensCategorie. It then stores by mode, checking the row against the values captured at
 * load, reports any outcome other than a write, and closes. Cancel closes without writing.
 */
#include "masterdata/categorieed.h"

#include "common/binding.h"
#include "common/dialogstyle.h"
#include "common/editor.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>

namespace {

// An amount box shows the shortest number text ("12.5", "0" for Null); it is stored without
// being shown back, so it takes a number typed in full, or nothing for 0.
const common::Conversion MontantLu{
    [](const QVariant& champ) { return common::texteNombre(champ); },
    [](const QString& texte) { return QVariant(basic::Val(texte)); }};

// These four bindings drive loading, reading, checking and storing alike. Rabais and Escompte use
// MontantLu.
const common::Liaison<CategorieED> Liaisons[] = {
    {"Nom", common::controle<&CategorieED::Text1>, common::Texte},
    {"Complement", common::controle<&CategorieED::Text2>, common::Texte},
    {"Rabais", common::controle<&CategorieED::MaskedRabais>, MontantLu, common::Saisi},
    {"Escompte", common::controle<&CategorieED::MaskedEscompte>, MontantLu, common::Saisi},
};

// GlbCleCategorie is read on each call, so loading and storing both use the key current at that
// moment.
QString requeteCle() {
    return QStringLiteral("select * from Categorie where Cle = ") +
           QString::number(GlbCleCategorie);
}

// The category stored by the editor's mode in one transaction, changed or deleted as loaded.
common::IssueMode stockeCategorie(db::Database& base, qint16 mode,
                                  const std::optional<QVariantList>& commeCharge,
                                  const common::Saisie& saisie) {
    // commeCharge holds the values as loaded. It is empty on an add, or when the row was missing
    // at load.
    return common::stockeParMode<CategorieED>(base, QStringLiteral("Categorie"), requeteCle(), mode,
                                              commeCharge, Liaisons, saisie);
}

} // namespace

CategorieED::CategorieED() : Form(QStringLiteral("CategorieED")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Categorie"));
    setFocusColours(false);
    // The limits match what the boxes accept: 30 characters for the name, 80 for the complement.
    Text1->setMaxLength(30);
    Text2->setMaxLength(80);
    for (ui::MaskEdit* montant : {MaskedRabais, MaskedEscompte})
        montant->setFormat(QStringLiteral("#,##"));
    // The click runs Ok_Click through unOk_ rather than calling it directly.
    Ok->onClick = [this] { unOk_.run([this] { Ok_Click(); }); };
    Cancel->onClick = [this] { Unload(); };
    placeControls();
    setFocusOrder({Text1, Text2, MaskedRabais, MaskedEscompte, Ok, Cancel});
}

void CategorieED::placeControls() {
    ui::placeTwips(this, 0, 0, 4635, 2145);
    setFixedSize(size());
    ui::placeTwips({
        {Frame1, 60, 0, 4515, 1575},
        {Label1, 120, 180, 1005, 255},
        {Text1, 1380, 180, 2955, 285},
        {Label2, 120, 480, 1005, 255},
        {Text2, 1380, 480, 2955, 285},
        {Label3, 120, 780, 1005, 255},
        {MaskedRabais, 1380, 780, 1215, 285},
        {Label4, 120, 1080, 1005, 255},
        {MaskedEscompte, 1380, 1080, 1215, 285},
        {Ok, 2100, 1620, 1215, 495},
        {Cancel, 3360, 1620, 1215, 495},
    });
    ui::setBuddies(
        {{Label1, Text1}, {Label2, Text2}, {Label3, MaskedRabais}, {Label4, MaskedEscompte}});
}

void CategorieED::Form_Load() {
    Ok->setText(common::resourceText(328));
    Cancel->setText(common::resourceText(329));
    const std::pair<QLabel*, int> libelles[] = {
        {Label1, 388}, {Label2, 389}, {Label3, 437}, {Label4, 391}};
    for (const auto& [label, numero] : libelles)
        label->setText(common::resourceText(numero));
    // An add leaves the boxes empty and commeCharge_ unset.
    if (GlbModeCategorie != common::ModeAjout) ChargeCategorie();
}

bool CategorieED::ChargeCategorie() {
    const db::Recordset r = common::mainDatabase()->openRecordset(requeteCle());
    // No row leaves commeCharge_ unset and the boxes as they were.
    if (r.eof()) return false;
    commeCharge_ = common::valeursLigne(r);
    common::chargeLiaisons<CategorieED>(*this, Liaisons, r, true);
    return true;
}

void CategorieED::Ok_Click() {
    const qint16 mode = GlbModeCategorie;
    // Any other mode closes the editor with nothing written.
    if (mode != common::ModeModification && mode != common::ModeAjout &&
        mode != common::ModeSuppression) {
        Unload();
        return;
    }
    const common::Saisie saisie = common::saisieLiaisons<CategorieED>(*this, Liaisons);
    const auto base = common::mainDatabase();
    // Only a change or an add is checked against the table. A refusal keeps the editor open so the
    // clerk can correct it.
    if (mode != common::ModeSuppression) {
        const QString refus = common::refusLiaisons<CategorieED>(
            base->tableDef(QStringLiteral("Categorie")), Liaisons, saisie,
            common::libellesLiaisons<CategorieED>(*this, Liaisons), true);
        if (!refus.isEmpty()) {
            ui::MsgBox(refus, ui::vbExclamation);
            return;
        }
    } else if (!ControleLiensCategorie()) {
        Unload();
        return;
    }
    const common::IssueMode issue = stockeCategorie(*base, mode, commeCharge_, saisie);
    // A write that does not succeed is reported by naming the category typed in Nom, and the
    // editor then closes anyway.
    if (issue != common::IssueMode::Ecrite)
        ui::MsgBox(
            common::texteIssue(issue, QCoreApplication::translate("masterdata", "the category %1")
                                          .arg(saisie.value(QStringLiteral("Nom")))),
            ui::vbExclamation);
    Unload();
}
