#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/onepress.h"

#include <QVariantList>
#include <QtGlobal>

#include <optional>

// The editor of one discount category. The caller sets GlbModeCategorie (0 edit, 1 add,
// 2 delete) and, to edit or delete, GlbCleCategorie; OK writes all four fields, adds the row or
// deletes it, and the editor closes. The list query is left as it was.
class CategorieED : public ui::Form {
public:
    CategorieED();

    ui::Frame* Frame1 = new ui::Frame(this, "Frame1");
    ui::Label* Label1 = new ui::Label(Frame1, "Label1");
    ui::TextBox* Text1 = new ui::TextBox(Frame1, "Text1");
    ui::Label* Label2 = new ui::Label(Frame1, "Label2");
    ui::TextBox* Text2 = new ui::TextBox(Frame1, "Text2");
    ui::Label* Label3 = new ui::Label(Frame1, "Label3");
    ui::MaskEdit* MaskedRabais = new ui::MaskEdit(Frame1, "MaskedRabais");
    ui::Label* Label4 = new ui::Label(Frame1, "Label4");
    ui::MaskEdit* MaskedEscompte = new ui::MaskEdit(Frame1, "MaskedEscompte");
    ui::CommandButton* Ok = new ui::CommandButton(this, "Ok");
    ui::CommandButton* Cancel = new ui::CommandButton(this, "Cancel");

    // The category of GlbCleCategorie into the boxes; false when no row has that key.
    bool ChargeCategorie();
    // Whether another table still names the category; none does, so a category may always go.
    static bool ControleLiensCategorie() { return true; }

protected:
    void Form_Load() override;

private:
    void placeControls();
    void Ok_Click();

    // The category's fields as loaded, which a change or a delete finds unchanged or refuses.
    std::optional<QVariantList> commeCharge_;
    ui::OnePress unOk_;
};
