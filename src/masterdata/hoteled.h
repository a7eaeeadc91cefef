#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/onepress.h"

#include <QVariantList>

#include <optional>

// The hotel editor: one Hotel row changed, added or deleted. The caller sets GlbModeHotel (0
// change, 1 add, 2 delete) and, to change or delete, GlbCleHotel. After a change or an add the
// hotel list query GlbRequeteHotel names the hotel saved.
class HotelED : public ui::Form {
public:
    HotelED();

    ui::Frame* Frame1 = new ui::Frame(this, "Frame1");
    ui::Label* Label1 = new ui::Label(Frame1, "Label1");
    ui::TextBox* Text1 = new ui::TextBox(Frame1, "Text1");
    ui::Label* Label2 = new ui::Label(Frame1, "Label2");
    ui::TextBox* Text2 = new ui::TextBox(Frame1, "Text2");
    ui::Label* Label3 = new ui::Label(Frame1, "Label3");
    ui::TextBox* Text3 = new ui::TextBox(Frame1, "Text3");
    ui::Label* Label4 = new ui::Label(Frame1, "Label4");
    ui::TextBox* Text4 = new ui::TextBox(Frame1, "Text4");
    ui::Label* Label5 = new ui::Label(Frame1, "Label5");
    ui::TextBox* Text5 = new ui::TextBox(Frame1, "Text5");
    ui::Label* Label6 = new ui::Label(Frame1, "Label6");
    ui::TextBox* Text6 = new ui::TextBox(Frame1, "Text6");
    ui::CheckBox* CheckMontantNull = new ui::CheckBox(this, "CheckMontantNull");
    ui::CommandButton* Ok = new ui::CommandButton(this, "Ok");
    ui::CommandButton* Cancel = new ui::CommandButton(this, "Cancel");

    // Shows the hotel whose key is in GlbCleHotel.
    void ChargeHotel();

protected:
    void Form_Load() override;

private:
    void placeControls();
    void Ok_Click();

    // The hotel's fields as loaded, which a change or a delete finds unchanged or refuses.
    std::optional<QVariantList> commeCharge_;
    ui::OnePress unOk_;
};
