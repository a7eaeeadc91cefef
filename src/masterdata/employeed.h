#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/onepress.h"

#include <QVariantList>

#include <optional>

// The editor of one seller. The caller sets GlbModeEmploye (0 edit, 1 add, 2 delete) and, to
// edit or delete, GlbCleEmploye. A seller that a rental record names is not deleted. After an
// add or a change the list query lists every seller again.
class EmployeED : public ui::Form {
public:
    EmployeED();

    ui::Label* Label1 = new ui::Label(this, "Label1");
    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    ui::Label* Label2 = new ui::Label(this, "Label2");
    ui::TextBox* Text2 = new ui::TextBox(this, "Text2");
    ui::CommandButton* Ok = new ui::CommandButton(this, "Ok");
    ui::CommandButton* Cancel = new ui::CommandButton(this, "Cancel");

    // The seller of GlbCleEmploye into the boxes.
    void ChargeFicheEmploye();

protected:
    void Form_Load() override;

private:
    void placeControls();
    void Ok_Click();

    // The seller's fields as loaded, which a change or a delete finds unchanged or refuses.
    std::optional<QVariantList> commeCharge_;
    ui::OnePress unOk_;
};
