#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/onepress.h"

#include <QVariantList>

#include <array>
#include <optional>

// The tariff editor: one Tarif row shown, added, changed or deleted. The caller sets
// GlbModeTarif (0 edit, 1 add, 2 delete) and, to edit or delete, GlbCleTarif; an add leaves the
// new key in GlbCleTarif. The check box starts as GlbTarifAssurance, the kind the list shows.
class TarifED : public ui::Form {
public:
    TarifED();

    ui::CheckBox* CatAssurance = new ui::CheckBox(this, "CatAssurance", "Cat. Assurances");
    ui::Label* Label1 = new ui::Label(this, "Label1");
    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    ui::Label* Label2 = new ui::Label(this, "Label2");
    ui::TextBox* Text2 = new ui::TextBox(this, "Text2");
    ui::Label* CaptionCatAssurance =
        new ui::Label(this, "CaptionCatAssurance", "Categorie Prix assurance");
    ui::TextBox* TextCatAssurance = new ui::TextBox(this, "TextCatAssurance");
    ui::Label* Label35 = new ui::Label(this, "Label35", "Categorie multiple");
    ui::TextBox* TxtCatMultiple = new ui::TextBox(this, "TxtCatMultiple");
    ui::CommandButton* Ok = new ui::CommandButton(this, "Ok");
    ui::CommandButton* Cancel = new ui::CommandButton(this, "Cancel");

    // The price box of a day count, 0 the half day (Masked32jours), and its caption.
    ui::MaskEdit* prix(int jours) const { return prix_[jours]; }
    ui::Label* libellePrix(int jours) const { return libelles_[jours]; }

    // Fills the window from the row whose key is GlbCleTarif; false when there is none.
    bool ChargeTarif();
    // Always allows the delete: no other table refers to a tariff row.
    int ControleLiensTarif() const { return 1; }

protected:
    void Form_Load() override;

private:
    void placeControls();
    void Ok_Click();
    // The insurance letter box shows only on a rental row.
    void CatAssurance_Click();

    std::array<ui::MaskEdit*, 32> prix_{};
    std::array<ui::Label*, 32> libelles_{};
    qint16 mode_ = 0;
    // The tariff's fields as loaded, which a change or a delete finds unchanged or refuses.
    std::optional<QVariantList> commeCharge_;
    ui::OnePress unOk;
};
