#pragma once

#include "common/qbe.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

// The hotel search: the name, postal code and locality criteria turned into the hotel list query,
// left in GlbRequeteHotel with " order by residence" when at least one is filled. Without a
// criterion the query is "Select * From Hotel", the clerk is told and the window stays open;
// Cancel leaves the query.
class HotelRE : public ui::Form {
public:
    HotelRE();

    ui::Label* Label1 = new ui::Label(this, "Label1");
    ui::PictureBox* Picture2 = new ui::PictureBox(this, "Picture2");
    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    ui::PictureBox* Picture102 = new ui::PictureBox(this, "Picture102");
    ui::TextBox* Text101 = new ui::TextBox(this, "Text101");
    ui::Label* Label5 = new ui::Label(this, "Label5");
    ui::PictureBox* Picture3 = new ui::PictureBox(this, "Picture3");
    ui::TextBox* Text5 = new ui::TextBox(this, "Text5");
    ui::PictureBox* Picture103 = new ui::PictureBox(this, "Picture103");
    ui::TextBox* Text105 = new ui::TextBox(this, "Text105");
    ui::Label* Label6 = new ui::Label(this, "Label6");
    ui::PictureBox* Picture4 = new ui::PictureBox(this, "Picture4");
    ui::TextBox* Text6 = new ui::TextBox(this, "Text6");
    ui::PictureBox* Picture104 = new ui::PictureBox(this, "Picture104");
    ui::TextBox* Text106 = new ui::TextBox(this, "Text106");

    ui::CommandButton* Ok = new ui::CommandButton(this, "Ok");
    ui::CommandButton* Cancel = new ui::CommandButton(this, "Cancel");

    // The search of Ok and F5.
    void RechercherHotel();
    // F5 searches, Esc closes; the other keys are the box's.
    void ToucheRechercheHotel(int KeyCode);

protected:
    void Form_Load() override;

private:
    void placeControls();

    common::qbe::Criteres criteres_;
};
