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

// An amount box shows the shortest number text ("12.5", "0" for Null) and is stored as far as
// it reads as a number ("12,5" is 12, "" is 0), so that no text fails the save.
const common::Conversion MontantLu{
    [](const QVariant& champ) { return common::texteNombre(champ); },
    [](const QString& texte) { return QVariant(basic::Val(texte)); }};

const common::Liaison<CategorieED> Liaisons[] = {
    {"Nom", common::controle<&CategorieED::Text1>, common::Texte},
    {"Complement", common::controle<&CategorieED::Text2>, common::Texte},
    {"Rabais", common::controle<&CategorieED::MaskedRabais>, MontantLu},
    {"Escompte", common::controle<&CategorieED::MaskedEscompte>, MontantLu},
};

QString requeteCle() {
    return QStringLiteral("select * from Categorie where Cle = ") +
           QString::number(GlbCleCategorie);
}

void categorieAbsente() {
    ui::MsgBox(QCoreApplication::translate("masterdata",
                                           "This category no longer exists: nothing was saved."),
               ui::vbExclamation);
}

} // namespace

CategorieED::CategorieED() : Form(QStringLiteral("CategorieED")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Categorie"));
    setFocusColours(false);
    Text1->setMaxLength(30);
    Text2->setMaxLength(80);
    for (ui::MaskEdit* montant : {MaskedRabais, MaskedEscompte})
        montant->setFormat(QStringLiteral("#,##"));
    Ok->onClick = [this] { Ok_Click(); };
    Cancel->onClick = [this] { Unload(); };
    placeControls();
    setFocusOrder({Text1, Text2, MaskedRabais, MaskedEscompte, Ok, Cancel});
}

void CategorieED::placeControls() {
    ui::placeTwips(this, 0, 0, 4635, 2145);
    setFixedSize(size());
    ui::placeTwips(Frame1, 60, 0, 4515, 1575);
    const std::pair<QWidget*, QWidget*> lignes[] = {
        {Label1, Text1}, {Label2, Text2}, {Label3, MaskedRabais}, {Label4, MaskedEscompte}};
    int top = 180;
    for (const auto& [label, boite] : lignes) {
        ui::placeTwips(label, 120, top, 1005, 255);
        ui::placeTwips(boite, 1380, top, boite == Text1 || boite == Text2 ? 2955 : 1215, 285);
        top += 300;
    }
    ui::placeTwips(Ok, 2100, 1620, 1215, 495);
    ui::placeTwips(Cancel, 3360, 1620, 1215, 495);
}

void CategorieED::Form_Load() {
    Ok->setText(common::resourceText(328));
    Cancel->setText(common::resourceText(329));
    const std::pair<QLabel*, int> libelles[] = {
        {Label1, 388}, {Label2, 389}, {Label3, 437}, {Label4, 391}};
    for (const auto& [label, numero] : libelles)
        label->setText(common::resourceText(numero));
    if (GlbModeCategorie != common::ModeAjout) ChargeCategorie();
}

bool CategorieED::ChargeCategorie() {
    const db::Recordset r = common::mainDatabase()->openRecordset(requeteCle());
    if (r.eof()) return false;
    common::chargeLiaisons<CategorieED>(*this, Liaisons, r, true);
    return true;
}

void CategorieED::Ok_Click() {
    const qint16 mode = GlbModeCategorie;
    const common::Saisie saisie = common::saisieLiaisons<CategorieED>(*this, Liaisons);
    const auto base = common::mainDatabase();
    switch (mode) {
    case common::ModeModification: {
        db::Recordset r = base->openRecordset(requeteCle());
        if (r.eof()) {
            categorieAbsente();
            break;
        }
        r.edit();
        common::stockeLiaisons<CategorieED>(r, Liaisons, saisie, true);
        r.update();
        break;
    }
    case common::ModeAjout: {
        db::Recordset r = base->openRecordset(QStringLiteral("Categorie"));
        r.addNew();
        common::stockeLiaisons<CategorieED>(r, Liaisons, saisie, true);
        r.update();
        break;
    }
    case common::ModeSuppression: {
        if (!ControleLiensCategorie()) break;
        db::Recordset r = base->openRecordset(requeteCle());
        if (r.eof())
            categorieAbsente();
        else
            r.remove();
        break;
    }
    default:
        break;
    }
    Unload();
}
